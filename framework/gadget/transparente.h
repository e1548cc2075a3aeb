#pragma once
// The fully transparent colour of the gadget's base and menu column, which only their
// children paint.

#include "platform/ui/shapes.h"

#include <QColor>

inline const QColor Transparente = QColor::fromRgba(0x00000000);

inline void TornaTransparente(ui::Rectangle* r)
{
    r->setFillColor(Transparente);
    r->setStrokeColor(Transparente);
}
