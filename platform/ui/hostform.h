#pragma once
// HostForm: the gadget's host form. One frameless, translucent window over the whole primary
// screen, kept off the taskbar (Qt::Tool); its form coordinates are screen coordinates, so a
// control at (x, y) on it is at (x, y) on the screen.
//
//   ui::HostForm host;               // sized to ui::primaryScreenGeometry()
//   auto* base = new ui::Rectangle(&host); base->setParentForm(&host);
//   host.onActivate = [&] { ... };   // each activation of the window
//   host.show();
//   host.setStayOnTop(cfg == "1");   // asks the window system only when the value changes
//
// Clicks go through to the desktop wherever no visible control draws: on X11 the window's
// input shape follows Form::inputRegion() (updated once per event-loop pass after controls
// move, show or hide; a drag only shifts the cached region). Elsewhere (offscreen) the same
// region decides where presses reach controls. Leaving the drawn area is a leave of the
// control under the pointer. Translucency needs a compositing window manager; without one
// the transparent parts show black.
//
// Closing the window does not end the program: the caller quits the event loop.
// The first host form made is the parent of ui::showMessage boxes.
//
// makeTransientFor(dialog, host): the dialog becomes modal and transient for the host window,
// so an always-on-top gadget never hides it. Call it once, before the first exec().

#include "platform/ui/form.h"

#include <QRect>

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
    QRect screenGeometry() const { return geometry_; }

    void show();
    void hide();
    bool isShown() const;

    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool on);

    // True when the window system took the input shape (X11).
    bool hasInputShape() const { return shapeApplied_; }
    // Pushes the input region to the window system now.
    void applyInputRegion();

    std::function<void()> onActivate;

private:
    friend class HostWindow;
    std::unique_ptr<HostWindow> window_;
    QRect geometry_;
    bool stayOnTop_ = false;
    bool shapeApplied_ = false;
};

class HostWindow : public FormView {
    Q_OBJECT
public:
    explicit HostWindow(HostForm* form);
    HostForm* hostForm() const { return host_; }

protected:
    bool event(QEvent* event) override;

private:
    HostForm* host_;
};

void makeTransientFor(QWidget* dialog, HostForm* host);

} // namespace ui
