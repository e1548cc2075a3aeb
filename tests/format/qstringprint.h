#pragma once
// Failed comparisons of QString show the text instead of its raw bytes.

#include <ostream>

#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
