/*
 * Checks, through stat with links followed, who owns a program file and the folders around it and
 * whether group or others may write them. It also words the Portuguese reason for a message.
 */
#include "platform/desktop/programtrust.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

bool writableByOthers(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Owned by anyone but this user or root counts as writable, whatever the mode bits say.
    if (st.st_uid != ::getuid() && st.st_uid != 0)
        return true;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QString programPathWritableByOthers(const QString& programFile)
{
    const QFileInfo info(programFile);
    QStringList places{info.absolutePath(), info.absoluteFilePath()};
    const QString real = info.canonicalFilePath();
    // A missing file has an empty canonical path, so only the named folder and file get checked.
    if (!real.isEmpty())
        places << real << QFileInfo(real).absolutePath();
    for (const QString& place : places) {
        if (writableByOthers(place))
            return place;
    }
    return {};
}

QString writableByOthersReason(const QString& path)
{
    return QFileInfo(path).isDir()
               ? QStringLiteral("a pasta \"%1\" pode ser alterada por outros usuários").arg(path)
               : QStringLiteral("o arquivo \"%1\" pode ser alterado por outros usuários").arg(path);
}

} // namespace desktop
