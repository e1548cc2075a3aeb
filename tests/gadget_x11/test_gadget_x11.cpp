// The gadget on a real X server: the drag follows the real pointer and takes the window's
// clickable area along, quick drags each store where they ended while refreshes rebuild the
// controls under them, and the about box opens transient for the host window beside the panel.

#include "tests/gadget/gadgetfixture.h"

#include "framework/about/tfrmabout.h"
#include "tests/ui_x11/pointer.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QTest>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The top-level window that would get a click at the pointer's place.
xcb_window_t windowUnderPointer()
{
    xcb_connection_t* c = connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr);
    const xcb_window_t child = r ? r->child : XCB_NONE;
    std::free(r);
    return child;
}

class GadgetX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        xdg_.writeIni("[GadGetTeste]\r\nPosX=400\r\nPosY=300\r\n");
        config.CarregarIni();
        config.setAtualizaDados(QStringLiteral("5"));
        config.setTransparencia(QStringLiteral("40"));
        gadget = std::make_unique<TGadgetTeste>(&host, true);
        gadget->setConfig(&config);
        gadget->PosicionaGadGet();
        gadget->IniciarGadget(nullptr);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    }
    void TearDown() override { gadget.reset(); }

    bool janelaSobPonteiro() const { return windowUnderPointer() == xcb_window_t(host.window()->winId()); }

    xserver::Pointer ponteiro;
    zbtest::TempXdg xdg_;
    ui::MessageCapture mensagens;
    TConfig config{QStringLiteral("GadGetTeste")};
    ui::HostForm host;
    std::unique_ptr<TGadgetTeste> gadget;
};

} // namespace

TEST_F(GadgetX11Test, ARealDragMovesTheGadgetStoresItsPlaceAndTakesTheClickableAreaAlong)
{
    if (!ponteiro.ready())
        GTEST_SKIP() << "no XTest client library (libXtst.so.6) on this machine";
    TGadgetTeste& g = *gadget;
    ASSERT_EQ(g.rtgGadget->pos(), QPointF(400, 300));
    const QPoint noRotulo = g.lblA->mapToScene(QPointF(5, 5)).toPoint();

    ponteiro.move(noRotulo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.rtgMenu->isVisible(); }, 5000)) << "no enter on the label";
    ponteiro.button(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return TGadgetPeer::capturar(g); }, 5000)) << "the press did not arrive";
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());
    ponteiro.move(noRotulo + QPoint(300, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.rtgGadget->pos() == QPointF(700, 500); }, 5000));
    ponteiro.button(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !TGadgetPeer::capturar(g); }, 5000)) << "the release did not arrive";
    EXPECT_TRUE(g.tmrPrincipal->isEnabled());

    TConfig lido{QStringLiteral("GadGetTeste")};
    lido.CarregarIni();
    EXPECT_EQ(lido.PosX(), "700");
    EXPECT_EQ(lido.PosY(), "500");

    // The panel takes clicks at its new place; its old place lets them through to the desktop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return janelaSobPonteiro(); }, 5000));
    ponteiro.move(noRotulo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janelaSobPonteiro(); }, 5000));

    // Off the gadget, the menu fades out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g.rtgMenu->isVisible(); }, 5000));
    EXPECT_EQ(g.rtgMenu->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(g.rtgPainel->opacity(), 0.4);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(GadgetX11Test, AboutBoxIsTransientForTheHostWindowBesideThePanel)
{
    TGadgetTeste& g = *gadget;
    host.setStayOnTop(true);
    QWindow* transiente = nullptr;
    QPoint pos;
    QTimer::singleShot(0, [&] {
        if (!frmAbout || !QTest::qWaitFor([] { return frmAbout->isVisible(); }, 5000))
            return;
        transiente = frmAbout->windowHandle()->transientParent();
        pos = frmAbout->pos();
        frmAbout->btnOkClick(nullptr);
    });
    g.rtgAbout->onClick(g.rtgAbout);
    ASSERT_TRUE(frmAbout);
    EXPECT_EQ(transiente, host.window()->windowHandle());
    EXPECT_EQ(pos, QPoint(400 + (180 - frmAbout->width()) / 2, 300));
    EXPECT_FALSE(frmAbout->isVisible());
}

TEST_F(GadgetX11Test, QuickDragsWhileRefreshesRebuildTheLabelUnderThePressEachStoreTheirOwnEnd)
{
    if (!ponteiro.ready())
        GTEST_SKIP() << "no XTest client library (libXtst.so.6) on this machine";
    TGadgetTeste& g = *gadget;
    // As a list gadget builds its rows again: the label a drag began on is freed under it.
    g.corpo = [&] {
        g.Consultar([] { QThread::msleep(40); },
                    [&] {
                        auto* novo = new ui::Label(g.rtgPainel);
                        novo->setParentControl(g.rtgPainel);
                        novo->setText(QStringLiteral("lblA"));
                        novo->setBounds(10, 10, 100, 17);
                        delete g.lblA;
                        g.lblA = novo;
                        g.AssociaEventosComuns(novo);
                    });
    };
    // The next refresh starts as soon as no drag holds it off, so one is under way at every
    // press and ends during the drag.
    QTimer atualiza;
    atualiza.setInterval(10);
    QObject::connect(&atualiza, &QTimer::timeout, [&] {
        if (!TGadgetPeer::capturar(g) && !g.AtualizacaoEmAndamento())
            g.IniciarGadget(nullptr);
    });
    atualiza.start();
    const QPoint janelaMenosBase = host.windowGeometry().topLeft() - g.rtgGadget->pos().toPoint();

    // About fifteen drags a second.
    QRandomGenerator sorteio(7);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("drag " + std::to_string(i + 1));
        const QPoint inicio = g.lblA->mapToScene(QPointF(5, 5)).toPoint();
        const QPoint fim(20 + int(sorteio.bounded(1500)), 20 + int(sorteio.bounded(800)));
        ponteiro.move(inicio);
        QTest::qWait(10);
        ponteiro.button(true);
        QTest::qWait(10);
        ponteiro.move((inicio + fim) / 2);
        QTest::qWait(10);
        ponteiro.move(fim);
        QTest::qWait(10);
        ponteiro.button(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !TGadgetPeer::capturar(g); }, 2000))
            << "the drag goes on with the button up";
        TConfig lido{QStringLiteral("GadGetTeste")};
        lido.CarregarIni();
        const QPoint lugar = g.rtgGadget->pos().toPoint();
        ASSERT_EQ(QPoint(lido.PosX().toInt(), lido.PosY().toInt()), lugar);
        // The window follows at the next pass of the event loop.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return host.windowGeometry().topLeft() - g.rtgGadget->pos().toPoint() == janelaMenosBase; }, 2000));
        ASSERT_EQ(g.rtgGadget->pos().toPoint(), lugar);
    }
    atualiza.stop();
    EXPECT_GT(g.atualizacoes, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g.AtualizacaoEmAndamento(); }, 5000));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}
