#include "platform/ui/hostform.h"

#include "platform/ui/compositing.h"
#include "platform/ui/control.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

// X places windows with 16-bit coordinates; a form point beyond them is off every screen.
constexpr int kFarthest = 30000;

// How long the window's place must stay put before a place the window manager chose instead
// of the asked one is taken as final.
constexpr int kSettleMs = 100;

// How often the window looks whether a compositing manager came or went.
constexpr int kCompositorCheckMs = 2000;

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

std::vector<xcb_rectangle_t> toRectangles(const QRegion& region)
{
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(region.rectCount());
    for (const QRect& r : region)
        rects.push_back(xcb_rectangle_t{int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    return rects;
}

// A region in window coordinates taken to device pixels, each box rounded outwards.
QRegion toDevice(const QRegion& region, qreal dpr)
{
    if (dpr == 1)
        return region;
    QRegion out;
    for (const QRect& r : region) {
        const int x0 = int(std::floor(r.left() * dpr)), y0 = int(std::floor(r.top() * dpr));
        const int x1 = int(std::ceil((r.right() + 1) * dpr)), y1 = int(std::ceil((r.bottom() + 1) * dpr));
        out += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return out;
}

} // namespace

HostForm::HostForm(Component* owner) : Form(owner)
{
    window_ = std::make_unique<HostWindow>(this);
    if (!messageParent())
        setMessageParent(window_.get());
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &HostForm::adoptWindowPlace);
    connect(this, &Form::inputRegionChanged, this, &HostForm::syncWindow);
    compositorCheck_.setInterval(kCompositorCheckMs);
    connect(&compositorCheck_, &QTimer::timeout, this, &HostForm::followCompositor);
    syncWindow();
}

HostForm::~HostForm()
{
    settle_.stop();
    compositorCheck_.stop();
    // The window shows our scene: it goes first, then the controls, then the scene.
    window_.reset();
    destroyComponents();
}

QPointF HostForm::mapToScreen(const QPointF& formPos) const
{
    // Qt's own idea of the window's place lags behind a drag (the window system answers each
    // move late); the place last given or found is the one the window shows.
    return formPos - window_->mapToScene(QPoint(0, 0)) + QPointF(windowPlace_);
}

void HostForm::show()
{
    followCompositor();
    compositorCheck_.start();
    syncWindow();
    window_->winId();   // the native window exists now, so its shapes are set before it maps
    applyShapes(true);
    window_->show();
}

void HostForm::hide()
{
    compositorCheck_.stop();
    window_->hide();
}

void HostForm::followCompositor()
{
    // Without a compositor the panels' translucency cannot show the desktop, only darken them
    // towards black: they are drawn opaque until one runs.
    setDrawsOpaque(x11Connection() && !compositingActive());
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
    applyShapes(true);
}

void HostForm::syncWindow()
{
    if (!window_)
        return;
    QRect want = contentBounds().toAlignedRect();
    if (want.isEmpty())
        want = QRect(requested_.topLeft(), QSize(1, 1));
    want.setSize(want.size().boundedTo(QSize(kFarthest, kFarthest)));
    want.moveTo(std::clamp(want.x(), -kFarthest, kFarthest), std::clamp(want.y(), -kFarthest, kFarthest));
    if (want != requested_) {
        requested_ = want;
        // The window shows the form from its own top left, so the controls keep their place
        // on the screen while the window moves or grows around them.
        origin_ = want.topLeft();
        windowPlace_ = origin_;
        window_->showFormFrom(origin_);
        window_->setGeometry(want);
        if (window_->isVisible())
            settle_.start();
    }
    applyShapes(false);
}

QRegion HostForm::drawnRegion() const
{
    return drawnDeviceRegion(1).translated(origin_);
}

QRegion HostForm::drawnDeviceRegion(qreal dpr) const
{
    const QSize size = requested_.size();
    QImage image(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(window_->renderHints());
        scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(origin_, QSizeF(size)),
                        Qt::IgnoreAspectRatio);
    }
    return paintedPixels(image) + toDevice(widgetRegion().translated(-origin_), dpr);
}

void HostForm::applyShapes(bool redraw)
{
    if (!window_ || !window_->internalWinId())
        return;
    xcb_connection_t* c = x11Connection();
    if (!c) {
        shapeApplied_ = false;
        return;
    }
    const auto window = xcb_window_t(window_->internalWinId());
    const qreal dpr = window_->devicePixelRatioF();

    // A drag moves the controls and the window together: what the window shows is the same.
    QList<QPointF> tops;
    for (Control* top : controls())
        tops.append(top->pos() - QPointF(origin_));
    if (redraw || !shapeApplied_ || lookSerial() != shapedLook_ || requested_.size() != shapedSize_ ||
        tops != shapedTops_) {
        shapedLook_ = lookSerial();
        shapedSize_ = requested_.size();
        shapedTops_ = tops;
        const std::vector<xcb_rectangle_t> drawn = toRectangles(drawnDeviceRegion(dpr));
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                             uint32_t(drawn.size()), drawn.data());
        const std::vector<xcb_rectangle_t> input = toRectangles(toDevice(inputRegion().translated(-origin_), dpr));
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                             uint32_t(input.size()), input.data());
        xcb_flush(c);
    }
    shapeApplied_ = true;
}

void HostForm::windowMoved()
{
    settle_.start();
}

void HostForm::adoptWindowPlace()
{
    if (!window_->isVisible())
        return;
    // A window manager may keep a window on the screen, and does not always say so: the
    // X server tells where the window really is.
    QPoint at = window_->pos();
    if (xcb_connection_t* c = x11Connection(); c && window_->internalWinId()) {
        // Until the window manager has mapped the window it has not placed it either: what
        // the server says then is no answer yet. The map's own move brings the look again.
        auto* attributes = xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, xcb_window_t(window_->internalWinId())), nullptr);
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!mapped) {
            settle_.start();
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        auto* r = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window_->internalWinId()), screen->root, 0, 0), nullptr);
        if (r) {
            const qreal dpr = window_->devicePixelRatioF();
            at = QPoint(qRound(r->dst_x / dpr), qRound(r->dst_y / dpr));
            std::free(r);
        }
    }
    takeWindowPlace(at);
}

void HostForm::takeWindowPlace(const QPoint& at)
{
    // Qt holds the window's place twice: in the native window's record (QWindow), from which
    // it maps a press's screen position into the window (the scene finds the control under a
    // press that way) and places popups, and in the widget's copy of it (QWidget::pos), which
    // follows that record only when a configure event tells of a change. The first is the one
    // that matters. Qt takes it from the server when it reads a configure event, and a window
    // manager that reparents the window into a frame of its own (openbox) may hold the frame
    // at the screen's origin at that moment; once the frame stands where the window asked to
    // be, the window's place has not changed, so no further event comes and every press would
    // miss its control for the window's whole life. Setting it again from the server's answer
    // also asks the window manager to say where the window is. The widget's copy is only
    // brought along where the window stands elsewhere than the form showed it (a window
    // manager that keeps windows on the screen), so that what reads it (the place looked at
    // without X, dialogs) agrees.
    if (QWindow* handle = window_->windowHandle(); handle && handle->position() != at)
        handle->setPosition(at);
    if (at == origin_)
        return;
    // The window shows the form from where it is, so the controls stay at their screen
    // places and are only cut where the window cannot go.
    origin_ = at;
    windowPlace_ = at;
    window_->showFormFrom(origin_);
    if (window_->pos() != at)
        window_->move(at);
    applyShapes(true);
}

// ---- window

HostWindow::HostWindow(HostForm* form) : FormView(form), host_(form)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Form1"));
}

bool HostWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (auto h = host_->onActivate)
            guarded(h);
        break;
    case QEvent::WinIdChange:
        // A new native window has no shapes yet.
        host_->applyShapes(true);
        break;
    case QEvent::Show:
        // Where the window manager put the window is looked at once it has mapped it, whether
        // or not a move tells of it.
        [[fallthrough]];
    case QEvent::Move:
        host_->windowMoved();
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
