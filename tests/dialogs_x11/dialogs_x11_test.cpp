// The settings dialogs on a real X server with no compositor: the window is the frame's body
// and nothing else, so the desktop shows (and takes the clicks) where the client area lies
// outside the frame. A screenshot of each dialog, every tab, is written beside the test.

#include "tests/dialogs/dialogfixture.h"

#include "framework/dialogs/layoutsconfiguracao.h"
#include "programs/Kelbrun/tfrmconfcontascaixa.h"
#include "tests/ui_x11/xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScreen>

#include <optional>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr QRgb CorDaMesa = 0xFF2A6F97;

// What the screen shows of a dialog's client area once the X server has drawn it. What is
// pending runs first (a new tab's layout); repaint() then paints and hands the picture to the
// X server at once, over the connection the grab then reads from, so the grab comes after it.
QImage naTela(QWidget& d)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    d.repaint();
    const QRect r(xserver::screenPos(xcb_window_t(d.winId())), d.size());
    return d.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

// A point of the client area outside the frame's body; none when the body covers it all.
std::optional<QPoint> foraDoCorpo(const QWidget& d)
{
    const QRegion corpo = d.mask();
    for (int y = d.height() - 1; y >= 0; --y)
        for (int x = 0; x < d.width(); x += 3)
            if (!corpo.contains(QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

TEST_F(DialogTest, EveryDialogIsItsFrameOnADesktopWithoutACompositor)
{
    ASSERT_NE(xserver::connection(), nullptr);
    xserver::Desktop mesa(CorDaMesa);
    const QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(q("dialogos"));
    QDir().mkpath(pasta);

    QStringList programas;
    for (const LayoutConf& l : layoutsConfiguracao())
        programas << l.programa;
    programas << q("Kelbrun");
    for (const QString& programa : programas) {
        SCOPED_TRACE(programa.toStdString());
        inicia(programa);
        ASSERT_TRUE(QFile::remove(xdg().iniPath()));
        QWidget* d = nullptr;
        QTabWidget* abas = nullptr;
        if (programa == QLatin1String("Kelbrun")) {
            delete FrmConfContasCaixa.data();
            FrmConfContasCaixa = new TFrmConfContasCaixa();
            d = FrmConfContasCaixa;
            abas = FrmConfContasCaixa->TabControl1;
        } else {
            TFrmConfiguracao& c = dialogoDoPrograma(programa);
            d = &c;
            abas = c.tabControl;
        }
        d->move(200, 150);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        const auto janela = xcb_window_t(d->winId());

        // The server's shape of the window is the frame's body.
        EXPECT_FALSE(d->mask().isEmpty());
        EXPECT_EQ(xserver::shape(janela, XCB_SHAPE_SK_BOUNDING), d->mask());
        const QImage imagem = naTela(*d);
        if (const auto fora = foraDoCorpo(*d)) {
            EXPECT_EQ(imagem.pixel(*fora), CorDaMesa) << fora->x() << "," << fora->y();
            const QPoint naMesa = xserver::screenPos(janela) + *fora;
            xserver::warpPointer(naMesa);
            EXPECT_TRUE(xserver::waitUntil([&] { return xserver::windowUnderPointer() != janela; }, 2000));
        }
        // Inside, the body: the frame's light grey right under the buttons' row.
        auto* salvar = d->findChild<QPushButton*>(q("btnSalvarConf"));
        ASSERT_NE(salvar, nullptr);
        const QPoint corpo = salvar->mapTo(d, QPoint(salvar->width() / 2, salvar->height() + 2));
        EXPECT_GT(qGray(imagem.pixel(corpo)), 180) << corpo.x() << "," << corpo.y();

        imagem.save(QDir(pasta).filePath(programa + q(".png")));
        for (int i = 1; abas && i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            const QString nome = programa + q("-") + abas->widget(i)->objectName() + q(".png");
            naTela(*d).save(QDir(pasta).filePath(nome));
        }
        d->hide();
        delete FrmConfContasCaixa.data();
    }
}
