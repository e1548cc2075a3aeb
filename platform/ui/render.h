#pragma once
// Renders what a user would see to an image, 1 pixel per form pixel, on a transparent
// background. Save it with QImage::save("x.png").

#include <QImage>
#include <QRectF>

namespace ui {

class Control;
class Form;

// A part of a form (everything drawn there, all controls included).
QImage renderForm(Form* form, const QRectF& area);
// A control's box with its children (also those hanging outside it), as shown on its form,
// with whatever lies over it; its parents' opacity applies. Null when it is on no form.
QImage renderControl(Control* control);

} // namespace ui
