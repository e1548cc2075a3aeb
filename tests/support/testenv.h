#pragma once
// What every test needs of its surroundings: the Firebird test server that scripts/test
// started, fresh ERP databases, and private XDG folders so no test touches a real settings file.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QByteArray>

#include <cstdint>
#include <memory>

namespace zbtest {

// The test server that scripts/test started, as a connection name's server part
// ("127.0.0.1/PORT"), and its port.
QString serverAddress();
std::uint16_t serverPort();
// The fixture ERP database created by scripts/test ("127.0.0.1/PORT:/tmp/zbtest.X/erp.fdb").
QString databaseName();
// Its local path on the server machine (the part after the server).
QString databasePath();
QString user();
QString password();
// A login name (two letters and ten hex digits, upper case) and a password (two letters and
// eighteen hex digits) of one test alone, so that any copy found in memory is that test's.
QString uniqueLogin(const char* prefix);
QString uniquePassword(const char* prefix);
// True when scripts/test set up the server; tests that need it fail with a clear message otherwise.
bool haveDatabase();

// A new database with the fixture schema and data plus extra SQL (statements separated
// by ";" at line ends, as isql takes them). Use it when a test writes rows, so other tests
// keep seeing the shared fixture unchanged. Returns its connection name.
QString freshDatabase(const QString& tag, const QString& extraSql = {});

// Runs SQL (UTF-8 text) through isql-fb on the given database and commits; fails the test on an error.
void runSql(const QString& database, const QString& sql);

QString sourceDir();
QString binDir();

// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at a new temporary folder for the
// life of the object and restores them afterwards.
class TempXdg {
public:
    TempXdg();
    ~TempXdg();
    QString root() const { return dir_.path(); }
    QString configHome() const;
    QString dataHome() const;
    QString runtimeDir() const;
    // $XDG_CONFIG_HOME/TempQZT/ConfigGadGet.Ini
    QString iniPath() const;
    // Creates the TempQZT folder and writes the settings file with the given content.
    void writeIni(const QByteArray& content) const;
    QByteArray readIni() const;

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_, oldData_, oldRuntime_;
    bool hadConfig_, hadData_, hadRuntime_;
};

// A settings file section Configuracoes pointing at the fixture database (clear password).
QByteArray configuracoesFor(const QString& database);
// The lines of one section of a settings file's text, from its header to the next, empty
// lines left out.
QStringList sectionLines(const QByteArray& ini, const QString& section);

// How long a program the test started may take to end once it has ended its own work: in the
// sanitizer build the leak check then scans the whole heap, which alone takes about half a
// second on an idle machine and several under load.
constexpr int programEndMs(int ms)
{
#if defined(__SANITIZE_ADDRESS__)
    return ms + 9000;
#else
    return ms;
#endif
}

} // namespace zbtest

#define ZB_REQUIRE_DATABASE()                                                                   \
    do {                                                                                        \
        if (!zbtest::haveDatabase())                                                            \
            FAIL() << "no Firebird test server: run the tests through scripts/test";            \
    } while (0)
