/*
 * Implements Control, a Component that is also a graphics item, and keeps its owner, its visual
 * parent, size, rotation centre, opacity and mouse state in step with the form that shows it.
 * Changes of geometry and look go through changed() and itemChange, which report to the form
 * through noteChanged and to an enclosing scroll box's content through childGeometryChanged.
 * Leaving a scene or being destroyed tells the form through controlGone. Presses are taken only
 * with hitTest on, and a release counts as a click only after a left press on the same control.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "platform/ui/scrollbox_p.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

namespace ui {

// Walks up the item's parents and returns the first one that is a Control; if there is none, it
// returns nullptr.
Control* controlOf(QGraphicsItem* item)
{
    for (QGraphicsItem* it = item; it; it = it->parentItem()) {
        if (auto* c = dynamic_cast<Control*>(it))
            return c;
    }
    return nullptr;
}

// The item starts with no parent: setParentControl or setParentForm places it. Qt sends
// ItemPositionHasChanged to itemChange only when ItemSendsGeometryChanges is set.
Control::Control(Component* owner) : Component(owner), QGraphicsItem(nullptr)
{
    setFlag(ItemSendsGeometryChanges);
    setAcceptHoverEvents(false);
}

Control::~Control()
{
    // This runs before QGraphicsItem's destructor takes the item out of its scene, so form() can
    // still find the form.
    if (Form* f = form())
        f->controlGone(this);
}

void Control::attachTo(QGraphicsItem* parentItem, QObject* qparent)
{
    // Unowned controls follow their visual parent as QObject parent, so findChild reaches
    // them from the form as well.
    if (!owner())
        QObject::setParent(qparent);
    setParentItem(parentItem);
}

void Control::setParentControl(Control* parent)
{
    if (!parent) {
        // A null parent item only makes the control top-level in its scene, so it is also taken
        // out of the scene to leave the form.
        attachTo(nullptr, nullptr);
        if (scene())
            scene()->removeItem(this);
        return;
    }
    // The item parent is the parent's childHost, which can be an inner item, while the QObject
    // parent is the control itself.
    attachTo(parent->childHost(), parent);
}

void Control::setParentForm(Form* form)
{
    if (!form) {
        setParentControl(nullptr);
        return;
    }
    attachTo(nullptr, form);
    // The control is moved only when it is in another scene; a control already on this form just
    // becomes top-level.
    if (scene() != form->scene()) {
        if (scene())
            scene()->removeItem(this);
        form->scene()->addItem(this);
    }
}

Control* Control::parentControl() const
{
    // The parent item can be a plain item, such as a scroll box's content, so the walk goes on up
    // to a Control.
    return parentItem() ? controlOf(parentItem()) : nullptr;
}

Form* Control::form() const
{
    return scene() ? Form::of(scene()) : nullptr;
}

void Control::setSize(double w, double h)
{
    // Negative sizes become 0. An unchanged size returns before any notification is sent.
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    if (QSizeF(w, h) == size_)
        return;
    // Qt needs this before size_ changes, because boundingRect is derived from size_.
    prepareGeometryChange();
    size_ = QSizeF(w, h);
    applyRotationCenter();
    sizeChanged();
    if (auto* content = dynamic_cast<ScrollContent*>(parentItem()))
        content->childGeometryChanged();
    changed();
}

void Control::setBounds(double x, double y, double w, double h)
{
    setPos(x, y);
    setSize(w, h);
}

void Control::setRotationAngle(double degrees)
{
    setRotation(degrees);
}

void Control::setRotationCenter(const QPointF& relative)
{
    rotationCenter_ = relative;
    applyRotationCenter();
}

void Control::applyRotationCenter()
{
    // Example: a centre of (0.5, 0.5) on a 100 x 40 control gives the origin (50, 20), and it
    // moves to (100, 20) once the width becomes 200.
    setTransformOriginPoint(size_.width() * rotationCenter_.x(), size_.height() * rotationCenter_.y());
}

void Control::setHitTest(bool on)
{
    if (on == hitTest_)
        return;
    hitTest_ = on;
    // With NoButton accepted, the scene offers presses to the items below instead.
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    changed();
}

void Control::bringToFront()
{
    QList<QGraphicsItem*> siblings;
    if (parentItem()) {
        siblings = parentItem()->childItems();
    } else if (scene()) {
        for (QGraphicsItem* it : scene()->items(Qt::AscendingOrder)) {
            if (!it->parentItem())
                siblings.append(it);
        }
    }
    // Only siblings with the same z are stacked before this one; any sibling with a higher z stays
    // above it.
    for (QGraphicsItem* s : siblings) {
        if (s != this && s->zValue() == zValue())
            s->stackBefore(this);
    }
    changed();
}

void Control::setOpacity(qreal opacity)
{
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    applyOpacity();
}

void Control::applyOpacity()
{
    const Form* f = form();
    // A zero opacity stays 0 even on an opaque form, so a control faded to nothing stays
    // invisible.
    QGraphicsItem::setOpacity(f && f->drawsOpaque() && opacity_ > 0 ? 1.0 : opacity_);
}

QRectF Control::boundingRect() const
{
    return localRect();
}

QPainterPath Control::shape() const
{
    QPainterPath p;
    p.addRect(localRect());
    return p;
}

void Control::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void Control::changed()
{
    update();
    if (Form* f = form())
        f->noteChanged(this, false);
}

void Control::mouseEnter()
{
    // The handler is copied first, so a handler that replaces onMouseEnter does not free the
    // function while it runs.
    if (NotifyHandler h = onMouseEnter)
        guarded([&] { h(this); });
}

void Control::mouseLeave()
{
    if (NotifyHandler h = onMouseLeave)
        guarded([&] { h(this); });
}

static MouseEvent toMouseEvent(const QGraphicsSceneMouseEvent* e)
{
    return MouseEvent{e->button(), e->buttons(), e->modifiers(), e->pos()};
}

void Control::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!hitTest_) {
        // An ignored press lets the scene offer it to the item below.
        event->ignore();
        return;
    }
    // Accepting the press makes this item Qt's mouse grabber, so the release comes back here
    // wherever the pointer is.
    event->accept();
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    if (MouseHandler h = onMouseDown) {
        const MouseEvent me = toMouseEvent(event);
        guarded([&] { h(this, me); });
    }
}

void Control::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void Control::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const MouseEvent me = toMouseEvent(event);
    // Example: a left press here, a drag outside and a release there gives onMouseUp but no
    // onClick.
    const bool click = pressed_ && event->button() == Qt::LeftButton && localRect().contains(event->pos());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    // onClick may delete this control; the QPointer sees that, and onMouseUp is then skipped.
    QPointer<Control> self(this);
    if (click) {
        if (NotifyHandler h = onClick)
            guarded([&] { h(this); });
    }
    if (!self)
        return;
    if (MouseHandler h = onMouseUp)
        guarded([&] { h(this, me); });
}

QVariant Control::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionHasChanged:
        if (auto* content = dynamic_cast<ScrollContent*>(parentItem()))
            content->childGeometryChanged();
        if (Form* f = form())
            f->noteChanged(this, parentItem() == nullptr);
        break;
    case ItemVisibleHasChanged:
    case ItemOpacityHasChanged:
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
    case ItemParentHasChanged:
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
    case ItemZValueHasChanged:
        if (Form* f = form())
            f->noteChanged(this, false);
        break;
    case ItemSceneChange:
        // ItemSceneChange arrives before the move, while scene() is still the old scene, so the
        // old form is the one told. A first insertion, with no scene yet, tells no form.
        if (scene() && value.value<QGraphicsScene*>() != scene()) {
            if (Form* f = form())
                f->controlGone(this);
        }
        break;
    case ItemSceneHasChanged:
        // The new form may draw opaque, so the drawn opacity is worked out again.
        applyOpacity();
        if (Form* f = form())
            f->noteChanged(this, false);
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}

} // namespace ui
