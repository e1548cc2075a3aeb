#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace db {

// Any failure of the database layer. The message is the server's own text where the server
// gave one, so the user sees what the database said.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int sqlCode = 0)
        : std::runtime_error(message.toStdString()), sqlCode_(sqlCode)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    // The ISC error code of the first status item, 0 when the error is the layer's own.
    int sqlCode() const { return sqlCode_; }
    // The statement was stopped by Database::cancelOperation.
    bool isCancelled() const { return sqlCode_ == 335544794; } // isc_cancelled

private:
    int sqlCode_;
};

} // namespace db
