#pragma once
// The panel's pictures, drawn by us: the shaped background of the panel window, the logo, the
// settings icon and the previews of the thirteen gadgets.

#include <QPixmap>
#include <QString>

namespace panel {

// 641 x 584; transparent outside the drawn panel, which gives the window its shape.
QPixmap panelBackground();

QPixmap logoPicture(int width, int height);
QPixmap settingsIcon(int width, int height);

enum class PreviewKind { Bars, Line, Gauge, Calendar, List, Ratio };

// 219 x 140: a small view of a gadget with its title.
QPixmap previewPicture(const QString& title, PreviewKind kind);

} // namespace panel
