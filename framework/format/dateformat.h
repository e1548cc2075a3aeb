#pragma once
// Dates and times in the Brazilian short forms ("dd/mm/yyyy", "hh:nn:ss") and Portuguese
// names, whatever the machine's locale. Settings hold dates as this text and read them back.

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "framework/format/conversionerror.h"

namespace brfmt {

// "dd/mm/yyyy"; an invalid date gives the empty text.
QString dateToStr(const QDate& date);

// "dd/mm/yyyy" with day and month of one or two digits and a four-digit year, blanks around
// it allowed. Raises ConversionError "'x' não é uma data válida".
QDate strToDate(const QString& text);
std::optional<QDate> tryStrToDate(const QString& text);

// The date alone when the time of day is midnight, otherwise "dd/mm/yyyy hh:nn:ss".
QString dateTimeToStr(const QDateTime& moment);

// A time of day "h", "h:m" or "h:m:s", each part of one or two digits, within 23:59:59,
// blanks around it allowed. Raises ConversionError "'x' não é um horário válido".
QTime strToTime(const QString& text);
std::optional<QTime> tryStrToTime(const QString& text);

// Picture of a date and time, letters in either case: d dd (day), ddd dddd (weekday name),
// m mm (month, or minutes right after an hour), mmm mmmm (month name), yy yyyy (year),
// h hh (hour), n nn (minutes), s ss (seconds), zzz (milliseconds); "/" and ":" are the date
// and time separators; '…' or "…" literal text; other characters are copied.
// Names are Portuguese and lower case: "fevereiro", "sábado".
QString formatDateTime(const QString& pattern, const QDateTime& moment);
QString formatDateTime(const QString& pattern, const QDate& date);

// "janeiro" … "dezembro" for 1 … 12; "domingo" … "sábado" for a date.
QString longMonthName(int month);
QString longDayName(const QDate& date);

// Weekday counted from Sunday = 1 to Saturday = 7, as the period rules count it.
int dayOfWeek(const QDate& date);

} // namespace brfmt
