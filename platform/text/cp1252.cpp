/*
 * Converts between Windows-1252 bytes and QString using a 32-entry table that covers only bytes
 * 0x80..0x9F. Every other byte maps to the code point of the same value, and the reverse direction
 * searches that table. fitsCp1252 is a round trip through both. looksLikeUtf8 uses Qt's UTF-8
 * decoder only to tell a UTF-8 text from a code-page one.
 */
#include "platform/text/cp1252.h"

#include <QStringDecoder>

namespace text {

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as C1 controls).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

QString fromCp1252(const char* data, qsizetype size)
{
    QString out;
    // One QChar per byte: each byte maps to exactly one character, so the result has `size`
    // characters.
    out.resize(size);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        char16_t u = b;
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            u = kHigh[b - 0x80];
        dst[i] = QChar(u);
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

QByteArray toCp1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        // Bytes below 0x80, 0xA0..0xFF and the undefined slots stand for themselves, so these go
        // out as the same byte and come back unchanged.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        // Linear search of the 32 entries; a character not found stays '?'.
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u) {
                mapped = char(0x80 + k);
                break;
            }
        }
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i; // one '?' for the whole pair
        out.append(mapped);
    }
    return out;
}

// A '?' already in `s` comes back as itself, so only characters that toCp1252 replaced make the
// comparison fail.
bool fitsCp1252(const QString& s) { return fromCp1252(toCp1252(s)) == s; }

bool looksLikeUtf8(const QByteArray& bytes)
{
    bool nonAscii = false;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    // Pure ASCII is valid UTF-8 too, but counts as false: it reads the same either way.
    if (!nonAscii)
        return false;
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = dec.decode(bytes);
    Q_UNUSED(decoded);
    return !dec.hasError();
}

} // namespace text
