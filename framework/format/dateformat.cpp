/*
 * Converts dates and times to and from the Brazilian text forms with Portuguese names, independent
 * of the locale. The parsers split on "/" or ":" and pass each part through `smallNumber`, which
 * takes only ASCII digits. The throwing forms wrap the `try` forms and raise `ConversionError`.
 * `formatDateTime` walks the pattern in runs of one letter, matched in either case. A flag carried
 * between runs decides whether "m" means minutes.
 */
#include "framework/format/dateformat.h"

#include <QStringList>

namespace brfmt {

namespace {

const char* const kLongMonths[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                     "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kShortMonths[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};
// Sunday first.
const char* const kLongDays[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                  "quinta-feira", "sexta-feira",   "sábado"};
const char* const kShortDays[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

// Pads to at least two digits and never cuts, so 123 stays "123".
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// One or two ASCII digits, nothing else.
std::optional<int> smallNumber(const QString& part, int maxDigits)
{
    // Refuses empty or over-long parts, signs and inner blanks: "07" gives 7, and "7a" or "+7"
    // give nothing.
    if (part.isEmpty() || part.size() > maxDigits)
        return std::nullopt;
    int v = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

// `QDate` counts Monday 1 to Sunday 7; the modulo turns Sunday into 0, so Sunday becomes 1 and
// Saturday (6) becomes 7.
int dayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

QString longMonthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(kLongMonths[month - 1]) : QString();
}

QString longDayName(const QDate& date)
{
    return date.isValid() ? QString::fromUtf8(kLongDays[dayOfWeek(date) - 1]) : QString();
}

QString dateToStr(const QDate& date)
{
    if (!date.isValid())
        return {};
    // The year is padded to four digits, so year 5 prints as "0005".
    return QStringLiteral("%1/%2/%3").arg(two(date.day()), two(date.month())).arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> tryStrToDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    // The year must be written with four characters, so "1/2/24" is refused rather than read as
    // year 24; day and month may be "1" or "01".
    if (parts.size() != 3 || parts[2].size() != 4)
        return std::nullopt;
    const auto d = smallNumber(parts[0], 2);
    const auto m = smallNumber(parts[1], 2);
    const auto y = smallNumber(parts[2], 4);
    // Year 0 is refused here; `QDate` then refuses impossible days such as 31/02, or 29/02 in a
    // non-leap year.
    if (!d || !m || !y || *y < 1)
        return std::nullopt;
    const QDate date(*y, *m, *d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate strToDate(const QString& text)
{
    if (const auto d = tryStrToDate(text))
        return *d;
    throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(text));
}

QString dateTimeToStr(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    const QTime t = moment.time();
    // Only an exact midnight is dropped: 00:00:00.500 still prints " 00:00:00", since milliseconds
    // are compared but never printed.
    if (t == QTime(0, 0))
        return dateToStr(moment.date());
    return dateToStr(moment.date()) + u' ' + two(t.hour()) + u':' + two(t.minute()) + u':' + two(t.second());
}

std::optional<QTime> tryStrToTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(u':');
    // One to three parts: "8" gives 08:00:00 and "8:5" gives 08:05:00. An empty text splits into
    // one empty part, which `smallNumber` refuses.
    if (parts.size() > 3)
        return std::nullopt;
    int v[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto n = smallNumber(parts[i], 2);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59)
        return std::nullopt;
    return QTime(v[0], v[1], v[2]);
}

QTime strToTime(const QString& text)
{
    if (const auto t = tryStrToTime(text))
        return *t;
    throw ConversionError(QStringLiteral("'%1' não é um horário válido").arg(text));
}

QString formatDateTime(const QString& pattern, const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        // Quoted text is copied without its quotes, and an unclosed quote runs to the pattern's
        // end. A doubled quote '' adds nothing, not a quote character.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        // Case-insensitive run, so "Dd" counts as a run of two.
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case u'd':
            // Runs are capped at four and the extra letters start a new run: "ddddd" gives the
            // long weekday and then the plain day number.
            run = qMin<qsizetype>(run, 4);
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += two(date.day());
            else if (date.isValid())
                out += QString::fromUtf8((run == 3 ? kShortDays : kLongDays)[dayOfWeek(date) - 1]);
            afterHour = false;
            break;
        case u'm':
            run = qMin<qsizetype>(run, 4);
            // The flag survives separators and quoted text, which leave it alone. So "hh:mm" gives
            // minutes, "dd/mm" gives the month, and "mmm" gives the month name even after an hour.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += two(date.month());
            } else if (date.isValid()) {
                out += QString::fromUtf8((run == 3 ? kShortMonths : kLongMonths)[date.month() - 1]);
            }
            afterHour = false;
            break;
        case u'y':
            run = qMin<qsizetype>(run, 4);
            // "y" and "yy" both give the year's last two digits; "yyy" already gives all four.
            if (run <= 2)
                out += two(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        case u'h':
            run = qMin<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.hour()) : two(time.hour());
            afterHour = true;
            break;
        case u'n':
            run = qMin<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            afterHour = false;
            break;
        case u's':
            run = qMin<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.second()) : two(time.second());
            afterHour = false;
            break;
        case u'z':
            // "z" and "zz" give unpadded milliseconds; longer runs take three letters at a time,
            // so "zzzz" gives "007" followed by "7".
            run = run >= 3 ? 3 : 1;
            out += run == 1 ? QString::number(time.msec())
                            : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        default:
            // Separators and other characters stand for themselves, one at a time.
            run = 1;
            out += c;
            break;
        }
        i += run;
    }
    return out;
}

QString formatDateTime(const QString& pattern, const QDate& date)
{
    // The date stands at midnight, so hour, minute and second fields print as zero.
    return formatDateTime(pattern, QDateTime(date, QTime(0, 0)));
}

} // namespace brfmt
