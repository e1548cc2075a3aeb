#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

namespace db {

// Any failure of the database layer. The message is the server's own text where the server
// gave one, so the user sees what the database said.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int sqlCode = 0)
        : std::runtime_error(message.toStdString()), sqlCode_(sqlCode)
    {
        if (sqlCode)
            codes_.push_back(sqlCode);
    }
    // `codes`: every ISC error code of the status vector, the first one first.
    DatabaseError(const QString& message, std::vector<int> codes, bool timedOut = false)
        : std::runtime_error(message.toStdString()), sqlCode_(codes.empty() ? 0 : codes.front()),
          codes_(std::move(codes)), timedOut_(timedOut)
    {
    }
    // The same failure under another text (a sentence saying what failed, above the server's).
    DatabaseError(const QString& message, const DatabaseError& cause)
        : std::runtime_error(message.toStdString()), sqlCode_(cause.sqlCode_), codes_(cause.codes_),
          timedOut_(cause.timedOut_), saysWhatFailed_(true)
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    // The ISC error code of the first status item, 0 when the error is the layer's own.
    int sqlCode() const { return sqlCode_; }
    const std::vector<int>& codes() const { return codes_; }
    bool hasCode(int code) const;

    // The server did not answer an attach within the connect timeout.
    bool timedOut() const { return timedOut_; }
    // The network took the connection away, or the server cannot be reached or is shutting
    // down: the error says nothing of the statement, the login or the database file, and the
    // same work may succeed on a new connection once the server is back. A refused login, a
    // missing database or a faulty statement are not losses.
    bool connectionLost() const;
    // The text already begins with a sentence saying what failed (made by the constructor
    // that takes a cause), so a caller adds none of its own.
    bool saysWhatFailed() const { return saysWhatFailed_; }
    // The statement was stopped by Database::cancelOperation.
    bool isCancelled() const { return sqlCode_ == 335544794; } // isc_cancelled

private:
    int sqlCode_;
    std::vector<int> codes_;
    bool timedOut_ = false;
    bool saysWhatFailed_ = false;
};

} // namespace db
