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
// folder. The character-set module is loaded only from a real file: the engine resolves the
// path of the library it loaded and refuses one that lies elsewhere, so it is copied, not linked.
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

// Fills a new, private folder with the whole configuration; the mark goes last.
bool fill(const QString& dir, const QString& engine, const QString& stamp)
{
    if (!QDir().mkpath(dir + "/intl") || !writeFile(dir + "/firebird.conf", kConfig) ||
        !writeFile(dir + "/databases.conf", ""))
        return false;
    for (const Borrowed& b : kBorrowed) {
        const QString source = engine + "/" + QLatin1String(b.name), target = dir + "/" + QLatin1String(b.name);
        const bool ok = b.copied ? QFile::copy(QFileInfo(source).canonicalFilePath(), target) : QFile::link(source, target);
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

// The configuration folder for this engine under `base`, made when missing. Programs that
// start together wait for the one that makes it, which builds it in a temporary folder and
// renames it into place whole, so no engine ever reads a half-written one.
QString engineRootIn(const QString& base, const QString& engine)
{
    const QString stamp = stampOf(engine);
    const QString root = base + "/engine-" + stamp;
    if (isComplete(root, engine, stamp))
        return root;
    FileLock lock(base + "/prepare.lock");
    if (!lock.held())
        return {};
    if (isComplete(root, engine, stamp))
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
    return isComplete(root, engine, stamp) ? root : QString();
}

} // namespace

QString prepareEngineRoot()
{
    static const QString root = [] {
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return QString();
        const QString engine = installedEngineDir();
        if (engine.isEmpty())
            return QString();
        const QString base = dataHome() + "/TempQZT/firebird";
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
