/*
 * Paints bitmap_ into the control's local box in one of four wrap modes. Each setter stores its
 * value and calls changed() so the control is redrawn, and paint draws nothing while no bitmap is
 * set.
 */
#include "platform/ui/image.h"

#include <QPainter>

namespace ui {

Image::Image(Component* owner) : Control(owner) {}

void Image::setBitmap(const QPixmap& pm)
{
    bitmap_ = pm;
    changed();
}

void Image::setWrapMode(Wrap w)
{
    wrap_ = w;
    changed();
}

void Image::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (bitmap_.isNull())
        return;
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF box = localRect();
    const QRectF src(bitmap_.rect());
    switch (wrap_) {
    case Wrap::Fit: {
        QSizeF s = src.size();
        s.scale(box.size(), Qt::KeepAspectRatio);
        // Centres the scaled size in the box: a 200 x 100 picture in a 100 x 100 box becomes 100 x
        // 50, drawn 25 below the box's top.
        const QRectF target(box.x() + (box.width() - s.width()) / 2, box.y() + (box.height() - s.height()) / 2,
                            s.width(), s.height());
        p->drawPixmap(target, bitmap_, src);
        break;
    }
    case Wrap::Stretch:
        p->drawPixmap(box, bitmap_, src);
        break;
    case Wrap::Original:
        p->save();
        p->setClipRect(box, Qt::IntersectClip);
        p->drawPixmap(QPointF(0, 0), bitmap_);
        p->restore();
        break;
    case Wrap::Tile:
        p->drawTiledPixmap(box, bitmap_);
        break;
    }
}

} // namespace ui
