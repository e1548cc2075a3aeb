/*
 * Paints the about box's OK button by hand and animates its base colour. Entering or leaving
 * starts a 200 ms fade between the rest and hover colours, and each animation step stores the
 * colour in base_ and repaints. paintEvent draws, in order, the base, the glass shading, the glow
 * while pressed, the two rims and the text. Focus changes repaint a margin of the parent around
 * the button, because the parent draws the focus glow outside the button's rectangle through
 * paintFocusGlow.
 */
#include "framework/about/glassbutton.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kRest(0xEF, 0xEF, 0xEF);
const QColor kHover(0xA5, 0xD9, 0xFF);

QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace

GlassButton::GlassButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), base_(kRest)
{
    fade_.setDuration(200);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        base_ = v.value<QColor>();
        update();
    });
    // This makes Qt repaint the button when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

void GlassButton::fadeTo(const QColor& target)
{
    // Stopping first and starting from the current base_ lets a fade reversed midway go on from
    // the colour shown, with no jump.
    fade_.stop();
    fade_.setStartValue(base_);
    fade_.setEndValue(target);
    fade_.start();
}

void GlassButton::enterEvent(QEnterEvent* event)
{
    fadeTo(kHover);
    QPushButton::enterEvent(event);
}

void GlassButton::leaveEvent(QEvent* event)
{
    fadeTo(kRest);
    QPushButton::leaveEvent(event);
}

void GlassButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    // The 4-pixel margin, in the parent's coordinates, covers the rings paintFocusGlow draws up to
    // about 3 pixels outside the button.
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(-4, -4, 4, 4));
}

void GlassButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(-4, -4, 4, 4));
}

void GlassButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    // The half-pixel inset keeps one-pixel antialiased pens along the edge inside the widget.
    const QRectF outer = box.adjusted(0.5, 0.5, -0.5, -0.5);

    p.setPen(Qt::NoPen);
    p.setBrush(base_);
    p.drawPath(rounded(outer, 3));

    // Glass: a faint sheen over the upper half, a grey shade from the middle down.
    p.save();
    p.setClipPath(rounded(outer, 3));
    const qreal middle = box.height() / 2;
    QLinearGradient sheen(0, 0, 0, middle);
    sheen.setColorAt(0, argb(0x24F4F4F4));
    sheen.setColorAt(1, argb(0x24EAEAEA));
    p.fillRect(QRectF(0, 0, box.width(), middle), sheen);
    p.fillRect(QRectF(0, middle, box.width(), box.height() - middle), argb(0x4E868686));
    p.restore();

    if (isDown()) {
        // Inner glow: a dark haze fading inwards from the edge.
        const QColor glow = argb(0xFF4F4848);
        for (int i = 0; i < 4; ++i) {
            QColor c = glow;
            // The alpha falls from 0.495 at the edge (i = 0) to 0.144 at i = 3, so the haze fades
            // inward.
            c.setAlphaF(0.9 * (0.55 - 0.13 * i));
            p.setPen(QPen(c, 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(rounded(outer.adjusted(i, i, -i, -i), qMax(0.5, 3.0 - i)));
        }
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(argb(0x96FCFCFC), 1));
    p.drawPath(rounded(outer.adjusted(1, 1, -1, -1), 2));
    p.setPen(QPen(argb(0xC84F4F4F), 1));
    p.drawPath(rounded(outer, 3));

    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(box.adjusted(5, 3, -5, -3), Qt::AlignCenter, text());
}

void GlassButton::paintFocusGlow(QPainter& painter, const QWidget& button)
{
    if (!button.hasFocus() || !button.isVisible())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // geometry() is in the parent's coordinates, so the painter must be the parent's, as
    // AboutPanel's is.
    const QRectF box = QRectF(button.geometry());
    const QColor glow = argb(0x82005ACC);
    for (int i = 1; i <= 3; ++i) {
        QColor c = glow;
        // Each ring outward is weaker: i = 1 keeps 0.9 of the colour's alpha, i = 2 keeps 0.6 and
        // i = 3 keeps 0.3.
        c.setAlphaF(glow.alphaF() * 0.9 * (1.0 - (i - 1) / 3.0));
        painter.setPen(QPen(c, 1));
        const qreal d = i - 0.5;
        painter.drawPath(rounded(box.adjusted(-d, -d, d, d), 3 + d));
    }
    painter.restore();
}
