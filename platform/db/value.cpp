/*
 * Turns a Value's stored alternative into text, integer, float or date. Each as* method switches
 * on kind(), which maps the variant's index directly onto Kind, so the enum must keep the order of
 * the variant's alternatives. Null reads as empty or zero. A kind that cannot be converted raises
 * DatabaseError through conversionError.
 */
#include "platform/db/value.h"

#include "platform/db/dberror.h"

#include <cmath>

namespace db {

namespace {

// Numbers read as text the way the Brazilian settings write them: decimal comma, no
// thousands separator, 15 significant digits.
QString floatText(double d)
{
    // 'g' with 15 digits drops trailing zeros but uses an exponent for large magnitudes: 1e20
    // gives "1e+20", which is then redone in fixed notation.
    QString s = QString::number(d, 'g', 15);
    if (s.contains('e')) {
        s = QString::number(d, 'f', 15);
        if (s.contains('.')) {
            // Fixed notation pads to 15 decimals, so trailing zeros and then a bare point are
            // chopped: 1e20 ends as "100000000000000000000".
            while (s.endsWith('0'))
                s.chop(1);
            if (s.endsWith('.'))
                s.chop(1);
        }
    }
    s.replace('.', ',');
    return s;
}

QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // Formats are tried in order and the first valid parse wins, so the fuller day-first forms are
    // tried before the shorter ones.
    for (const char* fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(fmt));
        if (dt.isValid())
            return dt;
    }
    return {};
}

[[noreturn]] void conversionError(const QString& text, const char* kind)
{
    throw DatabaseError(QStringLiteral("'%1' não é um valor %2 válido").arg(text, QLatin1String(kind)));
}

} // namespace

QString Value::asString() const
{
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Text:
        return std::get<QString>(v_);
    case Kind::Integer:
        return QString::number(std::get<qint64>(v_));
    case Kind::Float:
        return floatText(std::get<double>(v_));
    case Kind::DateTime: {
        const QDateTime& dt = std::get<QDateTime>(v_);
        // Midnight is written as a date alone, so a value set with setAsDate reads back as
        // "dd/MM/yyyy".
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    }
    return {};
}

qint64 Value::asInteger() const
{
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<qint64>(v_);
    case Kind::Float:
        // nearbyint uses the current rounding mode, by default nearest with ties to even: 2.5
        // gives 2 and 3.5 gives 4.
        return qint64(std::nearbyint(std::get<double>(v_)));
    case Kind::Text: {
        bool ok = false;
        const QString& s = std::get<QString>(v_);
        const qint64 i = s.trimmed().toLongLong(&ok);
        if (!ok)
            conversionError(s, "inteiro");
        return i;
    }
    case Kind::DateTime:
        conversionError(asString(), "inteiro");
    }
    return 0;
}

double Value::asFloat() const
{
    switch (kind()) {
    case Kind::Null:
        return 0.0;
    case Kind::Integer:
        return double(std::get<qint64>(v_));
    case Kind::Float:
        return std::get<double>(v_);
    case Kind::Text: {
        bool ok = false;
        QString s = std::get<QString>(v_).trimmed();
        // A decimal comma becomes a point, so "3,14" gives 3.14; the error quotes the text as
        // stored.
        s.replace(',', '.');
        const double d = s.toDouble(&ok);
        if (!ok)
            conversionError(std::get<QString>(v_), "numérico");
        return d;
    }
    case Kind::DateTime:
        conversionError(asString(), "numérico");
    }
    return 0.0;
}

QDateTime Value::asDateTime() const
{
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::DateTime:
        return std::get<QDateTime>(v_);
    case Kind::Text: {
        const QDateTime dt = parseDateTime(std::get<QString>(v_));
        if (!dt.isValid())
            conversionError(std::get<QString>(v_), "de data");
        return dt;
    }
    case Kind::Integer:
    case Kind::Float:
        conversionError(asString(), "de data");
    }
    return {};
}

QDate Value::asDate() const { return asDateTime().date(); }

} // namespace db
