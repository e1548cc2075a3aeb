// The ranking gadgets started afresh, again and again, under openbox with and without the
// compositor picom, as a user starts them: the pointer shows the side menu and a click on the
// large-view button opens the large view at every start, not only when the start happened to
// race the window manager the right way. And with no compositor a ranking panel below 80 % is
// drawn opaque, so its labels keep the readable grey of an opaque panel.

#include "tests/support/testenv.h"
#include "tests/ui_x11/pointer.h"
#include "tests/ui_x11/windowmanager.h"
#include "tests/ui_x11/xserver.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace xserver;

namespace {

const QRgb kDesktop = qRgb(0x2E, 0x5C, 0x8A);
constexpr int kStarts = 8;

struct Desk {
    const char* wm;
    bool compositor;
};

// One start of a program on a fresh home (no stored place: the gadget takes the screen's top
// right), ended again at the end of the scope.
class Started {
public:
    explicit Started(const QString& program, const QByteArray& secao = {})
    {
        xdg_.writeIni(zbtest::configuracoesFor(zbtest::databaseName()) + secao);
        process_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(zbtest::binDir() + "/" + program, {});
    }
    ~Started()
    {
        process_.terminate();
        if (!process_.waitForFinished(zbtest::programEndMs(10000))) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    zbtest::TempXdg xdg_;
    QProcess process_;
};

// What the window draws, in screen coordinates.
QRegion drawnOnScreen(xcb_window_t w)
{
    return shape(w, XCB_SHAPE_SK_BOUNDING).translated(screenPos(w));
}

class ClicksOnFreshStarts : public ::testing::TestWithParam<Desk> {};

} // namespace

TEST_P(ClicksOnFreshStarts, TheLargeViewButtonTakesTheClickAtEveryStart)
{
    ZB_REQUIRE_DATABASE();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Pointer ponteiro;
    if (!ponteiro.ready())
        GTEST_SKIP() << "no XTest client library (libXtst.so.6) on this machine";
    WindowManager wm;
    ASSERT_TRUE(wm.start(QString::fromLatin1(GetParam().wm), GetParam().compositor)) << wm.error().toStdString();
    Desktop behind(kDesktop);
    const QPoint longe(5, QGuiApplication::primaryScreen()->geometry().height() - 5);

    const QString programs[] = {QStringLiteral("Tessaly"), QStringLiteral("Corvale"), QStringLiteral("Wendura")};
    for (int start = 0; start < kStarts; ++start) {
        const QString program = programs[start % 3];
        SCOPED_TRACE(program.toStdString() + ", start " + std::to_string(start + 1));
        ponteiro.move(longe);
        Started s(program);
        xcb_window_t w = XCB_NONE;
        QRegion resumo;
        // Shown: its summary panel drawn and on the screen.
        ASSERT_TRUE(waitUntil(
            [&] {
                if (w == XCB_NONE)
                    w = mappedWindowOf(s.pid(), "Form1");
                if (w == XCB_NONE)
                    return false;
                resumo = drawnOnScreen(w);
                return resumo.boundingRect().width() > 150 && screenPixel(resumo.boundingRect().center()) != kDesktop;
            },
            20000))
            << (s.running() ? "no panel shown" : "the program ended");

        // The pointer on the panel shows the menu column at its right.
        ponteiro.move(resumo.boundingRect().center());
        QRegion menu;
        ASSERT_TRUE(waitUntil([&] {
            menu = drawnOnScreen(w) - resumo;
            return menu.boundingRect().height() > 60;
        })) << "the side menu did not show";
        // The large-view button, the second of the column.
        const QRect coluna = menu.boundingRect();
        const QPoint grande(coluna.center().x(), coluna.top() + 21 + 11);
        ponteiro.move(grande);
        // The menu column's shapes are the program's own and set at once; the room it takes
        // beside the summary the window grows into when the window manager grants it, which on
        // a busy machine may come a while after. A user clicks the button once it shows there,
        // and so does the test: once the server has it drawn and has the pointer over it.
        ASSERT_TRUE(waitUntil([&] { return windowTakingClickAtPointer() == w && screenPixel(grande) != kDesktop; }))
            << "the large-view button did not come under the pointer at " << grande.x() << "," << grande.y();
        ponteiro.click();
        // The detail panel, wider than the summary, unfolds to its left.
        EXPECT_TRUE(waitUntil([&] {
            const QRect agora = drawnOnScreen(w).boundingRect();
            return agora.left() < resumo.boundingRect().left() - 200 &&
                   screenPixel(QPoint(agora.left() + 100, agora.center().y())) != kDesktop;
        })) << "the click at " << grande.x() << "," << grande.y() << " did not open the large view";
    }
}

INSTANTIATE_TEST_SUITE_P(Openbox, ClicksOnFreshStarts, ::testing::Values(Desk{"openbox", false}, Desk{"openbox", true}),
                         [](const ::testing::TestParamInfo<Desk>& info) {
                             return std::string("openbox") + (info.param.compositor ? "Picom" : "");
                         });

TEST(NoCompositor, ARankingPanelBelowEightyPercentShowsReadableLabels)
{
    ZB_REQUIRE_DATABASE();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_FALSE(compositorRuns());
    Desktop behind(kDesktop);
    const QRgb cinza = qRgb(0xA9, 0xA9, 0xA9);   // the labels' colour on an opaque panel
    // A pixel of the text itself; its smoothed edges lie between it and the panel.
    const auto perto = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
               std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    Started s(QStringLiteral("Tessaly"), "[GadGetABCVendedores]\r\nPosX=200\r\nPosY=200\r\nTransparencia=40\r\n");
    // The summary's rows, once the first refresh has written them: the labels' own pixels in
    // the grey of an opaque panel's style, not black on the dark panel.
    const QRect linhas(200 + 364 + 22, 200 - 4 + 30, 165, 75);
    int cinzas = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage img = screenImage(linhas);
            cinzas = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    cinzas += perto(img.pixel(x, y), cinza);
            return cinzas > 100;
        },
        20000))
        << (s.running() ? "" : "the program ended; ") << cinzas << " pixels of the labels' grey in the rows";
}
