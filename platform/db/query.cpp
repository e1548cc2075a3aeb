/*
 * Turns the statement's lines into positional SQL, keeps the values of named parameters across
 * changes of the text, and passes them to a StatementCore in marker order when opening or
 * executing. The core is created lazily by prepare() and reused while it still matches the
 * database, its generation and the positional text. open() fetches the first row at once, so eof()
 * is meaningful straight after it. StoredProc reads its parameter names from the Firebird
 * catalogue once per database generation and runs EXECUTE PROCEDURE through a StatementCore made
 * for that one call, copying the answered row into its outputs by name.
 */
#include "platform/db/query.h"

#include "platform/db/database.h"
#include "platform/db/sqlparams.h"
#include "platform/db/statement.h"

#include <QRegularExpression>

namespace db {

Query::Query(Database* db) : db_(db) {}

Query::~Query() { close(); }

// Changing the database also frees the prepared statement at once, instead of leaving it until
// prepare() finds that it no longer matches.
void Query::setDatabase(Database* db)
{
    if (db_ == db)
        return;
    close();
    core_.reset();
    db_ = db;
}

Transaction* Query::transaction() const
{
    // An explicit transaction wins; with neither it nor a database the result is null, and
    // StatementCore::transactionHandle then throws.
    if (tr_)
        return tr_;
    return db_ ? db_->defaultTransaction() : nullptr;
}

void Query::syncParams()
{
    const QString current = text();
    // positionalSql_ stays null until the first parse, so the first call always parses, whatever
    // parsedText_ holds.
    if (current == parsedText_ && !positionalSql_.isNull())
        return;
    const PositionalSql p = toPositional(current);
    parsedText_ = current;
    positionalSql_ = p.sql;
    positionalNames_ = p.names;
    // Values already bound survive a change of the text, as long as the name is still there.
    std::vector<Param> kept;
    // Builds one Param per distinct name, in marker order: for example, markers named [A, B, A]
    // give params A and B.
    for (const QString& name : positionalNames_) {
        bool seen = false;
        for (const Param& k : kept)
            seen = seen || k.name() == name;
        if (seen)
            continue;
        Param p2(name);
        for (const Param& old : params_) {
            if (old.name() == name)
                p2 = static_cast<const Value&>(old);
        }
        kept.push_back(p2);
    }
    params_ = std::move(kept);
}

Param& Query::paramByName(const QString& name)
{
    syncParams();
    // toPositional stores names in upper case, so the key is normalised the same way: " empresa"
    // finds EMPRESA.
    const QString key = name.trimmed().toUpper();
    for (Param& p : params_) {
        if (p.name() == key)
            return p;
    }
    throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado no comando.").arg(name));
}

QStringList Query::paramNames()
{
    syncParams();
    QStringList names;
    for (const Param& p : params_)
        names << p.name();
    return names;
}

// Emits one value per marker, so a repeated name repeats its value: names [A, B, A] give [A, B,
// A]. It relies on syncParams having run, which prepare() does, so that every name has a Param.
std::vector<Value> Query::orderedInputs() const
{
    std::vector<Value> inputs;
    inputs.reserve(size_t(positionalNames_.size()));
    for (const QString& name : positionalNames_) {
        for (const Param& p : params_) {
            if (p.name() == name) {
                inputs.push_back(p);
                break;
            }
        }
    }
    return inputs;
}

bool Query::active() const { return core_ && core_->cursorOpen(); }

// Closing first means no cursor from an earlier run is left open. The column cache is cleared only
// when a new core is made, because cached places belong to the old statement's columns.
void Query::prepare()
{
    close();
    if (!db_)
        throw DatabaseError(QStringLiteral("A consulta não tem banco de dados."));
    syncParams();
    if (!core_ || !core_->matches(db_, positionalSql_)) {
        core_.reset();
        fieldIndex_.clear();
        core_ = std::make_unique<StatementCore>(db_, positionalSql_);
    }
}

void Query::open()
{
    prepare();
    try {
        // The first row is read at once, so an empty result shows as eof() straight after open().
        // Any failure here closes the query and then rethrows.
        core_->open(transaction(), orderedInputs());
        fetch();
    } catch (...) {
        close();
        throw;
    }
}

void Query::fetch()
{
    // At the end the cursor is closed at once, so active() turns false after the last row.
    eof_ = !core_->fetch(row_);
    if (eof_)
        core_->closeCursor();
}

void Query::next()
{
    // After the end, or before any open, next() does nothing.
    if (eof_ || !core_)
        return;
    try {
        fetch();
    } catch (...) {
        close();
        throw;
    }
}

void Query::close() noexcept
{
    // Only the cursor is closed; the prepared core stays for reuse by the next open or execSql.
    if (core_)
        core_->closeCursor();
    eof_ = true;
    // Field names stay readable after close: only the values are gone.
    for (Field& f : row_)
        f.clear();
}

void Query::execSql()
{
    prepare();
    // The row that execute() decodes is thrown away.
    std::vector<Field> ignored;
    core_->execute(transaction(), orderedInputs(), ignored);
}

const Field* Query::findField(const QString& name) const
{
    // The columns stay as they are while the statement does: a name found once is found at
    // the same place in every row.
    const auto it = fieldIndex_.constFind(name);
    // Entries are keyed by the name exactly as asked, so "nome" and "NOME" are cached separately.
    // The size check guards against a stale place when the row is shorter.
    if (it != fieldIndex_.constEnd() && size_t(*it) < row_.size())
        return &row_[size_t(*it)];
    const QString key = name.trimmed();
    for (size_t i = 0; i < row_.size(); ++i) {
        if (row_[i].name().compare(key, Qt::CaseInsensitive) == 0) {
            fieldIndex_.insert(name, int(i));
            return &row_[i];
        }
    }
    return nullptr;
}

const Field& Query::fieldByName(const QString& name) const
{
    if (const Field* f = findField(name))
        return *f;
    throw DatabaseError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
}

int Query::fieldIndex(const QString& name) const
{
    // The index is the found field's distance from the start of row_.
    return int(&fieldByName(name) - row_.data());
}

// ---------------------------------------------------------------------------------------------

StoredProc::StoredProc(Database* db) : db_(db) {}

StoredProc::~StoredProc() = default;

void StoredProc::setDatabase(Database* db)
{
    if (db_ == db)
        return;
    db_ = db;
    // Clearing the flag makes the next prepare() read the catalogue again for the new database.
    prepared_ = false;
}

void StoredProc::setStoredProcName(const QString& name)
{
    // The name is the program's own, but it is put into the statement text, so it must be a
    // plain identifier.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(name).hasMatch())
        throw DatabaseError(QStringLiteral("Nome de procedimento inválido: %1").arg(name));
    // Stored in upper case, the form used for the catalogue lookup and for the statement text.
    name_ = name.toUpper();
    prepared_ = false;
    inputs_.clear();
    outputs_.clear();
}

void StoredProc::prepare()
{
    if (!db_)
        throw DatabaseError(QStringLiteral("O procedimento não tem banco de dados."));
    // The catalogue is read again only when nothing is prepared or the database reports another
    // generation.
    if (prepared_ && generation_ == db_->generation())
        return;
    if (name_.isEmpty())
        throw DatabaseError(QStringLiteral("Nenhum procedimento foi indicado."));

    Query params(db_);
    if (tr_)
        params.setTransaction(tr_);
    // Rows are ordered by parameter type and then number. Kind 0 goes to inputs and any other kind
    // to outputs, so each list keeps the declared order.
    params.sql() << "SELECT TRIM(RDB$PARAMETER_NAME) AS NAME, RDB$PARAMETER_TYPE AS KIND"
                 << "FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = :PROC"
                 << "ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER";
    params.paramByName("PROC").setAsString(name_);
    params.open();
    std::vector<Param> inputs;
    std::vector<Param> outputs;
    for (; !params.eof(); params.next()) {
        const QString name = params.fieldByName("NAME").asString().toUpper();
        (params.fieldByName("KIND").asInteger() == 0 ? inputs : outputs).emplace_back(name);
    }
    params.close();
    // This check runs only when both lists came back empty.
    if (inputs.empty() && outputs.empty()) {
        // A procedure without parameters has no catalogue rows either: only the procedure
        // list tells it from one that does not exist.
        Query exists(db_);
        if (tr_)
            exists.setTransaction(tr_);
        exists.sql() << "SELECT 1 AS ACHOU FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :PROC";
        exists.paramByName("PROC").setAsString(name_);
        exists.open();
        if (exists.eof())
            throw DatabaseError(QStringLiteral("Procedimento %1 não encontrado no banco de dados.").arg(name_));
    }
    // Values already set survive a new attachment under the same names.
    for (Param& in : inputs) {
        for (const Param& old : inputs_) {
            if (old.name() == in.name())
                in = static_cast<const Value&>(old);
        }
    }
    inputs_ = std::move(inputs);
    outputs_ = std::move(outputs);
    generation_ = db_->generation();
    prepared_ = true;
}

Param& StoredProc::paramByName(const QString& name)
{
    prepare();
    const QString key = name.trimmed().toUpper();
    // Outputs are searched first, so a name present in both lists resolves to the output.
    for (Param& p : outputs_) {
        if (p.name() == key)
            return p;
    }
    for (Param& p : inputs_) {
        if (p.name() == key)
            return p;
    }
    throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado no procedimento %2.").arg(name, name_));
}

QStringList StoredProc::inputNames()
{
    prepare();
    QStringList names;
    for (const Param& p : inputs_)
        names << p.name();
    return names;
}

QStringList StoredProc::outputNames()
{
    prepare();
    QStringList names;
    for (const Param& p : outputs_)
        names << p.name();
    return names;
}

void StoredProc::close() noexcept
{
    for (Param& p : outputs_)
        p.clear();
}

void StoredProc::execProc()
{
    prepare();
    // The outputs are cleared before running, so a failed run leaves no stale answers behind.
    close();
    QStringList marks;
    std::vector<Value> values;
    for (const Param& in : inputs_) {
        marks << QStringLiteral("?");
        values.push_back(in);
    }
    // Two inputs, for example, give "EXECUTE PROCEDURE CALC_SALDO(?,?)", with values in declared
    // order. An input never set is sent with its current Null value.
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + name_;
    if (!marks.isEmpty())
        sql += QLatin1Char('(') + marks.join(',') + QLatin1Char(')');

    // Prepared for this execution and freed after it, also when it fails.
    StatementCore core(db_, sql);
    // Same choice as Query::transaction(); a null result makes StatementCore throw.
    Transaction* tr = tr_ ? tr_ : db_->defaultTransaction();
    std::vector<Field> row;
    core.execute(tr, values, row);
    // Columns are matched to outputs by name in any letter case. An output without a matching
    // column keeps the value close() gave it.
    for (Param& out : outputs_) {
        for (const Field& f : row) {
            if (f.name().compare(out.name(), Qt::CaseInsensitive) == 0)
                out = static_cast<const Value&>(f);
        }
    }
}

} // namespace db
