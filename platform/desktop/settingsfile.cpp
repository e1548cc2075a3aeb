#include "platform/desktop/settingsfile.h"

#include <QDir>

namespace desktop {

QString settingsFolderPath()
{
    // The XDG rule: an unset, empty or relative value means the default.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/TempQZT");
}

QString settingsFilePath() { return settingsFolderPath() + QStringLiteral("/ConfigGadGet.Ini"); }

} // namespace desktop
