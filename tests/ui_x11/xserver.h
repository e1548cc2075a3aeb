#pragma once
// What the X server itself holds for the host window, for the tests that run on a real X
// server: shapes, places, the screen's pixels, the pointer, and a plain "desktop" window of
// one colour under everything.

#include "tests/support/wait.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QTest>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace xserver {

using zbtest::waitUntil;

inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

// The top-level windows of a process (Qt names its process on each); only the mapped ones
// where `viewableOnly`.
inline std::vector<xcb_window_t> windowsOf(qint64 pid, bool viewableOnly)
{
    xcb_connection_t* c = connection();
    const xcb_window_t top = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = atom("_NET_WM_PID");
    std::vector<xcb_window_t> found;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (viewableOnly) {
            auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
        }
        auto* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (prop && xcb_get_property_value_length(prop) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(prop)) == uint32_t(pid))
            found.push_back(children[i]);
        std::free(prop);
    }
    std::free(tree);
    return found;
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The mapped window of a process with the given title anywhere in the tree (a window manager
// may have put it into a frame of its own), or none.
inline xcb_window_t mappedWindowOf(qint64 pid, const QByteArray& title, xcb_connection_t* c = connection(),
                                   xcb_window_t from = XCB_NONE)
{
    if (from == XCB_NONE)
        from = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, from), nullptr);
    if (!tree)
        return XCB_NONE;
    const auto intern = [c](const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    };
    const xcb_atom_t netWmPid = intern("_NET_WM_PID");
    xcb_window_t found = XCB_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
        const xcb_window_t w = children[i];
        auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        auto* pidProp = xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        auto* name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        if (pidProp && xcb_get_property_value_length(pidProp) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(pidProp)) == uint32_t(pid) && name &&
            QByteArray(static_cast<const char*>(xcb_get_property_value(name)), xcb_get_property_value_length(name)) == title)
            found = w;
        std::free(pidProp);
        std::free(name);
        if (found == XCB_NONE)
            found = mappedWindowOf(pid, title, c, w);
    }
    std::free(tree);
    return found;
}

// A shape the X server holds for a window, in window coordinates.
inline QRegion shape(xcb_window_t w, xcb_shape_kind_t kind, xcb_connection_t* c = connection())
{
    xcb_shape_get_rectangles_reply_t* reply =
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, kind), nullptr);
    QRegion out;
    if (!reply)
        return out;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        out += QRect(r[i].x, r[i].y, r[i].width, r[i].height);
    std::free(reply);
    return out;
}

// Where a window's top left really is on the screen.
inline QPoint screenPos(xcb_window_t w, xcb_connection_t* c = connection())
{
    const xcb_window_t top = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* r = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, top, 0, 0), nullptr);
    const QPoint p = r ? QPoint(r->dst_x, r->dst_y) : QPoint(-99999, -99999);
    std::free(r);
    return p;
}

inline QSize size(xcb_window_t w)
{
    xcb_connection_t* c = connection();
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const QSize s = g ? QSize(g->width, g->height) : QSize();
    std::free(g);
    return s;
}

// The colour the screen shows at a point (no compositor: what the server's frame holds).
inline QRgb screenPixel(QPoint p)
{
    xcb_connection_t* c = connection();
    auto* r = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(p.x()), int16_t(p.y()), 1, 1, ~0u), nullptr);
    if (!r)
        return 0;
    const uint8_t* d = xcb_get_image_data(r);
    const QRgb rgb = qRgb(d[2], d[1], d[0]);
    std::free(r);
    return rgb;
}

// What the screen shows in a box, in one request (32-bit pixels, as Xvfb's 24-bit screens hold them).
inline QImage screenImage(const QRect& box)
{
    xcb_connection_t* c = connection();
    auto* r = xcb_get_image_reply(c,
                                  xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(box.x()), int16_t(box.y()),
                                                uint16_t(box.width()), uint16_t(box.height()), ~0u),
                                  nullptr);
    if (!r)
        return {};
    QImage out;
    if (xcb_get_image_data_length(r) == box.width() * box.height() * 4)
        out = QImage(xcb_get_image_data(r), box.width(), box.height(), box.width() * 4, QImage::Format_RGB32).copy();
    std::free(r);
    return out;
}

inline void warpPointer(QPoint p)
{
    xcb_connection_t* c = connection();
    xcb_warp_pointer(c, XCB_NONE, root(), 0, 0, 0, 0, int16_t(p.x()), int16_t(p.y()));
    xcb_flush(c);
}

// The top-level window that would get a click at the pointer's place.
inline xcb_window_t windowUnderPointer()
{
    xcb_connection_t* c = connection();
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root()), nullptr);
    const xcb_window_t child = r ? r->child : XCB_NONE;
    std::free(r);
    return child;
}

// The window a click at the pointer's place goes to: the deepest one the pointer is in, as the
// server finds it (windows' sizes as the window manager has granted them, and their shapes).
inline xcb_window_t windowTakingClickAtPointer()
{
    xcb_connection_t* c = connection();
    xcb_window_t w = root();
    for (;;) {
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, w), nullptr);
        const xcb_window_t child = r && r->same_screen ? r->child : XCB_NONE;
        std::free(r);
        if (child == XCB_NONE)
            return w;
        w = child;
    }
}

// A full-screen window of one colour below every other window: what a desktop shows.
class Desktop {
public:
    explicit Desktop(QRgb colour)
    {
        xcb_connection_t* c = connection();
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t values[] = {uint32_t(colour & 0xFFFFFF), 1};
        window_ = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, s->root, 0, 0, s->width_in_pixels,
                          s->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, window_);
        const uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(c, window_, XCB_CONFIG_WINDOW_STACK_MODE, &below);
        xcb_flush(c);
    }
    ~Desktop()
    {
        xcb_destroy_window(connection(), window_);
        xcb_flush(connection());
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

private:
    xcb_window_t window_;
};

} // namespace xserver
