#pragma once
// Fonts as the panels size them: a size of N means an em of N pixels (fractional sizes such as
// 10.5 are kept), whatever the screen's DPI.
//
// loadFonts() makes the Windows families usable: Tahoma from the wine fonts where installed
// (/usr/share/wine/fonts/tahoma.ttf, tahomabd.ttf); Segoe UI, Century Gothic and Tahoma (when
// missing) are substituted by installed families. It runs once, on the first label or text
// made; calling it again does nothing.

#include <QFlags>
#include <QFont>
#include <QString>

class QPaintDevice;

namespace ui {

enum class FontStyle { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

void loadFonts();

// A font of the family, size in pixels and style.
QFont makeFont(const QString& family, double pixelSize, FontStyles style = {});

// The 96-DPI device that text is laid out for, so a point size of px * 0.75 is px pixels.
const QPaintDevice* fontDevice();

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::FontStyles)
