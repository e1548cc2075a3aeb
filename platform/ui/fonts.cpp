#include "platform/ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>

namespace ui {

void loadFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    bool haveTahoma = false;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            haveTahoma = true;
    }
    // No metric-compatible Debian font exists for these; the condensed sans keeps texts
    // close to their fixed widths.
    const QStringList narrowSans{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semibold"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Century Gothic"),
                               {QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")});
    if (!haveTahoma)
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), narrowSans);
}

QFont makeFont(const QString& family, double pixelSize, FontStyles style)
{
    QFont f(family);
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

} // namespace ui
