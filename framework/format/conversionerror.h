#pragma once
// The one error that every text-to-value conversion of the suite raises. Callers let it reach
// the handler of the event loop, which shows what() to the user, so the message is Portuguese.

#include <stdexcept>
#include <string>

#include <QString>

namespace brfmt {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace brfmt
