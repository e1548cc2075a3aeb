#pragma once
// Failed comparisons of QString (and of the lists and pairs that hold them) show the text
// instead of its raw bytes. The build puts this file before every test source (zb_test): gtest's
// printer is a template made in each source that uses it, so a source without this overload
// would print bytes, and the link keeps one of the two printers for every test of the program.

#include <ostream>

#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
