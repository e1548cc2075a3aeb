#include "framework/branch/nomefilial.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"
#include "platform/desktop/protectedtext.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QFile>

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

// What failed is said above the server's own reason: a connection that cannot be made (not
// "the database is not connected"), a password whose key is gone, a read that is refused.
TEST_F(NomeFilialTest, FailuresSayWhatFailedAndTheServersReason)
{
    auto messageOf = [](const QString& code) {
        try {
            NomeFilial(code);
        } catch (const db::DatabaseError& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    const QString connect = QString::fromUtf8("Não foi possível conectar ao banco de dados para ler o nome da filial.\n");

    xdg_.writeIni(zbtest::configuracoesFor(*database_).replace(zbtest::password().toUtf8(),
                                                                 zbtest::password().toUtf8() + "x"));
    TConexao wrong;
    wrong.setConfiguracao("L", "", "", *database_, zbtest::user(), zbtest::password() + "x");
    ASSERT_FALSE(wrong.conectarBanco());
    EXPECT_EQ(messageOf("T1"), connect + wrong.ultimoErro());
    EXPECT_FALSE(wrong.ultimoErro().isEmpty());

    xdg_.writeIni(zbtest::configuracoesFor(*database_).replace(
        "Senha=" + zbtest::password().toUtf8(), "Senha=" + desktop::protectText(zbtest::password()).toUtf8()));
    EXPECT_EQ(NomeFilial("T1").toStdString(), "Matriz Centro");
    QFile key(desktop::protectionKeyFilePath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(QByteArray(32, 'k'));
    key.close();
    EXPECT_EQ(messageOf("T1"), connect + MSG_SENHA_ILEGIVEL);

    // A user the server lets in but not read the branches.
    const QString name = zbtest::uniqueLogin("ZB");
    zbtest::runSql(*database_, QString("CREATE USER %1 PASSWORD 'x1';").arg(name));
    xdg_.writeIni(QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=%1\r\nUsuario=%2\r\nSenha=x1\r\n")
                      .arg(*database_, name)
                      .toUtf8());
    const QString read = messageOf("T1");
    EXPECT_TRUE(read.startsWith(QString::fromUtf8("Não foi possível ler o nome da filial.\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains("FILIAIS")) << read.toStdString();
    zbtest::runSql(*database_, QString("DROP USER %1;").arg(name));
    EXPECT_EQ(otherAttachmentsOfThisProcess(*database_), 0);
}

} // namespace
