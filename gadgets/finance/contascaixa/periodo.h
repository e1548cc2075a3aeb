#pragma once
// The calendar periods of Kelbrun's setting Periodo, around one day: 0 its month, 1 its
// two-month period (January-February, March-April, ...), 2 its quarter, 3 its half-year, 4 its
// year.

#include <QDate>
#include <QString>

#include <optional>

namespace contascaixa {

// The first and the last day of the period, as "dd/mm/yyyy" texts (the settings' form).
struct Periodo {
    QString Inicial;
    QString Final;
};

// The period `Indice` around `Hoje`; none for a number outside 0 to 4.
std::optional<Periodo> PeriodoDe(int Indice, const QDate& Hoje);

} // namespace contascaixa
