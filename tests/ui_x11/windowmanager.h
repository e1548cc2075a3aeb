#pragma once
// A real window manager (and, if asked, a compositor) on the tests' X server, for the life of
// the object: started, waited for until it holds the screen, ended again.
//
//   xserver::WindowManager wm;
//   ASSERT_TRUE(wm.start("openbox", /*compositor=*/true)) << wm.error();

#include "tests/ui_x11/xserver.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace xserver {

// The window a window's _NET_SUPPORTING_WM_CHECK names, or none.
inline xcb_window_t supportingWmCheck(xcb_window_t w)
{
    xcb_connection_t* c = connection();
    auto* prop = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t check = XCB_NONE;
    if (prop && xcb_get_property_value_length(prop) == 4)
        check = *static_cast<const xcb_window_t*>(xcb_get_property_value(prop));
    std::free(prop);
    return check;
}

// A window manager of our day says so by a property of the root window (EWMH) naming a window
// of its own that names itself the same way. The root's property stays behind when the window
// manager ends, and the server hands the next client the same window ids, so the window it names
// may well exist again, made by the next window manager before it took the screen: only the
// window's own property tells.
inline bool windowManagerRuns()
{
    const xcb_window_t check = supportingWmCheck(root());
    return check != XCB_NONE && supportingWmCheck(check) == check;
}

// A compositing manager owns the selection _NET_WM_CM_S<screen>.
inline bool compositorRuns()
{
    xcb_connection_t* c = connection();
    auto* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom("_NET_WM_CM_S0")), nullptr);
    const bool runs = r && r->owner != XCB_NONE;
    std::free(r);
    return runs;
}

class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // "jwm" or "openbox"; with `compositor`, picom composites the screen as well.
    bool start(const QString& name, bool compositor = false)
    {
        if (windowManagerRuns() || compositorRuns())
            return fail(QStringLiteral("another window manager or compositor runs on this display"));
        QStringList args;
        QString ready;
        if (name == QLatin1String("openbox")) {
            // openbox takes the screen well before its start-up ends, and a window mapped in
            // between may have its map request read ahead into openbox's own queue, where its
            // main loop does not look: the window stays unmapped until some later event wakes
            // openbox. The command of --startup runs once the start-up is over.
            ready = dir_.filePath(QStringLiteral("ready"));
            QFile::remove(ready);
            args = {"--sm-disable", "--startup", "touch " + ready};
        }
        if (!launch(wm_, name, args))
            return false;
        if (!waitUntil(windowManagerRuns, 15000))
            return fail(name + " took no hold of the screen");
        if (!ready.isEmpty() && !waitUntil([&] { return QFile::exists(ready); }, 15000))
            return fail(name + " did not end its start-up");
        if (compositor) {
            // Xvfb has no GL: the X Render backend; no fading, so a window shows at once.
            if (!launch(picom_, QStringLiteral("picom"),
                        {"--config", "/dev/null", "--backend", "xrender", "--no-fading-openclose"}))
                return false;
            if (!waitUntil(compositorRuns, 15000))
                return fail(QStringLiteral("picom took no hold of the screen"));
        }
        return true;
    }

    void stop()
    {
        for (QProcess* p : {&picom_, &wm_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(5000);
        }
        waitUntil([] { return !windowManagerRuns() && !compositorRuns(); }, 5000);
    }

    QString error() const { return error_; }

private:
    bool fail(const QString& why)
    {
        error_ = why;
        return false;
    }
    bool launch(QProcess& p, const QString& program, const QStringList& args)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return fail(program + " did not start (scripts/setup installs it)");
        return true;
    }

    QTemporaryDir dir_;
    QProcess wm_, picom_;
    QString error_;
};

} // namespace xserver
