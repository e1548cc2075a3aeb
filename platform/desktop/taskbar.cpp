/*
 * Keeps a top-level window off the taskbar and pager. It marks the window with a Qt property, then
 * switches it to the Tool window type. On the xcb platform it also adds the two skip states
 * through raw XCB calls: written into _NET_WM_STATE while the window is hidden, or sent to the
 * root window as a client message once shown. The mark goes on before any change, so repeat calls
 * return at once.
 */
#include "platform/desktop/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// Dynamic property on the top-level window; isKeptOffTaskbar reads it back.
const char kDoneProperty[] = "zbKeptOffTaskbar";

// XCB_ATOM_NONE when the server gives no reply; only_if_exists 0 makes the server create a missing
// atom, and the reply is freed with free.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void skipTaskbarOnX11(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const bool shown = window->isVisible();
    const auto win = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = internAtom(c, "_NET_WM_STATE_SKIP_PAGER");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE || skipPager == XCB_ATOM_NONE)
        return;

    if (!shown) {
        // Before the window is mapped the property is ours to write; Qt merges its own states
        // into what it finds there when it maps the window.
        std::vector<xcb_atom_t> atoms;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, win, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
        if (reply) {
            if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
                const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                // The value length is in bytes; with format 32 each atom takes 4, so 8 bytes give
                // 2 atoms.
                atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
            }
            std::free(reply);
        }
        // Existing states stay, and each skip atom is appended only when absent, so no atom
        // appears twice.
        for (xcb_atom_t a : {skipTaskbar, skipPager})
            if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                            atoms.data());
    } else {
        // A mapped window's state belongs to the window manager: ask it (EWMH client message).
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr);
        if (!geometry)
            return;
        // The client message goes to the window's root, where the window manager listens through
        // substructure redirect.
        const xcb_window_t root = geometry->root;
        std::free(geometry);
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = win;
        event.type = state;
        event.data.data32[0] = 1; // _NET_WM_STATE_ADD
        event.data.data32[1] = skipTaskbar;
        event.data.data32[2] = skipPager;
        event.data.data32[3] = 1; // from a normal application
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    }
    // Sends the queued requests; no reply is awaited, so nothing here waits on the window manager.
    xcb_flush(c);
}

} // namespace

void keepOffTaskbar(QWidget* window)
{
    if (!window || isKeptOffTaskbar(window))
        return;
    window = window->window();
    // Marked before the flags change, so later calls return at once even when the X11 step gives
    // up early.
    window->setProperty(kDoneProperty, true);
    if ((window->windowFlags() & Qt::WindowType_Mask) != Qt::Tool) {
        // Changing the window type unmaps the window; show it again as it was.
        const bool shown = window->isVisible();
        window->setWindowFlag(Qt::Tool, true);
        if (shown)
            window->show();
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        skipTaskbarOnX11(window);
}

bool isKeptOffTaskbar(const QWidget* window)
{
    return window && window->window()->property(kDoneProperty).toBool();
}

} // namespace desktop
