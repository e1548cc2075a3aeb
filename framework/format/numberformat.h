#pragma once
// Numbers as the Brazilian user reads and types them: decimal comma and thousands point,
// whatever the machine's locale. Every gadget formats its figures through here.

#include <optional>

#include <QString>

#include "framework/format/conversionerror.h"

namespace brfmt {

// Picture format such as "#,###0.00", "##0.00" or "########0.":
//   0    a digit that is always shown;  #  a digit shown only when significant;
//   ,    anywhere before the point: group the whole integer part by thousands ("." in the output);
//   .    the place of the decimal comma; the placeholders after it give the decimals;
//   '…' or "…"  literal text; any other character is copied as it stands.
// The value is rounded half away from zero on its 15-significant-digit decimal form, so
// 1234.565 gives "1.234,57" and 1.005 gives "1,01" although neither is exact in binary.
// A negative value gets a leading "-" unless it rounds to zero. Integer digits beyond the
// placeholders are all shown. Non-finite values give "NAN", "INF" and "-INF". An empty
// pattern gives the general format of floatToStr.
QString formatFloat(const QString& pattern, double value);

// "R$ " followed by the value in "#,###0.00" ("R$ 1.234,50", "R$ -250,50").
QString money(double value);

// General format: at most 15 significant digits, no trailing zeros, whole numbers without
// decimals ("918", "12,5", "0,00001"); scientific below 1E-5 and from 1E15 on ("1E15", "1,5E-7").
QString floatToStr(double value);

// A screen position as written to the settings file: the value rounded to whole pixels (halves
// to even), so that strToInt always reads it back. floatToStr of a fractional position would
// carry a decimal comma, which no whole-number reader accepts.
QString positionToStr(double value);

// Decimal text with an optional sign, digits with at most one decimal comma and an optional
// exponent ("1234,56", "-0,5", "1E3"), blanks around it allowed. No thousands points.
// Raises ConversionError "'x' não é um valor de ponto flutuante válido".
double strToFloat(const QString& text);
std::optional<double> tryStrToFloat(const QString& text);

// Whole number in decimal digits with an optional sign, leading blanks allowed, within the
// 32-bit range. Hexadecimal, decimals and trailing characters are refused.
// Raises ConversionError "'x' não é um valor inteiro válido".
int strToInt(const QString& text);
std::optional<int> tryStrToInt(const QString& text);
int strToIntDef(const QString& text, int fallback);

} // namespace brfmt
