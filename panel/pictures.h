#pragma once
// The panel's pictures, drawn by us: the shaped background of the panel window, the logo and
// the settings icon.

#include <QPixmap>
#include <QString>

namespace panel {

// 641 x 584; transparent outside the drawn panel, which gives the window its shape.
QPixmap panelBackground();

QPixmap logoPicture(int width, int height);
QPixmap settingsIcon(int width, int height);

} // namespace panel
