#pragma once
// Windows-1252, the ANSI code page of the ERP's texts and of the shared settings file.
// Qt only offers it through ICU, which is not always there, so the table is ours.

#include <QByteArray>
#include <QString>

namespace text {

QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);
// Characters that Windows-1252 cannot hold become '?', as the Windows conversion does.
QByteArray toCp1252(const QString& s);
// True when every character of `s` has a Windows-1252 byte, so toCp1252 loses nothing.
bool fitsCp1252(const QString& s);
// True when the bytes are valid UTF-8 that holds at least one non-ASCII character.
bool looksLikeUtf8(const QByteArray& bytes);

} // namespace text
