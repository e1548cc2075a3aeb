#pragma once
// HostForm: the gadget's host form. Its form coordinates are screen coordinates: a control at
// (x, y) on it is at (x, y) on the screen, wherever that is (off the screen included). The
// window that shows it is frameless, translucent and kept off the taskbar (Qt::Tool), and
// only as large as what the controls draw: it covers Form::contentBounds() and moves with it,
// so dragging the gadget moves the window, and its backing image stays the size of the gadget
// whatever the size of the screen.
//
//   ui::HostForm host;
//   auto* base = new ui::Rectangle(&host); base->setParentForm(&host);
//   base->setBounds(1318, 20, 602, 222);  // the window follows at the next event-loop pass
//   host.onActivate = [&] { ... };        // each activation of the window
//   host.show();
//   host.setStayOnTop(cfg == "1");        // asks the window system only when the value changes
//
// Where no visible control draws, the desktop shows and clicks go through to it. On X11 the
// window's input shape follows Form::inputRegion() and its bounding (visible) shape the pixels
// the controls paint (drawnRegion()), both updated once per event-loop pass after controls
// change; a drag only moves the window. So without a compositing window manager the desktop
// still shows around the panels; only their translucency is lost, and while no compositor
// runs the controls are drawn opaque (Form::drawsOpaque) rather than darkened towards black.
// The window looks for a compositor when it shows and every two seconds after.
// Elsewhere (offscreen) the same input region decides where presses reach controls. Leaving
// the drawn area is a leave of the control under the pointer.
//
// A window manager may refuse a place (some keep windows on the screen): the window then
// shows the part of the form where it really is, so controls stay at their own screen
// coordinates and are only cut where the window cannot go.
//
// Closing the window does not end the program: the caller quits the event loop.
// The first host form made is the parent of ui::showMessage boxes.
//
// makeTransientFor(dialog, host): the dialog becomes modal and transient for the host window,
// so an always-on-top gadget never hides it. Call it once, before the first exec().

#include "platform/ui/form.h"

#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace ui {

class HostWindow;

class HostForm : public Form {
    Q_OBJECT
public:
    explicit HostForm(Component* owner = nullptr);
    ~HostForm() override;

    HostWindow* window() const { return window_.get(); }
    // The place the window was last given, in form (screen) coordinates: contentBounds()
    // rounded out to whole pixels (at least 1 x 1).
    QRect windowGeometry() const { return requested_; }
    // The screen point where a form point is shown, mapped through the window.
    QPointF mapToScreen(const QPointF& formPos) const;

    void show();
    void hide();
    bool isShown() const;

    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool on);

    // True when the window system took the input and bounding shapes (X11).
    bool hasInputShape() const { return shapeApplied_; }
    // Where the window puts pixels, in form coordinates: every pixel of the window's area that
    // the visible controls paint with some opacity, and the boxes of foreign widgets.
    QRegion drawnRegion() const;
    // Moves the window over the controls and pushes both shapes to the window system now.
    void syncWindow();

    std::function<void()> onActivate;

private:
    friend class HostWindow;
    QRegion drawnDeviceRegion(qreal dpr) const;
    void applyShapes(bool redraw);
    void windowMoved();
    void adoptWindowPlace();
    void takeWindowPlace(const QPoint& at);
    void followCompositor();

    std::unique_ptr<HostWindow> window_;
    QRect requested_;
    QPoint origin_;        // the form point shown at the window's top left
    QPoint windowPlace_;   // where that top left is on the screen
    bool stayOnTop_ = false;
    bool shapeApplied_ = false;
    quint64 shapedLook_ = ~quint64(0);
    QSize shapedSize_;
    QList<QPointF> shapedTops_;   // where the top-level controls were in the window then
    QTimer settle_;
    QTimer compositorCheck_;
};

class HostWindow : public FormView {
    Q_OBJECT
public:
    explicit HostWindow(HostForm* form);
    HostForm* hostForm() const { return host_; }
    // The form point shown at the window's top left.
    void showFormFrom(const QPoint& origin) { setSceneOrigin(origin); }

protected:
    bool event(QEvent* event) override;

private:
    HostForm* host_;
};

void makeTransientFor(QWidget* dialog, HostForm* host);

} // namespace ui
