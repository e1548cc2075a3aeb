#include "framework/connection/tconexao.h"
#include "platform/db/engineroot.h"
#include "platform/db/query.h"
#include "platform/secure/secrettext.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A connection to the shared fixture database, as a gadget program makes it.
std::unique_ptr<TConexao> connectFixture(const QString& database = zbtest::databaseName())
{
    auto c = std::make_unique<TConexao>();
    c->setConfiguracao("L", "", "", database, zbtest::user(), zbtest::password());
    EXPECT_TRUE(c->conectarBanco()) << c->ultimoErro().toStdString();
    return c;
}

TEST(Connection, ConnectsAndFailsCleanly)
{
    ZB_REQUIRE_DATABASE();
    auto good = connectFixture();
    EXPECT_TRUE(good->getBancoDados()->connected());
    EXPECT_TRUE(good->getTransaction()->active());
    EXPECT_EQ(good->getBancoDados()->sqlDialect(), 1u);

    struct Failure {
        const char* what;
        QString locRem, protocolo, servidor, caminho, senha;
    };
    const Failure failures[] = {
        {"wrong password", "L", "", "", zbtest::databaseName(), zbtest::password() + "x"},
        {"no server", "R", "0", "127.0.0.1/3059", zbtest::databasePath(), zbtest::password()},
        {"unknown protocol", "R", "-1", zbtest::serverAddress(), zbtest::databasePath(), zbtest::password()},
        {"named pipes", "R", "1", zbtest::serverAddress(), zbtest::databasePath(), zbtest::password()},
        {"no such file", "R", "0", zbtest::serverAddress(), "/nao/existe.fdb", zbtest::password()},
    };
    for (const Failure& f : failures) {
        TConexao c;
        c.setConfiguracao(f.locRem, f.protocolo, f.servidor, f.caminho, zbtest::user(), f.senha);
        EXPECT_FALSE(c.conectarBanco()) << f.what;
        EXPECT_FALSE(c.getBancoDados()->connected()) << f.what;
        EXPECT_FALSE(c.getTransaction()->active()) << f.what;
        EXPECT_FALSE(c.ultimoErro().isEmpty()) << f.what;
    }
}

TEST(Connection, ReconnectClosesTheFirstAndKeepsQueriesBound)
{
    ZB_REQUIRE_DATABASE();
    auto c = connectFixture();
    db::Query q(c->getBancoDados());
    q.sql() << "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"
            << "AND MON$USER = CURRENT_USER AND MON$REMOTE_PID = :PID";
    q.paramByName("PID").setAsInteger(QCoreApplication::applicationPid());
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 0);
    const auto firstGeneration = c->getBancoDados()->generation();
    ASSERT_TRUE(c->conectarBanco());
    EXPECT_NE(c->getBancoDados()->generation(), firstGeneration);
    // The same query object runs on the new attachment and sees no second one of ours.
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 0);
}

TEST(Connection, PasswordIsPassedWhole)
{
    ZB_REQUIRE_DATABASE();
    const QString name = zbtest::uniqueLogin("ZB");
    const QString odd = "a b=c;password=x";
    zbtest::runSql(zbtest::databaseName(), QString("CREATE USER %1 PASSWORD '%2';").arg(name, odd));
    TConexao c;
    c.setConfiguracao("L", "", "", zbtest::databaseName(), name, odd);
    EXPECT_TRUE(c.conectarBanco()) << c.ultimoErro().toStdString();
    TConexao cut;
    cut.setConfiguracao("L", "", "", zbtest::databaseName(), name, "a b");
    EXPECT_FALSE(cut.conectarBanco());
    c.getBancoDados()->close();
    zbtest::runSql(zbtest::databaseName(), QString("DROP USER %1;").arg(name));
}

// Whether the stack the calls just made have left below the caller holds `needle`: searched
// through a frame of this function's own that spans it and is never written.
__attribute__((noinline)) bool deadStackHolds(const QByteArray& needle)
{
    unsigned char below[256 * 1024];
    const unsigned char* begin = below;
    // Its bytes are what the calls before left there, not unset ones the compiler may assume.
    __asm__ volatile("" : "+r"(begin) : : "memory");
    return ::memmem(begin, sizeof below, needle.constData(), std::size_t(needle.size())) != nullptr;
}

TEST(Connection, AnAttachLeavesNoCopyOfThePasswordOnTheStack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps this test's frames off the thread's stack";
#endif
    ZB_REQUIRE_DATABASE();
    const QString name = zbtest::uniqueLogin("ZS");
    const QString senha = zbtest::uniquePassword("Zs");
    zbtest::runSql(zbtest::databaseName(), QString("CREATE USER %1 PASSWORD '%2';").arg(name, senha));
    const struct {
        const char* what;
        QString password;
        bool opens;
    } cases[] = {
        {"accepted", senha, true},
        {"refused", zbtest::uniquePassword("Zr"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray needle = c.password.toUtf8();
        db::Database base;
        base.setDatabaseName(zbtest::databaseName());
        base.setLogin(name, c.password);
        // Whatever making the texts above left on the stack goes first.
        secure::wipeStackBelow(256 * 1024);
        ASSERT_FALSE(deadStackHolds(needle));
        bool opened = false;
        try {
            base.open();
            opened = true;
        } catch (const db::DatabaseError&) {
        }
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(deadStackHolds(needle));
    }
    zbtest::runSql(zbtest::databaseName(), QString("DROP USER %1;").arg(name));
}

TEST(Query, DialectOneParametersAndNulls)
{
    ZB_REQUIRE_DATABASE();
    auto c = connectFixture();
    db::Query q(c->getBancoDados());
    q.sql() << "SELECT \"texto\" AS Dupla, ':nao' AS Dois_Pontos," // "..." is a string in dialect 1
            << "  CAST(:A AS VARCHAR(10)) || '-' || CAST(:A AS VARCHAR(10)) AS Repetido,"
            << "  CAST(NULL AS INTEGER) AS NumNulo, CAST(NULL AS VARCHAR(5)) AS TxtNulo,"
            << "  CAST('ab' AS CHAR(5)) AS Fixo, CAST(:D AS DATE) AS Dia, 7/2 AS Divisao,"
            << "  CAST(1234.5 AS NUMERIC(15,2)) AS Valor"
            << "FROM RDB$DATABASE -- :comentario";
    EXPECT_EQ(q.paramNames(), QStringList({"A", "D"}));
    q.paramByName("a").setAsString("x");
    q.paramByName("D").setAsDate(QDate(2026, 12, 16));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("DUPLA").asString(), "texto");
    EXPECT_EQ(q.fieldByName("dois_pontos").asString(), ":nao");
    EXPECT_EQ(q.fieldByName("Repetido").asString(), "x-x");
    EXPECT_TRUE(q.fieldByName("NUMNULO").isNull());
    EXPECT_EQ(q.fieldByName("NUMNULO").asInteger(), 0);
    EXPECT_EQ(q.fieldByName("NUMNULO").asFloat(), 0.0);
    EXPECT_EQ(q.fieldByName("TXTNULO").asString(), "");
    EXPECT_EQ(q.fieldByName("FIXO").asString(), "ab");
    EXPECT_EQ(q.fieldByName("DIA").asDateTime(), QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(q.fieldByName("DIVISAO").asFloat(), 3.5);
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR").asFloat(), 1234.5);
    EXPECT_THROW(q.fieldByName("NAOEXISTE"), db::DatabaseError);
    EXPECT_THROW(q.paramByName("NAOEXISTE"), db::DatabaseError);
    q.next();
    EXPECT_TRUE(q.eof());
}

TEST(Query, ServerErrorsCarryTheServerText)
{
    ZB_REQUIRE_DATABASE();
    auto c = connectFixture();
    db::Query q(c->getBancoDados());
    q.sql() << "SELECT NADA FROM TABELA_QUE_NAO_EXISTE";
    try {
        q.open();
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("TABELA_QUE_NAO_EXISTE")) << e.what();
    }
    EXPECT_FALSE(q.active());
}

TEST(Query, SeesRowsCommittedAfterTheConnectAndKeepsAccents)
{
    ZB_REQUIRE_DATABASE();
    const QString database = zbtest::freshDatabase("fresh");
    auto c = connectFixture(database);
    db::Query q(c->getBancoDados());
    q.sql() << "SELECT NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA = :Empresa";
    q.paramByName("Empresa").setAsString("Z9");
    q.open();
    EXPECT_TRUE(q.eof());
    q.close();

    // Another attachment commits while ours stays connected with its transaction open.
    zbtest::runSql(database, QString::fromUtf8("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('Z9', 'São José', 'S');"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("NOMEEMPRESA").asString(), QString::fromUtf8("São José"));

    db::Query byName(c->getBancoDados());
    byName.sql() << "SELECT CODEMPRESA FROM FILIAIS WHERE NOMEEMPRESA = :Nome";
    byName.paramByName("Nome").setAsString(QString::fromUtf8("São José"));
    byName.open();
    ASSERT_FALSE(byName.eof());
    EXPECT_EQ(byName.fieldByName("CODEMPRESA").asString(), "Z9");
}

TEST(StoredProc, InputsByNameOutputsByName)
{
    ZB_REQUIRE_DATABASE();
    const QString database = zbtest::freshDatabase("proc", R"(SET TERM ^ ;
CREATE PROCEDURE ZB_SOMA (PA INTEGER, PTEXTO VARCHAR(10), PB DOUBLE PRECISION)
RETURNS (PTOTAL DOUBLE PRECISION, PECO VARCHAR(20))
AS
BEGIN
  PTOTAL = PA + PB;
  PECO = PTEXTO || '!';
END^
SET TERM ; ^)");
    auto c = connectFixture(database);
    db::StoredProc sp(c->getBancoDados());
    sp.setStoredProcName("ZB_SOMA");
    sp.paramByName("pB").setAsFloat(0.5);
    sp.paramByName("PTexto").setAsString("oi");
    sp.paramByName("pa").setAsInteger(2);
    sp.execProc();
    EXPECT_DOUBLE_EQ(sp.paramByName("PTOTAL").asFloat(), 2.5);
    EXPECT_EQ(sp.paramByName("peco").asString(), "oi!");
    EXPECT_THROW(sp.setStoredProcName("X; DROP"), db::DatabaseError);
}

TEST(StoredProc, NamesAreCheckedAndAFailedRunLeavesTheNextOneClean)
{
    ZB_REQUIRE_DATABASE();
    const QString database = zbtest::freshDatabase("proc2", R"(CREATE EXCEPTION ZB_RECUSA 'recusado';
SET TERM ^ ;
CREATE PROCEDURE ZB_DIVIDE (PDIVISOR INTEGER, PDIVIDENDO INTEGER)
RETURNS (PQUOCIENTE DOUBLE PRECISION)
AS
BEGIN
  IF (PDIVISOR = 0) THEN
    EXCEPTION ZB_RECUSA;
  PQUOCIENTE = PDIVIDENDO / PDIVISOR;
END^
SET TERM ; ^)");
    auto c = connectFixture(database);
    db::StoredProc sp(c->getBancoDados());
    sp.setStoredProcName("ZB_DIVIDE");
    EXPECT_EQ(sp.inputNames(), QStringList({"PDIVISOR", "PDIVIDENDO"}));
    EXPECT_EQ(sp.outputNames(), QStringList({"PQUOCIENTE"}));
    EXPECT_TRUE(sp.paramByName("PQUOCIENTE").isNull());
    EXPECT_THROW(sp.paramByName("PDIVIDENTO"), db::DatabaseError);

    // Set in the other order than declared: each value goes to its own name.
    sp.paramByName("pDividendo").setAsInteger(7);
    sp.paramByName("pDivisor").setAsInteger(0);
    EXPECT_THROW(sp.execProc(), db::DatabaseError);
    EXPECT_TRUE(sp.paramByName("PQUOCIENTE").isNull());
    sp.paramByName("pDivisor").setAsInteger(2);
    sp.execProc();
    EXPECT_DOUBLE_EQ(sp.paramByName("PQUOCIENTE").asFloat(), 3.5);
    sp.close();
    EXPECT_TRUE(sp.paramByName("PQUOCIENTE").isNull());

    db::StoredProc missing(c->getBancoDados());
    missing.setStoredProcName("ZB_NAO_EXISTE");
    EXPECT_THROW(missing.execProc(), db::DatabaseError);
}

} // namespace

namespace {

// Several gadgets open one local database at once: with the suite's own engine configuration a
// second process attaches while this one holds the file open.
TEST(EmbeddedEngine, TwoProcessesShareOneLocalDatabase)
{
    zbtest::TempXdg xdg;
    const QString file = xdg.root() + "/demo.fdb";
    QProcess make;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("ISC_PASSWORD");
    env.insert("ISC_USER", "SYSDBA");
    make.setProcessEnvironment(env);
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(zbtest::sourceDir() + "/scripts/make-erp-db", {file, zbtest::sourceDir() + "/tests/fixtures/erp/data/10-base.sql"});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();

    TConexao mine;
    mine.setConfiguracao("L", "", "", file, "SYSDBA", "qualquer");
    ASSERT_TRUE(mine.conectarBanco()) << mine.ultimoErro().toStdString();
    ASSERT_FALSE(db::prepareEngineRoot().isEmpty()) << "the engine configuration was not prepared";
    db::Query q(mine.getBancoDados());
    q.sql() << "SELECT NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA = '02'";
    q.open();
    EXPECT_EQ(q.fieldByName("NOMEEMPRESA").asString(), QString::fromUtf8("Filial São José"));

    // The second process inherits the configuration this one set up, as gadgets started by the
    // panel do, and reads the file while it is open here.
    QProcess other;
    QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
    childEnv.insert("ISC_USER", "SYSDBA");
    childEnv.remove("ISC_PASSWORD");
    other.setProcessEnvironment(childEnv);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start("isql-fb", {"-q", "-ch", "WIN1252", file});
    other.write("SELECT COUNT(*) AS N FROM FILIAIS;\n");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(other.readAll());
    EXPECT_EQ(other.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("\\b4\\b"))) << out.toStdString();
}

} // namespace

namespace {

// The child's part of the next test: a program of the suite opening the local database on a
// home whose engine configuration it may have to make itself.
TEST(EmbeddedEngine, ChildOpensTheLocalDatabase)
{
    const QString file = qEnvironmentVariable("ZB_CHILD_LOCAL_DB");
    if (file.isEmpty())
        GTEST_SKIP() << "run by EmbeddedEngine.ProgramsStartedTogetherOnAFreshHomeAllOpenIt";
    // All the children set out together, once every one of them is up.
    const QString go = qEnvironmentVariable("ZB_CHILD_GO");
    QFile(go + ".ready." + QString::number(QCoreApplication::applicationPid())).open(QIODevice::WriteOnly);
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(go) && !deadline.hasExpired())
        QThread::usleep(200);
    TConexao mine;
    mine.setConfiguracao("L", "", "", file, "SYSDBA", "qualquer");
    ASSERT_TRUE(mine.conectarBanco()) << mine.ultimoErro().toStdString();
    db::Query q(mine.getBancoDados());
    q.sql() << "SELECT COUNT(*) AS N FROM FILIAIS";
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 4);
}

// Programs started together on a fresh home: one of them makes the engine configuration while
// the others wait for it, and every one opens the database (none runs on a half-written
// configuration, whose default mode would lock the file to one process).
TEST(EmbeddedEngine, ProgramsStartedTogetherOnAFreshHomeAllOpenIt)
{
    zbtest::TempXdg made;
    const QString file = made.root() + "/demo.fdb";
    QProcess make;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("ISC_PASSWORD");
    env.insert("ISC_USER", "SYSDBA");
    // This process's own engine configuration (an earlier test's home) stays its own.
    env.remove("FIREBIRD");
    env.remove("FIREBIRD_LOCK");
    make.setProcessEnvironment(env);
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(zbtest::sourceDir() + "/scripts/make-erp-db", {file, zbtest::sourceDir() + "/tests/fixtures/erp/data/10-base.sql"});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();

    env.insert("ZB_CHILD_LOCAL_DB", file);
    for (int round = 0; round < 2; ++round) {
        zbtest::TempXdg home;   // no engine configuration yet
        env.insert("XDG_DATA_HOME", home.dataHome());
        const QString go = home.root() + "/go";
        env.insert("ZB_CHILD_GO", go);
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < 13; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=EmbeddedEngine.ChildOpensTheLocalDatabase"});
            children.push_back(std::move(p));
        }
        for (auto& p : children)
            ASSERT_TRUE(p->waitForStarted(10000));
        QDeadlineTimer deadline(60000);
        while (QDir(home.root()).entryList({"go.ready.*"}, QDir::Files).size() < int(children.size()) && !deadline.hasExpired())
            QThread::msleep(5);
        QFile(go).open(QIODevice::WriteOnly);
        for (auto& p : children) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << "round " << round << ":\n" << p->readAll().toStdString();
        }
    }
}

} // namespace

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The engine configuration borrows the character-set module as a file of its own (a hard link
// where the system allows, else a copy). An engine whose module changes (an upgrade) gets a
// folder with the new module, and the folder of the old one goes once no program runs from it;
// one that a program still runs from stays.
TEST(EmbeddedEngine, AnUpgradedModuleGetsAFolderOfItsOwnAndTheOldOneGoesOnceUnused)
{
    QTemporaryDir tmp;
    const QString engine = tmp.path() + "/engine", base = tmp.path() + "/base";
    ASSERT_TRUE(QDir().mkpath(engine + "/plugins") && QDir().mkpath(engine + "/intl") && QDir().mkpath(base));
    writeBytes(engine + "/firebird.msg", "msg");
    writeBytes(engine + "/plugins.conf", "conf");
    writeBytes(engine + "/intl/fbintl.conf", "intl conf");
    writeBytes(engine + "/intl/libfbintl.so", "module 1");

    const QString first = db::engineRootIn(base, engine);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(bytesOf(first + "/intl/libfbintl.so"), "module 1");
    EXPECT_EQ(db::engineRootIn(base, engine), first) << "the same engine, the same folder";

    // Another program runs from the first folder: it holds the folder's mark as every program does.
    const int other = ::open(QFile::encodeName(first + "/.complete").constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_SH), 0);

    // The package manager puts a new file in the old one's place.
    QThread::msleep(20);
    writeBytes(engine + "/intl/libfbintl.so.new", "module 2, larger");
    ASSERT_EQ(std::rename(QFile::encodeName(engine + "/intl/libfbintl.so.new").constData(),
                          QFile::encodeName(engine + "/intl/libfbintl.so").constData()),
              0);
    const QString second = db::engineRootIn(base, engine);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    EXPECT_EQ(bytesOf(second + "/intl/libfbintl.so"), "module 2, larger");
    EXPECT_TRUE(QFileInfo::exists(first)) << "a folder in use was removed";
    // That program ends: the next start clears the first folder away.
    ::close(other);
    EXPECT_EQ(db::engineRootIn(base, engine), second);
    EXPECT_FALSE(QFileInfo::exists(first)) << "the old module stayed in the user's folder";
    EXPECT_EQ(QDir(base).entryList({"engine-*"}, QDir::Dirs), QStringList{QFileInfo(second).fileName()});
    EXPECT_EQ(bytesOf(engine + "/intl/libfbintl.so"), "module 2, larger") << "the engine's own file was touched";
}
