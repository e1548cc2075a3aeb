#pragma once
// A SQL statement on a database and transaction, read row by row.
//
//   db::Query q(&database);               // uses the database's default transaction
//   q.sql() << "SELECT NOMEEMPRESA FROM FILIAIS" << "WHERE CODEMPRESA = :Empresa";
//   q.paramByName("Empresa").setAsString("01");
//   q.open();
//   while (!q.eof()) { use(q.fieldByName("nomeempresa").asString()); q.next(); }
//
// ":Name" parameters become positional ones (a name used twice takes its one value at both
// places). Fields are found by name in any letter case. Every handle the query holds is
// released by close() and the destructor, also after a failed step.

#include "platform/db/value.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace db {

class Database;
class Transaction;
class StatementCore;

class Query {
public:
    explicit Query(Database* db = nullptr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setDatabase(Database* db);
    Database* database() const { return db_; }
    // Without one, the database's default transaction serves.
    void setTransaction(Transaction* tr) { tr_ = tr; }
    Transaction* transaction() const;

    // The statement as lines; they are joined by line breaks.
    QStringList& sql() { return lines_; }
    const QStringList& sql() const { return lines_; }
    QString text() const { return lines_.join('\n'); }

    Param& paramByName(const QString& name);
    QStringList paramNames();

    void open();
    void close() noexcept;
    bool active() const;
    bool eof() const { return eof_; }
    void next();
    // Runs a statement that returns no rows.
    void execSql();

    const Field& fieldByName(const QString& name) const;
    // The place of the column `name` in the row (for field()), as fieldByName finds it.
    int fieldIndex(const QString& name) const;
    const Field* findField(const QString& name) const;
    int fieldCount() const { return int(row_.size()); }
    const Field& field(int i) const { return row_.at(size_t(i)); }

private:
    // Closes the cursor and prepares the statement again when its text or attachment changed.
    void prepare();
    void syncParams();
    std::vector<Value> orderedInputs() const;
    void fetch();

    Database* db_ = nullptr;
    Transaction* tr_ = nullptr;
    QStringList lines_;
    QString parsedText_;
    QStringList positionalNames_;
    QString positionalSql_;
    std::vector<Param> params_;
    std::unique_ptr<StatementCore> core_;
    std::vector<Field> row_;
    mutable QHash<QString, int> fieldIndex_;   // a column's place by the name it was asked by
    bool eof_ = true;
};

// A stored procedure run with EXECUTE PROCEDURE. Inputs and outputs are parameters by name:
// each value goes to the input of that name, wherever the procedure declares it, so callers
// never depend on the declared order.
//
//   db::StoredProc sp(&database);
//   sp.setStoredProcName("CALC_SALDO");
//   sp.close();
//   sp.paramByName("pConta").setAsString("12345-6");   // any letter case
//   sp.execProc();
//   double saldo = sp.paramByName("pVlrSaldo").asFloat();
//
// The procedure's parameter names are read from the database's catalogue once per attachment,
// at the first paramByName or execProc. A name the procedure does not declare is an error at
// once, so a misspelt input is never sent as NULL nor a misspelt output read as 0. Input
// values stay set from one execution to the next; an input never set goes as NULL.
class StoredProc {
public:
    explicit StoredProc(Database* db = nullptr);
    ~StoredProc();
    StoredProc(const StoredProc&) = delete;
    StoredProc& operator=(const StoredProc&) = delete;

    void setDatabase(Database* db);
    void setTransaction(Transaction* tr) { tr_ = tr; }
    void setStoredProcName(const QString& name);
    QString storedProcName() const { return name_; }

    // The input or output of that name: an output holds the last execution's value (NULL
    // before it and after close). A name the procedure lacks throws db::DatabaseError.
    Param& paramByName(const QString& name);
    // The procedure's declared names, in its order (upper case).
    QStringList inputNames();
    QStringList outputNames();
    // Runs the procedure once with the inputs set; its outputs then hold what it answered. A
    // failed execution leaves nothing prepared behind, so the next one starts clean.
    void execProc();
    // Forgets the outputs of the last execution.
    void close() noexcept;

private:
    // Reads the parameter names when none are known for the current attachment.
    void prepare();

    Database* db_ = nullptr;
    Transaction* tr_ = nullptr;
    QString name_;
    bool prepared_ = false;
    std::uint64_t generation_ = 0;
    std::vector<Param> inputs_;    // in the declared order
    std::vector<Param> outputs_;   // in the declared order
};

} // namespace db
