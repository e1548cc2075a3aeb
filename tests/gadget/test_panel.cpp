// The gadget's base rectangle, its menu column, its placement and the placement of its dialogs.

#include "gadgetfixture.h"

#include "framework/about/glassbutton.h"
#include "framework/about/tfrmabout.h"
#include "framework/icons/timagensicones.h"

#include <QLabel>

#include <QDialog>
#include <QTimer>

#include <tuple>
#include <QScopeGuard>

namespace {

// One expected button of the menu column: the name used in failure traces, the fixture member that
// holds it, its Y inside the column and whether it starts visible there.
struct Botao {
    const char* nome;
    // A pointer to member, so one table entry reads the same rectangle from any TGadgetTeste
    // through `g->*b.campo`.
    ui::Rectangle* TGadgetTeste::*campo;
    double y;
    bool visivel;
};

const Botao Botoes[] = {
    {"rtgFechar", &TGadgetTeste::rtgFechar, 0, true},  {"rtgMax", &TGadgetTeste::rtgMax, 21, true},
    {"rtgMin", &TGadgetTeste::rtgMin, 21, false},      {"rtgConfig", &TGadgetTeste::rtgConfig, 42, true},
    {"rtgAbout", &TGadgetTeste::rtgAbout, 63, true},   {"rtgMover", &TGadgetTeste::rtgMover, 84, true},
};

} // namespace

TEST_F(GadgetTest, ConstructorBuildsTheHiddenMenuColumnWithSixPicturedButtonsAndIdleTimers)
{
    // Before any layout sizes it: the constructor's own geometry.
    TGadgetTeste* g = nullptr;
    {
        // A local subclass that gives the three handlers empty bodies so the base can be built on
        // its own, and whose using-declarations make the base's rectangles and timer reachable
        // from the test.
        struct SoBase : TGadget {
            using TGadget::TGadget;
            using TGadget::rtgGadget;
            using TGadget::rtgMenu;
            using TGadget::tmrPrincipal;
            void RConfClick(QObject*) override {}
            void RAboutClick(QObject*) override {}
            void AtualizarGadget(QObject*) override {}
        } base(host.get());
        EXPECT_EQ(base.rtgGadget->owner(), host.get());
        // 600 x 200 is the size before AjustaGadget runs; later tests see it replaced by the
        // panel's size plus margins.
        EXPECT_EQ(base.rtgGadget->size(), QSizeF(600, 200));
        EXPECT_FALSE(base.rtgGadget->drawsSomething());
        EXPECT_EQ(base.rtgMenu->owner(), base.rtgGadget);
        EXPECT_EQ(base.rtgMenu->name(), "rtgMenu");
        // The column sits at X 570 of the 600-wide base, 23 wide, so it ends at 593.
        EXPECT_EQ(base.rtgMenu->pos(), QPointF(570, 0));
        EXPECT_EQ(base.rtgMenu->size(), QSizeF(23, 110));
        EXPECT_FALSE(base.rtgMenu->isVisible());
        EXPECT_FALSE(base.rtgMenu->drawsSomething());
        // Every timer starts disabled: the main one at 1000 ms, the mover at 1 ms and escMenu at
        // 1000 ms, the last two read through TGadgetPeer.
        EXPECT_FALSE(base.tmrPrincipal->isEnabled());
        EXPECT_EQ(base.tmrPrincipal->interval(), 1000);
        EXPECT_EQ(TGadgetPeer::mover(base).interval(), 1);
        EXPECT_FALSE(TGadgetPeer::mover(base).isEnabled());
        EXPECT_EQ(TGadgetPeer::escMenu(base).interval(), 1000);
        EXPECT_FALSE(TGadgetPeer::escMenu(base).isEnabled());
    }

    // The SoBase instance has already gone out of scope here; from this point the checks use the
    // fixture's full gadget.
    g = &criaGadget();
    // ASSERT rather than EXPECT, so the loop's `component(i)` never indexes past the column's
    // children.
    ASSERT_EQ(g->rtgMenu->componentCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Botao& b = Botoes[i];
        SCOPED_TRACE(b.nome);
        ui::Rectangle* r = g->*b.campo;
        // Creation order is the stacking order: each button covers the 2-pixel overlap above it.
        EXPECT_EQ(g->rtgMenu->component(i), r);
        EXPECT_EQ(r->parentControl(), g->rtgMenu);
        EXPECT_EQ(r->pos(), QPointF(0, b.y));
        EXPECT_EQ(r->size(), QSizeF(23, 23));
        EXPECT_EQ(r->isVisibleTo(g->rtgMenu), b.visivel);
        EXPECT_EQ(r->fill().kind(), ui::Brush::Kind::Bitmap);
        EXPECT_EQ(r->fill().wrapMode(), ui::WrapMode::Tile);
        EXPECT_FALSE(r->fill().bitmap().isNull());
        // A fully transparent stroke means no border is drawn around the bitmap.
        EXPECT_EQ(r->stroke().color().alpha(), 0);
    }
    // Pixmaps are compared through QImage, that is by their pixels.
    EXPECT_EQ(g->rtgFechar->fill().bitmap().toImage(), ImagensIcones->imgIcoFechar().toImage());
    EXPECT_EQ(g->rtgMover->fill().bitmap().toImage(), ImagensIcones->imgIcoMover().toImage());
}

TEST_F(GadgetTest, AjustaGadgetSizesAroundTheLargestPanelWithOrWithoutTheViewButtons)
{
    // (panel size, without view buttons) -> gadget size, menu X, visible buttons' Y
    struct Caso {
        QSizeF painel;
        bool semMaxMin;
        QSizeF gadget;
        double menuX;
        std::vector<double> ys; // Fechar, Max, Config, About, Mover (Max absent without buttons)
    };
    // For a 569 x 212 panel the gadget is 602 x 222: the column starts 5 pixels past the panel
    // (574), the width adds the column's 23 plus a 5-pixel margin, and the height adds 10. For the
    // 180 x 129 panel this gives 213 x 139 with the column at 185.
    const Caso casos[] = {
        {{569, 212}, false, {602, 222}, 574, {0, 21, 42, 63, 84}},
        {{180, 129}, true, {213, 139}, 185, {0, 21, 42, 63}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.semMaxMin);
        // The fixture's gadget is released so each case starts from a freshly constructed one.
        gadget.reset();
        auto g = std::make_unique<TGadgetTeste>(host.get());
        g->rtgPainel->setBounds(30, 40, c.painel.width(), c.painel.height());
        g->AjustaGadget(g->rtgPainel, c.semMaxMin);
        EXPECT_EQ(g->rtgGadget->size(), c.gadget);
        EXPECT_EQ(g->rtgPainel->pos(), QPointF(0, 0));
        EXPECT_EQ(g->rtgMenu->pos(), QPointF(c.menuX, 0));

        // Y values of the visible buttons in column order. rtgMin is hidden, so it never adds one.
        std::vector<double> ys;
        for (ui::Rectangle* b : {g->rtgFechar, g->rtgMax, g->rtgMin, g->rtgConfig, g->rtgAbout, g->rtgMover})
            if (b->isVisibleTo(g->rtgMenu))
                ys.push_back(b->y());
        EXPECT_EQ(ys, c.ys);
        EXPECT_FALSE(g->rtgMin->isVisibleTo(g->rtgMenu));
        EXPECT_EQ(g->rtgMax->isVisibleTo(g->rtgMenu), !c.semMaxMin);
    }
}

TEST_F(GadgetTest, ViewButtonsSwapAndShareOnePlace)
{
    TGadgetTeste& g = criaGadget();
    // A click on Max hides it and shows Min; the click on Min swaps them back.
    g.rtgMax->onClick(g.rtgMax);
    EXPECT_TRUE(g.rtgMin->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));
    g.rtgMin->onClick(g.rtgMin);
    EXPECT_TRUE(g.rtgMax->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMin->isVisibleTo(g.rtgMenu));
    // Both sit at the same spot, so the swap never moves the rest of the column.
    EXPECT_EQ(g.rtgMax->pos(), g.rtgMin->pos());
}

TEST_F(GadgetTest, PosicionaGadGetUsesTheStoredPlaceOrTheTopRightCorner)
{
    // PosX, PosY -> place; the gadget is 213 wide, so the corner is at 1920 - 213.
    const std::tuple<QString, QString, QPointF> casos[] = {
        {"", "", {1707, 20}},
        {"", "300", {1707, 20}},
        {"300", "", {1707, 20}},
        {"918", "270", {918, 270}},
        {"-170", "1000", {-170, 1000}},  // partly off the screen (its panel is 180 wide): kept
        {"-100", "1500", {1707, 20}},    // below it: no part shows, as if none were stored
        {"2500", "100", {1707, 20}},     // beyond its right edge (a monitor since unplugged)
        {"-185", "100", {1707, 20}},     // its panel ends left of the screen
        {" 15", "7", {15, 7}},
        {"abc", "270", {1707, 20}},      // not a whole number: as if none were stored
        {"918", "12,5", {1707, 20}},
    };
    TGadgetTeste& g = criaGadget(true);
    for (const auto& [x, y, esperado] : casos) {
        SCOPED_TRACE((x + " / " + y).toStdString());
        // Each case starts from (-1, -1), so a position left over from the previous case cannot
        // pass the check.
        g.rtgGadget->setPos(-1, -1);
        config->setPosX(x);
        config->setPosY(y);
        g.PosicionaGadGet();
        EXPECT_EQ(g.rtgGadget->pos(), esperado);
    }
    // No stored value, however malformed, shows a message; such values only fall back to the
    // corner.
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // With no settings object at all, the corner is still used.
    g.setConfig(nullptr);
    g.PosicionaGadGet();
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(1707, 20));
}

TEST_F(GadgetTest, InformationGettersFallBackToTheSuiteDefaults)
{
    TGadgetTeste& g = criaGadget();
    EXPECT_EQ(g.Titulo(), "Brontel Gadgets");
    EXPECT_EQ(g.Versao(), "17.04bb");
    g.setInformacoes("Vendas por Hora", "1.2", "Relatório X", "Descrição");
    EXPECT_EQ(g.Titulo(), "Vendas por Hora");
    EXPECT_EQ(g.Versao(), "1.2");
    EXPECT_EQ(g.Equivalencia(), "Relatório X");
    EXPECT_EQ(g.Descricao(), "Descrição");
}

// The dialog's X is the gadget's X plus the panel's X plus half the width difference. For example
// 1000 + 371 + (217 - 380) / 2 = 1289.5, rounded to 1290.
TEST_F(GadgetTest, DialogIsCentredOverThePanelAndKeptOnTheScreen)
{
    struct Caso {
        QPoint gadget;
        QPointF painel;
        double largura;
        QSize dialogo;
        QPoint esperado;
    };
    const Caso casos[] = {
        {{1000, 300}, {371, 5}, 217, {380, 204}, {1290, 300}},   // 1289.5: halves go to even
        {{1001, 300}, {371, 5}, 217, {380, 204}, {1290, 300}},   // 1290.5 as well
        {{1000, 300}, {0, 5}, 649, {380, 204}, {1134, 300}},     // wider panel, 1134.5
        {{1800, 300}, {0, 5}, 569, {380, 204}, {1540, 300}},     // pulled back from the right edge
        {{-300, 300}, {0, 5}, 217, {380, 204}, {0, 300}},        // and from the left
        {{500, -50}, {0, 0}, 217, {380, 204}, {418, 0}},         // from above
        {{500, 1000}, {0, 0}, 217, {380, 204}, {418, 876}},      // from below
        {{500, 300}, {10, 7}, 380, {380, 204}, {510, 307}},      // same width: the panel's own top
        {{500, 300}, {0, 0}, 217, {2000, 1200}, {-80, -120}},    // larger than the screen
    };
    TGadgetTeste& g = criaGadget();
    // One dialog is reused and resized for every case.
    QDialog dialogo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.gadget.x() << "," << c.gadget.y() << " w " << c.largura);
        g.rtgGadget->setPos(c.gadget);
        g.rtgPainel->setBounds(c.painel.x(), c.painel.y(), c.largura, 100);
        dialogo.resize(c.dialogo);
        // The position checked below is the one left after both calls: the centring first, then
        // the clamp to the screen's margins.
        g.VerificaPosForm(&dialogo, g.rtgPainel);
        g.VerificaMargens(&dialogo);
        EXPECT_EQ(dialogo.pos(), c.esperado);
    }
}

TEST_F(GadgetTest, APrimaryScreenAwayFromTheOriginTakesTheGadgetAndItsDialogs)
{
    // A second monitor of 1280 pixels on the left, the primary one beside it and lower.
    const ui::ScreenGeometryProvider antiga =
        ui::setPrimaryScreenGeometryProvider([] { return QRect(1280, 200, 1920, 1080); });
    // The primary screen spans X 1280 to 3200 and Y 200 to 1280. The left monitor spans 0 to 1280
    // and 0 to 1024.
    const ui::ScreensProvider telasAntigas =
        ui::setScreensProvider([] { return QList<QRect>{{1280, 200, 1920, 1080}, {0, 0, 1280, 1024}}; });
    // The guard restores both providers even when an ASSERT leaves the test early.
    const auto tela = qScopeGuard([antiga, telasAntigas] {
        ui::setPrimaryScreenGeometryProvider(antiga);
        ui::setScreensProvider(telasAntigas);
    });
    TGadgetTeste& g = criaGadget(true);
    config->setPosX("");
    g.PosicionaGadGet();
    // The corner moves with the primary screen: X 2987 and Y 200 + 20.
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(1280 + 1920 - 213, 220));
    // Partly on the other monitor: kept.
    config->setPosX("-100");
    config->setPosY("900");
    g.PosicionaGadGet();
    // (-100, 900) lies partly on the left 1280 x 1024 monitor, so the stored place is kept.
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(-100, 900));

    QDialog dialogo;
    dialogo.resize(380, 204);
    // The gadget's panel is 180 wide, so centring subtracts 100. For example 2987 - 100 = 2887 is
    // pulled back to 3200 - 380 = 2820, and a dialog at (0, 50) is moved onto the primary screen's
    // top-left corner (1280, 200).
    const std::pair<QPoint, QPoint> casos[] = {
        {{2000, 300}, {1900, 300}},               // centred over the panel, on the primary screen
        {{2987, 220}, {3200 - 380, 220}},         // pulled back from its right edge
        {{100, 50}, {1280, 200}},                 // a gadget on the other monitor: onto the primary
        {{1500, 1300}, {1400, 1280 - 204}},       // and from below its bottom edge
    };
    for (const auto& [gadget, esperado] : casos) {
        SCOPED_TRACE(testing::Message() << gadget.x() << "," << gadget.y());
        g.rtgGadget->setPos(gadget);
        g.VerificaPosForm(&dialogo, g.rtgPainel);
        g.VerificaMargens(&dialogo);
        EXPECT_EQ(dialogo.pos(), esperado);
    }

    g.rtgGadget->setPos(2987, 220);
    host->show();
    QPoint sobre;
    // The zero-delay timer runs inside the about box's own event loop. It records the box's place
    // and closes it, so the click below returns.
    QTimer::singleShot(0, [&] {
        if (frmAbout && frmAbout->isVisible()) {
            sobre = frmAbout->pos();
            frmAbout->btnOkClick(nullptr);
        }
    });
    g.rtgAbout->onClick(g.rtgAbout);
    ASSERT_TRUE(frmAbout);
    // The about box is clamped to the primary screen's right edge at 3200, just as the dialog was.
    EXPECT_EQ(sobre, QPoint(3200 - frmAbout->width(), 220));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(GadgetTest, AboutBoxOpensOnceModalTransientForTheHostAndBesideThePanel)
{
    TGadgetTeste& g = criaGadget();
    g.setInformacoes("Vendas por Hora", "", "Relatório X", "Descrição");
    g.rtgGadget->setPos(1800, 300);
    host->show();

    // Holds what was observed while the box was open, since its state is read before the OK click
    // closes it.
    struct Visto {
        bool aberto = false, modal = false;
        QWidget* pai = nullptr;
        QPoint pos;
        bool focoOk = false;
    };
    // The timer is armed before the click because the click does not return until the box is
    // closed.
    const auto abre = [&] {
        Visto v;
        QTimer::singleShot(0, [&] {
            v.aberto = frmAbout && frmAbout->isVisible();
            if (v.aberto) {
                v.modal = frmAbout->isModal();
                v.pai = frmAbout->parentWidget();
                v.pos = frmAbout->pos();
                v.focoOk = frmAbout->focusWidget() == frmAbout->btnOk;
                frmAbout->btnOkClick(nullptr);
            }
        });
        g.rtgAbout->onClick(g.rtgAbout);
        return v;
    };

    const Visto primeiro = abre();
    ASSERT_TRUE(primeiro.aberto);
    EXPECT_TRUE(primeiro.modal);
    // The box's parent is the host's top-level window.
    EXPECT_EQ(primeiro.pai, static_cast<QWidget*>(host->window()));
    EXPECT_TRUE(primeiro.focoOk);
    // A gadget at X 1800 would push the box past 1920, so it is pulled back flush with the right
    // edge.
    EXPECT_EQ(primeiro.pos, QPoint(1920 - frmAbout->width(), 300));
    EXPECT_EQ(frmAbout->lblTitulo->text(), "Vendas por Hora");

    // Kept so the second opening can be shown to reuse the same dialog instead of creating
    // another.
    TfrmAbout* mesmo = frmAbout;
    g.setInformacoes("Outro", "", "", "");
    g.rtgGadget->setPos(100, 50);
    const Visto segundo = abre();
    ASSERT_TRUE(segundo.aberto);
    EXPECT_EQ(frmAbout.data(), mesmo);
    EXPECT_EQ(frmAbout->lblTitulo->text(), "Outro");
    // Centred over the 180-wide panel with integer division. If the box is wider than 180, it
    // starts left of the gadget.
    EXPECT_EQ(segundo.pos, QPoint(100 + (180 - frmAbout->width()) / 2, 50));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(GadgetTest, AGadgetThatNoScreenShowsGoesToTheCornerAndTheFileKeepsItsPlace)
{
    // The primary screen and a second one on its right; the gadget's panel is 180 x 129.
    QList<QRect> telas{{0, 0, 1920, 1080}, {1920, 0, 1600, 900}};
    const ui::ScreensProvider antigas = ui::setScreensProvider([&telas] { return telas; });
    const auto volta = qScopeGuard([antigas] { ui::setScreensProvider(antigas); });
    TGadgetTeste& g = criaGadget(true);
    // The corner is 1920 - 213 across and 20 down on the primary screen.
    const QPointF canto(1707, 20);

    struct Caso {
        const char* o_que;
        int x, y;
        bool fica;
    };
    // The second screen spans X 1920 to 3520 and Y 0 to 900. At X 3515 its 180-wide panel still
    // shows 5 pixels there. At Y 950 it lies below that screen and right of the primary one, so no
    // screen shows it.
    const Caso casos[] = {
        {"on the second screen", 2500, 100, true},
        {"partly on the second screen, partly below it", 2500, 850, true},
        {"below the second screen, beside the primary one's lower part", 2500, 950, false},
        {"beyond the second screen", 3600, 100, false},
        {"a few pixels of its panel on the second screen", 3515, 100, true},
        {"left of the primary screen", -185, 100, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        config->setPosX(QString::number(c.x));
        config->setPosY(QString::number(c.y));
        g.PosicionaGadGet();
        EXPECT_EQ(g.rtgGadget->pos(), c.fica ? QPointF(c.x, c.y) : canto);
        // The fallback to the corner never rewrites the stored X.
        EXPECT_EQ(config->PosX(), QString::number(c.x));
    }

    // On the second screen while it runs; the screen goes: onto the primary one, and the
    // stored place stays in the file.
    config->setPosX(QStringLiteral("2500"));
    config->setPosY(QStringLiteral("100"));
    g.PosicionaGadGet();
    ASSERT_EQ(g.rtgGadget->pos(), QPointF(2500, 100));
    // Removing the second screen leaves the gadget unseen, and the announcement moves it to the
    // corner.
    telas.removeLast();
    ui::announceScreensChanged();
    EXPECT_EQ(g.rtgGadget->pos(), canto);
    EXPECT_EQ(config->PosX(), "2500");
    // The move is not saved: the file holds no PosX.
    EXPECT_EQ(lidoDoArquivo("PosX"), "");
    // A screen that changes without leaving the gadget unseen moves nothing.
    g.rtgGadget->setPos(900, 500);
    // The primary screen shrinks to 1600 x 900, but (900, 500) is still on it.
    telas[0] = QRect(0, 0, 1600, 900);
    ui::announceScreensChanged();
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(900, 500));
    // Made smaller under it.
    g.rtgGadget->setPos(1650, 500);
    ui::announceScreensChanged();
    // At X 1650 nothing shows on the 1600-wide screen, so the gadget goes to that screen's corner,
    // 1600 - 213.
    EXPECT_EQ(g.rtgGadget->pos(), QPointF(1600 - 213, 20));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}
