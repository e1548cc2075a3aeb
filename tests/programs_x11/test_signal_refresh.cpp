// Every gadget program ends cleanly on SIGTERM (a session's end) whatever its refresh is doing:
// at the start of a slow refresh (a network that holds every round trip), and while the box of
// a server outage is open (a real box, on the X server). Cleanly: a normal exit with code 0
// within about a second.

#include "framework/config/gadgetidentities.h"
#include "framework/programa/programa.h"
#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"
#include "tests/support/wait.h"
#include "tests/ui_x11/xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zbtest::waitUntil;

// Whether the process shows a window of that title on the X server (Qt names its process on each).
bool showsWindow(qint64 pid, const QString& title)
{
    xcb_connection_t* c = xserver::connection();
    for (const xcb_window_t w : xserver::windowsOf(pid, true)) {
        auto* name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        const bool same = name && QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                                    xcb_get_property_value_length(name)) == title;
        std::free(name);
        if (same)
            return true;
    }
    return false;
}

// What stands in the place of the settings file.
enum class Settings { File, Folder, Unreadable, Fifo, LinkToFifo };

const char* nameOf(Settings s)
{
    switch (s) {
    case Settings::File: return "file";
    case Settings::Folder: return "folder";
    case Settings::Unreadable: return "unreadable";
    case Settings::Fifo: return "FIFO";
    case Settings::LinkToFifo: return "link to a FIFO";
    }
    return "";
}

bool isFifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// One program with a home of its own (settings file, runtime folder) whose connection goes
// through a forwarder of its own that holds each piece of traffic `delayMs`.
struct Program {
    Program(const QString& name, int delayMs, Settings settings = Settings::File) : name(name)
    {
        net.setDelay(delayMs);
        const QString config = home.path() + "/config";
        QDir().mkpath(config + "/TempQZT");
        QDir().mkpath(home.path() + "/data");
        QDir().mkpath(home.path() + "/run");
        QFile::setPermissions(home.path() + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
        QFile ini(config + "/TempQZT/ConfigGadGet.Ini");
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(zbtest::configuracoesFor(net.server() + ":" + zbtest::databasePath()));
        ini.close();
        if (settings == Settings::Folder) {
            ini.remove();
            QDir().mkpath(ini.fileName());
        } else if (settings == Settings::Unreadable) {
            ini.setPermissions({});
        } else if (settings == Settings::Fifo || settings == Settings::LinkToFifo) {
            ini.remove();
            fifo = settings == Settings::Fifo ? ini.fileName() : home.path() + "/fifo";
            EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            if (settings == Settings::LinkToFifo) {
                EXPECT_TRUE(QFile::link(fifo, ini.fileName()));
            }
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(zbtest::binDir() + "/" + name, {});
        EXPECT_TRUE(process.waitForStarted(5000)) << name.toStdString();
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            // An open that waits on the FIFO is let go first.
            if (!fifo.isEmpty())
                ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // The host window is on the screen: the first refresh has begun behind it.
    bool waitForGadget()
    {
        return waitUntil([&] { return showsWindow(process.processId(), "Form1"); }, 30000, 20);
    }
    // The program's message box (titled with the program's name) is on the screen.
    bool waitForBox()
    {
        return waitUntil([&] { return showsWindow(process.processId(), name); }, 15000, 20);
    }

    void expectCleanEndOnSigterm()
    {
        ASSERT_EQ(process.state(), QProcess::Running) << name.toStdString();
        ::kill(pid_t(process.processId()), SIGTERM);
        // About a second: the refresh's statement cancelled, its worker joined (a worker that takes
        // no cancel ends the process after a second), the program out; the rest is slack for a
        // machine loaded by the other tests.
        EXPECT_TRUE(process.waitForFinished(zbtest::programEndMs(3000))) << name.toStdString() << " still runs after SIGTERM";
        if (process.state() != QProcess::NotRunning)
            return;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name.toStdString() << " crashed";
        EXPECT_EQ(process.exitCode(), 0) << name.toStdString();
    }

    QString name;
    QString fifo; // where a FIFO stands for the settings file
    QTemporaryDir home;
    zbtest::TcpForwarder net;
    QProcess process;
};

} // namespace

TEST(SignalsDuringRefresh, EveryGadgetEndsCleanlyOnSigtermAtTheStartOfASlowRefresh)
{
    ZB_REQUIRE_DATABASE();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // Each round trip costs 200 ms or more: the first refresh takes seconds. One program at a
    // time, so each is signalled within its first refresh.
    const QList<GadgetIdentity>& gadgets = gadgetIdentities();
    ASSERT_EQ(gadgets.size(), listaDeProgramas().size());
    for (int i = 0; i < gadgets.size(); ++i) {
        Program p(gadgets[i].program, 100);
        SCOPED_TRACE(p.name.toStdString());
        ASSERT_TRUE(p.waitForGadget()) << "no gadget window; exit code " << p.process.exitCode();
        // At different moments of the refresh's first statements: a delay chosen on purpose,
        // not a wait for anything.
        QTest::qWait((i % 4) * 150);
        p.expectCleanEndOnSigterm();
    }
}

TEST(SignalsDuringRefresh, EveryGadgetEndsCleanlyOnSigtermWithTheBoxOfAnOutageOpen)
{
    ZB_REQUIRE_DATABASE();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const GadgetIdentity& id : gadgetIdentities()) {
        Program p(id.program, 100);
        SCOPED_TRACE(p.name.toStdString());
        ASSERT_TRUE(p.waitForGadget()) << "no gadget window; exit code " << p.process.exitCode();
        // The network goes in the middle of the first refresh: its failure opens the box.
        p.net.drop();
        ASSERT_TRUE(p.waitForBox()) << "no message box";
        p.expectCleanEndOnSigterm();
    }
}

// A settings file the program cannot read (a folder in its place, a file without read
// permission, a FIFO in its place or where its link leads, which an open would wait on for
// ever) is told by a box at the start; SIGTERM with it open ends the program as a later one
// does. The panel the same, and a FIFO stays one.
TEST(SignalsDuringRefresh, EveryProgramEndsCleanlyOnSigtermWithTheBoxOfAnUnreadableSettingsFileOpen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QList<Settings> casos{Settings::Folder, Settings::Fifo, Settings::LinkToFifo};
    // Root reads any file whatever its permissions.
    if (::geteuid() != 0)
        casos << Settings::Unreadable;
    QStringList programs;
    for (const GadgetIdentity& id : gadgetIdentities())
        programs << id.program;
    programs << "Zembra";
    for (const Settings caso : casos) {
        for (const QString& program : programs) {
            // The panel opens on a file it cannot read, as on no file: there is no box to wait for.
            if (caso == Settings::Unreadable && program == "Zembra")
                continue;
            Program p(program, 0, caso);
            SCOPED_TRACE(p.name.toStdString() + " " + nameOf(caso));
            ASSERT_TRUE(p.waitForBox()) << "no message box; exit code " << p.process.exitCode();
            p.expectCleanEndOnSigterm();
            if (!p.fifo.isEmpty()) {
                EXPECT_TRUE(isFifo(p.fifo));
            }
        }
    }
}
