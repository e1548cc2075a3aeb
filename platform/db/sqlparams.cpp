#include "platform/db/sqlparams.h"

#include <QRegularExpression>

namespace db {

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == '_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// The word starting at `i`, in upper case, if one starts there.
QString wordAt(const QString& sql, qsizetype i)
{
    if (i >= sql.size() || !isNameStart(sql.at(i)) || (i > 0 && isNameChar(sql.at(i - 1))))
        return {};
    qsizetype j = i;
    while (j < sql.size() && isNameChar(sql.at(j)))
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// An EXECUTE BLOCK takes its parameters in its input list only; in its body after AS, a
// ":name" is one of the block's own variables and stays as written.
bool isExecuteBlock(const QString& sql)
{
    static const QRegularExpression start(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start.match(sql).hasMatch();
}
} // namespace

PositionalSql toPositional(const QString& sql)
{
    PositionalSql out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const bool block = isExecuteBlock(sql);
    int depth = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == '\'' || c == '"') {
            // A doubled quote inside stands for the quote itself and does not end the text.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype end = qMin(j + 1, n);
            out.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            qsizetype j = sql.indexOf('\n', i);
            if (j < 0)
                j = n;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == '/' && i + 1 < n && sql.at(i + 1) == '*') {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (block && depth == 0 && wordAt(sql, i) == QLatin1String("AS")) {
            // The block's body: copied as it stands.
            out.sql += QStringView(sql).mid(i);
            i = n;
        } else if (c == ':' && i + 1 < n && isNameStart(sql.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.sql += '?';
            i = j;
        } else {
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            out.sql += c;
            ++i;
        }
    }
    return out;
}

} // namespace db
