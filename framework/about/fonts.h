#pragma once
// Fonts as the about box's layout expects them: Tahoma, whose metrics the fixed label boxes
// were measured with, and sizes that mean pixels (10.5 included), whatever the screen's DPI.

#include <QFont>
#include <QString>

namespace about {

// "Tahoma" once the copy shipped with fonts-wine has been loaded into the application (it lies
// outside fontconfig's folders); the application's default family when that copy is missing.
QString tahomaFamily();

// A font whose em is `pixels` device-independent pixels.
QFont pixelFont(const QString& family, qreal pixels, bool bold = false);

} // namespace about
