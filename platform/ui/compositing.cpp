/*
 * Reports whether an X11 compositing manager is running and, when none is, cuts a top-level
 * window's shape down to the pixels it paints. compositingActive asks the X server who owns the
 * compositor selection of the display's screen; the selection's atom is interned once and then
 * cached. paintedPixels turns an image's non-transparent pixels into a region of boxes.
 * shapeToPainted renders the window into such an image and sets that region as the window's mask.
 * Off X11 nothing is asked, and windows keep their full box.
 */
#include "platform/ui/compositing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace ui {

namespace {

// Null on any platform other than xcb, and also when Qt offers no X11 interface, so callers treat
// null as not X11.
xcb_connection_t* x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return app ? app->connection() : nullptr;
}

xcb_atom_t compositorSelection(xcb_connection_t* c)
{
    // Kept for the rest of the process once interning succeeds; a failed request leaves it NONE,
    // so the next call tries again.
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE)
        return atom;
    // The screen the display name names (":0.1" is screen 1); the one screen otherwise.
    char* host = nullptr;
    int display = 0, screen = 0;
    // A null name makes xcb read the DISPLAY environment variable; if that cannot be parsed,
    // screen 0 is used.
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    // xcb_parse_display allocates the host name with malloc; only the screen number is used here.
    std::free(host);
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    if (auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr)) {
        atom = r->atom;
        std::free(r);
    }
    return atom;
}

} // namespace

bool compositingActive()
{
    xcb_connection_t* c = x11();
    // No X connection: the platform composes the windows itself.
    if (!c)
        return true;
    const xcb_atom_t selection = compositorSelection(c);
    if (selection == XCB_ATOM_NONE)
        return false;
    auto* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // A null reply (a failed request) counts as no compositor.
    const bool owned = r && r->owner != XCB_NONE;
    std::free(r);
    return owned;
}

// Example: in a three-row image whose rows have the runs [1,4), [1,4) and [0,2), rows 0 and 1 form
// one band, flushed at y=2 as QRect(1,0,3,2). The last band is flushed after the loop as
// QRect(0,2,2,1).
QRegion paintedPixels(const QImage& image)
{
    // Runs along each row; rows with the same runs joined into one band.
    QRegion out;
    QList<QPair<int, int>> band, row;
    int bandTop = 0;
    const auto flush = [&](int bottom) {
        for (const auto& [x0, x1] : band)
            out += QRect(x0, bandTop, x1 - x0, bottom - bandTop);
    };
    // Only alpha is tested, so both ARGB32 formats are read as they are; any other format is
    // converted first so each pixel reads as a QRgb.
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        row.clear();
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // Each run is half-open, [start, x), so x1 - x0 is its width.
        for (int x = 0; x < argb.width();) {
            if (!qAlpha(line[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < argb.width() && qAlpha(line[x]))
                ++x;
            row.append({start, x});
        }
        // A band of transparent rows has no runs, so flushing it adds nothing.
        if (row != band) {
            flush(y);
            band = row;
            bandTop = y;
        }
    }
    flush(argb.height());
    return out;
}

void shapeToPainted(QWidget* window)
{
    if (!window)
        return;
    if (compositingActive()) {
        window->clearMask();
        return;
    }
    // Drawn at one pixel per unit: the mask is given in the widget's own units.
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window->clearMask();
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRegion painted = paintedPixels(image);
    // In Qt an empty region clears the mask and shows the whole window, so a window that paints
    // nothing keeps a single pixel instead.
    window->setMask(painted.isEmpty() ? QRegion(0, 0, 1, 1) : painted);
}

} // namespace ui
