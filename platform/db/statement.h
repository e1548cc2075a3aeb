#pragma once
// The prepared statement behind Query and StoredProc: input message built from the bound
// values, output message decoded into named values. Internal to the layer.
//
// Every Firebird object it holds is in an owner, so a step that throws (in the constructor
// too, after the prepare) gives back everything made before it. The output columns are
// described once, after the prepare; each row is decoded from that description.

#include "platform/db/fbapi.h"
#include "platform/db/value.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace db {

class Database;
class Transaction;

class StatementCore {
public:
    StatementCore(Database* db, const QString& positionalSql);

    // Still valid for this database's current attachment and text?
    bool matches(const Database* db, const QString& positionalSql) const;

    // Opens a cursor; fetch() then fills `row` (false at the end).
    void open(Transaction* tr, const std::vector<Value>& inputs);
    bool fetch(std::vector<Field>& row);
    void closeCursor() noexcept { cursor_.reset(); }
    bool cursorOpen() const { return bool(cursor_); }
    // Runs without a cursor; a statement with outputs (EXECUTE PROCEDURE) fills `row`.
    void execute(Transaction* tr, const std::vector<Value>& inputs, std::vector<Field>& row);

private:
    // One output column as the prepare described it.
    struct Column {
        QString name;
        unsigned type; // without the nullable bit
        int scale;
        unsigned length;
        unsigned offset;
        unsigned nullOffset;
    };

    void buildInput(const std::vector<Value>& inputs);
    void decode(std::vector<Field>& row) const;
    QString readBlob(const ISC_QUAD& id) const;
    Firebird::ITransaction* transactionHandle(Transaction* tr);

    Database* db_;
    std::uint64_t generation_;
    QString sql_;
    // Declared before the cursor, so the cursor is closed before the statement is freed.
    fb::Statement stmt_;
    fb::Metadata inMeta_;     // the statement's own description of its inputs
    fb::Metadata boundMeta_;  // the inputs as the last execution bound them
    fb::Metadata outMeta_;
    fb::Cursor cursor_;
    Firebird::ITransaction* lastTransaction_ = nullptr;
    unsigned inputCount_ = 0;
    std::vector<Column> columns_;
    std::vector<unsigned char> inBuffer_;
    std::vector<unsigned char> outBuffer_;
};

} // namespace db
