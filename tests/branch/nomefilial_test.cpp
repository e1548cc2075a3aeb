#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Codes of their own, so that the rows do not meet the fixture's branches. The accented name
// goes in as its WIN1252 bytes, whatever way the script's text reaches isql.
const char* const kBranches = R"(
INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('T1', 'Matriz Centro', 'S');
INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA)
  VALUES ('T2', _WIN1252 x'46696C69616C2053E36F204A6FE36F', 'S'); /* Filial São João */
INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('T3', '', 'S');
INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('T4', NULL, 'N');
)";

// Attachments this process still holds on the database, besides the one that counts them.
int otherAttachmentsOfThisProcess(const QString& database)
{
    TConexao c;
    c.setConfiguracao("L", "", "", database, zbtest::user(), zbtest::password());
    EXPECT_TRUE(c.conectarBanco()) << c.ultimoErro().toStdString();
    db::Query q(c.getBancoDados());
    q.sql() << "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"
            << "AND MON$REMOTE_PID = :PID";
    q.paramByName("PID").setAsInteger(QCoreApplication::applicationPid());
    q.open();
    return q.fieldByName("N").asInteger();
}

class NomeFilialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (zbtest::haveDatabase())
            database_ = new QString(zbtest::freshDatabase("branch", kBranches));
    }
    static void TearDownTestSuite()
    {
        delete database_;
        database_ = nullptr;
    }
    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        xdg_.writeIni(zbtest::configuracoesFor(*database_));
    }

    static QString* database_;
    zbtest::TempXdg xdg_;
};

QString* NomeFilialTest::database_ = nullptr;

TEST_F(NomeFilialTest, NameByCode)
{
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"T1", "Matriz Centro"},
        {"T2", "Filial São João"},
        {"T3", ""},            // empty name
        {"T4", ""},            // no name at all
        {"T9", ""},            // no such branch
        {"", ""},
        {"T'", ""},            // a code is a value, never statement text
    };
    for (const auto& c : cases)
        EXPECT_EQ(NomeFilial(QString::fromUtf8(c.code)).toStdString(), c.name) << c.code;
    EXPECT_EQ(otherAttachmentsOfThisProcess(*database_), 0);
}

TEST_F(NomeFilialTest, ReadsTheSettingsAtEveryCallAndFailsWithoutLeaks)
{
    xdg_.writeIni(zbtest::configuracoesFor("127.0.0.1:/nao/existe.fdb"));
    EXPECT_THROW(NomeFilial("T1"), std::exception);

    xdg_.writeIni(zbtest::configuracoesFor(*database_));
    EXPECT_EQ(NomeFilial("T1").toStdString(), "Matriz Centro");
    EXPECT_EQ(otherAttachmentsOfThisProcess(*database_), 0);
}

} // namespace
