#include "platform/desktop/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

// A folder we may keep lock files in: a real directory (not a link) that only we can write,
// so that nobody else can plant or remove our lock file.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

enum class FolderState { Private, NotPrivate, Missing };

FolderState ensurePrivateFolder(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return FolderState::Missing;
    return isPrivateFolder(p) ? FolderState::Private : FolderState::NotPrivate;
}

// The folder for the lock files, or the reason there is none.
FolderState lockFolder(QString* folder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(QFile::encodeName(runtime))) {
        *folder = runtime + QStringLiteral("/TempQZT");
        if (ensurePrivateFolder(*folder) == FolderState::Private)
            return FolderState::Private;
    }
    *folder = instanceLockFallbackFolder();
    return ensurePrivateFolder(*folder);
}

// Locks this process holds, by lock-file path; the descriptors are never closed.
QHash<QString, int>& heldLocks()
{
    static QHash<QString, int> held;
    return held;
}

} // namespace

QString instanceLockFallbackFolder()
{
    return QDir::tempPath() + QStringLiteral("/TempQZT-%1").arg(::getuid());
}

QString instanceLockFolder()
{
    QString folder;
    return lockFolder(&folder) == FolderState::Private ? folder : QString();
}

InstanceLock acquireInstanceLock(const QString& name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (!plainName.match(name).hasMatch() || name.startsWith(QLatin1Char('.')))
        return InstanceLock::Unavailable;
    QString folder;
    switch (lockFolder(&folder)) {
    case FolderState::Private: break;
    case FolderState::NotPrivate: return InstanceLock::FolderNotPrivate;
    case FolderState::Missing: return InstanceLock::Unavailable;
    }

    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
    if (heldLocks().contains(path))
        return InstanceLock::Acquired;

    // Close-on-exec, so that a program we start cannot keep our lock alive after we end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return InstanceLock::Unavailable;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
    }
    heldLocks().insert(path, fd);
    return InstanceLock::Acquired;
}

} // namespace desktop
