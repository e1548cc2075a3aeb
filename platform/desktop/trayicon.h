#pragma once
// The program's one icon in the desktop's notification area, over QSystemTrayIcon: the
// program's icon with a tooltip, no menu, and clicks that do nothing.
//
// The description of the icon last added (its tooltip) stays known until it is removed,
// whether or not the desktop has a notification area, so a removal always takes away the icon
// last added and nothing else; where the desktop has none, adding and removing show and hide
// nothing.

#include <QString>

class QObject;

namespace desktop {

// A tooltip holds at most this many characters.
inline constexpr int kTrayToolTipMax = 127;

// Adds the icon with `toolTip` (cut to kTrayToolTipMax characters), replacing one shown
// before. The icon belongs to `owner` (it goes when the owner goes); may be nullptr.
void addTrayIcon(QObject* owner, const QString& toolTip);
// Removes the icon last added; nothing when there is none.
void removeTrayIcon();

// The icon last added and not removed since.
bool trayIconAdded();
QString trayIconToolTip();
// True when the icon is actually shown in a notification area.
bool trayIconShown();

} // namespace desktop
