#include "platform/ui/layout.h"
#include "platform/ui/render.h"
#include "platform/ui/scrollbox.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
#include "uitest.h"

#include <QGraphicsSceneWheelEvent>
#include <gtest/gtest.h>

using namespace ui;

namespace {

struct List {
    Form form;
    Rectangle* panel;
    ScrollBox* scroll;

    List()
    {
        panel = new Rectangle(&form);
        panel->setParentForm(&form);
        panel->setBounds(0, 0, 300, 200);
        scroll = new ScrollBox(panel);
        scroll->setName("ScrollListagem");
        scroll->setParentControl(panel);
        scroll->setBounds(10, 45, 280, 105);
    }

    Layout* addRow(int n)
    {
        auto* row = new Layout(scroll);
        row->setName(QString("Lay%1").arg(n));
        row->setParentControl(scroll);
        row->setBounds(0, 15 * (n - 1), 260, 15);
        auto* l = new Label(row);
        l->setParentControl(row);
        l->setBounds(0, 0, 200, 15);
        l->setText(QString("linha %1").arg(n));
        return row;
    }
};

} // namespace

TEST(ScrollBox, BarOnlyWhenTheContentIsTallerAndPositionClamped)
{
    List list;
    for (int n = 1; n <= 7; ++n)
        list.addRow(n);
    EXPECT_EQ(list.scroll->contentHeight(), 105);
    EXPECT_FALSE(list.scroll->isVerticalBarVisible());
    list.scroll->setViewportPosition({0, 20});
    EXPECT_EQ(list.scroll->viewportPosition().y(), 0);

    for (int n = 8; n <= 12; ++n)
        list.addRow(n);
    EXPECT_EQ(list.scroll->contentHeight(), 180);
    EXPECT_TRUE(list.scroll->isVerticalBarVisible());
    list.scroll->setViewportPosition({0, 1000});
    EXPECT_EQ(list.scroll->viewportPosition().y(), 75);
    list.scroll->setViewportPosition(list.scroll->viewportPosition() - QPointF(0, 20));
    EXPECT_EQ(list.scroll->viewportPosition().y(), 55);

    // Rows are the scroll box's components; content and bar are not.
    EXPECT_EQ(list.scroll->componentCount(), 12);
    EXPECT_EQ(list.scroll->findComponent("LAY12")->name(), "Lay12");
    EXPECT_EQ(list.scroll->component(0)->name(), "Lay1");
    EXPECT_EQ(dynamic_cast<Layout*>(list.scroll->component(0))->parentControl(), list.scroll);

    // Freeing rows shrinks the content (once the event loop has run) and pulls the position back.
    for (int n = 5; n <= 12; ++n)
        delete list.scroll->findComponent(QString("Lay%1").arg(n));
    QApplication::processEvents();
    EXPECT_EQ(list.scroll->contentHeight(), 60);
    EXPECT_FALSE(list.scroll->isVerticalBarVisible());
    EXPECT_EQ(list.scroll->viewportPosition().y(), 0);
}

TEST(ScrollBox, RowsAddedWhileThePanelIsHiddenCount)
{
    List list;
    list.panel->setVisible(false);
    for (int n = 1; n <= 12; ++n)
        list.addRow(n);
    list.addRow(13)->setVisible(false);
    list.scroll->realign();
    EXPECT_EQ(list.scroll->contentHeight(), 180);
    EXPECT_TRUE(list.scroll->isVerticalBarVisible());
    list.panel->setVisible(true);
    EXPECT_TRUE(list.scroll->isVerticalBarVisible());
}

TEST(ScrollBox, WheelScrollsAndClippedRowsAreNotThere)
{
    List list;
    for (int n = 1; n <= 20; ++n)
        list.addRow(n);

    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setScenePos({50, 60});
    wheel.setDelta(-120);
    wheel.setOrientation(Qt::Vertical);
    QApplication::sendEvent(list.form.scene(), &wheel);
    EXPECT_GT(list.scroll->viewportPosition().y(), 0);

    list.scroll->setViewportPosition({0, 30});   // rows 1 and 2 scrolled out above
    // Row 1 lies at scene y 45 - 30 = 15, above the viewport: the pointer there is over the panel.
    EXPECT_EQ(list.form.controlAt({40, 20}), list.panel);
    // Row 3 is at the viewport's top now.
    auto* row3label = dynamic_cast<Control*>(list.scroll->findComponent("Lay3")->components().first());
    EXPECT_EQ(list.form.controlAt({40, 50}), row3label);
    // The input region does not grow with the hidden rows.
    EXPECT_TRUE(QRegion(0, 0, 300, 200).contains(list.form.inputRegion().boundingRect()));
    // The bar is a part of the box: the pointer over it is over the scroll box.
    EXPECT_EQ(list.form.controlAt({10 + 280 - 3, 100}), list.scroll);
}
