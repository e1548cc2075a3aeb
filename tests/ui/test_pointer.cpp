/*
 * Checks how a shown form sends pointer input to its controls. The Gadget fixture puts a
 * transparent base, a drawn panel and two labels on a form and wires their handlers to append to
 * one shared log. Each test drives the view with uitest moves, presses and releases, then compares
 * the log. The tests cover enter and leave going only to the control directly under the pointer,
 * controls taken out of hit-testing, presses and their releases, handler exceptions, a hosted
 * widget, and layouts.
 */
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
#include "platform/ui/widgethost.h"
#include "uitest.h"

#include <QStandardItemModel>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

using namespace ui;
using uitest::moveTo;

namespace {

// A gadget-like tree: a transparent base, a drawn panel on it with two labels, and a log of
// what the handlers saw.
struct Gadget {
    uitest::ShownForm shown;
    Rectangle* base;
    Rectangle* panel;
    Label* l1;
    Label* l2;
    QStringList log;

    Gadget()
    {
        Form& form = shown.form;
        base = new Rectangle(&form);
        base->setName("rtgGadget");
        base->setParentForm(&form);
        base->setBounds(0, 0, 300, 200);
        // Fill and stroke are both at alpha 0, so the tests expect a point over only the base,
        // such as (250, 150), to reach no control at all.
        base->setFillColor(QColor::fromRgba(0x00000000));
        base->setStrokeColor(QColor::fromRgba(0x00000000));
        panel = new Rectangle(base);
        panel->setName("panel");
        // Owned by the base and shown in it; the owner and the visual parent are set separately.
        panel->setParentControl(base);
        panel->setBounds(10, 10, 200, 100);
        // With the panel at (10, 10), l1 covers form x 20 to 100 and y 20 to 37, and l2 covers y
        // 50 to 67. The tests point at those places.
        l1 = label("l1", 20);
        l2 = label("l2", 50);
        for (Control* c : {static_cast<Control*>(base), static_cast<Control*>(panel), static_cast<Control*>(l1),
                           static_cast<Control*>(l2)})
            wire(c);
    }

    Label* label(const char* name, double y)
    {
        auto* l = new Label(panel);
        l->setName(name);
        l->setParentControl(panel);
        // The label's top inside the panel is y - 10, so with the panel at form y 10 its top on
        // the form is y.
        l->setBounds(10, y - 10, 80, 17);
        l->setText(name);
        return l;
    }

    void wire(Control* c)
    {
        c->onMouseEnter = [this](Control* s) { log << "enter " + s->name(); };
        c->onMouseLeave = [this](Control* s) { log << "leave " + s->name(); };
        c->onMouseDown = [this](Control* s, const MouseEvent& e) {
            // Logs, for example, "down l1 L+L" for a left press and "down panel R" for a right
            // one. The +L appears only while the left button is held.
            log << QString("down %1 %2%3").arg(s->name()).arg(e.button == Qt::LeftButton ? "L" : "R")
                       .arg(e.buttons & Qt::LeftButton ? "+L" : "");
        };
        c->onMouseUp = [this](Control* s, const MouseEvent&) { log << "up " + s->name(); };
        c->onClick = [this](Control* s) { log << "click " + s->name(); };
    }

    FormView* view() { return shown.view.get(); }
};

} // namespace

TEST(Pointer, EnterAndLeaveAreFlatPerControl)
{
    Gadget g;
    moveTo(g.view(), {30, 25});    // l1
    moveTo(g.view(), {35, 26});    // still l1: nothing new
    moveTo(g.view(), {30, 55});    // l1 -> l2
    moveTo(g.view(), {150, 90});   // l2 -> its own panel
    // The base draws nothing, so leaving the panel here enters no control.
    moveTo(g.view(), {250, 150});  // the transparent base: over nothing
    moveTo(g.view(), {30, 25});
    uitest::leaveView(g.view());
    EXPECT_EQ(g.log, QStringList({"enter l1", "leave l1", "enter l2", "leave l2", "enter panel", "leave panel",
                                  "enter l1", "leave l1"}));
}

TEST(Pointer, HitTestOffAndHidingChangeTheControlUnderThePointer)
{
    Gadget g;
    g.l2->setHitTest(false);
    moveTo(g.view(), {30, 55});
    EXPECT_EQ(g.log, QStringList({"enter panel"}));

    g.log.clear();
    moveTo(g.view(), {30, 25});
    // Moving here logged leave panel and enter l1. Hiding l1 is then expected to hand the resting
    // pointer back to the panel with no further move.
    g.l1->setVisible(false);   // under a resting pointer
    QApplication::processEvents();
    EXPECT_EQ(g.log, QStringList({"leave panel", "enter l1", "leave l1", "enter panel"}));
    EXPECT_TRUE(g.panel->isMouseOver());
}

TEST(Pointer, PressGoesToTheControlAndReleaseToTheSameOne)
{
    Gadget g;
    uitest::press(g.view(), {30, 25});
    // Dragged off with the button held, the release is still expected at l1 although the pointer
    // is over the base.
    moveTo(g.view(), {250, 150}, Qt::LeftButton);
    uitest::release(g.view(), {250, 150});
    uitest::press(g.view(), {30, 25});
    uitest::release(g.view(), {31, 26});
    uitest::press(g.view(), {150, 90}, Qt::RightButton);
    uitest::release(g.view(), {150, 90}, Qt::RightButton);
    uitest::press(g.view(), {250, 150});   // nothing drawn there: no control gets it
    uitest::release(g.view(), {250, 150});

    QStringList presses;
    for (const QString& s : g.log) {
        if (!s.startsWith("enter") && !s.startsWith("leave"))
            presses << s;
    }
    EXPECT_EQ(presses, QStringList({"down l1 L+L", "up l1",                    // dragged off: no click
                                    "down l1 L+L", "click l1", "up l1",        // click before up
                                    "down panel R", "up panel"}));
}

TEST(Pointer, HandlerErrorsBecomeMessages)
{
    Gadget g;
    MessageCapture messages;
    g.l1->onMouseDown = [](Control*, const MouseEvent&) { throw std::runtime_error("Conexão falhou"); };
    uitest::press(g.view(), {30, 25});
    uitest::release(g.view(), {30, 25});
    EXPECT_EQ(messages.texts(), QStringList({QString::fromUtf8("Conexão falhou")}));
    // The throwing handler does not stop the rest: the release handler of the same control is
    // still expected to run.
    EXPECT_TRUE(g.log.contains("up l1"));   // the handlers after it still ran
}

TEST(Pointer, HostedWidgetStillWorksWhileHandlersObserve)
{
    Gadget g;
    auto* model = new QStandardItemModel(5, 2);
    for (int r = 0; r < 5; ++r)
        model->setItem(r, 0, new QStandardItem(QString::number(r)));
    auto* table = new QTableView;
    table->setModel(model);
    table->verticalHeader()->setDefaultSectionSize(15);
    model->setParent(table);
    auto* host = new WidgetHost(nullptr);   // like the grid: a parent, no owner
    host->setName("grid");
    host->setParentControl(g.panel);
    host->setWidget(table);
    host->setBounds(100, 5, 95, 90);
    g.wire(host);
    QApplication::processEvents();

    const QRect cell = table->visualRect(model->index(2, 0));
    // The host's box starts at form (110, 15), the panel's (10, 10) plus (100, 5). The cell centre
    // is converted from viewport to table coordinates before it is added.
    const QPoint inView = (QPointF(110, 15) + table->viewport()->mapTo(table, cell.center())).toPoint();
    moveTo(g.view(), inView);
    uitest::press(g.view(), inView);
    uitest::release(g.view(), inView);
    // The table selecting the row shows the widget got the press, even though the host's handlers
    // logged it as well.
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_TRUE(g.log.contains("enter grid"));
    EXPECT_TRUE(g.log.contains("down grid L+L"));
    EXPECT_TRUE(g.log.contains("up grid"));
    EXPECT_EQ(host->widget(), table);
}

TEST(Pointer, LayoutsLetThePointerThrough)
{
    Gadget g;
    auto* row = new Layout(g.panel);
    row->setName("Lay1");
    row->setParentControl(g.panel);
    row->setBounds(100, 60, 90, 30);
    g.wire(row);
    // (150, 85) lies inside the layout's box, form x 110 to 200 and y 70 to 100, yet only the
    // panel is expected to be entered.
    moveTo(g.view(), {150, 85});
    EXPECT_EQ(g.log, QStringList({"enter panel"}));
}
