/*
 * Paints a form's scene into a transparent, premultiplied ARGB image at one image pixel per scene
 * unit. renderControl works out the area from a control and hands it to renderForm.
 */
#include "platform/ui/render.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QPainter>

#include <cmath>

namespace ui {

QImage renderForm(Form* form, const QRectF& area)
{
    if (!form || area.isEmpty())
        return {};
    QImage img(int(std::ceil(area.width())), int(std::ceil(area.height())), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The source rectangle takes the rounded-up image size, so the scale stays 1:1: an area of
    // 10.3 x 5.5 gives an 11 x 6 image.
    form->scene()->render(&p, QRectF(0, 0, img.width(), img.height()),
                          QRectF(area.topLeft(), QSizeF(img.width(), img.height())), Qt::IgnoreAspectRatio);
    return img;
}

QImage renderControl(Control* control)
{
    if (!control || !control->form())
        return {};
    QRectF local = control->localRect();
    if (!(control->flags() & QGraphicsItem::ItemClipsChildrenToShape))
        local = local.united(control->childrenBoundingRect());
    return renderForm(control->form(), QRectF(control->mapRectToScene(local).toAlignedRect()));
}

} // namespace ui
