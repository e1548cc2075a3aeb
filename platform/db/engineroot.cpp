#include "platform/db/engineroot.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include <firebird/Interface.h>

namespace db {

namespace {

const QByteArray kConfig = "# Written by the gadget suite: embedded databases shared by all its programs.\n"
                           "ServerMode = Classic\nUdfAccess = None\nRemoteAccess = false\n";

// Written last into a finished configuration: a folder without it (or with another stamp) is
// never used.
const char kCompleteMark[] = ".complete";

// The installed engine's folder, found beside the client library this program loaded.
QString installedEngineDir()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&Firebird::fb_get_master_interface), &info) || !info.dli_fname)
        return {};
    const QFileInfo lib(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath());
    for (const QString& candidate : {lib.absolutePath() + "/firebird/3.0", QStringLiteral("/usr/lib/firebird/3.0")}) {
        if (QFileInfo::exists(candidate + "/plugins") && QFileInfo::exists(candidate + "/firebird.msg"))
            return candidate;
    }
    return {};
}

QString dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + "/.local/share";
}

// What the configuration folder takes from the installed engine, by its name inside the
// folder. The character-set module is loaded only from a file of the folder's own: the engine
// resolves the path of the library it loaded and refuses one that lies elsewhere, so a
// symbolic link does not serve (nor does a configuration naming the installed module). It is
// hard-linked where the system allows (no byte written), copied where it does not.
struct Borrowed {
    const char* name;
    bool copied;
};
constexpr Borrowed kBorrowed[] = {
    {"plugins", false},      {"firebird.msg", false},    {"plugins.conf", false},
    {"intl/libfbintl.so", true}, {"intl/fbintl.conf", true},
};

// One name for one installed engine and one configuration text: an engine that is updated
// gets a folder of its own, so a folder that some program's engine runs from is never changed.
QString stampOf(const QString& engine)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kConfig);
    for (const Borrowed& b : kBorrowed) {
        const QFileInfo source(QFileInfo(engine + "/" + QLatin1String(b.name)).canonicalFilePath());
        hash.addData(source.filePath().toUtf8());
        hash.addData(QByteArray::number(source.size()));
        hash.addData(QByteArray::number(source.lastModified().toMSecsSinceEpoch()));
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

bool isComplete(const QString& root, const QString& engine, const QString& stamp)
{
    QFile mark(root + "/" + kCompleteMark);
    if (!mark.open(QIODevice::ReadOnly) || mark.readAll() != stamp.toLatin1())
        return false;
    for (const Borrowed& b : kBorrowed) {
        const QFileInfo here(root + "/" + QLatin1String(b.name));
        if (!here.exists())   // a link whose engine file went away counts as missing
            return false;
        if (b.copied && here.size() != QFileInfo(engine + "/" + QLatin1String(b.name)).size())
            return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size() && f.flush();
}

// The engine's file under a name of the folder's own: a hard link to it, or, where the system
// refuses one (another file system; fs.protected_hardlinks and a file of another user), a copy.
bool borrowFile(const QString& source, const QString& target)
{
    const QString real = QFileInfo(source).canonicalFilePath();
    if (real.isEmpty())
        return false;
    if (::link(QFile::encodeName(real).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    return QFile::copy(real, target);
}

// Fills a new, private folder with the whole configuration; the mark goes last.
bool fill(const QString& dir, const QString& engine, const QString& stamp)
{
    if (!QDir().mkpath(dir + "/intl") || !writeFile(dir + "/firebird.conf", kConfig) ||
        !writeFile(dir + "/databases.conf", ""))
        return false;
    for (const Borrowed& b : kBorrowed) {
        const QString source = engine + "/" + QLatin1String(b.name), target = dir + "/" + QLatin1String(b.name);
        const bool ok = b.copied ? borrowFile(source, target) : QFile::link(source, target);
        if (!ok)
            return false;
    }
    return writeFile(dir + "/" + kCompleteMark, stamp.toLatin1());
}

// Holds an exclusive lock on a file for its life; the kernel drops it if the process dies.
class FileLock {
public:
    explicit FileLock(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// A process running from a configuration folder holds a shared lock on its mark for its whole
// life; a folder whose mark nobody holds is used by no engine and may go.
bool holdInUse(const QString& root)
{
    static int held = -1;
    const int fd = ::open(QFile::encodeName(root + "/" + kCompleteMark).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_SH) != 0) {
        ::close(fd);
        return false;
    }
    if (held >= 0)
        ::close(held);
    held = fd;
    return true;
}

// The folders of engines that are no longer installed (an upgrade gave the engine a new stamp)
// that no process runs from: left there, each would keep an old module in the user's folder.
// Renamed away first, so a process that opens one meanwhile finds it gone and makes its own.
void removeUnused(const QString& base, const QString& keep)
{
    const QStringList names = QDir(base).entryList({"engine-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString root = base + "/" + name;
        if (root == keep)
            continue;
        const int fd = ::open(QFile::encodeName(root + "/" + kCompleteMark).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue; // some program runs from it
        }
        QTemporaryDir aside(base + "/.old-XXXXXX");
        if (aside.isValid())
            std::rename(QFile::encodeName(root).constData(), QFile::encodeName(aside.path() + "/x").constData());
        if (fd >= 0)
            ::close(fd);
    }
}

// The configuration folder for this engine under `base`, made when missing. Programs that
// start together wait for the one that makes it, which builds it in a temporary folder and
// renames it into place whole, so no engine ever reads a half-written one.
QString useOrMake(const QString& base, const QString& engine)
{
    const QString stamp = stampOf(engine);
    const QString root = base + "/engine-" + stamp;
    if (isComplete(root, engine, stamp) && holdInUse(root) && isComplete(root, engine, stamp))
        return root;
    FileLock lock(base + "/prepare.lock");
    if (!lock.held())
        return {};
    if (isComplete(root, engine, stamp) && holdInUse(root))
        return root;
    // What a program that died while making one left behind.
    const QStringList leftovers = QDir(base).entryList({".new-*", ".old-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : leftovers)
        QDir(base + "/" + name).removeRecursively();
    QTemporaryDir fresh(base + "/.new-XXXXXX");
    if (!fresh.isValid() || !fill(fresh.path(), engine, stamp))
        return {};
    if (QFileInfo::exists(root)) {
        // Incomplete (its engine files went away): no engine can run from it.
        QTemporaryDir aside(base + "/.old-XXXXXX");
        if (!aside.isValid() || std::rename(QFile::encodeName(root).constData(), QFile::encodeName(aside.path() + "/x").constData()) != 0)
            return {};
    }
    if (std::rename(QFile::encodeName(fresh.path()).constData(), QFile::encodeName(root).constData()) != 0)
        return {};
    return isComplete(root, engine, stamp) && holdInUse(root) ? root : QString();
}

} // namespace

QString engineRootIn(const QString& base, const QString& engine)
{
    const QString root = useOrMake(base, engine);
    if (!root.isEmpty() && QDir(base).entryList({"engine-*"}, QDir::Dirs | QDir::NoDotAndDotDot).size() > 1) {
        FileLock lock(base + "/prepare.lock");
        if (lock.held())
            removeUnused(base, root);
    }
    return root;
}

QString prepareEngineRoot()
{
    static const QString root = [] {
        const QString base = dataHome() + "/TempQZT/firebird";
        if (qEnvironmentVariableIsSet("FIREBIRD")) {
            // Inherited from the program that started this one (the panel): that folder is in
            // use here as well, and no clean-up may take it away under this program.
            const QString inherited = qEnvironmentVariable("FIREBIRD");
            if (inherited.startsWith(base + "/engine-"))
                holdInUse(inherited);
            return QString();
        }
        const QString engine = installedEngineDir();
        if (engine.isEmpty())
            return QString();
        // Every engine that opens one database file must share its lock files, whatever
        // configuration folder it runs from.
        const QString locks = base + "/lock";
        if (!QDir().mkpath(locks))
            return QString();
        QFile::setPermissions(dataHome() + "/TempQZT", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString dir = engineRootIn(base, engine);
        if (dir.isEmpty())
            return QString();
        qputenv("FIREBIRD", QFile::encodeName(dir));
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(locks));
        return dir;
    }();
    return root;
}

} // namespace db
