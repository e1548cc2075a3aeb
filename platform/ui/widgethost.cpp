/*
 * Hosts one graphics item, either a proxy around a QWidget or a graphics widget, as a child that
 * fills the control's box. install deletes any earlier item and fits the new one. The scene event
 * filter is installed at once when the host is in a scene, or later when it enters one. It reports
 * presses and releases on the item to onMouseDown and onMouseUp without taking them. The host's
 * own mouse handlers catch presses the item leaves and report their release.
 */
#include "platform/ui/widgethost.h"

#include "platform/ui/messages.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

WidgetHost::WidgetHost(Component* owner) : Control(owner)
{
    setFlag(ItemHasNoContents);
}

WidgetHost::~WidgetHost()
{
    // The filter is removed only while there is a scene, because scene event filters work only
    // between items of the same scene.
    if (item_ && scene())
        item_->removeSceneEventFilter(this);
}

void WidgetHost::install(QGraphicsWidget* item)
{
    if (item_) {
        if (scene())
            item_->removeSceneEventFilter(this);
        // The earlier item goes before the new one takes its place, and a proxy deletes the
        // QWidget it holds along with itself.
        delete item_;
        item_ = nullptr;
    }
    item_ = item;
    if (!item_) {
        changed();
        return;
    }
    // As a child at 0,0 with the host's size, the item fills the box and moves with the host.
    item_->setParentItem(this);
    item_->setPos(0, 0);
    item_->resize(size());
    // With no scene yet, itemChange installs the filter once the host enters one.
    if (scene())
        item_->installSceneEventFilter(this);
    changed();
}

void WidgetHost::setWidget(QWidget* widget)
{
    if (!widget) {
        install(nullptr);
        return;
    }
    auto* proxy = new QGraphicsProxyWidget;
    proxy->setWidget(widget);
    install(proxy);
}

void WidgetHost::setGraphicsWidget(QGraphicsWidget* widget)
{
    install(widget);
}

QGraphicsProxyWidget* WidgetHost::proxy() const
{
    return qgraphicsitem_cast<QGraphicsProxyWidget*>(item_);
}

QWidget* WidgetHost::widget() const
{
    QGraphicsProxyWidget* p = proxy();
    return p ? p->widget() : nullptr;
}

void WidgetHost::sizeChanged()
{
    if (item_)
        item_->resize(size());
}

bool WidgetHost::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    // Events of other items, and every event while hitTest is off, pass through unreported.
    if (watched != item_ || !hitTest())
        return false;
    const auto type = event->type();
    if (type != QEvent::GraphicsSceneMousePress && type != QEvent::GraphicsSceneMouseRelease)
        return false;
    auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
    const MouseEvent me{e->button(), e->buttons(), e->modifiers(), mapFromScene(e->scenePos())};
    // Only look: the widget still gets the event and does what it does with it.
    if (type == QEvent::GraphicsSceneMousePress) {
        if (MouseHandler h = onMouseDown)
            guarded([&] { h(this, me); });
    } else {
        if (MouseHandler h = onMouseUp)
            guarded([&] { h(this, me); });
    }
    // Returning false lets the item still receive the event.
    return false;
}

void WidgetHost::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!item_) {
        Control::mousePressEvent(event);
        return;
    }
    // Accepting the press makes the host the mouse grabber, so its release reaches
    // mouseReleaseEvent; with hitTest off the press goes on to what lies beneath.
    event->setAccepted(hitTest());
}

void WidgetHost::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!item_) {
        Control::mouseReleaseEvent(event);
        return;
    }
    // Only the release is reported here, because the filter already reported the press when it
    // passed over the item.
    if (MouseHandler h = onMouseUp) {
        const MouseEvent me{event->button(), event->buttons(), event->modifiers(), event->pos()};
        guarded([&] { h(this, me); });
    }
}

QVariant WidgetHost::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && item_ && scene())
        item_->installSceneEventFilter(this);
    return Control::itemChange(change, value);
}

} // namespace ui
