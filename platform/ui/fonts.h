#pragma once
// Fonts as the panels size them: a size of N means an em of N pixels (fractional sizes such as
// 10.5 are kept), whatever the screen's DPI.
//
// The panels and dialogs name Windows families ("Tahoma", "Segoe UI"). They are all drawn
// with one family chosen here, suiteFamily(): DejaVu Sans Condensed (Debian's
// fonts-dejavu-extra). At the panels' sizes its advances, regular and bold, are within a few
// per cent of Tahoma's, so the texts keep to the boxes measured with Tahoma, and its bold is a
// drawn bold face. (The Tahoma that fonts-wine ships draws its bold like the regular face and
// leaves a gap after a slash.)
//
// loadFonts() also makes plain QFonts of those families (widgets that set a QFont themselves)
// resolve to the same family where the system has none of its own, and maps Century Gothic to
// an installed family. It runs once, on the first label or text made; calling it again does
// nothing.

#include <QFlags>
#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace ui {

enum class FontStyle { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

void loadFonts();

// The family that stands for the Windows sans families of the panels.
QString suiteFamily();
// The family a named family is drawn with: suiteFamily() for Tahoma and Segoe UI, the name
// itself otherwise.
QString familyFor(const QString& family);

// The families the panels are drawn with (suiteFamily(), DejaVu Sans, URW Gothic) that the
// system lacks, each with the package that brings it: "URW Gothic (fonts-urw-base35)".
QStringList missingFamilies();

// A font of the family (through familyFor), size in pixels and style.
QFont makeFont(const QString& family, double pixelSize, FontStyles style = {});

// The 96-DPI device that text is laid out for, so a point size of px * 0.75 is px pixels.
const QPaintDevice* fontDevice();

// The font's size in pixels (as makeFont gives it).
double pixelSizeOf(const QFont& font);
// The widest a text is drawn in the font, one line, on fontDevice().
double textWidth(const QFont& font, const QString& text);
// The font itself when every text fits the width; otherwise the same face at the largest size,
// down by half pixels to minPixels, at which they all do (minPixels at the least). For a box
// whose place and size are fixed and whose font is drawn wider than the box was designed for.
QFont fittingFont(const QFont& font, const QStringList& texts, double width, double minPixels = 8);

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::FontStyles)
