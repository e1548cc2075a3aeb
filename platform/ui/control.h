#pragma once
// Control: a visible component. It has an owner (Component) and, apart from it, a visual
// parent: another control or a form. Position and size are in pixels relative to the visual
// parent; on the host form they are screen pixels.
//
//   auto* lbl = new ui::Label(panel);          // owner
//   lbl->setParentControl(panel);              // visual parent (may differ from the owner)
//   lbl->setPos(26, 30); lbl->setSize(220, 17);
//   lbl->onMouseDown = [](ui::Control* sender, const ui::MouseEvent& e) { ... };
//
// Freeing a control frees its visual children too, whoever owns them (they leave their
// owners' lists); freeing an owner frees what it owns, wherever it is shown.
//
// What a control does:
// - Opacity (setOpacity, clamped to 0..1) multiplies down the visual tree; on a form that
//   draws opaque (Form::drawsOpaque) any opacity above 0 is drawn as 1, and opacity() still
//   reads what was set. Visibility (setVisible) hides the subtree. Z-order among siblings is creation order;
//   bringToFront() puts a control above its siblings.
// - Rotation: setRotationAngle (degrees, clockwise) about setRotationCenter, given relative
//   to the size ((0.5, 0.5) is the middle, the default; (0, 1) the bottom-left corner). The
//   centre follows later size changes.
// - Mouse: the handlers only observe; replace them freely (an empty one does nothing). They
//   run inside ui::guarded, so an exception becomes a message and never reaches the event loop.
//     onMouseDown / onMouseUp: the button, the buttons held (a press includes its own button),
//       the modifiers and the position in the control's coordinates. The up goes to the
//       control that got the down, wherever the pointer is by then, hidden or not; freed
//       meanwhile, its nearest visual ancestor left that has hitTest on gets the up.
//     onClick: a left press and release on the same control, the release inside it; it runs
//       before that release's onMouseUp.
//     onMouseEnter / onMouseLeave: flat, per control. Moving from a label onto its panel is a
//       leave of the label and an enter of the panel (Qt's own hover would only tell the
//       panel that the pointer moved). The control under the pointer is the topmost visible
//       one with hitTest on, and only where something is drawn: over a fully transparent area
//       the pointer is over nothing, as clicks there go through to the desktop.
// - hitTest (default on; off for Layout): off means the control neither gets mouse events
//   nor takes part in enter/leave, and the pointer falls through to what lies below it.
// - Class checks: typeid(*c) == typeid(ui::Rectangle) for the exact class, dynamic_cast for
//   "is a kind of".

#include "platform/ui/component.h"

#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

namespace ui {

class Control;
class Form;

struct MouseEvent {
    Qt::MouseButton button = Qt::NoButton;   // the button pressed or released
    Qt::MouseButtons buttons;                // held when the event happened (the shift state)
    Qt::KeyboardModifiers modifiers;
    QPointF pos;                             // in the sender's own coordinates
};

using MouseHandler = std::function<void(Control* sender, const MouseEvent& event)>;
using NotifyHandler = std::function<void(Control* sender)>;

class Control : public Component, public QGraphicsItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit Control(Component* owner = nullptr);
    ~Control() override;

    // Visual tree. A control shows only once it is on a form, directly or through its parents.
    void setParentControl(Control* parent);   // nullptr takes it off its parent (and the form)
    void setParentForm(Form* form);           // a top-level control of the form
    Control* parentControl() const;           // nearest control above it (a scroll box for its rows)
    Form* form() const;                       // the form showing it, nullptr when none

    // Size in pixels; default 50 x 50.
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    QSizeF size() const { return size_; }
    void setWidth(double w) { setSize(w, size_.height()); }
    void setHeight(double h) { setSize(size_.width(), h); }
    void setSize(double w, double h);
    void setSize(const QSizeF& s) { setSize(s.width(), s.height()); }
    void setBounds(double x, double y, double w, double h);
    QRectF localRect() const { return QRectF(QPointF(0, 0), size_); }

    void setRotationAngle(double degrees);
    double rotationAngle() const { return rotation(); }
    void setRotationCenter(const QPointF& relative);
    QPointF rotationCenter() const { return rotationCenter_; }

    bool hitTest() const { return hitTest_; }
    void setHitTest(bool on);

    // These hide QGraphicsItem's: the item's own opacity is the drawn one.
    void setOpacity(qreal opacity);
    qreal opacity() const { return opacity_; }
    // The opacity the control is drawn with: its own, or 1 on a form that draws opaque.
    qreal drawnOpacity() const { return QGraphicsItem::opacity(); }

    void bringToFront();

    // True while this control is the one under the pointer (between its enter and leave).
    bool isMouseOver() const { return mouseOver_; }

    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    NotifyHandler onMouseEnter;
    NotifyHandler onMouseLeave;
    NotifyHandler onClick;

    // Whether the control itself puts pixels on the screen at its box. The host window takes
    // input only where some visible control draws (a transparent rectangle draws nothing).
    virtual bool drawsSomething() const { return false; }
    // The part of the box that counts as drawn (all of it for most controls).
    virtual QRectF inputRect() const { return localRect(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Where the child items of this control live (a scroll box puts them in its content).
    virtual QGraphicsItem* childHost() { return this; }

    // Called by the form's pointer tracking; they run the handlers. Subclasses that override
    // them call the base.
    virtual void mouseEnter();
    virtual void mouseLeave();

protected:
    // A subclass whose look or input area changed (fill, text, picture) calls this.
    void changed();
    virtual void sizeChanged() {}

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class Form;
    void applyRotationCenter();
    void applyOpacity();
    void attachTo(QGraphicsItem* parentItem, QObject* qparent);

    QSizeF size_{50, 50};
    QPointF rotationCenter_{0.5, 0.5};
    qreal opacity_ = 1;
    bool hitTest_ = true;
    bool mouseOver_ = false;
    bool pressed_ = false;
};

// The control that a child item belongs to: the item itself, or its nearest control ancestor.
Control* controlOf(QGraphicsItem* item);

} // namespace ui
