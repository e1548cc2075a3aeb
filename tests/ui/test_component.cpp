#include "platform/ui/form.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
#include "platform/ui/timer.h"
#include "platform/ui/uierror.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <typeinfo>

using namespace ui;

TEST(Component, NamesAreFoundInAnyCaseOnTheDirectOwnedListOnly)
{
    Form form;
    auto* panel = new Rectangle(&form);
    panel->setName("rtgResumo");
    auto* label = new Label(panel);
    label->setName("lblDescRes1");

    EXPECT_EQ(form.findComponent("RTGRESUMO"), panel);
    EXPECT_EQ(panel->findComponent("lbldescres1"), label);
    EXPECT_EQ(form.findComponent("lblDescRes1"), nullptr);   // a grandchild is not looked at
    EXPECT_EQ(panel->findComponent(""), nullptr);
    // The name is the objectName, so findChild reaches any named control below the form.
    EXPECT_EQ(form.findChild<Label*>("lblDescRes1"), label);
}

TEST(Component, DuplicateNameRaisesAndKeepsTheOldName)
{
    Form form;
    auto* a = new Label(&form);
    a->setName("lblX");
    auto* b = new Label(&form);
    b->setName("lblY");

    try {
        b->setName("LBLX");
        FAIL() << "no error for a duplicate name";
    } catch (const DuplicateNameError& e) {
        EXPECT_EQ(e.name(), "LBLX");
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Já existe um componente chamado \"LBLX\"."));
    }
    EXPECT_EQ(b->name(), "lblY");

    // Renaming to one's own name in another case, unnamed siblings, and components of
    // another owner are all fine.
    EXPECT_NO_THROW(a->setName("LblX"));
    EXPECT_NO_THROW(new Label(&form));
    EXPECT_NO_THROW(new Label(&form));
    auto* other = new Rectangle(&form);
    auto* c = new Label(other);
    EXPECT_NO_THROW(c->setName("lblX"));
}

TEST(Component, OwnedListKeepsCreationOrderAndOwnerFreesAll)
{
    Form form;
    auto* panel = new Rectangle(&form);
    auto* l1 = new Label(panel);
    auto* timer = new Timer(panel);   // a component that is not a control
    auto* l2 = new Text(panel);
    ASSERT_EQ(panel->componentCount(), 3);
    EXPECT_EQ(panel->component(0), l1);
    EXPECT_EQ(panel->component(1), timer);
    EXPECT_EQ(panel->component(2), l2);
    EXPECT_EQ(dynamic_cast<Control*>(panel->component(1)), nullptr);

    delete l1;   // freed directly: it leaves the list
    ASSERT_EQ(panel->componentCount(), 2);
    EXPECT_EQ(panel->component(0), timer);

    QPointer<Component> pt(timer), p2(l2);
    delete panel;
    EXPECT_TRUE(pt.isNull());
    EXPECT_TRUE(p2.isNull());
    EXPECT_EQ(form.componentCount(), 0);
}

TEST(Component, OwnerAndVisualParentAreApart)
{
    Form form;
    auto* base = new Rectangle(&form);
    base->setParentForm(&form);
    auto* scroll = new Rectangle(base);
    scroll->setParentControl(base);

    // A row owned by one control and shown in another; an unowned grid-like control.
    auto* row = new Label(base);
    row->setParentControl(scroll);
    auto* loose = new Label(nullptr);
    loose->setName("stgDetalhes");
    loose->setParentControl(scroll);

    EXPECT_EQ(row->owner(), base);
    EXPECT_EQ(row->parentControl(), scroll);
    EXPECT_EQ(loose->owner(), nullptr);
    EXPECT_EQ(row->form(), &form);
    EXPECT_EQ(base->findComponent("stgDetalhes"), nullptr);
    EXPECT_EQ(form.findChild<Label*>("stgDetalhes"), loose);   // still found through its parent

    // Freeing the visual parent frees what it shows, and the owner's list lets go of it.
    QPointer<Label> pr(row), pl(loose);
    delete scroll;
    EXPECT_TRUE(pr.isNull());
    EXPECT_TRUE(pl.isNull());
    EXPECT_EQ(base->componentCount(), 0);
}

TEST(Component, ExactClassCheck)
{
    Rectangle r;
    RoundRect rr;
    class Panel : public Rectangle {};   // a subclass without Q_OBJECT
    Panel sub;
    const Control* items[] = {&r, &rr, &sub};
    int exact = 0, kind = 0;
    for (const Control* c : items) {
        exact += typeid(*c) == typeid(Rectangle);
        kind += dynamic_cast<const Rectangle*>(c) != nullptr;
    }
    EXPECT_EQ(exact, 1);
    EXPECT_EQ(kind, 2);
}
