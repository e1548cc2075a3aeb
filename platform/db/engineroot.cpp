#include "platform/db/engineroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>
#include <firebird/Interface.h>

namespace db {

namespace {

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

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (f.exists() && f.open(QIODevice::ReadOnly) && f.readAll() == content)
        return true;
    f.close();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

// The character-set module is loaded only from a real file: the engine resolves the path of
// the library it loaded and refuses one that lies elsewhere, so it is copied, not linked.
bool copyIfChanged(const QString& source, const QString& target)
{
    const QFileInfo from(source), to(target);
    if (to.exists() && !to.isSymLink() && to.size() == from.size() && to.lastModified() >= from.lastModified())
        return true;
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool linkTo(const QString& target, const QString& link)
{
    const QFileInfo info(link);
    if (info.isSymLink() && info.symLinkTarget() == target)
        return true;
    QFile::remove(link);
    return QFile::link(target, link);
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
        const QString dir = dataHome() + "/TempQZT/firebird";
        if (!QDir().mkpath(dir + "/lock") || !QDir().mkpath(dir + "/intl"))
            return QString();
        QFile::setPermissions(dataHome() + "/TempQZT", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const bool ok = writeFile(dir + "/firebird.conf",
                                  "# Written by the gadget suite: embedded databases shared by all its programs.\n"
                                  "ServerMode = Classic\nUdfAccess = None\nRemoteAccess = false\n") &&
                        writeFile(dir + "/databases.conf", "") && linkTo(engine + "/plugins", dir + "/plugins") &&
                        copyIfChanged(engine + "/intl/libfbintl.so", dir + "/intl/libfbintl.so") &&
                        copyIfChanged(engine + "/intl/fbintl.conf", dir + "/intl/fbintl.conf") && linkTo(engine + "/firebird.msg", dir + "/firebird.msg") &&
                        linkTo(engine + "/plugins.conf", dir + "/plugins.conf");
        if (!ok)
            return QString();
        qputenv("FIREBIRD", QFile::encodeName(dir));
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(dir + "/lock"));
        return dir;
    }();
    return root;
}

} // namespace db
