#pragma once
// A program's start with the user's desktop session: an XDG autostart entry
// $XDG_CONFIG_HOME/autostart/<display name>.desktop (default ~/.config/autostart).
//
// The display name becomes the file name with '%' and '/' percent-encoded
// ("Saldo Disponivel/Circulante" -> "Saldo Disponivel%2FCirculante.desktop"), so every name
// gives one file right in the autostart folder and two names never share a file. The entry's
// Name is the display name itself, and Exec runs the program's full path as one quoted
// argument, escaped as the desktop-entry format requires, so blanks and shell characters in
// the path are harmless. TryExec names the same path, so that a session whose program was
// removed skips the entry instead of failing to start it; Icon, when given, names the
// program's icon in the desktop's icon theme.

#include <QByteArray>
#include <QString>

namespace desktop {

QString autostartFolderPath();
QString autostartEntryFileName(const QString& displayName);
QString autostartEntryPath(const QString& displayName);

// `argument` as one quoted argument of an Exec line, string escapes included.
QString desktopExecArgument(const QString& argument);
// The whole entry file (UTF-8).
QByteArray autostartEntryText(const QString& displayName, const QString& programPath, const QString& iconName = {});

// Writes (or rewrites) the entry, creating the autostart folder when missing; false when it
// cannot be written. The entry is replaced atomically, never left half written.
bool addAutostartEntry(const QString& displayName, const QString& programPath, const QString& iconName = {});
// Removes that one entry; true when it is gone (or was never there).
bool removeAutostartEntry(const QString& displayName);

} // namespace desktop
