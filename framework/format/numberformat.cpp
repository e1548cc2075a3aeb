/*
 * Formats and reads numbers in the Brazilian form, comma for decimals and dot for thousands.
 * `formatFloat` parses the picture into tokens and placeholder counts. It rounds the value on its
 * 15 significant decimal digits through `significantDigits` and `roundDecimal`, then places the
 * digits onto the tokens. The readers rebuild the text in C form for `std::from_chars`, or
 * accumulate digits in 64 bits. They refuse anything left over, and the throwing forms raise
 * `ConversionError`.
 */
#include "framework/format/numberformat.h"

#include "platform/data/memtable.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace brfmt {

namespace {

constexpr int kSignificant = 15;

// The value's first 15 significant digits, correctly rounded from the binary value:
// |value| = 0.d1d2…d15 × 10^(exponent + 1). This is what the user would call "the number";
// every later rounding works on these digits, never on the binary fraction.
struct Digits {
    std::string digits; // kSignificant digits, all '0' for zero
    int exponent = 0;   // decimal exponent of the first digit
};

Digits significantDigits(double magnitude)
{
    Digits d;
    if (magnitude == 0.0) {
        d.digits.assign(kSignificant, '0');
        return d;
    }
    char buf[64];
    // Scientific form with 14 decimals gives exactly 15 significant digits, correctly rounded:
    // 1234.5 gives "1.23450000000000e+03", hence digits "123450000000000" and exponent 3.
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kSignificant - 1);
    const std::string text(buf, res.ptr);
    // "d.dddddddddddddde+XX"
    const auto e = text.find('e');
    // Keeps the first digit and skips the point at index 1.
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

struct Rounded {
    bool negative = false;
    std::string intDigits;  // no leading zeros; empty for a zero integer part
    std::string fracDigits; // exactly `decimals` digits
};

// Rounds half away from zero to `decimals` places.
Rounded roundDecimal(double value, int decimals)
{
    Digits d = significantDigits(std::fabs(value));
    int intLen = d.exponent + 1;
    // `keep` is how many leading digits survive. For 1.005 and 2 decimals, the digits are
    // "100500000000000", `intLen` is 1 and `keep` is 3; "100" rounds up on the '5' to "101",
    // giving 1.01.
    const int keep = intLen + decimals;
    std::string kept;
    // A negative `keep` leaves `kept` empty, so the value is zero at this precision: 0.0004 with 2
    // decimals has exponent -4 and `keep` -1.
    if (keep >= 0) {
        // More places than known digits are filled with zeros: 1e20 with 2 decimals keeps 23
        // digits, so 8 zeros are appended.
        if (keep >= kSignificant) {
            kept = d.digits + std::string(keep - kSignificant, '0');
        } else {
            kept = d.digits.substr(0, keep);
            if (d.digits[keep] >= '5') {
                int i = keep - 1;
                // Carry runs through nines and can add a digit: 9.995 with 2 decimals turns "999"
                // into "1000" with `intLen` 2, giving 10,00. With `keep` 0 it starts from nothing:
                // 0.006 at 2 decimals becomes "1" with `intLen` -1, so 0,01.
                while (i >= 0 && kept[i] == '9')
                    kept[i--] = '0';
                if (i >= 0) {
                    ++kept[i];
                } else {
                    kept.insert(kept.begin(), '1');
                    ++intLen;
                }
            }
        }
    }
    // From here `kept` holds exactly intLen + decimals digits, or nothing when the value lies
    // below the last place by more than half of it.
    Rounded r;
    if (kept.empty()) {
        r.fracDigits.assign(decimals, '0');
    } else if (intLen <= 0) {
        // A negative `intLen` puts zeros between the point and the kept digits, as "0"+"1" gives
        // ",01" above.
        r.fracDigits = std::string(-intLen, '0') + kept;
    } else {
        r.intDigits = kept.substr(0, intLen);
        r.fracDigits = kept.substr(intLen);
    }
    const auto firstNonZero = r.intDigits.find_first_not_of('0');
    r.intDigits = firstNonZero == std::string::npos ? std::string() : r.intDigits.substr(firstNonZero);
    // The sign is kept only when a nonzero digit survives, so -0.001 at 2 decimals gives 0,00 and
    // never -0,00.
    r.negative = value < 0 && (!r.intDigits.empty() || r.fracDigits.find_first_not_of('0') != std::string::npos);
    return r;
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

struct Picture {
    enum Kind { IntDigit, FracDigit, Point, Literal };
    struct Token {
        Kind kind;
        QString text; // for literals
    };
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int minInt = 0;
    int fracPlaceholders = 0;
    int minFrac = 0;
    bool thousands = false;
};

Picture parsePicture(const QString& pattern)
{
    Picture p;
    bool afterPoint = false;
    // The first '0' among the integer placeholders fixes the minimum integer width, counted from
    // there to the point: "#,##0" gives 1 and "00#" gives 3.
    int firstIntZero = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            p.tokens.push_back({Picture::Literal, pattern.mid(i + 1, stop - i - 1)});
            // `i` lands on the closing quote and the loop's increment steps past it.
            i = stop;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++p.fracPlaceholders;
                // `minFrac` is the position of the last '0' after the point, so "0.0#" keeps at
                // least one decimal and "#.#0" keeps two.
                if (c == u'0')
                    p.minFrac = p.fracPlaceholders;
                p.tokens.push_back({Picture::FracDigit, {}});
            } else {
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = p.intPlaceholders;
                ++p.intPlaceholders;
                p.tokens.push_back({Picture::IntDigit, {}});
            }
        } else if (c == u'.') {
            // Only the first point counts; later ones are dropped, not copied.
            if (!afterPoint) {
                afterPoint = true;
                p.tokens.push_back({Picture::Point, {}});
            }
        } else if (c == u',') {
            // A comma anywhere before the point turns on grouping every three digits; after the
            // point it is ignored.
            if (!afterPoint)
                p.thousands = true;
        } else {
            p.tokens.push_back({Picture::Literal, QString(c)});
        }
    }
    if (firstIntZero >= 0)
        p.minInt = p.intPlaceholders - firstIntZero;
    return p;
}

} // namespace

QString formatFloat(const QString& pattern, double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (pattern.isEmpty())
        return floatToStr(value);

    const Picture p = parsePicture(pattern);
    // Rounds to every fractional placeholder. Trailing zeros beyond `minFrac` are then dropped:
    // with "0.##", 2.50 gives "2,5" and 2.00 gives "2" with no comma.
    const Rounded r = roundDecimal(value, p.fracPlaceholders);

    std::string frac = r.fracDigits;
    while (int(frac.size()) > p.minFrac && frac.back() == '0')
        frac.pop_back();
    std::string digits = r.intDigits;
    // With no forced integer zero, a zero integer part prints nothing: "#.##" formats 0.5 as ",5".
    if (int(digits.size()) < p.minInt)
        digits.insert(0, p.minInt - digits.size(), '0');
    const int n = int(digits.size());

    QString out;
    if (r.negative)
        out += u'-';
    auto emitDigit = [&](int j) {
        out += QLatin1Char(digits[j]);
        const int rest = n - 1 - j;
        // A dot follows a digit when the digits still to come are a positive multiple of three:
        // 1234567 gives "1.234.567".
        if (p.thousands && rest > 0 && rest % 3 == 0)
            out += u'.';
    };
    auto emitAllDigits = [&] {
        for (int j = 0; j < n; ++j)
            emitDigit(j);
    };

    int intSeen = 0;
    int fracSeen = 0;
    // A picture without integer placeholders prints all integer digits at the point, or at the end
    // when there is no point.
    bool intDone = p.intPlaceholders > 0;
    for (const Picture::Token& t : p.tokens) {
        switch (t.kind) {
        case Picture::IntDigit: {
            // Placeholders are filled from the right; the first one also takes every digit
            // that has no placeholder of its own.
            const int j = intSeen - (p.intPlaceholders - n);
            if (intSeen == 0 && j > 0) {
                for (int k = 0; k <= j; ++k)
                    emitDigit(k);
            } else if (j >= 0) {
                emitDigit(j);
            }
            ++intSeen;
            break;
        }
        case Picture::Point:
            if (!intDone) {
                emitAllDigits();
                intDone = true;
            }
            if (!frac.empty())
                out += u',';
            break;
        case Picture::FracDigit:
            if (fracSeen < int(frac.size()))
                out += QLatin1Char(frac[fracSeen]);
            ++fracSeen;
            break;
        case Picture::Literal:
            out += t.text;
            break;
        }
    }
    if (!intDone)
        emitAllDigits();
    return out;
}

// For example 1234567.891 gives "R$ 1.234.567,89", and negatives put the sign after the prefix:
// "R$ -12,50".
QString money(double value) { return QStringLiteral("R$ ") + formatFloat(QStringLiteral("#,###0.00"), value); }

QString floatToStr(double value)
{
    // The general text the in-memory tables keep numbers in, at its full 15 digits.
    return data::MemTable::numberText(value);
}

QString positionToStr(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Under the default rounding mode halves go to the even neighbour, so 2.5 gives "2" and 3.5
    // gives "4". Results beyond the `int` range are clamped to its ends.
    const double whole = std::nearbyint(value);
    if (whole >= 2147483647.0)
        return QStringLiteral("2147483647");
    if (whole <= -2147483648.0)
        return QStringLiteral("-2147483648");
    return QString::number(static_cast<int>(whole));
}

std::optional<double> tryStrToFloat(const QString& text)
{
    const QString t = text.trimmed();
    std::string s;
    s.reserve(t.size());
    qsizetype i = 0;
    bool negative = false;
    // The sign is taken off and applied at the end, so `from_chars` sees an unsigned text.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    int mantissaDigits = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        s += char(t[i++].unicode());
        ++mantissaDigits;
    }
    // The comma is the only decimal mark, so "1.5" and "1.234,5" are refused by the leftover check
    // below.
    if (i < t.size() && t[i] == u',') {
        s += '.';
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            s += char(t[i++].unicode());
            ++mantissaDigits;
        }
    }
    // A digit is needed on one side of the comma: ",5" reads 0.5 and "5," reads 5, but "," alone
    // or "e3" fail.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            s += char(t[i++].unicode());
        int expDigits = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            s += char(t[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    // A bare fraction gets a leading zero, so ",5" reaches `from_chars` as "0.5".
    if (s.front() == '.')
        s.insert(s.begin(), '0');
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // A value too large for a double, such as "1e400", is refused rather than read as infinity.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

double strToFloat(const QString& text)
{
    if (const auto v = tryStrToFloat(text))
        return *v;
    throw ConversionError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
}

std::optional<int> tryStrToInt(const QString& text)
{
    qsizetype i = 0;
    // Blanks are skipped only in front: " 12" reads 12, while "12 " and "- 1" are refused.
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
        // Capping at 2^31 while accumulating keeps the 64-bit sum from overflowing. "-2147483648"
        // reads as the lowest `int`, and "2147483648" is refused once the sign is applied.
        if (v > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(v);
}

int strToInt(const QString& text)
{
    if (const auto v = tryStrToInt(text))
        return *v;
    throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
}

// Any failure, whether empty, non-digit or out of range, gives `fallback`.
int strToIntDef(const QString& text, int fallback) { return tryStrToInt(text).value_or(fallback); }

} // namespace brfmt
