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
    const qreal r = std::min(width, height) / 2.0 - 1;
    QPainterPath gear;
    const int teeth = 8;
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

QPixmap previewPicture(const QString& title, PreviewKind kind)
{
    QPixmap pix = transparentPixmap(219, 140);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(1, 1, 217, 138);
    QLinearGradient bg(card.topLeft(), card.bottomLeft());
    bg.setColorAt(0, QColor(0x4A, 0x4A, 0x4A));
    bg.setColorAt(1, QColor(0x1E, 0x1E, 0x1E));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(bg);
    p.drawRoundedRect(card, 8, 8);

    p.setFont(tahoma(13, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 6, 199, 20), Qt::AlignLeft | Qt::AlignVCenter, title);

    const QRectF area(12, 32, 195, 96);
    const QColor accent(0x3C, 0x8D, 0xC5), warm(0xE0, 0x7B, 0x22), soft(0xB0, 0xB0, 0xB0);
    p.setPen(Qt::NoPen);
    switch (kind) {
    case PreviewKind::Bars: {
        const double values[] = {0.95, 0.8, 0.66, 0.55, 0.42, 0.3, 0.2};
        for (int i = 0; i < 7; ++i) {
            p.setBrush(i == 0 ? warm : accent);
            p.drawRoundedRect(QRectF(area.left(), area.top() + i * 13.5, area.width() * values[i], 10), 2, 2);
        }
        break;
    }
    case PreviewKind::Line: {
        const double values[] = {0.1, 0.25, 0.5, 0.7, 0.55, 0.8, 0.95, 0.6, 0.4, 0.3};
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const QPointF pt(area.left() + i * area.width() / 9, area.bottom() - values[i] * area.height());
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(soft, 1, Qt::DotLine));
        for (int i = 0; i <= 4; ++i)
            p.drawLine(QPointF(area.left(), area.top() + i * area.height() / 4),
                       QPointF(area.right(), area.top() + i * area.height() / 4));
        p.setPen(QPen(warm, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    case PreviewKind::Gauge: {
        const QRectF arc(area.center().x() - 70, area.top() + 6, 140, 140);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(soft, 10, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, 0, 180 * 16);
        p.setPen(QPen(accent, 10, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, 60 * 16, 120 * 16);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = arc.center();
        p.drawLine(centre, QPointF(centre.x() + 55 * std::cos(M_PI / 3), centre.y() - 55 * std::sin(M_PI / 3)));
        break;
    }
    case PreviewKind::Calendar: {
        const qreal cw = area.width() / 7, ch = area.height() / 6;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 7; ++col) {
                const int day = row * 7 + col;
                p.setBrush(day % 9 == 4 ? warm : (day % 5 == 2 ? accent : QColor(0x5A, 0x5A, 0x5A)));
                p.drawRect(QRectF(area.left() + col * cw + 1, area.top() + row * ch + 1, cw - 2, ch - 2));
            }
        break;
    }
    case PreviewKind::List: {
        for (int i = 0; i < 6; ++i) {
            p.setBrush(i % 2 ? QColor(0x3A, 0x3A, 0x3A) : QColor(0x50, 0x50, 0x50));
            const QRectF row(area.left(), area.top() + i * 16, area.width(), 14);
            p.drawRect(row);
            p.setBrush(soft);
            p.drawRect(QRectF(row.left() + 4, row.top() + 5, 80 - i * 6, 4));
            p.setBrush(i == 2 ? warm : accent);
            p.drawRect(QRectF(row.right() - 50, row.top() + 5, 46, 4));
        }
        break;
    }
    case PreviewKind::Ratio: {
        const QRectF ring(area.center().x() - 44, area.center().y() - 44, 88, 88);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(soft, 12, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(ring);
        p.setPen(QPen(warm, 12, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, 90 * 16, -100 * 16);
        break;
    }
    }
    return pix;
}

} // namespace panel
