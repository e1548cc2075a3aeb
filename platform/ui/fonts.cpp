/*
 * Maps the font families the suite names onto families installed here, and builds fonts sized in
 * pixels. loadFonts registers Qt substitutions once per process, and makeFont calls it first, so
 * they are in place before any of its fonts is laid out; makeFont also swaps the two families that
 * stand for the suite family directly. Sizes are set as points at 0.75 pt per pixel, which matches
 * the 96 DPI image that fontDevice returns and textWidth measures on. fittingFont shrinks a font
 * in half-pixel steps until a set of texts fits a width, and missingFamilies lists the families
 * the system lacks.
 */
#include "platform/ui/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The comparison ignores letter case, so "tahoma" matches as well.
bool standsForSuiteFamily(const QString& family)
{
    return family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
           family.compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString suiteFamily()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

QString familyFor(const QString& family)
{
    return standsForSuiteFamily(family) ? suiteFamily() : family;
}

void loadFonts()
{
    static bool done = false;
    // The body runs once per process; every later call returns here.
    if (done)
        return;
    done = true;

    // Qt tries the substitutes in list order: the condensed family first, then the regular one.
    const QStringList suite{suiteFamily(), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), suite);
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), suite);
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semibold"), suite);
    QFont::insertSubstitutions(QStringLiteral("Century Gothic"),
                               {QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")});
}

QStringList missingFamilies()
{
    // What the suite draws with, and the Debian package that brings each.
    static const struct {
        const char* family;
        const char* package;
    } drawn[] = {
        {"DejaVu Sans Condensed", "fonts-dejavu-extra"},
        {"DejaVu Sans", "fonts-dejavu-core"},
        {"URW Gothic", "fonts-urw-base35"},
    };
    QStringList missing;
    for (const auto& d : drawn) {
        const QString family = QString::fromLatin1(d.family);
        // A family the system lacks comes back as whatever fontconfig offers instead; one that
        // two foundries make comes with the foundry's name after it ("URW Gothic [UKWN]").
        QString found = QFontInfo(QFont(family)).family();
        if (const qsizetype foundry = found.indexOf(QLatin1String(" [")); foundry > 0)
            found.truncate(foundry);
        // Example: if fontconfig answers "URW Gothic" with "DejaVu Sans", the entry "URW Gothic
        // (fonts-urw-base35)" is added.
        if (found.compare(family, Qt::CaseInsensitive) != 0)
            missing << QStringLiteral("%1 (%2)").arg(family, QLatin1String(d.package));
    }
    return missing;
}

QFont makeFont(const QString& family, double pixelSize, FontStyles style)
{
    loadFonts();
    // The swap works even where the substitutions would not apply, because the suite family is
    // asked for by name.
    QFont f(familyFor(family));
    // Laid out on fontDevice() (96 DPI), where 0.75 pt is one pixel.
    f.setPointSizeF(std::max(pixelSize, 0.1) * 0.75);
    f.setBold(style.testFlag(FontStyle::Bold));
    f.setItalic(style.testFlag(FontStyle::Italic));
    f.setUnderline(style.testFlag(FontStyle::Underline));
    f.setStrikeOut(style.testFlag(FontStyle::StrikeOut));
    return f;
}

const QPaintDevice* fontDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(3780);   // 96 DPI
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return &device;
}

double pixelSizeOf(const QFont& font)
{
    // An explicit pixel size wins; otherwise the points are turned back into pixels, so 9 pt gives
    // 12 px.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() / 0.75;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font, const_cast<QPaintDevice*>(fontDevice())).horizontalAdvance(text);
}

QFont fittingFont(const QFont& font, const QStringList& texts, double width, double minPixels)
{
    const auto fits = [&](const QFont& f) {
        // An empty list always fits, and the font then comes back unchanged.
        return std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return textWidth(f, t) <= width; });
    };
    if (fits(font))
        return font;
    QFont f = font;
    // Example: a 13.3 px font with minPixels 8 tries 12.5, 12.0 and so on down to 8.5 px. If none
    // of these fits, it gets 8 px, even when the texts are still too wide.
    for (double px = std::floor(pixelSizeOf(font) * 2) / 2 - 0.5; px > minPixels; px -= 0.5) {
        f.setPointSizeF(px * 0.75);
        if (fits(f))
            return f;
    }
    f.setPointSizeF(minPixels * 0.75);
    return f;
}

} // namespace ui
