// The database password in a crash's core. A gadget connects with a login of its own whose
// password is found nowhere else (neither in its environment nor in clear in its settings), is
// aborted once it has connected, or while the server holds its login's answer, and its core is
// searched for the password as UTF-8 and as UTF-16. The core is the kernel's own when cores go
// to files; where they go to a program (systemd-coredump, apport) it is taken from the live
// process by gdb's gcore, which leaves out the same memory (pages marked MADV_DONTDUMP) as the
// kernel does, and which a process kept out of core dumps refuses to all but root. A password
// that an earlier save left in clear in the file is tried too; what its reading leaves behind
// in freed memory is printed, not failed on.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/desktop/protectedtext.h"

#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using zbtest::waitUntil;

QByteArray utf16le(const QString& s)
{
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Where in the core `needle` lies: every offset of it.
QList<qint64> offsetsIn(const QString& file, const QByteArray& needle)
{
    QList<qint64> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const uchar* data = f.map(0, f.size());
    if (!data)
        return out;
    const char* begin = reinterpret_cast<const char*>(data);
    const char* end = begin + f.size();
    for (const char* at = begin; at < end;) {
        const void* hit = ::memmem(at, size_t(end - at), needle.constData(), size_t(needle.size()));
        if (!hit)
            break;
        out << qint64(static_cast<const char*>(hit) - begin);
        at = static_cast<const char*>(hit) + 1;
    }
    return out;
}

QString corePattern()
{
    QFile f("/proc/sys/kernel/core_pattern");
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
}

QString systemSetting(const char* path)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
}

// The settings of the gadget whose core is taken: its database, its login and the password as
// the file stores it.
QByteArray settingsOf(const QString& database, const QString& login, const QString& stored)
{
    return QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nComp=0\r\nServidor=\r\nProtocolo=\r\n"
                          "CaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\nDiretorioGadgets=\r\nModoPainel=\r\n")
        .arg(database, login, stored)
        .toUtf8();
}

// Starts Quillet in `cwd`, with no password in its environment and a core of any size allowed.
void startForCore(QProcess& gadget, const QString& cwd)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ISC_PASSWORD", "ZB_TEST_PASSWORD"})
        env.remove(name);
    gadget.setProcessEnvironment(env);
    gadget.setWorkingDirectory(cwd);
    gadget.setChildProcessModifier([] {
        const struct rlimit unlimited {RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &unlimited);
    });
    gadget.start(zbtest::binDir() + "/Quillet", {});
}

// What taking a gadget's core gave: the core's path (empty: none), how many cores the kernel
// wrote, and what gdb said where it took the core.
struct Core {
    QString path;
    int written = 0;
    QString gdbError;
};

// Ends the gadget with a core: SIGABRT where the kernel writes cores into its folder `cwd`
// (`kernelCore`), otherwise gdb's gcore of the running process, which is then killed.
Core takeCore(QProcess& gadget, const QString& cwd, bool kernelCore, const QString& gdb)
{
    Core c;
    if (kernelCore) {
        ::kill(pid_t(gadget.processId()), SIGABRT);
        EXPECT_TRUE(gadget.waitForFinished(60000));
        EXPECT_EQ(gadget.exitStatus(), QProcess::CrashExit);
        const QStringList cores = QDir(cwd).entryList({"core*"}, QDir::Files);
        c.written = int(cores.size());
        if (!cores.isEmpty())
            c.path = QDir(cwd).filePath(cores.first());
        return c;
    }
    const QString file = QDir(cwd).filePath("gcore");
    QProcess g;
    g.start(gdb, {"--batch", "-nx", "-p", QString::number(gadget.processId()), "-ex", "gcore " + file});
    EXPECT_TRUE(g.waitForFinished(120000));
    c.gdbError = QString::fromLocal8Bit(g.readAllStandardError());
    gadget.kill();
    gadget.waitForFinished(10000);
    if (QFile::exists(file))
        c.path = file;
    return c;
}

// The offsets in the core where `needle` lies, in hexadecimal, for a failure's message.
QString listed(const QList<qint64>& offsets)
{
    QStringList where;
    for (qint64 o : offsets)
        where << QString::number(o, 16);
    return where.join(' ');
}

} // namespace

// While the attach runs, the database client holds the password in clear on the stack of its
// own calls, and nothing of ours can reach those frames before it returns: the program is kept
// out of core dumps for as long. A gadget aborted while a server that took its connection
// holds the answer to its login leaves no core, or one with no copy of the password.
TEST(CrashCore, AGadgetAbortedWhileItLogsInLeavesNoCoreWithThePassword)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's runtime turns core dumps off";
#endif
    ZB_REQUIRE_DATABASE();
    const QString pattern = corePattern();
    const bool kernelCore = !pattern.isEmpty() && !pattern.startsWith('|') && !pattern.startsWith('/');
    const QString gdb = QStandardPaths::findExecutable("gdb");
    if (!kernelCore && gdb.isEmpty())
        GTEST_SKIP() << "cores go to \"" << pattern.toStdString() << "\" and there is no gdb to take one";
    // gdb stands for the kernel only where it keeps the kernel's rule: root's traces any process.
    if (!kernelCore && ::geteuid() == 0)
        GTEST_SKIP() << "cores go to \"" << pattern.toStdString() << "\" and root's gdb takes one of any process";
    if (systemSetting("/proc/sys/fs/suid_dumpable") == "1")
        GTEST_SKIP() << "the system dumps the core of every process (fs.suid_dumpable = 1)";

    // The server never checks this login: it never answers.
    const QString login = zbtest::uniqueLogin("ZL");
    const QString password = zbtest::uniquePassword("Zl");
    zbtest::TcpForwarder silencioso;
    silencioso.setSilent(true);
    zbtest::TempXdg xdg;
    xdg.writeIni(settingsOf(silencioso.server() + ':' + zbtest::databasePath(), login, desktop::protectText(password)));
    QTemporaryDir cwd;
    QProcess gadget;
    startForCore(gadget, cwd.path());
    ASSERT_TRUE(gadget.waitForStarted());
    // Connected, its login sent: the client waits for the answer (ten seconds at most).
    ASSERT_TRUE(waitUntil([&] { return silencioso.accepted() > 0; }, 30000, 5))
        << gadget.readAllStandardError().toStdString();

    const QString core = takeCore(gadget, cwd.path(), kernelCore, gdb).path;
    if (core.isEmpty())
        return; // no core: the crash left nothing to search
    ASSERT_GT(QFile(core).size(), 1 << 20) << "hardly a core";
    EXPECT_FALSE(offsetsIn(core, login.toUtf8()).isEmpty());
    for (const auto& [what, bytes] : {std::pair{"UTF-8", password.toUtf8()}, std::pair{"UTF-16", utf16le(password)}}) {
        const QList<qint64> at = offsetsIn(core, bytes);
        EXPECT_TRUE(at.isEmpty()) << what << " password at core offsets " << listed(at).toStdString();
    }
}

TEST(CrashCore, TheCoreOfAConnectedGadgetHoldsNoPassword)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's runtime turns core dumps off";
#endif
    ZB_REQUIRE_DATABASE();
    // A password of this test alone, so that any copy in the core is the gadget's.
    const QString login = zbtest::uniqueLogin("ZC");
    const QString password = zbtest::uniquePassword("Zq");
    const QString banco = zbtest::freshDatabase(
        "core", QStringLiteral("CREATE USER %1 PASSWORD '%2';\n"
                               "SET TERM ^ ;\n"
                               "EXECUTE BLOCK AS DECLARE n VARCHAR(63); BEGIN\n"
                               "  FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 INTO :n DO\n"
                               "    EXECUTE STATEMENT 'GRANT SELECT ON ' || n || ' TO USER %1';\n"
                               "  FOR SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES INTO :n DO\n"
                               "    EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE ' || n || ' TO USER %1';\n"
                               "END^\n"
                               "SET TERM ; ^\n")
                    .arg(login, password));

    const QString pattern = corePattern();
    const bool kernelCore = !pattern.isEmpty() && !pattern.startsWith('|') && !pattern.startsWith('/');
    const QString gdb = QStandardPaths::findExecutable("gdb");
    if (!kernelCore && gdb.isEmpty())
        GTEST_SKIP() << "cores go to \"" << pattern.toStdString() << "\" and there is no gdb to take one";

    // As the panel saves it (protected), and as an earlier save left it (in clear).
    for (const bool protegida : {true, false}) {
        SCOPED_TRACE(protegida ? "protected password" : "password stored in clear");
        zbtest::TempXdg xdg;
        xdg.writeIni(settingsOf(banco, login, protegida ? desktop::protectText(password) : password));
        QTemporaryDir cwd;
        QProcess gadget;
        startForCore(gadget, cwd.path());
        ASSERT_TRUE(gadget.waitForStarted());
        const qint64 pid = gadget.processId();

        // Connected: the attach has returned and the connection has started its transaction.
        // (While the attach runs, the client's own frames hold the password in clear; the
        // server counts reads for the attachment from the attach's start.)
        db::Database base;
        base.setDatabaseName(banco);
        base.setLogin(zbtest::user(), zbtest::password());
        base.open();
        db::Transaction tr(&base);
        db::Query leu(&base);
        leu.sql() << "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS A"
                  << "JOIN MON$TRANSACTIONS T ON T.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID"
                  << "WHERE A.MON$REMOTE_PID = :PID";
        const bool conectou = waitUntil([&] {
            tr.start();
            leu.paramByName("PID").setAsInteger(int(pid));
            leu.open();
            const bool n = leu.fieldByName("N").asInteger() > 0;
            leu.close();
            tr.commit();
            return n;
        }, 60000, 50);
        ASSERT_TRUE(conectou) << gadget.readAllStandardError().toStdString();

        const Core taken = takeCore(gadget, cwd.path(), kernelCore, gdb);
        if (kernelCore) {
            ASSERT_EQ(taken.written, 1) << "no core written under \"" << pattern.toStdString() << "\"";
        } else if (taken.path.isEmpty()) {
            GTEST_SKIP() << "gdb could not take the core: " << taken.gdbError.toStdString();
        }
        const QString& core = taken.path;
        ASSERT_GT(QFile(core).size(), 1 << 20) << "hardly a core";
        // The login itself is there, so the search reads the right core.
        EXPECT_FALSE(offsetsIn(core, login.toUtf8()).isEmpty());
        for (const auto& [what, bytes] : {std::pair{"UTF-8", password.toUtf8()}, std::pair{"UTF-16", utf16le(password)}}) {
            const QList<qint64> at = offsetsIn(core, bytes);
            // What a reader of a clear password still leaves in freed memory is printed; the
            // protected form, the one the panel saves, must leave nothing.
            if (protegida)
                EXPECT_TRUE(at.isEmpty()) << what << " password at core offsets " << listed(at).toStdString();
            else
                std::printf("stored in clear: %s password %lld times in the core (offsets %s)\n", what,
                            static_cast<long long>(at.size()), qPrintable(listed(at)));
        }
    }
}
