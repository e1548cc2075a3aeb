// The host window under real window managers (jwm, which keeps a newly mapped window on the
// screen, and openbox, with and without the compositor picom): a place off the screen still
// shows the controls exactly where their screen coordinates say, and later moves are followed.

#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"
#include "tests/support/retangulo.h"
#include "tests/ui_x11/windowmanager.h"
#include "tests/ui_x11/xserver.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace ui;
using namespace xserver;

namespace {

struct Desk {
    const char* wm;
    bool compositor;
};

class WindowManagerTest : public ::testing::TestWithParam<Desk> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(wm_.start(QString::fromLatin1(GetParam().wm), GetParam().compositor)) << wm_.error().toStdString();
    }
    void TearDown() override { wm_.stop(); }

    Rectangle* make(HostForm& host, Rectangle* parent, QRect box, QColor fill)
    {
        return zbtest::retangulo(host, parent, box, fill);
    }

    WindowManager wm_;
};

} // namespace

TEST_P(WindowManagerTest, APlaceOffTheScreenShowsTheControlsAtTheirScreenCoordinates)
{
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    const QRgb panel = QColor(Qt::darkGray).rgb();
    Desktop behind(desktop);
    HostForm host;
    // A gadget stored partly above and left of the screen: its panel spans (-140..60, -50..50).
    Rectangle* base = make(host, nullptr, {-150, -60, 400, 200}, QColor::fromRgba(0));
    make(host, base, {10, 10, 200, 100}, Qt::darkGray);
    host.show();
    const auto wid = xcb_window_t(host.window()->winId());
    // The panel's corner on the screen's, its edges where its coordinates put them.
    const auto exato = [&] {
        return screenPixel({0, 0}) == panel && screenPixel({59, 49}) == panel && screenPixel({61, 20}) == desktop &&
               screenPixel({30, 51}) == desktop;
    };
    EXPECT_TRUE(waitUntil(exato, 10000)) << "window at " << screenPos(wid).x() << "," << screenPos(wid).y();
    EXPECT_EQ(base->pos(), QPointF(-150, -60));
    // Dialogs find the panel where it is drawn.
    EXPECT_EQ(host.mapToScreen(QPointF(-140, -50)), QPointF(-140, -50));

    // Moved on the screen and off its right edge: the window follows.
    base->setPos(500, 300);
    EXPECT_TRUE(waitUntil([&] { return screenPixel({600, 350}) == panel && screenPixel({30, 20}) == desktop; }));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    base->setPos(screen.width() - 60, 300);
    const int right = screen.width() - 1;
    EXPECT_TRUE(waitUntil([&] {
        return screenPixel({right, 350}) == panel && screenPixel({right - 49, 350}) == panel &&
               screenPixel({right - 50, 350}) == desktop && screenPixel({600, 350}) == desktop;
    })) << "window at " << screenPos(wid).x() << "," << screenPos(wid).y();
    EXPECT_EQ(host.mapToScreen(QPointF(screen.width() - 50, 310)), QPointF(screen.width() - 50, 310));
}

// jwm keeps a newly mapped window on the screen.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowManagerTest, ::testing::Values(Desk{"jwm", false}),
                         [](const ::testing::TestParamInfo<Desk>&) { return std::string("jwm"); });
// openbox reparents the window into a frame of its own and keeps the place off the screen, with
// and without a compositor redirecting it.
INSTANTIATE_TEST_SUITE_P(Openbox, WindowManagerTest,
                         ::testing::Values(Desk{"openbox", false}, Desk{"openbox", true}),
                         [](const ::testing::TestParamInfo<Desk>& info) {
                             return std::string("openbox") + (info.param.compositor ? "Picom" : "");
                         });
