// Every program of the suite starts on X11 in a Wayland session (XWayland): the gadgets place
// themselves by screen coordinates and shape their windows, which only X11 gives them.

#include "framework/config/gadgetidentities.h"
#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

// Whether a top-level window of the process is on the X server (Qt names its process on each).
bool hasXWindow(qint64 pid)
{
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = atom("_NET_WM_PID");
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (prop && xcb_get_property_value_length(prop) == 4)
            found = *static_cast<const uint32_t*>(xcb_get_property_value(prop)) == uint32_t(pid);
        std::free(prop);
    }
    std::free(tree);
    return found;
}

} // namespace

TEST(Programs, EveryProgramStartsOnX11InAWaylandSession)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    zbtest::TempXdg xdg;   // no settings file: each gadget shows its warning, Zembra its window
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_SESSION_TYPE", "wayland");
    env.insert("WAYLAND_DISPLAY", "wayland-zb-none");
    env.insert("QT_QPA_PLATFORM", "wayland");

    QStringList programs{"Zembra"};
    for (const GadgetIdentity& id : gadgetIdentities())
        programs << id.program;
    ASSERT_EQ(programs.size(), 14);
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QString& program : programs) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(zbtest::binDir() + "/" + program, {});
        ASSERT_TRUE(p->waitForStarted(5000)) << program.toStdString();
        running.push_back(std::move(p));
    }
    for (size_t i = 0; i < running.size(); ++i) {
        QProcess& p = *running[i];
        SCOPED_TRACE(programs[int(i)].toStdString());
        QDeadlineTimer deadline(20000);
        while (!hasXWindow(p.processId()) && p.state() == QProcess::Running && !deadline.hasExpired())
            QTest::qWait(20);
        EXPECT_TRUE(hasXWindow(p.processId())) << "no window on the X server; exit code " << p.exitCode();
    }
    for (auto& p : running) {
        p->kill();
        p->waitForFinished(5000);
    }
}
