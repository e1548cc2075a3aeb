/*
 * Tests two conversions that need no database: db::toPositional turns named SQL parameters into
 * "?" placeholders and lists their names, and TConexao::nomeBanco builds a database name from the
 * settings fields. Each test walks a table of cases and prints the input that failed.
 */
#include "platform/db/sqlparams.h"
#include "framework/connection/tconexao.h"

#include <gtest/gtest.h>

namespace {

// One row: the input SQL, the text expected back, and the names in order of appearance,
// upper-cased, repeats kept (":DataIni" twice gives two entries).
struct ParamCase {
    const char* sql;
    const char* positional;
    QStringList names;
};

TEST(SqlParams, NamesBecomePositionalOutsideQuotesAndComments)
{
    // Quoted text, comments and "12:30" stay as written; in an execute block only the header's
    // parameters become "?", the names after AS stay.
    const ParamCase cases[] = {
        {"SELECT * FROM T WHERE A = :Empresa", "SELECT * FROM T WHERE A = ?", {"EMPRESA"}},
        {"WHERE D >= :DataIni AND D <= :DataFim AND E = :DataIni", "WHERE D >= ? AND D <= ? AND E = ?",
         {"DATAINI", "DATAFIM", "DATAINI"}},
        {"SELECT ':nao', \"a:b\" FROM T", "SELECT ':nao', \"a:b\" FROM T", {}},
        {"SELECT 'it''s :x' FROM T WHERE A=:y", "SELECT 'it''s :x' FROM T WHERE A=?", {"Y"}},
        {"SELECT 1 -- :comentario\nFROM T /* :outro */ WHERE B=:b1", "SELECT 1 -- :comentario\nFROM T /* :outro */ WHERE B=?",
         {"B1"}},
        {"SELECT '12:30' FROM T", "SELECT '12:30' FROM T", {}},
        {"WHERE X = :_p$1)", "WHERE X = ?)", {"_P$1"}},
        {"execute block (E CHAR(2) = :Empresa, D DATE = :Data) RETURNS (N INTEGER) AS\n"
         "DECLARE P VARCHAR(6); BEGIN SELECT COUNT(*) FROM T WHERE A = :E AND B = :P INTO :N; SUSPEND; END",
         "execute block (E CHAR(2) = ?, D DATE = ?) RETURNS (N INTEGER) AS\n"
         "DECLARE P VARCHAR(6); BEGIN SELECT COUNT(*) FROM T WHERE A = :E AND B = :P INTO :N; SUSPEND; END",
         {"EMPRESA", "DATA"}},
        {"SELECT CAST(:x AS INTEGER) AS Y FROM T WHERE Z = :z", "SELECT CAST(? AS INTEGER) AS Y FROM T WHERE Z = ?",
         {"X", "Z"}},
    };
    for (const ParamCase& c : cases) {
        const db::PositionalSql p = db::toPositional(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.sql, QString::fromUtf8(c.positional)) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
    }
}

TEST(TConexao, DatabaseNameFromTheSettings)
{
    struct Case {
        const char *locRem, *protocolo, *servidor, *caminho, *expected;
    };
    // Remote protocol "0" gives "server:path", "1" gives "\\\\server\\path", "2" gives
    // "server@path"; "-1" or empty gives an empty name. Local "L" keeps the path as written.
    const Case cases[] = {
        {"L", "", "", "/dados/erp.fdb", "/dados/erp.fdb"},
        {"L", "0", "srv", "servidor:/dados/erp.fdb", "servidor:/dados/erp.fdb"},
        {"R", "0", "10.0.0.5", "/dados/erp.fdb", "10.0.0.5:/dados/erp.fdb"},
        {"R", "1", "srv", "C:\\dados\\erp.fdb", "\\\\srv\\C:\\dados\\erp.fdb"},
        {"R", "2", "srv", "vol:erp.fdb", "srv@vol:erp.fdb"},
        {"R", "-1", "srv", "/x.fdb", ""},
        {"R", "", "srv", "/x.fdb", ""},
    };
    // Location and protocol name the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(TConexao::nomeBanco(c.locRem, c.protocolo, c.servidor, c.caminho), QString::fromUtf8(c.expected))
            << c.locRem << " " << c.protocolo;
}

} // namespace
