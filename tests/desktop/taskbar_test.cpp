#include "platform/desktop/taskbar.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// A second connection to the display that watches the root window as a window manager
// would, to see the requests the program sends it.
class RootWatcher {
public:
    RootWatcher()
    {
        c_ = xcb_connect(nullptr, nullptr);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~RootWatcher() { xcb_disconnect(c_); }

    xcb_atom_t atom(const char* name)
    {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // _NET_WM_STATE requests seen for `window` within half a second. The window stays open on
    // purpose: the callers count the requests, and a second one or one that should not come at
    // all shows only within it.
    int stateRequests(xcb_window_t window, uint32_t* first, uint32_t* second)
    {
        int count = 0;
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(10);
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                    if (m->window == window && m->type == atom("_NET_WM_STATE") && m->data.data32[0] == 1) {
                        ++count;
                        if (first)
                            *first = m->data.data32[1];
                        if (second)
                            *second = m->data.data32[2];
                    }
                }
                std::free(e);
            }
        }
        return count;
    }

    QList<xcb_atom_t> states(xcb_window_t window)
    {
        QList<xcb_atom_t> out;
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
        if (r) {
            const auto* d = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
                out << d[i];
            std::free(r);
        }
        return out;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_;
};

bool isTool(const QWidget& w) { return (w.windowFlags() & Qt::WindowType_Mask) == Qt::Tool; }

} // namespace

TEST(Taskbar, AWindowNotYetShownCarriesTheSkipStatesWhenItAppears)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    RootWatcher x;
    QWidget w;
    w.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w.resize(50, 50);
    desktop::keepOffTaskbar(&w);
    w.show();
    // The states are written once Qt maps the window: wait for the three the test expects.
    const QList<xcb_atom_t> expected{x.atom("_NET_WM_STATE_SKIP_TASKBAR"), x.atom("_NET_WM_STATE_SKIP_PAGER"),
                                     x.atom("_NET_WM_STATE_ABOVE")};
    QList<xcb_atom_t> states;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QTest::qWait(10)) {
        states = x.states(xcb_window_t(w.winId()));
        if (std::all_of(expected.begin(), expected.end(), [&](xcb_atom_t a) { return states.contains(a); }))
            break;
    }
    EXPECT_TRUE(states.contains(x.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(states.contains(x.atom("_NET_WM_STATE_SKIP_PAGER")));
    // Qt's own state for the flags survives alongside.
    EXPECT_TRUE(states.contains(x.atom("_NET_WM_STATE_ABOVE")));
    EXPECT_TRUE(isTool(w));
}

TEST(Taskbar, AShownWindowAsksTheWindowManagerOnceAndStaysShown)
{
    RootWatcher x;
    QWidget w;
    w.resize(50, 50);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    x.stateRequests(xcb_window_t(w.winId()), nullptr, nullptr);

    desktop::keepOffTaskbar(&w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isTool(w));
    EXPECT_TRUE(desktop::isKeptOffTaskbar(&w));
    uint32_t first = 0, second = 0;
    EXPECT_EQ(x.stateRequests(xcb_window_t(w.winId()), &first, &second), 1);
    EXPECT_EQ(first, x.atom("_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_EQ(second, x.atom("_NET_WM_STATE_SKIP_PAGER"));

    desktop::keepOffTaskbar(&w);
    EXPECT_EQ(x.stateRequests(xcb_window_t(w.winId()), &first, &second), 0);
    EXPECT_TRUE(w.isVisible());
}
