#pragma once
// The small shared routines of the gadgets: month bounds for the period settings and the text
// and rounding helpers of the profitability module.

#include <QDate>
#include <QString>

#include "framework/format/clock.h"

// The first and the last day of the month of `hoje` as "dd/mm/yyyy". A refresh that needs both
// bounds passes the one day it read, so a refresh running across midnight at a month's end
// cannot take its bounds from two different months.
QString RetornaPrimeiroDiaMes(const QDate& hoje = brfmt::Clock::today());
QString RetornaUltimoDiaMes(const QDate& hoje = brfmt::Clock::today());

// `VFTamanho` blanks; none for 0 or less.
QString Space(int VFTamanho);
// The last `VFTamanho` characters of `VFString`, blank-filled on the left to `VFTamanho`;
// `VFString` unchanged for a size of 0 or less.
QString PadL(const QString& VFString, int VFTamanho);
// `VFString` without blanks at its ends, cut to its last `VFTamanho` characters and
// zero-filled on the left to `VFTamanho` (" 7 ", 2 gives "07"; "123", 2 gives "23").
QString StrZero(const QString& VFString, int VFTamanho);
// `VFNumero` rounded to `VFCasasDecimais` decimals, half away from zero on its decimal form
// (10.456 gives 10.46, 1.005 gives 1.01, 2.5 with 0 decimals gives 3); never -0.
double FRound(int VFCasasDecimais, double VFNumero);
