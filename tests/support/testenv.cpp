/*
 * Reads the test server, database and login from ZB_TEST_* environment variables. It builds fresh
 * databases by running scripts/make-erp-db and isql-fb as child processes, giving them the login
 * through ISC_USER and ISC_PASSWORD. `TempXdg` points the XDG folders at a temporary directory for
 * its lifetime and puts the old values back after. A failing child process shows up as a gtest
 * failure carrying its merged output, not as an exception.
 */
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace zbtest {

namespace {
// An unset variable gives an empty string, so the getters below give "" or 0 when scripts/test did
// not run.
QString env(const char* name) { return qEnvironmentVariable(name); }

// isql takes the test server's login from the environment, never from its command line.
QProcessEnvironment isqlEnvironment()
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ISC_USER", env("ZB_TEST_USER"));
    e.insert("ISC_PASSWORD", env("ZB_TEST_PASSWORD"));
    return e;
}

// Puts back the old value, or unsets the variable if it was unset, so a variable set to empty is
// kept apart from an absent one.
void restore(const char* name, bool had, const QByteArray& value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}
} // namespace

QString serverAddress() { return env("ZB_TEST_SERVER"); }
// `toUInt` gives 0 for absent or non-numeric text.
std::uint16_t serverPort() { return static_cast<std::uint16_t>(env("ZB_TEST_PORT").toUInt()); }
QString databaseName() { return env("ZB_TEST_DB"); }
QString databasePath()
{
    const QString name = databaseName();
    const int colon = name.indexOf(':');
    return colon < 0 ? name : name.mid(colon + 1);
}
QString user() { return env("ZB_TEST_USER"); }
QString password() { return env("ZB_TEST_PASSWORD"); }
// Id128 gives 32 hex digits with no braces or hyphens; the first 10 are upper-cased after the
// prefix.
QString uniqueLogin(const char* prefix)
{
    return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
}
// The first 18 hex digits of the UUID, left in lower case as Qt writes them.
QString uniquePassword(const char* prefix)
{
    return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(18);
}
bool haveDatabase() { return !databaseName().isEmpty() && !user().isEmpty(); }
QString sourceDir() { return QStringLiteral(ZB_SOURCE_DIR); }
QString binDir() { return QStringLiteral(ZB_BIN_DIR); }

// A UUID part in the file name keeps tests that share ZB_TEST_DBDIR apart. The fixture scripts are
// passed sorted by name so they always load in the same order. `EXPECT_EQ` does not stop the test,
// so the name is returned even when the build failed.
QString freshDatabase(const QString& tag, const QString& extraSql)
{
    const QString dir = env("ZB_TEST_DBDIR");
    const QString file = QStringLiteral("%1/%2-%3.fdb")
                             .arg(dir, tag, QUuid::createUuid().toString(QUuid::Id128).left(12));
    const QString name = serverAddress() + QLatin1Char(':') + file;
    QStringList args{name};
    for (const QString& f : QDir(sourceDir() + "/tests/fixtures/erp/data").entryList({"*.sql"}, QDir::Files, QDir::Name))
        args << sourceDir() + "/tests/fixtures/erp/data/" + f;
    QProcess p;
    p.setProcessEnvironment(isqlEnvironment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(sourceDir() + "/scripts/make-erp-db", args);
    p.waitForFinished(120000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    if (!extraSql.isEmpty())
        runSql(name, extraSql);
    return name;
}

// COMMIT is appended so the statements persist. `ASSERT_TRUE` in this void function returns from
// it when the file cannot be opened, failing the test.
void runSql(const QString& database, const QString& sql)
{
    // Through a file: isql's line editor mangles non-ASCII text read from a pipe.
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    script.write((sql + "\nCOMMIT;\n").toUtf8());
    // Flushed so isql, which opens the file by name, reads the whole script; the file is removed
    // when `script` goes out of scope at the end.
    script.flush();
    QProcess p;
    p.setProcessEnvironment(isqlEnvironment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("isql-fb", {"-b", "-q", "-sql_dialect", "1", "-ch", "UTF8", "-i", script.fileName(), database});
    p.waitForFinished(60000);
    const QByteArray out = p.readAll();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
}

// `dir_` is built before the body runs, so the paths exist. The old values, and whether each was
// set, are captured in the initializers before `qputenv` overwrites them. The runtime folder is
// made owner-only, as the XDG rules ask of a runtime directory.
TempXdg::TempXdg()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME")),
      oldRuntime_(qgetenv("XDG_RUNTIME_DIR")), hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      hadData_(qEnvironmentVariableIsSet("XDG_DATA_HOME")), hadRuntime_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
{
    QDir().mkpath(configHome());
    QDir().mkpath(dataHome());
    QDir().mkpath(runtimeDir());
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
}

TempXdg::~TempXdg()
{
    restore("XDG_CONFIG_HOME", hadConfig_, oldConfig_);
    restore("XDG_DATA_HOME", hadData_, oldData_);
    restore("XDG_RUNTIME_DIR", hadRuntime_, oldRuntime_);
}

QString TempXdg::configHome() const { return dir_.path() + "/config"; }
QString TempXdg::dataHome() const { return dir_.path() + "/data"; }
QString TempXdg::runtimeDir() const { return dir_.path() + "/run"; }
QString TempXdg::iniPath() const { return configHome() + "/TempQZT/ConfigGadGet.Ini"; }

// On an open failure `ASSERT_TRUE` leaves this method without writing, and the test fails.
void TempXdg::writeIni(const QByteArray& content) const
{
    QDir().mkpath(configHome() + "/TempQZT");
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A missing file gives an empty array.
QByteArray TempXdg::readIni() const
{
    QFile f(iniPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Each line ends in CRLF. The database and the environment's login are filled in; the other keys
// are left empty.
QByteArray configuracoesFor(const QString& database)
{
    return QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nComp=0\r\nServidor=\r\nProtocolo=\r\n"
                          "CaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\nDiretorioGadgets=\r\nModoPainel=\r\n")
        .arg(database, user(), password())
        .toUtf8();
}

// Splits on LF or CRLF. A header switches `inside` on only when it matches exactly, and any other
// header switches it off. E.g. "[A]\r\nx=1\r\n\r\n[B]\r\ny=2" with "A" gives {"x=1"}; a section
// repeated in the file contributes the lines of each copy.
QStringList sectionLines(const QByteArray& ini, const QString& section)
{
    QStringList out;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(ini).split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (line.startsWith(QLatin1Char('[')))
            inside = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inside && !line.isEmpty())
            out << line;
    }
    return out;
}

} // namespace zbtest
