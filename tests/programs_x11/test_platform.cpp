// Every program of the suite starts on X11 in a Wayland session (XWayland): the gadgets place
// themselves by screen coordinates and shape their windows, which only X11 gives them.

#include "framework/config/gadgetidentities.h"
#include "framework/programa/programa.h"
#include "tests/support/testenv.h"
#include "tests/ui_x11/xserver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Whether a top-level window of the process is on the X server (Qt names its process on each).
bool hasXWindow(qint64 pid)
{
    return !xserver::windowsOf(pid, false).empty();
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
    ASSERT_EQ(programs.size(), listaDeProgramas().size() + 1);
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
