/*
 * Draws the panel's pictures in code with QPainter on transparent pixmaps: the shaped window
 * background, the logo and a gear icon. The background and the logo share drawTiles, which fits
 * three rounded tiles into a given rectangle. Text uses Tahoma through a helper that calls
 * ui::loadFonts before naming the family.
 */
#include "panel/pictures.h"

#include "platform/ui/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace panel {

namespace {

QFont tahoma(int pixels, bool bold)
{
    ui::loadFonts();
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPixmap transparentPixmap(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// Three tiles of the suite's mark, scaled into `r`.
void drawTiles(QPainter& p, const QRectF& r)
{
    const QColor colours[] = {QColor(0xE0, 0x7B, 0x22), QColor(0x3C, 0x8D, 0xC5), QColor(0x6A, 0xA8, 0x3E)};
    // The row spans 3.4 sides (tiles starting at 0, 1.2 and 2.4 sides, plus one side), so side is
    // the largest that fits both the width and the height. In 120 x 44 it is about 35.3, and the
    // tiles are centred 4.35 down.
    const qreal side = std::min(r.height(), r.width() / 3.4);
    for (int i = 0; i < 3; ++i) {
        QRectF tile(r.left() + i * side * 1.2, r.top() + (r.height() - side) / 2, side, side);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRoundedRect(tile, side * 0.2, side * 0.2);
    }
}

} // namespace

QPixmap panelBackground()
{
    QPixmap pix = transparentPixmap(641, 584);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    // The panel is inset 10 px on each side of the 641 x 584 pixmap, which leaves a transparent
    // margin around it.
    const QRectF body(10, 10, 621, 564);
    QPainterPath shape;
    shape.addRoundedRect(body, 26, 26);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(0xF6, 0xF6, 0xF6));
    fill.setColorAt(1, QColor(0xD2, 0xD2, 0xD2));
    p.fillPath(shape, fill);

    // The dark head band with the mark, clipped to the rounded panel.
    p.save();
    p.setClipPath(shape);
    QLinearGradient head(0, 10, 0, 150);
    head.setColorAt(0, QColor(0x5C, 0x5C, 0x5C));
    head.setColorAt(1, QColor(0x2B, 0x2B, 0x2B));
    p.fillRect(QRectF(10, 10, 621, 140), head);
    // The restore drops the clip, so the tiles, the title and the outline that follow are not cut
    // by it.
    p.restore();
    drawTiles(p, QRectF(51, 52, 120, 44));
    p.setFont(tahoma(34, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(186, 44, 400, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Gadgets"));

    p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The frame of the preview.
    p.setPen(QPen(QColor(0xB5, 0xB5, 0xB5), 1));
    // Half-pixel coordinates put the 1 px line on pixel centres, so it is drawn sharp instead of
    // spread over two pixels.
    p.drawRoundedRect(QRectF(363.5, 281.5, 229, 150), 6, 6);
    return pix;
}

QPixmap logoPicture(int width, int height)
{
    QPixmap pix = transparentPixmap(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    drawTiles(p, QRectF(0, 0, width, height));
    return pix;
}

QPixmap settingsIcon(int width, int height)
{
    QPixmap pix = transparentPixmap(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width / 2.0, height / 2.0);
    // One pixel is kept free around the gear. In 16 x 16, r is 7, the gaps between teeth reach
    // 5.04 and the hole is 2.1.
    const qreal r = std::min(width, height) / 2.0 - 1;
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen points 22.5 degrees apart alternate between the outer and the inner radius, which
    // gives eight teeth.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = M_PI * i / teeth;
        const qreal rr = i % 2 ? r * 0.72 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.3, r * 0.3);
    p.fillPath(gear.subtracted(hole), QColor(0x69, 0x69, 0x69));
    return pix;
}

} // namespace panel
