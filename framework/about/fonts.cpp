/*
 * Supplies the about box's fonts: a family name resolved once, after loading any Tahoma files
 * found in a fixed folder into the application's font database, and fonts sized in pixels through
 * a point size at the primary screen's logical DPI.
 */
#include "framework/about/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace about {

QString tahomaFamily()
{
    // This runs once, on the first call, and every later call returns the cached name.
    static const QString family = [] {
        const QString folder = QStringLiteral("/usr/share/wine/fonts/");
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
            const QString path = folder + QLatin1String(file);
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
        const QString tahoma = QStringLiteral("Tahoma");
        return QFontDatabase::families().contains(tahoma) ? tahoma : QGuiApplication::font().family();
    }();
    return family;
}

QFont pixelFont(const QString& family, qreal pixels, bool bold)
{
    // QFont takes whole pixels only; a point size at the screen's logical DPI keeps the half.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(family);
    // For example, 10.5 pixels at 96 DPI gives 10.5 * 72 / 96 = 7.875 points.
    font.setPointSizeF(pixels * 72.0 / dpi);
    font.setBold(bold);
    return font;
}

} // namespace about
