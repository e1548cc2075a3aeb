// The connection against a network that goes away, comes back or never answers (a forwarder
// of the test's own between the client and the test server), and database paths with accents
// under every locale a session may have.
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "platform/db/engineroot.h"
#include "platform/db/query.h"
#include "platform/text/cp1252.h"
#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <firebird/Interface.h>

#include <gtest/gtest.h>

#include <cstdio>

#include <langinfo.h>

namespace {

int countFiliais(TConexao& c)
{
    db::Query q(c.getBancoDados());
    q.setTransaction(c.getTransaction());
    q.sql() << "SELECT COUNT(*) AS N FROM FILIAIS";
    q.open();
    return q.fieldByName("N").asInteger();
}

// The error of `fn`, which must throw one.
db::DatabaseError errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const db::DatabaseError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return db::DatabaseError("none");
}

void viaForwarder(TConexao& c, const zbtest::TcpForwarder& net, const QString& password = zbtest::password())
{
    c.setConfiguracao("R", "0", net.server(), zbtest::databasePath(), zbtest::user(), password);
}

TEST(LostConnection, ErrorsSayWhetherTheConnectionWasLost)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder net;
    TConexao c;
    viaForwarder(c, net);
    ASSERT_TRUE(c.conectarBanco()) << c.ultimoErro().toStdString();
    EXPECT_EQ(countFiliais(c), 4);

    net.drop();
    const db::DatabaseError read = errorOf([&] { countFiliais(c); });
    EXPECT_TRUE(read.connectionLost()) << read.what();
    EXPECT_FALSE(read.timedOut());
    const db::DatabaseError write = errorOf([&] { countFiliais(c); });
    EXPECT_TRUE(write.connectionLost()) << write.what();

    db::Database refused;
    refused.setDatabaseName(net.server() + ":" + zbtest::databasePath());
    refused.setLogin(zbtest::user(), zbtest::password());
    const db::DatabaseError down = errorOf([&] { refused.open(); });
    EXPECT_TRUE(down.connectionLost()) << down.what();

    // What a new connection would not mend is no loss.
    struct Case {
        const char* what;
        QString name, password;
    };
    const Case notLost[] = {
        {"wrong password", zbtest::databaseName(), zbtest::password() + "x"},
        {"missing file", zbtest::databaseName() + ".nao", zbtest::password()},
        {"no name", QString(), zbtest::password()},
    };
    for (const Case& k : notLost) {
        db::Database d;
        d.setDatabaseName(k.name);
        d.setLogin(zbtest::user(), k.password);
        const db::DatabaseError e = errorOf([&] { d.open(); });
        EXPECT_FALSE(e.connectionLost()) << k.what << ": " << e.what();
    }

    // A server killing the attachment ("connection shutdown") is a loss too.
    TConexao direct;
    direct.setConfiguracao("L", "", "", zbtest::databaseName(), zbtest::user(), zbtest::password());
    ASSERT_TRUE(direct.conectarBanco());
    db::Query me(direct.getBancoDados());
    me.sql() << "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE";
    me.open();
    const qint64 id = me.fieldByName("ID").asInteger();
    me.close();
    zbtest::runSql(zbtest::databaseName(), QString("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1;").arg(id));
    const db::DatabaseError killed = errorOf([&] { countFiliais(direct); });
    EXPECT_TRUE(killed.connectionLost()) << killed.what();

    ASSERT_TRUE(direct.conectarBanco());
    const db::DatabaseError badSql = errorOf([&] {
        db::Query q(direct.getBancoDados());
        q.sql() << "SELECT X FROM NAO_EXISTE";
        q.open();
    });
    EXPECT_FALSE(badSql.connectionLost()) << badSql.what();
}

TEST(LostConnection, OneMessagePerOutageAndTheNextTryConnectsAgain)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder net;
    TConexao c;
    viaForwarder(c, net);
    ASSERT_TRUE(c.conectarBanco());
    EXPECT_EQ(countFiliais(c), 4);

    // A statement fails on a connection cut under it: told, and the connection counts as lost.
    net.drop();
    const db::DatabaseError first = errorOf([&] { countFiliais(c); });
    EXPECT_TRUE(c.registrarFalha(first));
    EXPECT_TRUE(c.conexaoPerdida());
    // The following ticks try to connect again and fail while the server is away: not told.
    for (int tick = 0; tick < 3; ++tick) {
        const db::DatabaseError again = errorOf([&] { c.reconectarSePerdida(); });
        EXPECT_TRUE(again.message().startsWith(QString::fromUtf8("Não foi possível conectar ao banco de dados!\n")))
            << again.what();
        EXPECT_TRUE(again.connectionLost()) << again.what();
        EXPECT_FALSE(c.registrarFalha(again)) << "tick " << tick;
    }
    // Back: the next tick connects and reads, and a later outage is told again.
    net.restore();
    EXPECT_NO_THROW(c.reconectarSePerdida());
    EXPECT_FALSE(c.conexaoPerdida());
    EXPECT_EQ(countFiliais(c), 4);
    net.drop();
    EXPECT_TRUE(c.registrarFalha(errorOf([&] { c.reconectarSePerdida(); })));
    net.restore();

    // A server restarted while nothing ran: the next tick finds the attachment dead and makes
    // it again before any statement fails on it, so there is nothing to tell.
    EXPECT_NO_THROW(c.reconectarSePerdida());
    EXPECT_EQ(countFiliais(c), 4);
    net.drop();
    net.restore();
    EXPECT_NO_THROW(c.reconectarSePerdida());
    EXPECT_EQ(countFiliais(c), 4);

    // A save that reconnects while the server is away leaves the connection to the next tick.
    net.drop();
    EXPECT_FALSE(c.conectarBanco());
    EXPECT_TRUE(c.conexaoPerdida());
    net.restore();
    EXPECT_NO_THROW(c.reconectarSePerdida());
    EXPECT_EQ(countFiliais(c), 4);

    // Errors that are no loss are told every time and leave the connection as it is.
    const db::DatabaseError badSql = errorOf([&] {
        db::Query q(c.getBancoDados());
        q.sql() << "SELECT X FROM NAO_EXISTE";
        q.open();
    });
    EXPECT_TRUE(c.registrarFalha(badSql));
    EXPECT_TRUE(c.registrarFalha(badSql));
    EXPECT_FALSE(c.conexaoPerdida());
    EXPECT_TRUE(c.registrarFalha(std::runtime_error("outro")));
}

TEST(LostConnection, AWrongPasswordIsNoOutage)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder net;
    TConexao c;
    viaForwarder(c, net, zbtest::password() + "x");
    EXPECT_FALSE(c.conectarBanco());
    EXPECT_FALSE(c.conexaoPerdida());
    // Nothing to make again: the statements report the missing connection as they always did.
    EXPECT_NO_THROW(c.reconectarSePerdida());
    EXPECT_FALSE(c.getBancoDados()->connected());
    EXPECT_THROW(countFiliais(c), db::DatabaseError);
}

// A host that accepts the connection and never answers.
TEST(ConnectTimeout, ASilentServerCostsOneTimeoutAndSaysItDidNotAnswer)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder net;
    net.setSilent(true);

    db::Database d;
    d.setDatabaseName(net.server() + ":" + zbtest::databasePath());
    d.setLogin(zbtest::user(), zbtest::password());
    d.setConnectTimeout(2);
    const db::DatabaseError e = errorOf([&] { d.open(); });
    EXPECT_TRUE(e.timedOut()) << e.what();
    EXPECT_TRUE(e.connectionLost());
    EXPECT_EQ(e.message(), QString::fromUtf8("O servidor do banco de dados não respondeu em 2 segundos."));

    // A program's connection: the default timeout, once; trying again would only wait as long.
    EXPECT_EQ(db::Database::kConnectTimeoutSeconds, 10);
    const int before = net.accepted();
    TConexao c;
    viaForwarder(c, net);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(c.conectarBanco());
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(net.accepted() - before, 1);
    EXPECT_GE(ms, 9000);
    EXPECT_LT(ms, 20000);
    EXPECT_EQ(c.ultimoErro(), QString::fromUtf8("O servidor do banco de dados não respondeu em 10 segundos."));
    EXPECT_TRUE(c.conexaoPerdida());
}

// A folder with accents, read from a settings file in Windows-1252 or in UTF-8.
void opensFromEitherSettingsFile(const QString& database)
{
    for (const bool utf8 : {false, true}) {
        zbtest::TempXdg xdg;
        const QString ini = QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\n")
                                .arg(database, zbtest::user(), zbtest::password().isEmpty() ? "x" : zbtest::password());
        xdg.writeIni(utf8 ? ini.toUtf8() : text::toCp1252(ini));
        TConfig config;
        config.CarregarIni();
        ASSERT_EQ(config.CaminhoBanco(), database) << (utf8 ? "utf-8" : "cp1252");
        TConexao c;
        c.setConfiguracao(config.LocRem(), config.Protocolo(), config.Servidor(), config.CaminhoBanco(),
                          config.Usuario(), config.Senha());
        ASSERT_TRUE(c.conectarBanco()) << (utf8 ? "utf-8: " : "cp1252: ") << c.ultimoErro().toStdString();
        EXPECT_EQ(countFiliais(c), 4);
    }
}

// The environment of a session whose locale is `lcAll` (none: the POSIX locale of a login
// without LANG), nothing of the caller's own locale left in it.
QProcessEnvironment sessionEnvironment(const char* lcAll)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys()) {
        if (key == "LANG" || key == "LANGUAGE" || key.startsWith("LC_") || key == "LOCPATH")
            env.remove(key);
    }
    if (lcAll)
        env.insert("LC_ALL", QString::fromLatin1(lcAll));
    return env;
}

// The ERP database `name` made by the suite's own tool, from a caller without a UTF-8 locale.
bool makeDatabase(const QString& name, bool embedded)
{
    QProcess make;
    QProcessEnvironment env = sessionEnvironment(nullptr);
    if (embedded) {
        env.remove("ISC_PASSWORD");
        env.insert("ISC_USER", "SYSDBA");
    } else {
        env.insert("ISC_USER", zbtest::user());
        env.insert("ISC_PASSWORD", zbtest::password());
    }
    make.setProcessEnvironment(env);
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(zbtest::sourceDir() + "/scripts/make-erp-db",
               {name, zbtest::sourceDir() + "/tests/fixtures/erp/data/10-base.sql"});
    const bool ok = make.waitForFinished(120000) && make.exitCode() == 0;
    EXPECT_TRUE(ok) << make.readAll().toStdString();
    return ok;
}

// Brazilian locales in UTF-8 and in Latin-1, made once for this process with localedef (from
// the locales package) in a folder of its own; empty when the system cannot make them.
QString brazilianLocales()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        if (!dir.isValid())
            return false;
        for (const char* charmap : {"UTF-8", "ISO-8859-1"}) {
            QProcess def;
            def.setProcessChannelMode(QProcess::MergedChannels);
            def.start("localedef", {"-i", "pt_BR", "-f", charmap, dir.filePath(QStringLiteral("pt_BR.") + charmap)});
            if (!def.waitForFinished(120000) || def.exitStatus() != QProcess::NormalExit || def.exitCode() != 0) {
                std::printf("localedef pt_BR %s: %s\n", charmap, def.readAll().constData());
                return false;
            }
        }
        return true;
    }();
    return made ? dir.path() : QString();
}

// The database `name` opens, from either settings file, in a program started under each
// locale a session may have: none (a login without LANG), C, C.UTF-8, pt_BR.UTF-8 and a
// Latin-1 pt_BR.ISO-8859-1 (these two where the system can make them). The client's
// conversion of the name follows the locale the process has at its first attach, so each
// locale gets a process of its own: this test program again, running the test below.
void opensUnderEverySessionLocale(const QString& name)
{
    struct SessionLocale {
        const char* lcAll;
        const char* codeset;
        bool made;
    };
    static const SessionLocale locales[] = {
        {nullptr, "ANSI_X3.4-1968", false},          {"C", "ANSI_X3.4-1968", false},
        {"C.UTF-8", "UTF-8", false},                 {"pt_BR.UTF-8", "UTF-8", true},
        {"pt_BR.ISO-8859-1", "ISO-8859-1", true},
    };
    for (const SessionLocale& l : locales) {
        SCOPED_TRACE(l.lcAll ? l.lcAll : "no LANG");
        QProcessEnvironment env = sessionEnvironment(l.lcAll);
        if (l.made) {
            const QString dir = brazilianLocales();
            if (dir.isEmpty()) {
                std::printf("skipped %s: the system cannot make it (package locales)\n", l.lcAll);
                continue;
            }
            env.insert("LOCPATH", dir + ":/usr/lib/locale");
        }
        env.insert("ZB_CHILD_ACCENTED_DB", name);
        env.insert("ZB_CHILD_CODESET", QString::fromLatin1(l.codeset));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AccentedPath.ChildOpensIt"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[       OK ] AccentedPath.ChildOpensIt")) << out.toStdString();
    }
}

// Run by opensUnderEverySessionLocale, in the locale it chose.
TEST(AccentedPath, ChildOpensIt)
{
    const QString name = qEnvironmentVariable("ZB_CHILD_ACCENTED_DB");
    if (name.isEmpty())
        GTEST_SKIP() << "run by the other AccentedPath tests";
    ASSERT_STREQ(nl_langinfo(CODESET), qgetenv("ZB_CHILD_CODESET").constData());
    // The engine's configuration and lock files where the parent made the database, as a
    // program's start-up puts them, not in the settings folders the test makes and removes.
    db::prepareEngineRoot();
    opensFromEitherSettingsFile(name);
}

TEST(AccentedPath, OpensOnTheServer)
{
    ZB_REQUIRE_DATABASE();
    const QString folder = qEnvironmentVariable("ZB_TEST_DBDIR") + QString::fromUtf8("/Relatórios João");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = zbtest::serverAddress() + QLatin1Char(':') + folder + QString::fromUtf8("/gestão.fdb");
    if (!QFile::exists(folder + QString::fromUtf8("/gestão.fdb"))) {
        ASSERT_TRUE(makeDatabase(name, false));
    }
    opensUnderEverySessionLocale(name);
}

TEST(AccentedPath, OpensThroughTheEmbeddedEngine)
{
    zbtest::TempXdg xdg;
    const QString folder = xdg.root() + QString::fromUtf8("/Área de trabalho");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QString::fromUtf8("/demonstração.fdb");
    ASSERT_TRUE(makeDatabase(file, true));
    opensUnderEverySessionLocale(file);
}

} // namespace
