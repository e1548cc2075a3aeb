#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "platform/desktop/autostart.h"
#include "platform/desktop/protectedtext.h"

#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNaoConfiguradas = QString::fromUtf8(
    "message warning Gadgets não configuradas!\\nInforme as configurações em \"Gadgets - Painel de Controle\".");
const QString kIncompletas = QString::fromUtf8("message warning Configurações do banco de dados não informadas "
                                               "corretamente!\\nConfigure-as em \"Gadgets - Painel de Controle\".");
const QString kSemConexao = QString::fromUtf8("message information Não foi possível conectar ao banco de dados!");

struct Outcome {
    int exitCode = -1;
    QStringList lines;   // standard output
    QString errors;      // standard error
};

// Starts `program` in the environment of the current TempXdg; the test's display platform
// (offscreen) carries over.
std::unique_ptr<QProcess> start(const QString& program, const QStringList& args = {})
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p->start(program, args);
    EXPECT_TRUE(p->waitForStarted()) << program.toStdString();
    return p;
}

Outcome finish(QProcess& p)
{
    Outcome r;
    EXPECT_TRUE(p.waitForFinished(60000));
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Outcome probe(const QString& program) { return finish(*start(QStringLiteral(STARTUP_PROBE), {program})); }

QString realProgram(const QString& name) { return zbtest::binDir() + "/" + name; }

// Waits (bounded) until a running program has written `path`.
bool appears(const QString& path)
{
    for (int i = 0; i < 600 && !QFile::exists(path); ++i)
        QTest::qWait(50);
    return QFile::exists(path);
}

QByteArray configuracoes(const QString& database, const QString& user, const QString& password)
{
    return QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nServidor=\r\nProtocolo=\r\nCaminhoBanco=%1\r\n"
                          "Usuario=%2\r\nSenha=%3\r\n")
        .arg(database, user, password)
        .toUtf8();
}

} // namespace

TEST(Startup, WithoutASettingsFileItWarnsAndEnds)
{
    zbtest::TempXdg xdg;
    const Outcome r = probe("Quillet");
    EXPECT_EQ(r.lines, QStringList{kNaoConfiguradas});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(QDir(xdg.configHome() + "/TempQZT").exists());
    EXPECT_FALSE(QDir(xdg.configHome() + "/autostart").exists());

    // The real program: its box, with nobody to press OK on the offscreen display, is printed.
    auto real = start(realProgram("Quillet"));
    const Outcome rr = finish(*real);
    EXPECT_EQ(rr.exitCode, 0);
    EXPECT_TRUE(rr.errors.contains(QString::fromUtf8(
        "Gadgets não configuradas!\nInforme as configurações em \"Gadgets - Painel de Controle\".")))
        << rr.errors.toStdString();
}

TEST(Startup, IncompleteDatabaseSettingsWarnAndEndWithoutTouchingTheFile)
{
    ZB_REQUIRE_DATABASE();
    const QString db = zbtest::databaseName(), user = zbtest::user(), pw = zbtest::password();
    const QByteArray cases[] = {
        "[GadGetVendHora]\r\nPosX=10\r\n", // no section Configuracoes at all
        configuracoes("", user, pw),
        configuracoes(db, "", pw),
        configuracoes(db, user, ""),
    };
    for (const QByteArray& ini : cases) {
        zbtest::TempXdg xdg;
        xdg.writeIni(ini);
        const Outcome r = probe("Quillet");
        EXPECT_EQ(r.lines, QStringList{kIncompletas}) << ini.constData();
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(xdg.readIni(), ini);
        EXPECT_FALSE(QDir(xdg.configHome() + "/autostart").exists());
    }
}

TEST(Startup, ADatabaseThatCannotBeReachedIsReportedAndNothingIsWritten)
{
    ZB_REQUIRE_DATABASE();
    const QByteArray cases[] = {
        configuracoes(zbtest::databaseName(), zbtest::user(), zbtest::password() + "x"),
        configuracoes(zbtest::databaseName() + ".missing", zbtest::user(), zbtest::password()),
    };
    for (const QByteArray& ini : cases) {
        zbtest::TempXdg xdg;
        xdg.writeIni(ini);
        const Outcome r = probe("Tessaly");
        // The sentence, then the server's own reason on the lines under it.
        ASSERT_EQ(r.lines.size(), 1) << r.lines.join("|").toStdString();
        EXPECT_TRUE(r.lines[0].startsWith(kSemConexao + "\\n")) << r.lines[0].toStdString();
        EXPECT_GT(r.lines[0].size(), kSemConexao.size() + 10) << r.lines[0].toStdString();
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(xdg.readIni(), ini);
    }
}

// A host that takes the connection and never answers: the start ends after one connect
// timeout, saying so, instead of three of the client's own minutes-long waits.
TEST(Startup, AServerThatNeverAnswersEndsTheStartAfterOneTimeout)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder silent;
    silent.setSilent(true);
    zbtest::TempXdg xdg;
    const QByteArray ini = configuracoes(silent.server() + ":" + zbtest::databasePath(), zbtest::user(), zbtest::password());
    xdg.writeIni(ini);
    QElapsedTimer clock;
    clock.start();
    const Outcome r = probe("Tessaly");
    EXPECT_LT(clock.elapsed(), 25000);
    EXPECT_EQ(silent.accepted(), 1);
    EXPECT_EQ(r.lines, QStringList{kSemConexao + QString::fromUtf8("\\nO servidor do banco de dados não respondeu em 10 segundos.")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(xdg.readIni(), ini);
}

// The key that sealed the stored password is gone or another: the user is told to enter the
// password again, not that the settings were never made.
TEST(Startup, APasswordThatCanNoLongerBeOpenedIsToldAsSuch)
{
    ZB_REQUIRE_DATABASE();
    for (const bool removed : {true, false}) {
        zbtest::TempXdg xdg;
        const QByteArray ini = configuracoes(zbtest::databaseName(), zbtest::user(),
                                             desktop::protectText(zbtest::password()));
        xdg.writeIni(ini);
        if (removed) {
            ASSERT_TRUE(QFile::remove(desktop::protectionKeyFilePath()));
        } else {
            QFile key(desktop::protectionKeyFilePath());
            ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
            key.write(QByteArray(32, 'k'));
        }
        const Outcome r = probe("Quillet");
        EXPECT_EQ(r.lines, QStringList{"message warning " + QString(MSG_SENHA_ILEGIVEL).replace('\n', "\\n")})
            << (removed ? "removed" : "replaced");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(xdg.readIni(), ini);
    }
}

TEST(Startup, AGoodStartWritesTheDefaultsThenHandsOverOnce)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    const Outcome r = probe("Tessaly");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines, (QStringList{"created Listar=0 TipoDeLucro=1 IniWindows=1",
                                    "refresh inic=1 config=1 conexao=1 iniciando=0", "qt Cancelar", "gadgets 1"}));
    EXPECT_EQ(zbtest::sectionLines(xdg.readIni(), "GadGetABCVendedores"),
              (QStringList{"SempreVisivel=0", "Transparencia=100", "Empresa=", "AtualizaDados=5", "Periodo=0",
                           "PosX=", "PosY=", "IniWindows=1", "TipoDeLucro=1", "Listar=0", "Modo=", "GadGet="}));
    // The programs without a code of their own get the common defaults only.
    const Outcome k = probe("Kelbrun");
    EXPECT_EQ(k.lines.value(0), "created Listar= TipoDeLucro= IniWindows=1");
}

TEST(Startup, TheRealProgramRunsOnceAndBesideOthers)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    const GadgetIdentity* tessaly = findGadgetByProgram("Tessaly");
    const GadgetIdentity* quillet = findGadgetByProgram("Quillet");

    auto first = start(realProgram("Tessaly"));
    const QString entry = desktop::autostartEntryPath(tessaly->displayName);
    ASSERT_TRUE(appears(entry));
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), desktop::autostartEntryText(tessaly->displayName, realProgram("Tessaly"),
                                                       "brontel-gadgets-tessaly"));
    EXPECT_TRUE(zbtest::sectionLines(xdg.readIni(), tessaly->section).contains("Listar=0"));

    // A second start ends at once and silently, before it even looks for the settings file.
    QFile::rename(xdg.iniPath(), xdg.iniPath() + ".away");
    const Outcome second = finish(*start(realProgram("Tessaly")));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.lines.isEmpty());
    EXPECT_FALSE(second.errors.contains("Gadgets")) << second.errors.toStdString();
    QFile::rename(xdg.iniPath() + ".away", xdg.iniPath());
    EXPECT_EQ(first->state(), QProcess::Running);

    // Another program runs beside it.
    auto other = start(realProgram("Quillet"));
    EXPECT_TRUE(appears(desktop::autostartEntryPath(quillet->displayName)));
    EXPECT_EQ(other->state(), QProcess::Running);
    EXPECT_EQ(first->state(), QProcess::Running);

    for (QProcess* p : {first.get(), other.get()}) {
        p->kill();
        p->waitForFinished(10000);
    }
}

// A gadget program is linked with its own descriptor alone, so it holds its own gadget and no
// other program's: its program list is itself, without the panel.
TEST(Startup, AGadgetProgramsListHoldsItselfAlone)
{
    for (const GadgetIdentity& g : gadgetIdentities()) {
        SCOPED_TRACE(g.program.toStdString());
        const Outcome r = finish(*start(realProgram(g.program), {"--programas"}));
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(r.lines, QStringList{g.program});
    }
}

// A gadget run from a folder that others can write (mode 1777) runs as started but enters no
// session start, where it would run at every login: it says so, naming the folder, and the
// entry an earlier start left is gone.
TEST(Startup, AProgramOthersCanChangeEntersNoSessionStart)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    const GadgetIdentity* quillet = findGadgetByProgram("Quillet");
    const QString entry = desktop::autostartEntryPath(quillet->displayName);
    const QString aberta = xdg.root() + "/aberta";
    ASSERT_TRUE(QDir().mkpath(aberta));
    ASSERT_EQ(::chmod(QFile::encodeName(aberta).constData(), 01777), 0);
    ASSERT_TRUE(QFile::copy(realProgram("Quillet"), aberta + "/Quillet"));
    ASSERT_TRUE(desktop::addAutostartEntry(quillet->displayName, realProgram("Quillet")));

    auto p = start(aberta + "/Quillet");
    QString errors;
    const QString expected =
        QString::fromUtf8("A Gadget \"Vendas por Hora\" não será iniciada com a sessão: a pasta \"%1\" pode ser "
                          "alterada por outros usuários.\nSomente o próprio usuário e o administrador (root) podem "
                          "ter permissão de escrita no programa e na sua pasta.")
            .arg(aberta);
    for (int i = 0; i < 600 && !errors.contains(expected); ++i) {
        p->waitForReadyRead(50);
        errors += QString::fromUtf8(p->readAllStandardError());
    }
    EXPECT_TRUE(errors.contains(expected)) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(p->state(), QProcess::Running);
    p->kill();
    p->waitForFinished(10000);
}

// A settings file, or the key that seals its password, that is a FIFO (in its place, or where
// its link leads) is refused at once with the message of a file that cannot be read: an open of
// a FIFO waits for a writer that never comes, before any event loop could take a signal. The
// gadgets then end by themselves and the panel on SIGTERM; the FIFO stays a FIFO, unwritten.
TEST(Startup, ASettingsOrKeyFileThatIsAFifoIsToldAtOnce)
{
    for (const bool keyFile : {false, true}) {
        for (const bool linked : {false, true}) {
            for (const QString program : {"Quillet", "Kelbrun", "Zembra"}) {
                SCOPED_TRACE((keyFile ? "key file" : "settings file") + std::string(linked ? " linked to" : " is") +
                             " a FIFO: " + program.toStdString());
                zbtest::TempXdg xdg;
                xdg.writeIni(configuracoes("/dados/erp.fdb", "SYSDBA", desktop::protectText("segredo")));
                const QString place = keyFile ? desktop::protectionKeyFilePath() : xdg.iniPath();
                const QString fifo = linked ? xdg.root() + "/fifo" : place;
                ASSERT_TRUE(QFile::remove(place));
                ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
                if (linked) {
                    ASSERT_TRUE(QFile::link(fifo, place));
                }
                const QString told =
                    keyFile ? QString(MSG_SENHA_ILEGIVEL)
                            : QString::fromUtf8("Não foi possível ler o arquivo de configurações \"%1\": %2.")
                                  .arg(place, linked ? QString::fromUtf8("é um link simbólico para \"%1\", que não é "
                                                                         "um arquivo comum")
                                                           .arg(fifo)
                                                     : QString::fromUtf8("não é um arquivo comum"));

                auto p = start(realProgram(program));
                QString errors;
                for (QDeadlineTimer limit(10000); !limit.hasExpired() && !errors.contains(told);) {
                    p->waitForReadyRead(50);
                    errors += QString::fromUtf8(p->readAllStandardError());
                }
                EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
                if (program == "Zembra") {
                    EXPECT_EQ(p->state(), QProcess::Running);
                    ::kill(pid_t(p->processId()), SIGTERM);
                }
                EXPECT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(zbtest::programEndMs(5000)))
                    << "still runs";
                if (p->state() != QProcess::NotRunning) {
                    // Let a stuck open go, so the program can be ended.
                    ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
                    p->kill();
                    p->waitForFinished(10000);
                }
                EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
                struct stat st {};
                EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
                if (linked) {
                    EXPECT_TRUE(QFileInfo(place).isSymLink());
                }
            }
        }
    }
}

// Without a runtime folder, a single-instance folder that someone else could have made first
// (here open to everyone) ends the start with a warning naming it, before the settings are read.
TEST(Startup, ASingleInstanceFolderOthersCanChangeEndsTheStart)
{
    zbtest::TempXdg xdg;
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = tmp.path() + QStringLiteral("/TempQZT-%1").arg(::getuid());
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const Outcome r = probe("Quillet");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.lines, QStringList{QString::fromUtf8("message warning O programa não foi iniciado: a pasta \"%1\" do "
                                                     "controle de instância única pertence a outro usuário ou pode "
                                                     "ser alterada por outros usuários.\\nRemova essa pasta e inicie "
                                                     "o programa novamente.")
                                       .arg(folder)})
        << r.lines.join('|').toStdString();
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}

namespace {

// Starts `program` so that no file it writes may grow past `bytes`, as on a full disk: a write
// beyond fails (EFBIG; the signal the kernel would send with it is ignored).
// With `ignoreSignal` false the program is left to deal with the signal itself, as under a
// file-size limit (ulimit -f, prlimit --fsize) it must.
std::unique_ptr<QProcess> startOnAFullDisk(const QString& program, const QStringList& args, qint64 bytes,
                                           bool ignoreSignal = true)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p->setChildProcessModifier([bytes, ignoreSignal] {
        // Its default action otherwise, whatever this process has made of it.
        ::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        const struct rlimit limite {rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    });
    p->start(program, args);
    EXPECT_TRUE(p->waitForStarted()) << program.toStdString();
    return p;
}

// The settings file as the tests of a full disk have it: the connection, and a section of
// another program that makes it larger than any other file a program writes (the session
// entry), so a limit of its size lets those through and no save of the settings.
QByteArray configuracoesLongas()
{
    return zbtest::configuracoesFor(zbtest::databaseName()) + "[OutroPrograma]\r\nTexto=" + QByteArray(4096, 'x') +
           "\r\n";
}

} // namespace

// The section a start writes back cannot be saved: one message names the file, and the gadget
// starts with the settings it read; the file stays as it was.
TEST(Startup, ASettingsFileThatCannotBeWrittenAtTheStartIsToldAndTheGadgetStarts)
{
    ZB_REQUIRE_DATABASE();
    const QString inicio = QString::fromUtf8("message warning Não foi possível gravar o arquivo de configurações \"");
    const QStringList entrega{"created Listar= TipoDeLucro= IniWindows=", "refresh inic=1 config=1 conexao=1 iniciando=0",
                              "qt Cancelar", "gadgets 1"};
    for (const bool discoCheio : {false, true}) {
        SCOPED_TRACE(discoCheio ? "a full disk" : "a folder in the place of the writer's lock file");
        zbtest::TempXdg xdg;
        const QByteArray ini = configuracoesLongas();
        xdg.writeIni(ini);
        if (!discoCheio) {
            ASSERT_TRUE(QDir().mkpath(xdg.iniPath() + ".lock"));
        }
        const Outcome r =
            finish(*startOnAFullDisk(QStringLiteral(STARTUP_PROBE), {"Tessaly"}, discoCheio ? ini.size() : qint64(RLIM_INFINITY)));
        EXPECT_EQ(r.exitCode, 0);
        ASSERT_EQ(r.lines.size(), 5) << r.lines.join("|").toStdString();
        EXPECT_TRUE(r.lines[0].startsWith(inicio + xdg.iniPath() + "\": ")) << r.lines[0].toStdString();
        EXPECT_EQ(r.lines.mid(1), entrega);
        EXPECT_EQ(xdg.readIni(), ini);
    }
}

// Every real program on a full disk: one message naming the file, the gadget on the screen
// (its session entry written), the settings file whole, and the usual end on SIGTERM.
TEST(Startup, EveryGadgetStartsOnAFullDisk)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TempXdg xdg;
    const QByteArray ini = configuracoesLongas();
    xdg.writeIni(ini);
    const QString mensagem =
        QString::fromUtf8("Não foi possível gravar o arquivo de configurações \"%1\": ").arg(xdg.iniPath());
    const QList<GadgetIdentity>& gadgets = gadgetIdentities();
    std::vector<std::unique_ptr<QProcess>> programas;
    for (const GadgetIdentity& g : gadgets)
        programas.push_back(startOnAFullDisk(realProgram(g.program), {}, ini.size()));
    for (int i = 0; i < gadgets.size(); ++i) {
        SCOPED_TRACE(gadgets[i].program.toStdString());
        QProcess& p = *programas[size_t(i)];
        EXPECT_TRUE(appears(desktop::autostartEntryPath(gadgets[i].displayName)));
        ASSERT_EQ(p.state(), QProcess::Running);
        ::kill(pid_t(p.processId()), SIGTERM);
        const Outcome r = finish(p);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors.count(mensagem), 1) << r.errors.toStdString();
    }
    EXPECT_EQ(xdg.readIni(), ini);
    EXPECT_EQ(QDir(xdg.configHome() + "/TempQZT").entryList(QDir::Files),
              (QStringList{"ConfigGadGet.Ini", "ConfigGadGet.Ini.lock"}));
}

// Under a file-size limit far below the engine's character-set module (985 kB) every gadget
// starts at its first start on a fresh home, shows its figures (its session entry written) and
// ends as usual on SIGTERM: the module is borrowed without a byte written where the system
// allows a hard link, and where it must be copied (here a home on another file system) the
// failing copy is an error the start gets past, never SIGXFSZ's kill.
TEST(Startup, EveryGadgetStartsUnderAFileSizeLimit)
{
    ZB_REQUIRE_DATABASE();
    struct stat engine {}, shm {};
    const bool outroSistema = ::stat("/usr/lib", &engine) == 0 && ::stat("/dev/shm", &shm) == 0 &&
                              engine.st_dev != shm.st_dev && ::access("/dev/shm", W_OK) == 0;
    // The engine configuration this test process may have set up is not the programs' to inherit:
    // each makes its own at its first start, as in a user's session.
    const QByteArray firebird = qgetenv("FIREBIRD"), firebirdLock = qgetenv("FIREBIRD_LOCK");
    qunsetenv("FIREBIRD");
    qunsetenv("FIREBIRD_LOCK");
    const auto restore = qScopeGuard([&] {
        if (!firebird.isNull())
            qputenv("FIREBIRD", firebird);
        if (!firebirdLock.isNull())
            qputenv("FIREBIRD_LOCK", firebirdLock);
    });
    for (const bool copia : {false, true}) {
        SCOPED_TRACE(copia ? "the module copied" : "the home beside the engine");
        if (copia && !outroSistema)
            continue;
        zbtest::TempXdg xdg;
        std::unique_ptr<QTemporaryDir> dados;
        if (copia) {
            dados = std::make_unique<QTemporaryDir>("/dev/shm/zbdados-XXXXXX");
            ASSERT_TRUE(dados->isValid());
            qputenv("XDG_DATA_HOME", QFile::encodeName(dados->path()));
        }
        const QByteArray ini = zbtest::configuracoesFor(zbtest::databaseName());
        xdg.writeIni(ini);
        const QList<GadgetIdentity>& gadgets = gadgetIdentities();
        std::vector<std::unique_ptr<QProcess>> programas;
        for (const GadgetIdentity& g : gadgets)
            programas.push_back(startOnAFullDisk(realProgram(g.program), {}, 32768, false));
        for (int i = 0; i < gadgets.size(); ++i) {
            SCOPED_TRACE(gadgets[i].program.toStdString());
            QProcess& p = *programas[size_t(i)];
            EXPECT_TRUE(appears(desktop::autostartEntryPath(gadgets[i].displayName)));
            ASSERT_EQ(p.state(), QProcess::Running) << "died of signal " << p.exitCode();
            ::kill(pid_t(p.processId()), SIGTERM);
            const Outcome r = finish(p);
            EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        }
        EXPECT_TRUE(zbtest::sectionLines(xdg.readIni(), gadgets.first().section).contains("IniWindows=1"));
        // No half-made engine folder is left behind.
        const QString base = qEnvironmentVariable("XDG_DATA_HOME") + "/TempQZT/firebird";
        EXPECT_TRUE(QDir(base).entryList({".new-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    }
}
