/*
 * Checks the per-name instance lock from outside the test process, through a helper program
 * (LOCK_HOLDER) that tries to take the lock for a name and prints one outcome word such as
 * "Acquired" or "HeldElsewhere". Holder starts the helper in a mode ("hold" or "spawn") and keeps
 * it running for the test's length. tryOnce starts it with the name only and waits for it to end.
 * Each test first makes a TempXdg, so lock files go to a fresh runtime folder, and then compares
 * the printed words or the folder the library picks.
 */
#include "platform/desktop/singleinstance.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A process that takes the lock and keeps it until it is closed or killed.
struct Holder {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    // The first line the helper prints, trimmed, for example "Acquired".
    QString outcome;

    Holder(const QString& name, const char* mode = "hold")
    {
        process->start(QStringLiteral(LOCK_HOLDER), {name, QString::fromLatin1(mode)});
        EXPECT_TRUE(process->waitForStarted());
        // Waits up to 10 s for that line, so the constructor returns only once the helper has said
        // whether it got the lock.
        EXPECT_TRUE(process->waitForReadyRead(10000));
        outcome = QString::fromLatin1(process->readLine()).trimmed();
    }
    ~Holder()
    {
        // Closing the helper's input and then waiting up to 10 s for it to end.
        process->closeWriteChannel();
        process->waitForFinished(10000);
    }
    void kill()
    {
        ::kill(pid_t(process->processId()), SIGKILL);
        // Waiting lets the next step see the holder gone rather than racing its death.
        process->waitForFinished(10000);
    }
};

// Returns all the helper printed, trimmed; if it has not ended within 10 s, what was read by then.
QString tryOnce(const QString& name)
{
    QProcess p;
    p.start(QStringLiteral(LOCK_HOLDER), {name});
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(InstanceLock, SecondHolderOfTheSameNameIsRefusedOthersAreNot)
{
    zbtest::TempXdg xdg;
    Holder quillet(QStringLiteral("frmQuillet"));
    ASSERT_EQ(quillet.outcome, "Acquired");
    // The lock is per name: the same name is refused to a second process while a different one is
    // granted.
    EXPECT_EQ(tryOnce(QStringLiteral("frmQuillet")), "HeldElsewhere");
    EXPECT_EQ(tryOnce(QStringLiteral("frmABCVend")), "Acquired");
    EXPECT_TRUE(QFileInfo::exists(xdg.runtimeDir() + "/TempQZT/frmQuillet.lock"));
}

TEST(InstanceLock, ReleasedWhenTheHolderIsKilledEvenIfItsChildLivesOn)
{
    zbtest::TempXdg xdg;
    // In "spawn" mode the helper also starts a child, which outlives the SIGKILL; the lock must
    // still come free.
    Holder first(QStringLiteral("frmSaldoDispCirc"), "spawn");
    ASSERT_EQ(first.outcome, "Acquired");
    first.kill();
    EXPECT_EQ(tryOnce(QStringLiteral("frmSaldoDispCirc")), "Acquired");
}

TEST(InstanceLock, SameProcessTakingItAgainKeepsIt)
{
    zbtest::TempXdg xdg;
    // Taking the same name twice in one process succeeds both times, and the lock stays held as
    // seen from another process.
    EXPECT_EQ(desktop::acquireInstanceLock("frmIndInad"), desktop::InstanceLock::Acquired);
    EXPECT_EQ(desktop::acquireInstanceLock("frmIndInad"), desktop::InstanceLock::Acquired);
    EXPECT_EQ(tryOnce(QStringLiteral("frmIndInad")), "HeldElsewhere");
}

TEST(InstanceLock, NamesThatAreNoPlainFileNameAreRefused)
{
    zbtest::TempXdg xdg;
    // An empty name, path separators, a leading dot and a space are all refused before any file is
    // made.
    for (const char* name : {"", "../frmQuillet", "a/b", ".hidden", "frm Quillet"})
        EXPECT_EQ(desktop::acquireInstanceLock(QString::fromLatin1(name)), desktop::InstanceLock::Unavailable)
            << name;
}

TEST(InstanceLock, FallsBackToAPrivateTmpFolderWithoutAUsableRuntimeFolder)
{
    zbtest::TempXdg xdg;
    // Group-writable: another user could replace our lock files there.
    ::chmod(QFile::encodeName(xdg.runtimeDir()).constData(), 0777);
    // For uid 1000 this is "/tmp/TempQZT-1000".
    const QString fallback = QStringLiteral("/tmp/TempQZT-%1").arg(::getuid());
    EXPECT_EQ(desktop::instanceLockFolder(), fallback);
    // A random suffix, because this folder is shared and outlives the test, so old lock files
    // cannot clash.
    const QString name = "frmTest" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    Holder holder(name);
    EXPECT_EQ(holder.outcome, "Acquired");
    EXPECT_EQ(tryOnce(name), "HeldElsewhere");
    // Removes the lock file left in the shared folder.
    QFile::remove(fallback + "/" + name + ".lock");
    struct stat st {};
    // lstat, so a link in the folder's place would be seen as a link and not followed.
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Without a runtime folder the locks live in <temporary folder>/TempQZT-<uid>, made mode 0700.
// One that someone else made first, a link in its place or one open to others would let
// another user hold or remove our locks: the lock is refused there, never taken unguarded.
TEST(InstanceLock, AFallbackFolderThatIsNotOnlyOursIsRefused)
{
    zbtest::TempXdg xdg;
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // TMPDIR points at a folder the test owns and the runtime folder is gone, so the fallback is
    // made where the test can tamper with it.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = tmp.path() + QStringLiteral("/TempQZT-%1").arg(::getuid());
    const QByteArray folder = QFile::encodeName(fallback);
    EXPECT_EQ(desktop::instanceLockFallbackFolder(), fallback);
    EXPECT_EQ(tryOnce("frmContasRec"), "Acquired");
    struct stat st {};
    ASSERT_EQ(::lstat(folder.constData(), &st), 0);
    // 07777 also catches setuid, setgid and sticky bits, not just the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // May be null; then the root-only case is skipped.
    const passwd* nobody = ::getpwnam("nobody");
    const struct {
        const char* what;
        bool rootOnly; // only root can give a folder away
        std::function<bool()> make;
    } cases[] = {
        {"open to others", false, [&] { return ::chmod(folder.constData(), 01777) == 0; }},
        {"a link to a private folder", false,
         [&] {
             return QDir(fallback).removeRecursively() && QDir().mkpath(tmp.path() + "/outra") &&
                    QFile::link(tmp.path() + "/outra", fallback);
         }},
        {"another user's", true, [&] {
             // Runs after the link case, so QFile::remove here deletes that link before a real
             // folder is made and given to "nobody".
             return QFile::remove(fallback) && ::mkdir(folder.constData(), 0700) == 0 &&
                    ::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid) == 0;
         }},
    };
    for (const auto& c : cases) {
        if (c.rootOnly && (::getuid() != 0 || !nobody))
            continue;
        // A case whose setup fails is recorded as a failure and its checks are skipped.
        if (!c.make()) {
            ADD_FAILURE() << "could not set up: " << c.what;
            continue;
        }
        EXPECT_EQ(tryOnce("frmContasRec"), "FolderNotPrivate") << c.what;
        // The in-process query also refuses, returning an empty folder rather than the unsafe
        // path.
        EXPECT_EQ(desktop::instanceLockFolder(), QString()) << c.what;
    }
    // A null value means TMPDIR was unset before, so it is unset again rather than set empty.
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}
