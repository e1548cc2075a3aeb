// The single-panel layout: its panel and the menu without view buttons (its refresh head:
// refreshhead_test.cpp).

#include "layoutfixture.h"

#include <typeinfo>

namespace {

// Fixture for the single-panel layout; each test gets its gadget from criaSimples in the shared
// layout fixture.
class SimplesTest : public LayoutTest {
protected:
    // semMaxMin true asks for the menu without the maximise and minimise buttons; false keeps
    // them, as the second half of the menu test checks.
    SimplesTeste& cria(bool semMaxMin = true)
    {
        return criaSimples(semMaxMin);
    }
};

} // namespace

TEST_F(SimplesTest, ThePanelIsAPlainBorderlessRectangleOfTheBase)
{
    SimplesTeste& g = cria();
    // Exactly the plain class: the hover handlers change the opacity of those only.
    EXPECT_EQ(typeid(*g.rtgPrincipal), typeid(ui::Rectangle));
    EXPECT_EQ(g.rtgPrincipal->owner(), g.rtgGadget);
    EXPECT_EQ(g.rtgPrincipal->parentControl(), g.rtgGadget);
    EXPECT_EQ(g.rtgPrincipal->stroke().kind(), ui::Stroke::Kind::None);
    EXPECT_TRUE(g.rtgPrincipal->isVisible());
    // The width and height are kept as sums of their parts, 180+23+10 by 129+10, so a change to
    // any one part fails here.
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(180 + 23 + 10, 129 + 10));
}

TEST_F(SimplesTest, WithoutViewButtonsTheMenuShowsCloseSettingsAboutAndDragInARow)
{
    SimplesTeste& g = cria(true);
    EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMin->isVisibleTo(g.rtgMenu));
    // With the two view buttons hidden, the four that remain stack 21 apart from the top, leaving
    // no gap where those buttons stood.
    EXPECT_EQ(g.rtgFechar->y(), 0);
    EXPECT_EQ(g.rtgConfig->y(), 21);
    EXPECT_EQ(g.rtgAbout->y(), 42);
    EXPECT_EQ(g.rtgMover->y(), 63);
    EXPECT_EQ(g.rtgMenu->pos(), QPointF(185, 0));

    // With the view buttons shown, settings sits one slot lower, at 42 instead of 21.
    SimplesTeste& comVistas = cria(false);
    EXPECT_TRUE(comVistas.rtgMax->isVisibleTo(comVistas.rtgMenu));
    EXPECT_EQ(comVistas.rtgConfig->y(), 42);
}

TEST_F(SimplesTest, ThePointerRaisesThePanelAndLeavingRestoresTheSetOpacity)
{
    SimplesTeste& g = cria();
    // The transparency is set as text and read at IniciarGadget: "20" gives an opacity of 0.2, the
    // value the leave handler must restore rather than 1.0.
    config->setTransparencia("20");
    g.IniciarGadget(nullptr);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 0.2);
    g.rtgPrincipal->onMouseEnter(g.rtgPrincipal);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 1.0);
    g.rtgPrincipal->onMouseLeave(g.rtgPrincipal);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 0.2);
}

