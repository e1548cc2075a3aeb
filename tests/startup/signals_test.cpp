// The real programs end cleanly on SIGTERM, SIGINT and SIGHUP: a gadget once it has connected
// to the test server and refreshed (the database client has installed handlers of its own by
// then), the panel at rest. Cleanly: a normal exit with code 0 within a second, the settings
// file whole, the single-instance lock released (a new start gets past it), the gadget still
// in the session start.

#include "framework/config/gadgetidentities.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/desktop/autostart.h"

#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using zbtest::waitUntil;

QString programPath(const QString& name) { return zbtest::binDir() + "/" + name; }

// The signals whose handler the process has installed, from /proc (bit n-1 for signal n).
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool handlesTermination(qint64 pid)
{
    const quint64 wanted = (1ull << (SIGTERM - 1)) | (1ull << (SIGINT - 1)) | (1ull << (SIGHUP - 1));
    return (caughtSignals(pid) & wanted) == wanted;
}

// Whether the process is stopped (by a SIGSTOP), from /proc: the state after the command's
// name, which is in parentheses and may hold blanks of its own.
bool stopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 1).trimmed().startsWith('T');
}

// Whether the process's main thread sleeps in a poll of its descriptors, from /proc: at rest in
// its event loop (a start waits on files, locks and its own threads, never in a poll).
bool waitsInItsEventLoop(qint64 pid)
{
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("poll");
}

// Whether the process waits for a POSIX lock that another process holds, from /proc/locks,
// which lists each waiter after "->" with its pid.
bool waitsForALock(qint64 pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        const qsizetype arrow = f.indexOf("->");
        if (arrow >= 0 && f.size() > arrow + 4 && f[arrow + 1] == "POSIX" && f[arrow + 4] == QByteArray::number(pid))
            return true;
    }
    return false;
}

// Whether `sig` waits to be taken by the process (sent and not yet handled), from /proc.
bool pending(qint64 pid, int sig)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("ShdPnd:") || line.startsWith("SigPnd:")) {
            if (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (sig - 1)))
                return true;
        }
    }
    return false;
}

// A file whose POSIX write lock the test keeps while it lives: a program started with
// ZB_TEST_HOLD_START or ZB_TEST_HOLD_SAVE naming it waits for that lock there, as fontconfig
// waits for its cache's.
class HeldLock {
public:
    explicit HeldLock(const QString& path) : path_(path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        held_ = fd_ >= 0 && ::fcntl(fd_, F_SETLK, &lock) == 0;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    const QString& path() const { return path_; }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    QString path_;
    int fd_ = -1;
    bool held_ = false;
};

// Whether the process has loaded a Qt platform plugin: its application object is being made
// or is made.
bool mapsPlatformPlugin(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/platforms/libq");
}

// Whether the process `pid` is connected to the test server, has read from it and runs no
// statement now, as the server's monitoring tables tell from a connection of the test's own:
// its first refresh has ended, or at the least it has reached the server and stands between
// two statements.
class Servidor {
public:
    Servidor()
    {
        base_.setDatabaseName(zbtest::databaseName());
        base_.setLogin(zbtest::user(), zbtest::password());
        base_.open();
        qry_.sql() << "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS A"
                   << "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"
                   << "WHERE A.MON$REMOTE_PID = :PID AND R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS > 0"
                   << "AND NOT EXISTS (SELECT 1 FROM MON$STATEMENTS S"
                   << "  WHERE S.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID AND S.MON$STATE = 1)";
    }
    bool leuEParou(qint64 pid)
    {
        tr_.start(); // the monitoring tables need it already when the statement is prepared
        qry_.paramByName("PID").setAsInteger(pid);
        qry_.open();
        const bool pronto = qry_.fieldByName("N").asInteger() > 0;
        qry_.close();
        tr_.commit(); // the monitoring tables are a snapshot taken once per transaction
        return pronto;
    }

private:
    db::Database base_;
    db::Transaction tr_{&base_};
    db::Query qry_{&base_};
};

std::unique_ptr<QProcess> start(const QString& program, const QString& variable = {}, const QString& value = {})
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!variable.isEmpty())
        env.insert(variable, value);
    p->setProcessEnvironment(env);
    p->start(programPath(program), {});
    EXPECT_TRUE(p->waitForStarted()) << program.toStdString();
    return p;
}

// A program ends within about a second of the signal on an idle machine; the test allows more,
// so that a machine busy with the other tests (every program ends here one after the other)
// does not fail it: what it checks is that the end is the program's own, clean one.
constexpr int kEndMs = zbtest::programEndMs(5000);

// Sends `sig` and expects the normal end of the program.
void expectCleanEnd(QProcess& p, int sig, const QString& program, int endMs = kEndMs)
{
    ASSERT_EQ(p.state(), QProcess::Running) << program.toStdString();
    ::kill(pid_t(p.processId()), sig);
    EXPECT_TRUE(p.waitForFinished(endMs)) << program.toStdString() << " still runs after signal " << sig;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
        return;
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << program.toStdString() << " died of signal " << sig;
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << p.readAllStandardError().toStdString();
}

// What the process's open descriptors stand for, from /proc: file paths, "socket:[inode]".
QStringList openDescriptors(qint64 pid)
{
    QStringList out;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds + "/" + fd).constData(), target, sizeof target);
        if (n > 0)
            out << QFile::decodeName(QByteArray(target, int(n)));
    }
    return out;
}

bool hasOpen(qint64 pid, const QString& path) { return openDescriptors(pid).contains(path); }

// Every gadget program started at once, each told when it waits as `waiting` says, then sent
// SIGTERM there: each ends as a signal later in its life ends it, at once.
void expectEveryGadgetEndsCleanlyWhile(const std::function<bool(qint64 pid)>& waiting)
{
    const QList<GadgetIdentity>& gadgets = gadgetIdentities();
    std::vector<std::unique_ptr<QProcess>> running;
    for (const GadgetIdentity& g : gadgets)
        running.push_back(start(g.program));
    for (int i = 0; i < gadgets.size(); ++i) {
        QProcess& p = *running[size_t(i)];
        SCOPED_TRACE(gadgets[i].program.toStdString());
        EXPECT_TRUE(waitUntil([&] { return waiting(p.processId()); }, 30000, 20)) << "never waited";
        // Well within the waits' ten seconds, which a program that waits them out would take.
        expectCleanEnd(p, SIGTERM, gadgets[i].program, zbtest::programEndMs(3000));
        // It told of no failure: the wait was never over.
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_FALSE(erros.contains(QString::fromUtf8("Não foi possível"))) << erros.toStdString();
    }
}

} // namespace

TEST(Signals, EveryGadgetEndsCleanlyOnEachSignalAfterItHasConnectedAndRefreshed)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    const QList<GadgetIdentity>& gadgets = gadgetIdentities();
    const int sinais[] = {SIGTERM, SIGINT, SIGHUP};

    // Three rounds, so every program gets every signal; each round's starts also show that
    // the round before released its locks: a start that finds the lock held ends before its
    // gadget writes the session entry again.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QDir(desktop::autostartFolderPath()).removeRecursively();
        std::vector<std::unique_ptr<QProcess>> running;
        for (const GadgetIdentity& g : gadgets)
            running.push_back(start(g.program));
        for (int i = 0; i < gadgets.size(); ++i) {
            const QString entry = desktop::autostartEntryPath(gadgets[i].displayName);
            QProcess* p = running[size_t(i)].get();
            ASSERT_TRUE(waitUntil([&] { return QFile::exists(entry); }, 30000, 20)) << gadgets[i].program.toStdString();
            // Soft: a program without handlers of its own is then killed by the signal.
            waitUntil([&] { return handlesTermination(p->processId()); }, 3000, 20);
        }
        // The gadgets were created right after the connection: each has refreshed once it has
        // read from the server and runs nothing more.
        Servidor servidor;
        for (int i = 0; i < gadgets.size(); ++i) {
            const qint64 pid = running[size_t(i)]->processId();
            EXPECT_TRUE(waitUntil([&] { return servidor.leuEParou(pid); }, 30000, 20)) << gadgets[i].program.toStdString();
        }
        for (int i = 0; i < gadgets.size(); ++i)
            expectCleanEnd(*running[size_t(i)], sinais[(i + round) % 3], gadgets[i].program);
        // The signal is no close button: the gadget comes back with the next session.
        for (const GadgetIdentity& g : gadgets)
            EXPECT_TRUE(QFile::exists(desktop::autostartEntryPath(g.displayName))) << g.program.toStdString();
    }

    const QByteArray ini = xdg.readIni();
    for (const GadgetIdentity& g : gadgets) {
        const QStringList lines = zbtest::sectionLines(ini, g.section);
        EXPECT_EQ(lines.value(0), "SempreVisivel=0") << g.program.toStdString();
        EXPECT_TRUE(lines.contains("IniWindows=1")) << g.program.toStdString();
        EXPECT_EQ(lines.value(lines.size() - 1), "GadGet=") << g.program.toStdString();
    }
    // Nothing of a write was left behind.
    EXPECT_EQ(QDir(xdg.configHome() + "/TempQZT").entryList(QDir::Files),
              (QStringList{"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
}

TEST(Signals, ThePanelEndsCleanlyOnEachSignal)
{
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        auto p = start("Zembra");
        const qint64 pid = p->processId();
        ASSERT_TRUE(waitUntil([&] { return handlesTermination(pid) && waitsInItsEventLoop(pid); }, 30000, 20))
            << "never at rest in its event loop";
        expectCleanEnd(*p, sig, "Zembra");
    }
}

// A signal in the first moments of a start, while the application is still being made and
// before the settings are read, ends every program as a later one does: a normal exit with 0,
// never the signal's default action. Each program is started so that it stops itself right
// after its handlers are in (ZB_TEST_STOP_AFTER_HANDLERS); stopped there, it has its handlers
// and no platform plugin yet, gets the signal, and is let go on.
TEST(Signals, EveryProgramEndsCleanlyOnASignalWhileItsApplicationIsBeingMade)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    QStringList programs;
    for (const GadgetIdentity& g : gadgetIdentities())
        programs << g.program;
    programs << "Zembra";
    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZB_TEST_STOP_AFTER_HANDLERS", "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(programPath(program), {});
        ASSERT_TRUE(p.waitForStarted());
        const qint64 pid = p.processId();
        ASSERT_TRUE(waitUntil([&] { return stopped(pid) || p.state() == QProcess::NotRunning; }, 30000, 20))
            << "never stopped after its handlers";
        ASSERT_TRUE(stopped(pid)) << "ended before its handlers: " << p.readAllStandardError().toStdString();
        EXPECT_TRUE(handlesTermination(pid)) << "stopped without its handlers";
        EXPECT_FALSE(mapsPlatformPlugin(pid)) << "the handlers came only with the application";
        ::kill(pid_t(pid), SIGTERM);   // waits while the process is stopped
        ::kill(pid_t(pid), SIGCONT);
        ASSERT_TRUE(p.waitForFinished(30000)) << "still runs after the signal";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "died of the signal";
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
}

// A signal while the start-up waits, on what no event loop can break, ends every gadget at once
// as a later one does: the attach to a server that takes the connection and never answers
// (its limit is ten seconds), and the settings file's lock kept by another process.
TEST(Signals, EveryGadgetEndsCleanlyOnASignalWhileItsStartWaits)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    {
        SCOPED_TRACE("a server that never answers");
        zbtest::TcpForwarder silencioso;
        silencioso.setSilent(true);
        xdg.writeIni(zbtest::configuracoesFor(silencioso.server() + ":" + zbtest::databasePath()));
        // Counted by the server's side: while the attach runs the program is kept out of core
        // dumps, and its descriptors in /proc are then for root alone.
        const int gadgets = int(gadgetIdentities().size());
        expectEveryGadgetEndsCleanlyWhile([&](qint64) { return silencioso.accepted() >= gadgets; });
    }
    {
        SCOPED_TRACE("the settings file's lock kept");
        const QByteArray ini = zbtest::configuracoesFor(zbtest::databaseName());
        xdg.writeIni(ini);
        const QString trava = xdg.iniPath() + ".lock";
        const int fd = ::open(QFile::encodeName(trava).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        // Connected, the program writes its section back and waits for the lock.
        expectEveryGadgetEndsCleanlyWhile([&](qint64 pid) { return hasOpen(pid, trava); });
        ::close(fd);
        // Nothing of a write was left behind, nor was the file touched.
        EXPECT_EQ(xdg.readIni(), ini);
        EXPECT_EQ(QDir(xdg.configHome() + "/TempQZT").entryList(QDir::Files),
                  (QStringList{"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
    }
}

// A start that stalls before its event loop runs (the font cache's lock another process keeps,
// under a gadget's constructor or the panel's first widgets) ends at once on a signal, within
// the second every end is given, not once the stall is over: every program is held there on a
// lock the test keeps (ZB_TEST_HOLD_START) and gets SIGTERM while it waits. The gadgets have
// written their settings back by then: the file is whole, and nothing of a write is left.
TEST(Signals, EveryProgramEndsAtOnceOnASignalWhileItsStartStalls)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    QTemporaryDir pasta;
    HeldLock cache(pasta.filePath("fontconfig.lock"));
    ASSERT_TRUE(cache.held());
    QStringList programs;
    for (const GadgetIdentity& g : gadgetIdentities())
        programs << g.program;
    programs << "Zembra";
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QString& program : programs)
        running.push_back(start(program, "ZB_TEST_HOLD_START", cache.path()));
    for (int i = 0; i < programs.size(); ++i) {
        QProcess& p = *running[size_t(i)];
        SCOPED_TRACE(programs[i].toStdString());
        const qint64 pid = p.processId();
        ASSERT_TRUE(waitUntil([&] { return waitsForALock(pid) || p.state() == QProcess::NotRunning; }, 30000, 20));
        ASSERT_EQ(p.state(), QProcess::Running) << "ended before the stall: " << p.readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(pid), SIGTERM);
        EXPECT_TRUE(p.waitForFinished(1000)) << "still runs a second after the signal";
        std::printf("%s ended %lld ms after the signal\n", qPrintable(programs[i]),
                    static_cast<long long>(clock.elapsed()));
        if (p.state() != QProcess::NotRunning)
            continue;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "died of the signal";
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Those that waited the stall out end now.
    cache.release();
    for (auto& p : running) {
        if (!p->waitForFinished(kEndMs))
            p->kill();
    }

    const QByteArray ini = xdg.readIni();
    for (const GadgetIdentity& g : gadgetIdentities()) {
        const QStringList lines = zbtest::sectionLines(ini, g.section);
        EXPECT_EQ(lines.value(0), "SempreVisivel=0") << g.program.toStdString();
        EXPECT_EQ(lines.value(lines.size() - 1), "GadGet=") << g.program.toStdString();
    }
    EXPECT_EQ(QDir(xdg.configHome() + "/TempQZT").entryList(QDir::Files),
              (QStringList{"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
}

// A signal while the start writes the settings back ends the program once the file has been
// replaced, not in the middle of it: the new text is in and no temporary file is left. The
// save is held between its temporary's write and the rename (ZB_TEST_HOLD_SAVE), takes the
// signal there, and is then let go on.
TEST(Signals, AGadgetAskedToEndDuringASaveEndsOnceTheFileIsReplaced)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    const GadgetIdentity* quillet = findGadgetByProgram("Quillet");
    ASSERT_TRUE(quillet);
    const QString folder = xdg.configHome() + "/TempQZT";
    QTemporaryDir pasta;
    HeldLock troca(pasta.filePath("rename.lock"));
    ASSERT_TRUE(troca.held());
    auto p = start("Quillet", "ZB_TEST_HOLD_SAVE", troca.path());
    const qint64 pid = p->processId();
    ASSERT_TRUE(waitUntil([&] { return waitsForALock(pid) || p->state() == QProcess::NotRunning; }, 30000, 20))
        << "never saved";
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAllStandardError().toStdString();
    // Its temporary written, the file not replaced yet.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(zbtest::sectionLines(xdg.readIni(), quillet->section).isEmpty());

    ::kill(pid_t(pid), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return !pending(pid, SIGTERM); }, 5000, 5)) << "the signal was never taken";
    troca.release();
    ASSERT_TRUE(p->waitForFinished(kEndMs));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << "died of the signal";
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();

    const QStringList lines = zbtest::sectionLines(xdg.readIni(), quillet->section);
    EXPECT_EQ(lines.value(0), "SempreVisivel=0");
    EXPECT_EQ(lines.value(lines.size() - 1), "GadGet=");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
}

// A refresh that waits on a server gone silent in the middle of the session takes no cancel
// (the cancel itself goes unanswered): the end waits for it no longer than its limit, counted
// from the signal, and the program ends as a signal ends it, a normal exit with 0. The time is
// printed (the test allows more on a busy machine).
TEST(Signals, AGadgetEndsCleanlyOnASignalWhileARefreshWaitsOnAFrozenServer)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    zbtest::TcpForwarder net;
    const GadgetIdentity* quillet = findGadgetByProgram("Quillet");
    ASSERT_TRUE(quillet);
    // Refreshed every minute: the second refresh meets the frozen server.
    xdg.writeIni(zbtest::configuracoesFor(net.server() + ":" + zbtest::databasePath()) + "[" +
                 quillet->section.toUtf8() + "]\r\nAtualizaDados=1\r\n");
    auto p = start("Quillet");
    const qint64 pid = p->processId();
    Servidor servidor;
    ASSERT_TRUE(waitUntil([&] { return servidor.leuEParou(pid); }, 30000, 20));
    waitUntil([&] { return handlesTermination(pid); }, 3000, 20);
    net.freezeAtNextRequest();
    ASSERT_TRUE(waitUntil([&] { return net.frozen(); }, 90000, 20)) << "no refresh came";
    QElapsedTimer clock;
    clock.start();
    expectCleanEnd(*p, SIGTERM, "Quillet", zbtest::programEndMs(3000));
    std::printf("ended %lld ms after the signal\n", static_cast<long long>(clock.elapsed()));
}
