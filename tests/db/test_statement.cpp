// The statements a connection leaves on the server: every one the layer prepares is freed on
// every path, a step that throws after the prepare included. Counted from the server's own
// monitoring tables, so a statement kept alive on the client is seen there too.

#include "framework/connection/tconexao.h"
#include "platform/db/database.h"
#include "platform/db/fbapi.h"
#include "platform/db/query.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<TConexao> connectFixture()
{
    auto c = std::make_unique<TConexao>();
    c->setConfiguracao("L", "", "", zbtest::databaseName(), zbtest::user(), zbtest::password());
    EXPECT_TRUE(c->conectarBanco()) << c->ultimoErro().toStdString();
    return c;
}

// The statements this attachment holds on the server, prepared, open or running, the counting
// one among them. The monitoring tables are a snapshot taken once per transaction, so each
// count runs in a transaction of its own.
int serverStatements(db::Database* base)
{
    db::Transaction tr(base);
    db::Query q(base);
    q.setTransaction(&tr);
    q.sql() << "SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION";
    q.open();
    const int n = int(q.fieldByName("N").asInteger());
    q.close();
    tr.commit();
    return n;
}

// Prepares `sql` on the attachment as the layer's statements do.
Firebird::IStatement* prepare(db::Database* base, Firebird::ThrowStatusWrapper* st, const char* sql)
{
    return base->attachment()->prepare(st, base->defaultTransaction()->handle(), 0, sql, base->sqlDialect(),
                                       Firebird::IStatement::PREPARE_PREFETCH_METADATA);
}

TEST(StatementOwner, APreparedStatementIsFreedWhenALaterStepThrows)
{
    ZB_REQUIRE_DATABASE();
    auto c = connectFixture();
    db::Database* base = c->getBancoDados();
    const int before = serverStatements(base);

    // The count sees a statement the client holds.
    {
        db::fb::Statement held;
        db::fb::call([&](Firebird::ThrowStatusWrapper* st) { held.reset(prepare(base, st, "SELECT 1 FROM RDB$DATABASE")); });
        ASSERT_TRUE(held);
        EXPECT_EQ(serverStatements(base), before + 1);
    }
    EXPECT_EQ(serverStatements(base), before);

    // Prepared, described, and then a step fails, as in the layer's own statement: nothing
    // stays behind.
    EXPECT_THROW(db::fb::call([&](Firebird::ThrowStatusWrapper* st) {
                     db::fb::Statement stmt(prepare(base, st, "SELECT RDB$RELATION_ID AS ID FROM RDB$DATABASE"));
                     db::fb::Metadata out(stmt->getOutputMetadata(st));
                     EXPECT_EQ(out->getCount(st), 1u);
                     throw db::DatabaseError(QStringLiteral("a later step failed"));
                 }),
                 db::DatabaseError);
    EXPECT_EQ(serverStatements(base), before);
}

// Queries and procedures that fail at each of their steps, or succeed, leave the server with
// the statements it had once they are gone.
TEST(StatementOwner, QueriesAndProceduresLeaveNoStatementBehindOnAnyPath)
{
    ZB_REQUIRE_DATABASE();
    auto c = connectFixture();
    db::Database* base = c->getBancoDados();
    const int before = serverStatements(base);

    struct Case {
        const char* what;
        std::function<void()> run;
    };
    auto query = [base](const char* sql) {
        db::Query q(base);
        q.sql() << sql;
        q.open();
        while (!q.eof())
            q.next();
    };
    const Case cases[] = {
        {"rows read to the end", [&] { query("SELECT CODEMPRESA FROM FILIAIS"); }},
        {"a cursor left open", [&] {
             db::Query q(base);
             q.sql() << "SELECT CODEMPRESA FROM FILIAIS";
             q.open();
             EXPECT_FALSE(q.eof());
         }},
        {"the prepare fails", [&] { EXPECT_THROW(query("SELECT NADA FROM TABELA_QUE_NAO_EXISTE"), db::DatabaseError); }},
        {"a row fails", [&] { EXPECT_THROW(query("SELECT CAST('x' AS INTEGER) AS N FROM RDB$DATABASE"), db::DatabaseError); }},
        {"a parameter set and then left NULL", [&] {
             db::Query q(base);
             q.sql() << "SELECT CAST(:P AS VARCHAR(10)) AS V FROM RDB$DATABASE";
             q.paramByName("P").setAsString("abc");
             q.open();
             EXPECT_EQ(q.fieldByName("V").asString(), "abc");
             q.paramByName("P").clear();
             q.open();
             EXPECT_TRUE(q.fieldByName("V").isNull());
         }},
        {"a procedure that is missing", [&] {
             db::StoredProc sp(base);
             sp.setStoredProcName("ZB_NAO_EXISTE");
             EXPECT_THROW(sp.execProc(), db::DatabaseError);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.run();
        EXPECT_EQ(serverStatements(base), before);
    }
}

} // namespace
