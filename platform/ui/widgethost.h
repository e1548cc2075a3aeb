#pragma once
// WidgetHost: a Qt widget (grid, calendar, edit) or graphics widget (chart) on a panel. The
// widget fills the host's box and behaves as itself (a table still scrolls, a calendar still
// selects); the host's onMouseDown/onMouseUp see the presses and releases made on it, and
// enter/leave work as for any control. The host takes the widget and frees it.
//
//   auto* host = new ui::WidgetHost(nullptr);      // e.g. no owner
//   host->setParentControl(rtgDetalhe);
//   host->setWidget(new QTableView);  host->setBounds(5, 16, 416, 164);
//
// Panel opacity applies to the widget too.

#include "platform/ui/control.h"

class QGraphicsProxyWidget;
class QGraphicsWidget;
class QWidget;

namespace ui {

class WidgetHost : public Control {
    Q_OBJECT
public:
    explicit WidgetHost(Component* owner = nullptr);
    ~WidgetHost() override;

    void setWidget(QWidget* widget);                       // replaces (and frees) any earlier one
    void setGraphicsWidget(QGraphicsWidget* widget);
    QWidget* widget() const;
    QGraphicsWidget* graphicsWidget() const { return item_; }   // the proxy for a QWidget
    QGraphicsProxyWidget* proxy() const;

    bool drawsSomething() const override { return item_ != nullptr; }

protected:
    void sizeChanged() override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Presses the widget did not take end here (their down was already reported).
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void install(QGraphicsWidget* item);
    QGraphicsWidget* item_ = nullptr;
};

} // namespace ui
