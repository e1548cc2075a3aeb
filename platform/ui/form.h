#pragma once
// Form: the component that top-level controls and style books belong to, with the scene that
// shows its controls. A form's scene coordinates are its pixels (on the host form: screen
// pixels). FormView shows a form in a widget (a dialog's body); HostForm (hostform.h) is the
// gadget's window.
//
//   ui::Form f;  auto* r = new ui::Rectangle(&f);  r->setParentForm(&f);
//   f.setStyleBook(qobject_cast<ui::StyleBook*>(f.findComponent("StyleBook2")));
//
// The pointer: the view reports moves and leaves (pointerMoved/pointerLeft); the form keeps
// the one control under the pointer and gives it flat enter/leave (see control.h). After
// controls move, show or hide, the control under a resting pointer is found again at the
// next pass of the event loop. Where no visible control draws, the pointer is over nothing,
// and presses there reach no control.

#include "platform/ui/component.h"
#include "platform/ui/stylebook.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QInputEvent>
#include <QPointer>
#include <QRegion>

#include <optional>

namespace ui {

class Control;
class FormScene;

class Form : public Component {
    Q_OBJECT
public:
    explicit Form(Component* owner = nullptr);
    ~Form() override;

    FormScene* scene() const { return scene_; }
    // The form a scene belongs to, nullptr for a foreign scene.
    static Form* of(const QGraphicsScene* scene);

    StyleBook* styleBook() const { return styleBook_; }
    void setStyleBook(StyleBook* book);   // nullptr: the platform default look

    // Its top-level controls, in z-order (bottom first).
    QList<Control*> controls() const;

    // The control the pointer would be over at a point; nullptr over nothing.
    Control* controlAt(const QPointF& pos) const;
    // Whether a visible control draws at the point (there the window takes input).
    bool takesInputAt(const QPointF& pos) const;
    // Where visible controls that hit-test draw, in form coordinates: the boxes of such
    // controls (a rotated box counts with its bounding rectangle), cut to clipping parents.
    QRegion inputRegion() const;
    // The box the visible top-level controls and everything inside them may paint, in form
    // coordinates, cut to clipping parents. Hidden controls inside a shown one count too, so
    // that showing a menu or switching a panel leaves the box as it is.
    QRectF contentBounds() const;
    // The boxes of the visible foreign widgets (hosted widgets, charts) among the controls, in
    // form coordinates: they repaint without telling the form, so all of each box counts.
    QRegion widgetRegion() const;
    // Grows at every change to what the controls look like; a top-level control that only
    // moved leaves it as it is.
    quint64 lookSerial() const { return lookSerial_; }

    // Whether the controls draw fully opaque whatever opacity they were given (see Control).
    // A host window on an X desktop without a compositor sets it: there nothing blends the
    // window with what lies below, and a translucent pixel shows blended with black.
    bool drawsOpaque() const { return drawsOpaque_; }
    void setDrawsOpaque(bool on);

    Control* hoveredControl() const { return hovered_; }
    void pointerMoved(const QPointF& pos);
    void pointerLeft();

    // Called by controls whose geometry, visibility or look changed. moveOnly: only a
    // top-level control moved, so the region it covers is only shifted.
    void noteChanged(Control* control, bool moveOnly);
    void controlGone(Control* control);

signals:
    void styleBookChanged();
    // After any change to what the input region may be (at most once per event-loop pass).
    void inputRegionChanged();
    // After drawsOpaque() changed (a compositor came or went).
    void drawsOpaqueChanged();

private:
    void flush();
    void setHovered(Control* c);
    QRegion subtreeRegion(QGraphicsItem* top, bool (*counts)(QGraphicsItem*)) const;
    QRectF subtreeBounds(QGraphicsItem* top) const;

    FormScene* scene_;
    QPointer<StyleBook> styleBook_;
    Control* hovered_ = nullptr;
    std::optional<QPointF> pointer_;
    bool flushPending_ = false;
    bool drawsOpaque_ = false;
    bool regionDirty_ = true;
    quint64 lookSerial_ = 0;
    mutable QHash<QGraphicsItem*, QRegion> regionCache_;   // per top-level item, in its coordinates
    mutable QHash<QGraphicsItem*, QRectF> boundsCache_;    // the same for contentBounds()
    mutable QList<QGraphicsItem*> tops_;
    mutable bool topsDirty_ = true;
};

// The scene of a form: it sends the pointer to the form and keeps presses away from places
// where nothing is drawn. The release of a press always reaches a control (see Control).
class FormScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit FormScene(Form* form);
    Form* form() const { return form_; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void notePress(const QGraphicsSceneMouseEvent* event);

    Form* form_;
    // The control that took the press, then its visual ancestors, nearest first.
    QList<QPointer<Control>> pressed_;
};

// Shows a form unscaled with its (0,0) at the widget's top left, on a transparent background.
class FormView : public QGraphicsView {
    Q_OBJECT
public:
    explicit FormView(Form* form, QWidget* parent = nullptr);
    Form* form() const { return form_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void setSceneOrigin(const QPointF& origin);

private:
    // Hands `same`, a copy of `original` with its screen position mended, to the view.
    bool passOn(QEvent* original, QInputEvent& same);

    Form* form_;
    QPointF origin_;
};

} // namespace ui
