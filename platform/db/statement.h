#pragma once
// The prepared statement behind Query and StoredProc: input message built from the bound
// values, output message decoded into named values. Internal to the layer.

#include "platform/db/value.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
class ITransaction;
} // namespace Firebird

namespace db {

class Database;
class Transaction;

class StatementCore {
public:
    StatementCore(Database* db, const QString& positionalSql);
    ~StatementCore();

    // Still valid for this database's current attachment and text?
    bool matches(const Database* db, const QString& positionalSql) const;
    unsigned inputCount() const;

    // Opens a cursor; fetch() then fills `row` (false at the end).
    void open(Transaction* tr, const std::vector<Value>& inputs);
    bool fetch(std::vector<Field>& row);
    void closeCursor() noexcept;
    bool cursorOpen() const { return cursor_ != nullptr; }
    // Runs without a cursor; a statement with outputs (EXECUTE PROCEDURE) fills `row`.
    void execute(Transaction* tr, const std::vector<Value>& inputs, std::vector<Field>& row);

private:
    void buildInput(const std::vector<Value>& inputs);
    void decode(std::vector<Field>& row) const;
    Firebird::ITransaction* transactionHandle(Transaction* tr) const;

    Database* db_;
    std::uint64_t generation_;
    QString sql_;
    Firebird::IStatement* stmt_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    Firebird::ITransaction* lastTransaction_ = nullptr;
    Firebird::IMessageMetadata* outMeta_ = nullptr;
    Firebird::IMessageMetadata* inMeta_ = nullptr;
    std::vector<unsigned char> inBuffer_;
    std::vector<unsigned char> outBuffer_;
    std::vector<QString> names_;
};

} // namespace db
