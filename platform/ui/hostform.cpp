#include "platform/ui/hostform.h"

#include "platform/ui/messages.h"
#include "platform/ui/screen.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cmath>
#include <vector>

namespace ui {

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* c = x11->connection();
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    return shape && shape->present ? c : nullptr;
}

} // namespace

HostForm::HostForm(Component* owner) : Form(owner), geometry_(primaryScreenGeometry())
{
    window_ = std::make_unique<HostWindow>(this);
    if (!messageParent())
        setMessageParent(window_.get());
    connect(this, &Form::inputRegionChanged, this, &HostForm::applyInputRegion);
}

HostForm::~HostForm()
{
    // The window shows our scene: it goes first, then the controls, then the scene.
    window_.reset();
    destroyComponents();
}

void HostForm::show()
{
    window_->setGeometry(geometry_);
    window_->winId();   // the native window exists now, so its input shape is set before it maps
    applyInputRegion();
    window_->show();
}

void HostForm::hide()
{
    window_->hide();
}

bool HostForm::isShown() const
{
    return window_->isVisible();
}

void HostForm::setStayOnTop(bool on)
{
    if (on == stayOnTop_)
        return;
    stayOnTop_ = on;
    // QWidget::setWindowFlags would hide the window; the QWindow flag changes it in place.
    // The widget's own flags follow, so a later show keeps the setting.
    const Qt::WindowFlags flags = window_->windowFlags();
    window_->overrideWindowFlags(on ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint);
    window_->winId();
    if (QWindow* w = window_->windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, on);
    applyInputRegion();
}

void HostForm::applyInputRegion()
{
    if (!window_ || !window_->internalWinId())
        return;
    xcb_connection_t* c = x11Connection();
    if (!c) {
        shapeApplied_ = false;
        return;
    }
    const qreal dpr = window_->devicePixelRatioF();
    const QRegion region = inputRegion().translated(-geometry_.topLeft());
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(region.rectCount());
    for (const QRect& r : region) {
        const int x0 = int(std::floor(r.left() * dpr)), y0 = int(std::floor(r.top() * dpr));
        const int x1 = int(std::ceil((r.right() + 1) * dpr)), y1 = int(std::ceil((r.bottom() + 1) * dpr));
        rects.push_back(xcb_rectangle_t{int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0)});
    }
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window_->internalWinId()), 0, 0, uint32_t(rects.size()), rects.data());
    xcb_flush(c);
    shapeApplied_ = true;
}

// ---- window

HostWindow::HostWindow(HostForm* form) : FormView(form), host_(form)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Form1"));
    setGeometry(form->screenGeometry());
    setSceneOrigin(form->screenGeometry().topLeft());
}

bool HostWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (auto h = host_->onActivate)
            guarded(h);
        break;
    case QEvent::WinIdChange:
        // A new native window has no input shape yet.
        host_->applyInputRegion();
        break;
    default:
        break;
    }
    return FormView::event(event);
}

void makeTransientFor(QWidget* dialog, HostForm* host)
{
    if (!dialog || !host)
        return;
    Qt::WindowFlags flags = dialog->windowFlags();
    if (!(flags & Qt::Window))
        flags |= Qt::Dialog;
    dialog->setParent(host->window(), flags);
    dialog->setWindowModality(Qt::ApplicationModal);
}

} // namespace ui
