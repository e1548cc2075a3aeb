// What the pointer does to a gadget: hover keeps the menu, the fade hides it, a drag moves the
// gadget and stores its place; and the close button.

#include "gadgetfixture.h"

#include "framework/desktop/funcoesdesktop.h"
#include "platform/desktop/autostart.h"
#include "platform/ui/layout.h"

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>

namespace {

QPointF centro(ui::Control* c)
{
    return c->mapToScene(c->localRect().center());
}

class InteractionTest : public GadgetTest {
protected:
    TGadgetTeste& gadgetNaTela()
    {
        TGadgetTeste& g = criaGadget(true);
        g.PosicionaGadGet(); // top right: (1707, 20)
        host->show();
        // The window system's own enter of the new window goes first, not inside a test step.
        ui::processPendingEvents();
        return g;
    }
    QWidget* viewport() const { return host->window()->viewport(); }
    // A control's middle in the host window, which covers the gadget only.
    QPoint naJanela(ui::Control* c) const { return host->window()->mapFromScene(centro(c)); }
    void pressiona(ui::Control* c, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(viewport(), b, {}, naJanela(c));
    }
    void solta(ui::Control* c, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(viewport(), b, {}, naJanela(c));
    }
    void aponta(ui::Control* c) { host->pointerMoved(centro(c)); }
};

} // namespace

TEST_F(InteractionTest, LeftDragMovesWithTheCursorOffsetAndStoresThePlaceAtRelease)
{
    TGadgetTeste& g = gadgetNaTela();
    g.ArmarTimerPrincipal(QStringLiteral("5"));
    ASSERT_EQ(g.rtgGadget->pos(), QPointF(1707, 20));

    cursor = QPoint(1750, 50);
    pressiona(g.lblA);
    EXPECT_TRUE(TGadgetPeer::capturar(g));
    EXPECT_TRUE(TGadgetPeer::mover(g).isEnabled());
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());

    cursor = QPoint(1000, 300);
    g.tmrMoverTimer(nullptr);
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(957, 270));
    // The 1 ms timer follows the cursor by itself, partly off the screen too.
    cursor = QPoint(-100, 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.rtgGadget->pos() == QPointF(-143, 970); }, 5000));
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());

    // The release goes to the label that got the press, wherever the pointer is.
    solta(g.lblA);
    EXPECT_FALSE(TGadgetPeer::capturar(g));
    EXPECT_FALSE(TGadgetPeer::mover(g).isEnabled());
    EXPECT_TRUE(g.tmrPrincipal->isEnabled());
    EXPECT_EQ(lidoDoArquivo("PosX"), "-143");
    EXPECT_EQ(lidoDoArquivo("PosY"), "970");

    // The next start comes back to the same place.
    TConfig lido{QString::fromLatin1(Secao)};
    lido.CarregarIni();
    gadget.reset();
    TGadgetTeste outro(host.get(), true);
    outro.setConfig(&lido);
    outro.PosicionaGadGet();
    EXPECT_EQ(outro.rtgGadget->pos(), QPointF(-143, 970));
}

TEST_F(InteractionTest, TheDragButtonAndEveryWiredControlDrag)
{
    TGadgetTeste& g = gadgetNaTela();
    aponta(g.lblA); // shows the menu, so its buttons take the pointer
    for (ui::Control* c : std::initializer_list<ui::Control*>{g.rtgMover, g.rtgPainel, g.lblB}) {
        SCOPED_TRACE(c->name().toStdString());
        cursor = QPoint(500, 500);
        pressiona(c);
        EXPECT_TRUE(TGadgetPeer::capturar(g));
        cursor = QPoint(510, 495);
        g.tmrMoverTimer(nullptr);
        solta(c);
        EXPECT_FALSE(TGadgetPeer::capturar(g));
    }
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(1707 + 30, 20 - 15));
}

TEST_F(InteractionTest, RightButtonStartsNoDragButAnyReleaseEndsOneAndSaves)
{
    TGadgetTeste& g = gadgetNaTela();
    g.ArmarTimerPrincipal(QStringLiteral("5"));

    cursor = QPoint(1750, 50);
    pressiona(g.lblA, Qt::RightButton);
    EXPECT_FALSE(TGadgetPeer::capturar(g));
    EXPECT_FALSE(TGadgetPeer::mover(g).isEnabled());
    EXPECT_TRUE(g.tmrPrincipal->isEnabled());
    cursor = QPoint(1000, 300);
    g.tmrMoverTimer(nullptr);
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(1707, 20));
    solta(g.lblA, Qt::RightButton);
    EXPECT_EQ(lidoDoArquivo("PosX"), "1707");
    EXPECT_EQ(lidoDoArquivo("PosY"), "20");

    // A left drag ended by a right-button release.
    cursor = QPoint(1750, 50);
    pressiona(g.lblA);
    cursor = QPoint(1740, 60);
    g.tmrMoverTimer(nullptr);
    g.lblA->onMouseUp(g.lblA, ui::MouseEvent{Qt::RightButton, Qt::LeftButton, {}, {}});
    EXPECT_FALSE(TGadgetPeer::capturar(g));
    EXPECT_FALSE(TGadgetPeer::mover(g).isEnabled());
    EXPECT_TRUE(g.tmrPrincipal->isEnabled());
    EXPECT_EQ(lidoDoArquivo("PosX"), "1697");
    EXPECT_EQ(lidoDoArquivo("PosY"), "30");
    solta(g.lblA); // the left button, still held for Qt
}

TEST_F(InteractionTest, AReleaseAfterAFailedFirstRefreshStartsNoRefreshTimer)
{
    TGadgetTeste& g = gadgetNaTela();
    config->setAtualizaDados(QStringLiteral("abc"));
    g.IniciarGadget(nullptr);
    ASSERT_EQ(mensagens.texts(), QStringList{"'abc' não é um valor inteiro válido"});

    pressiona(g.lblA);
    solta(g.lblA);
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());
    EXPECT_EQ(lidoDoArquivo("PosX"), "1707");
}

TEST_F(InteractionTest, HoverKeepsTheMenuAcrossLabelsAndPanelAndLeavingDimsThePanel)
{
    TGadgetTeste& g = gadgetNaTela();
    ui::Timer& espera = TGadgetPeer::escMenu(g);

    aponta(g.lblA);
    EXPECT_TRUE(g.rtgMenu->isVisible());
    EXPECT_EQ(g.rtgMenu->opacity(), 1.0);
    EXPECT_EQ(g.rtgPainel->opacity(), 1.0);
    // label -> label -> panel -> menu button: each leave's wait is cancelled by the next enter.
    for (QPointF p : {centro(g.lblB), g.rtgPainel->mapToScene(QPointF(150, 100)), centro(g.rtgConfig)}) {
        host->pointerMoved(p);
        EXPECT_FALSE(espera.isEnabled());
        EXPECT_TRUE(g.rtgMenu->isVisible());
        EXPECT_EQ(g.rtgPainel->opacity(), 1.0);
    }

    host->pointerLeft();
    EXPECT_TRUE(espera.isEnabled());
    EXPECT_DOUBLE_EQ(g.rtgPainel->opacity(), 0.4);
    EXPECT_TRUE(g.rtgMenu->isVisible());
    EXPECT_EQ(g.rtgMenu->opacity(), 1.0);

    // The wait ends in the fade: hidden at opacity 0, and the wait is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.rtgMenu->isVisible(); }, 5000));
    EXPECT_EQ(g.rtgMenu->opacity(), 0.0);
    EXPECT_FALSE(espera.isEnabled());

    aponta(g.lblB);
    EXPECT_TRUE(g.rtgMenu->isVisible());
    EXPECT_EQ(g.rtgMenu->opacity(), 1.0);
}

TEST_F(InteractionTest, AnEnterDuringTheFadeKeepsTheMenu)
{
    TGadgetTeste& g = gadgetNaTela();
    aponta(g.lblA);
    host->pointerLeft();
    // Runs while the fade lets pending events run.
    QTimer::singleShot(0, [&] { aponta(g.lblA); });
    g.tmrEscMenuTimer(nullptr);
    EXPECT_TRUE(g.rtgMenu->isVisible());
    EXPECT_EQ(g.rtgMenu->opacity(), 1.0);
    EXPECT_FALSE(TGadgetPeer::escMenu(g).isEnabled());

    // Without one, the fade ends hidden at 0 whatever the pending events did.
    host->pointerLeft();
    QTimer::singleShot(0, [&] { host->pointerLeft(); });
    g.tmrEscMenuTimer(nullptr);
    EXPECT_FALSE(g.rtgMenu->isVisible());
    EXPECT_EQ(g.rtgMenu->opacity(), 0.0);
}

TEST_F(InteractionTest, HoverChangesOnlyPlainRectanglesAndALeaveDuringADragStartsNoWait)
{
    TGadgetTeste& g = gadgetNaTela();
    struct Derivado : ui::Rectangle {
        using ui::Rectangle::Rectangle;
    };
    auto* redondo = new ui::RoundRect(g.rtgGadget);
    auto* derivado = new Derivado(g.rtgGadget);
    for (ui::Control* c : std::initializer_list<ui::Control*>{redondo, derivado}) {
        c->setParentControl(g.rtgGadget);
        c->setOpacity(0.7);
    }
    config->setTransparencia(QStringLiteral("250")); // beyond 100: opaque

    aponta(g.lblA);
    g.rtgPainel->setOpacity(0.3);
    cursor = QPoint(100, 100);
    pressiona(g.lblA);
    host->pointerLeft();
    EXPECT_FALSE(TGadgetPeer::escMenu(g).isEnabled());
    EXPECT_EQ(g.rtgPainel->opacity(), 1.0);
    EXPECT_EQ(redondo->opacity(), 0.7);
    EXPECT_EQ(derivado->opacity(), 0.7);
    EXPECT_EQ(g.rtgMenu->opacity(), 1.0);
    solta(g.lblA);

    // A Transparencia that is no number counts as 100.
    config->setTransparencia(QStringLiteral("x"));
    g.rtgPainel->setOpacity(0.3);
    aponta(g.lblA);
    host->pointerLeft();
    EXPECT_EQ(g.rtgPainel->opacity(), 1.0);
    EXPECT_TRUE(TGadgetPeer::escMenu(g).isEnabled());
}

TEST_F(InteractionTest, WiringReachesEveryOwnedControlAndSkipsTheRest)
{
    TGadgetTeste& g = gadgetNaTela();
    auto* linha = new ui::Layout(g.rtgPainel);
    linha->setParentControl(g.rtgPainel);
    auto* neto = new ui::Label(linha);
    neto->setParentControl(linha);
    new ui::Timer(linha);
    auto* visual = new ui::Label(nullptr); // shown on the panel but owned by nobody
    visual->setParentControl(g.rtgPainel);

    g.AssociaEventosComuns(g.rtgPainel);
    g.AssociaEventosComuns(nullptr);
    for (ui::Control* c : std::initializer_list<ui::Control*>{g.rtgPainel, g.lblA, linha, neto}) {
        EXPECT_TRUE(c->onMouseDown && c->onMouseUp && c->onMouseEnter && c->onMouseLeave);
    }
    EXPECT_FALSE(visual->onMouseDown || visual->onMouseEnter);

    // The wired grandchild drags and keeps the menu like any other part of the panel.
    neto->onMouseEnter(neto);
    EXPECT_TRUE(g.rtgMenu->isVisible());
    neto->onMouseDown(neto, ui::MouseEvent{Qt::LeftButton, Qt::LeftButton, {}, {}});
    EXPECT_TRUE(TGadgetPeer::capturar(g));
    neto->onMouseUp(neto, ui::MouseEvent{Qt::LeftButton, {}, {}, {}});
    EXPECT_FALSE(TGadgetPeer::capturar(g));
    delete visual;
}

TEST_F(InteractionTest, CloseRemovesTheSessionEntryRecordsItAndEndsForGood)
{
    TGadgetTeste& g = gadgetNaTela();
    g.setInformacoes("Gadget de Teste", "", "", "");
    IniciarComWindows(g.Titulo(), true);
    ASSERT_TRUE(QFile::exists(desktop::autostartEntryPath("Gadget de Teste")));
    config->setIniWindows("1");
    g.ArmarTimerPrincipal("5");
    aponta(g.lblA);
    host->pointerLeft();

    g.rtgFechar->onClick(g.rtgFechar);
    EXPECT_FALSE(QFile::exists(desktop::autostartEntryPath("Gadget de Teste")));
    EXPECT_EQ(lidoDoArquivo("IniWindows"), "0");
    EXPECT_FALSE(host->isShown());
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());
    EXPECT_FALSE(TGadgetPeer::escMenu(g).isEnabled());
    EXPECT_FALSE(TGadgetPeer::mover(g).isEnabled());
    // A release after the close arms nothing again.
    g.rtgPainel->onMouseUp(g.rtgPainel, ui::MouseEvent{});
    EXPECT_FALSE(g.tmrPrincipal->isEnabled());
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(InteractionTest, CloseStillEndsWhenTheSettingsFileCannotBeWritten)
{
    TGadgetTeste& g = gadgetNaTela();
    const QString arquivo = desktop::settingsFilePath();
    QFile::remove(arquivo);
    ASSERT_TRUE(QDir().mkpath(arquivo)); // a folder where the file should be

    g.rtgFechar->onClick(g.rtgFechar);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_FALSE(host->isShown());
}
