/*
 * Builds and writes the XDG autostart entry. Names and values pass through escapeStringValue,
 * while the Exec argument is quoted first and string-escaped after. addAutostartEntry writes the
 * text from autostartEntryText. removeAutostartEntry deletes the file at the same derived path, so
 * both depend on autostartEntryPath.
 */
#include "platform/desktop/autostart.h"

#include "platform/desktop/terminationsignals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace desktop {

namespace {

// The escapes of the format's string values; applied last, over the quoting.
QString escapeStringValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        // Readers drop blanks at the start of a value.
        case ' ': out += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" "); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString autostartFolderPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config, since the XDG
    // base-directory rules treat a relative value as invalid.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString autostartEntryFileName(const QString& displayName)
{
    QString name = displayName;
    // '%' is encoded before '/', so the "%2F" made next is not encoded again: "a%2Fb" becomes
    // "a%252Fb" and never collides with "a/b".
    name.replace(QLatin1Char('%'), QStringLiteral("%25"));
    name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    return name + QStringLiteral(".desktop");
}

QString autostartEntryPath(const QString& displayName)
{
    return autostartFolderPath() + QLatin1Char('/') + autostartEntryFileName(displayName);
}

QString desktopExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // Example: /opt/a$b becomes "/opt/a\$b" here, and the final string escape doubles that
        // backslash, giving "/opt/a\\$b" on the Exec line.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        // A lone '%' would start a field code.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeStringValue(quoted);
}

QByteArray autostartEntryText(const QString& displayName, const QString& programPath, const QString& iconName)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nTryExec=%2\nExec=%3\n")
                       .arg(escapeStringValue(displayName), escapeStringValue(programPath), desktopExecArgument(programPath));
    // With no icon the Icon key is left out entirely.
    if (!iconName.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(escapeStringValue(iconName));
    return text.toUtf8();
}

bool addAutostartEntry(const QString& displayName, const QString& programPath, const QString& iconName)
{
    if (!QDir().mkpath(autostartFolderPath()))
        return false;
    // Begun, the entry is put in place before a signal ends the program: no temporary is left.
    const TerminationSignals::WriteInProgress escrevendo;
    QSaveFile file(autostartEntryPath(displayName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(autostartEntryText(displayName, programPath, iconName));
    // commit moves the finished file into place, or discards it and returns false if any write
    // failed.
    return file.commit();
}

bool removeAutostartEntry(const QString& displayName)
{
    const QString path = autostartEntryPath(displayName);
    // False only when the file still exists after a failed removal.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace desktop
