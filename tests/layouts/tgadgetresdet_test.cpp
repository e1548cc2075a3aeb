// The summary-and-detail layout: its panels and views and the label factory (its refresh head:
// refreshhead_test.cpp).

#include "layoutfixture.h"

#include "framework/about/glassbutton.h"
#include "framework/about/tfrmabout.h"
#include "platform/ui/uierror.h"

#include <QTimer>

#include <cmath>
#include <typeinfo>

TEST_F(LayoutTest, PanelsArePlainBorderlessRectanglesOfTheBaseWithTheSummaryOnTop)
{
    ResDetTeste& g = criaResDet();
    for (ui::Rectangle* p : {g.rtgDetalhe, g.rtgResumo}) {
        // Exactly the plain class: the hover handlers change the opacity of those only.
        EXPECT_EQ(typeid(*p), typeid(ui::Rectangle));
        // Both panels are owned and drawn by rtgGadget and have no border.
        EXPECT_EQ(p->owner(), g.rtgGadget);
        EXPECT_EQ(p->parentControl(), g.rtgGadget);
        EXPECT_EQ(p->stroke().kind(), ui::Stroke::Kind::None);
    }
    const QList<ui::Component*>& lista = g.rtgGadget->components();
    // The detail comes earlier in the component list, so the summary lies on top of it.
    EXPECT_LT(lista.indexOf(g.rtgDetalhe), lista.indexOf(g.rtgResumo));
}

TEST_F(LayoutTest, ViewButtonsSwapThePanelsAndThemselves)
{
    ResDetTeste& g = criaResDet();
    // Each view button shows its own panel, hides the other, and swaps which of the two buttons
    // the menu shows.
    g.rtgMax->onClick(g.rtgMax);
    EXPECT_TRUE(g.rtgDetalhe->isVisible());
    EXPECT_FALSE(g.rtgResumo->isVisible());
    EXPECT_TRUE(g.rtgMin->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));

    g.rtgMin->onClick(g.rtgMin);
    EXPECT_FALSE(g.rtgDetalhe->isVisible());
    EXPECT_TRUE(g.rtgResumo->isVisible());
    EXPECT_FALSE(g.rtgMin->isVisibleTo(g.rtgMenu));
    EXPECT_TRUE(g.rtgMax->isVisibleTo(g.rtgMenu));
}

TEST_F(LayoutTest, CriarLabelSetsEveryPropertyAndIsFoundByNameInAnyCase)
{
    ResDetTeste& g = criaResDet();
    // Arguments are name, font, text, size, style, x, y, width and alignment, then two flags. Here
    // the first flag turns word wrap on and the second leaves autoSize off, as the checks below
    // show.
    ui::Label* devolvido = TGadgetResDet::CriarLabel(g.rtgResumo, "lblX", "Tahoma", "<b>abc</b>", 10,
                                                     ui::FontStyle::Bold, 26, 30, 220,
                                                     ui::TextAlign::Trailing, true, false);
    // The lookup ignores case, so "LBLx" finds lblX.
    auto* l = qobject_cast<ui::Label*>(g.rtgResumo->findComponent("LBLx"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l, devolvido);
    EXPECT_EQ(l->owner(), g.rtgResumo);
    EXPECT_EQ(l->parentControl(), g.rtgResumo);
    EXPECT_EQ(l->name(), "lblX");
    EXPECT_EQ(l->fontFamily(), "Tahoma");
    EXPECT_EQ(l->fontSize(), 10);
    EXPECT_EQ(l->fontStyle(), ui::FontStyles(ui::FontStyle::Bold));
    EXPECT_EQ(l->horzAlign(), ui::TextAlign::Trailing);
    EXPECT_EQ(l->text(), "<b>abc</b>");
    EXPECT_EQ(l->pos(), QPointF(26, 30));
    EXPECT_EQ(l->size(), QSizeF(220, 17));   // the label's own default height
    EXPECT_TRUE(l->wordWrap());
    EXPECT_FALSE(l->autoSize());

    // Unnamed labels are fine, any number of them.
    TGadgetResDet::CriarLabel(g.rtgResumo, "", "Tahoma", "1", 10, {}, 0, 0, 18, ui::TextAlign::Leading,
                              false, false);
    TGadgetResDet::CriarLabel(g.rtgResumo, "", "Tahoma", "2", 10, {}, 0, 0, 18, ui::TextAlign::Leading,
                              false, false);
    // Unnamed labels do not clash, so the panel now holds all three.
    EXPECT_EQ(g.rtgResumo->componentCount(), 3);
}

TEST_F(LayoutTest, AutoSizeSetAfterTheWidthDecidesTheBox)
{
    ResDetTeste& g = criaResDet();
    // The final flag turns on autoSize after the width of 220 is set, so the box shrinks to the
    // text's natural size, under 30 wide, while the position is kept.
    ui::Label* l = TGadgetResDet::CriarLabel(g.rtgResumo, "lblAuto", "Tahoma", "1°", 10,
                                             ui::FontStyle::Bold, 6, 30, 220,
                                             ui::TextAlign::Leading, false, true);
    EXPECT_EQ(l->size(), l->naturalTextSize());
    EXPECT_LT(l->width(), 30);
    EXPECT_EQ(l->pos(), QPointF(6, 30));
}

TEST_F(LayoutTest, DuplicateLabelNameRaisesAndLeavesNoStrayLabel)
{
    ResDetTeste& g = criaResDet();
    TGadgetResDet::CriarLabel(g.rtgResumo, "lblDesc1", "Tahoma", "", 10, {}, 0, 0, 50,
                              ui::TextAlign::Leading, false, false);
    // The counts are taken after the first label exists, so the check can show that a failed
    // creation adds neither a component nor a child item.
    const int antes = g.rtgResumo->componentCount();
    const int itensAntes = int(g.rtgResumo->childItems().size());
    // A clash is found whatever the letter case of the new name.
    for (const char* nome : {"lblDesc1", "LBLDESC1"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(TGadgetResDet::CriarLabel(g.rtgResumo, nome, "Tahoma", "x", 10, {}, 0, 0, 50,
                                               ui::TextAlign::Leading, false, false),
                     ui::DuplicateNameError);
        EXPECT_EQ(g.rtgResumo->componentCount(), antes);
        EXPECT_EQ(int(g.rtgResumo->childItems().size()), itensAntes);
    }
}

TEST_F(LayoutTest, ConfigLabelLeavesNameAndOwnerAndTheTextShapeKeepsItsAlignment)
{
    ResDetTeste& g = criaResDet();
    // ConfigLabel on an existing label sets font, text, place, width and alignment but leaves its
    // name and owner as they were.
    auto* l = new ui::Label(g.rtgDetalhe);
    l->setParentControl(g.rtgDetalhe);
    l->setName("lblTitDesc");
    TGadgetResDet::ConfigLabel(l, "Tahoma", "Vendedor", 10, ui::FontStyle::Bold, 26, 12, 220,
                               ui::TextAlign::Center, false, false);
    EXPECT_EQ(l->name(), "lblTitDesc");
    EXPECT_EQ(l->owner(), g.rtgDetalhe);
    EXPECT_EQ(l->horzAlign(), ui::TextAlign::Center);
    EXPECT_EQ(l->text(), "Vendedor");
    EXPECT_EQ(l->pos(), QPointF(26, 12));
    EXPECT_EQ(l->width(), 220);

    // A Text control keeps Center whatever alignment is asked for, and its 40 height becomes 15.
    auto* t = new ui::Text(g.rtgDetalhe);
    t->setParentControl(g.rtgDetalhe);
    t->setHeight(40);
    for (ui::TextAlign pedido : {ui::TextAlign::Leading, ui::TextAlign::Trailing}) {
        TGadgetResDet::ConfigLabel(t, "Tahoma", "R$ 0,00", 10, {}, 1, 187, 150, pedido, false, false);
        EXPECT_EQ(t->horzAlign(), ui::TextAlign::Center);
        EXPECT_EQ(t->size(), QSizeF(150, 15));
        EXPECT_EQ(t->pos(), QPointF(1, 187));
        EXPECT_FALSE(t->wordWrap());
    }
}

TEST_F(LayoutTest, PointerRaisesThePanelsAndLeavingRestoresTheSetOpacity)
{
    ResDetTeste& g = criaResDet();
    g.IniciarGadget(nullptr);
    // While the pointer is over the gadget both panels stand at 1; leaving brings both back to the
    // configured 0.4.
    g.RFecharMouseEnter(g.rtgResumo);
    EXPECT_DOUBLE_EQ(g.rtgResumo->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(g.rtgDetalhe->opacity(), 1.0);
    g.RFecharMouseLeave(g.rtgResumo);
    EXPECT_DOUBLE_EQ(g.rtgResumo->opacity(), 0.4);
    EXPECT_DOUBLE_EQ(g.rtgDetalhe->opacity(), 0.4);
}

namespace {

// A summary-and-detail gadget with the layout's own settings and about buttons; `noTopo`: its
// about box has its top on the gadget's top edge.
class SobreTeste : public TGadgetResDet {
public:
    SobreTeste(ui::HostForm* owner, bool noTopo) : TGadgetResDet(owner), noTopo_(noTopo)
    {
        // Detail at (0, 0), 560 by 200 and hidden; summary at (360, 20), 200 by 140. The expected
        // places below are derived from these figures.
        rtgDetalhe->setBounds(0, 0, 560, 200);
        rtgDetalhe->setVisible(false);
        rtgResumo->setBounds(360, 20, 200, 140);
        AjustaGadget(rtgDetalhe, false);
    }

    using TGadgetResDet::rtgAbout;
    using TGadgetResDet::rtgDetalhe;
    using TGadgetResDet::rtgGadget;
    using TGadgetResDet::rtgResumo;

protected:
    // No refresh work is done; only the about box is exercised.
    void AtualizarGadget(QObject*) override {}
    bool SobreNoTopoDoGadget() const override { return noTopo_; }

private:
    bool noTopo_;
};

} // namespace

TEST_F(LayoutTest, AboutBoxOpensBesideTheDetailWhenItShowsElseBesideTheSummary)
{
    if (!frmAbout)
        frmAbout = new TfrmAbout();
    // Expected places derive from the box width F. In the small view, the summary's centre x is
    // 600+360+100, so the box's left edge is that minus F/2, which is 600+360-(F-200)/2. In the
    // large view the box is centred over the 560-wide detail.
    const double F = frmAbout->width();
    struct Caso {
        const char* nome;
        bool detalhe, resumo;
        double larguraResumo;   // 0: as built
        bool noTopo;
        QPointF esperado;       // the gadget lies at (600, 300); halves round to even
    };
    const Caso casos[] = {
        {"small view", false, true, 0, false, {600 + 360 - (F - 200) / 2, 300}},
        {"large view", true, false, 0, false, {600 + (560 - F) / 2, 300}},
        {"large view with the summary beside it", true, true, 0, false, {600 + (560 - F) / 2, 300}},
        {"summary as wide as the box: at its own top", false, true, F, false, {600 + 360, 320}},
        {"the same with the top on the gadget's edge", false, true, F, true, {600 + 360, 300}},
    };
    host->show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh gadget is built for each case, so no placement carries over from one case to the
        // next.
        SobreTeste g(host.get(), c.noTopo);
        g.setConfig(config.get());
        g.rtgGadget->setPos(600, 300);
        g.rtgDetalhe->setVisible(c.detalhe);
        g.rtgResumo->setVisible(c.resumo);
        if (c.larguraResumo > 0)
            g.rtgResumo->setWidth(c.larguraResumo);
        QPoint visto(-1, -1);
        // Runs once the event loop turns while the box is open. It records the box's position and
        // closes it. If the box never shows, visto stays (-1, -1) and the check fails.
        QTimer::singleShot(0, [&] {
            if (frmAbout && frmAbout->isVisible()) {
                visto = frmAbout->pos();
                frmAbout->btnOkClick(nullptr);
            }
        });
        g.rtgAbout->onClick(g.rtgAbout);
        // The expected coordinates are rounded to whole pixels so they can be compared with the
        // box's integer position.
        EXPECT_EQ(visto, QPoint(int(std::nearbyint(c.esperado.x())), int(std::nearbyint(c.esperado.y()))));
    }
    EXPECT_TRUE(mensagens.texts().isEmpty());
}
