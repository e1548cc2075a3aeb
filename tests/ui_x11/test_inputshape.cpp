// The host window on a real X server: its input shape follows the drawn panels, and leaving
// the drawn area is a leave of the control under the pointer.

#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>

#include <cstdlib>
#include <functional>

using namespace ui;

namespace {

// Lets events run until the condition holds or the time is up (QtTest's QTRY macros fail unseen under gtest).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The input shape the X server holds for the window, in window coordinates.
QRegion serverInputShape(xcb_window_t w)
{
    xcb_connection_t* c = connection();
    auto cookie = xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT);
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(c, cookie, nullptr);
    QRegion out;
    if (!reply)
        return out;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        out += QRect(r[i].x, r[i].y, r[i].width, r[i].height);
    std::free(reply);
    return out;
}

void warpPointer(QPoint p)
{
    xcb_connection_t* c = connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_warp_pointer(c, XCB_NONE, screen->root, 0, 0, 0, 0, int16_t(p.x()), int16_t(p.y()));
    xcb_flush(c);
}

// The top-level window that would get a click at the pointer's place.
xcb_window_t windowUnderPointer()
{
    xcb_connection_t* c = connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr);
    const xcb_window_t child = r ? r->child : XCB_NONE;
    std::free(r);
    return child;
}

struct Shown {
    HostForm host;
    Rectangle* base;
    Rectangle* panel;
    Rectangle* detail;
    QStringList log;

    Shown()
    {
        base = make(nullptr, {100, 100, 400, 200}, QColor::fromRgba(0));
        panel = make(base, {10, 10, 200, 100}, Qt::darkGray);
        detail = make(base, {220, 10, 150, 150}, Qt::gray);
        detail->setVisible(false);
        panel->setName("panel");
        panel->onMouseEnter = [this](Control*) { log << "enter"; };
        panel->onMouseLeave = [this](Control*) { log << "leave"; };
        host.show();
    }

    Rectangle* make(Rectangle* parent, QRect box, QColor fill)
    {
        auto* r = new Rectangle(parent ? static_cast<Component*>(parent) : &host);
        if (parent)
            r->setParentControl(parent);
        else
            r->setParentForm(&host);
        r->setBounds(box.x(), box.y(), box.width(), box.height());
        r->setFillColor(fill);
        r->stroke().setKind(Stroke::Kind::None);
        return r;
    }

    xcb_window_t wid() const { return xcb_window_t(host.window()->winId()); }
    QRegion expectedShape() const { return host.inputRegion().translated(-host.screenGeometry().topLeft()); }
};

} // namespace

TEST(HostWindowX11, InputShapeFollowsTheDrawnPanels)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Shown s;
    ASSERT_TRUE(waitUntil([&] { return s.host.window()->isVisible(); }));
    EXPECT_TRUE(s.host.hasInputShape());
    // An ARGB visual, so a compositor can show the desktop through the transparent parts.
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), s.wid()), nullptr);
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(geo->depth, 32);
    EXPECT_EQ(QRect(geo->x, geo->y, geo->width, geo->height), s.host.screenGeometry());
    std::free(geo);
    EXPECT_EQ(s.expectedShape(), QRegion(110, 110, 200, 100));
    EXPECT_EQ(serverInputShape(s.wid()), s.expectedShape());
    // A click on the panel goes to the window, one beside it to whatever lies below.
    warpPointer({150, 150});
    EXPECT_EQ(windowUnderPointer(), s.wid());
    warpPointer({450, 150});
    EXPECT_NE(windowUnderPointer(), s.wid());

    s.detail->setVisible(true);
    const QRegion both = QRegion(110, 110, 200, 100) + QRegion(320, 110, 150, 150);
    EXPECT_TRUE(waitUntil([&] { return serverInputShape(s.wid()) == both; }));
    s.base->setPos(300, 400);
    const QRegion moved = QRegion(310, 410, 200, 100) + QRegion(520, 410, 150, 150);
    EXPECT_TRUE(waitUntil([&] { return serverInputShape(s.wid()) == moved; }));
    s.base->setVisible(false);
    EXPECT_TRUE(waitUntil([&] { return serverInputShape(s.wid()).isEmpty(); }));
}

TEST(HostWindowX11, LeavingTheDrawnAreaIsALeave)
{
    Shown s;
    ASSERT_TRUE(waitUntil([&] { return s.host.window()->isVisible(); }));
    QApplication::processEvents();
    warpPointer({150, 150});   // on the panel
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 1; }));
    EXPECT_EQ(s.log, QStringList({"enter"}));
    warpPointer({450, 150});   // on the transparent base: the desktop gets the pointer
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 2; }));
    EXPECT_EQ(s.log, QStringList({"enter", "leave"}));
    warpPointer({160, 160});
    EXPECT_TRUE(waitUntil([&] { return s.log.size() >= 3; }));
    EXPECT_EQ(s.log, QStringList({"enter", "leave", "enter"}));
}
