#pragma once
// A plain panel for the tests that build their own host form: a rectangle without a stroke.

#include "platform/ui/form.h"
#include "platform/ui/shapes.h"

#include <QColor>
#include <QRect>

namespace zbtest {

// A rectangle filled with `fill` at `box`: a control of `parent`, or of the form itself where
// there is no parent.
inline ui::Rectangle* retangulo(ui::Form& form, ui::Rectangle* parent, QRect box, QColor fill)
{
    auto* r = new ui::Rectangle(parent ? static_cast<ui::Component*>(parent) : &form);
    if (parent)
        r->setParentControl(parent);
    else
        r->setParentForm(&form);
    r->setBounds(box.x(), box.y(), box.width(), box.height());
    r->setFillColor(fill);
    r->stroke().setKind(ui::Stroke::Kind::None);
    return r;
}

} // namespace zbtest
