#pragma once
// The type faces, style names and texts the gadgets' panels share, and the colour helper their
// tables of ARGB values are written for.

#include <QColor>
#include <QString>

namespace estilos {

inline const QString Tahoma = QStringLiteral("Tahoma");
inline const QString SegoeUI = QStringLiteral("Segoe UI");
// The title labels' style in the style books.
inline const QString EstiloTitulo = QStringLiteral("lblTituloStyle1");

inline QColor cor(QRgb argb)
{
    return QColor::fromRgba(argb);
}

} // namespace estilos
