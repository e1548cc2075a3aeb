/*
 * Tests the panel's settings store in UVariaveis against an ini file in the temporary XDG folder.
 * SalvaIni() writes the connection keys with the password protected, and CarregaConfig() reads
 * them back into the globals and sets SenhaIlegivel when the protection key can no longer open the
 * password. retornaCaminho() looks up an alias in aliases.ini. ConectaBancoDados() tries the saved
 * connection and reports any failure as a single message headed by kHeading.
 */
#include "tests/panel/panelfixture.h"
#include "tests/support/tcpforwarder.h"

#include "framework/config/tconfig.h"
#include "platform/db/database.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"
#include "platform/desktop/settingsfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using namespace UVariaveis;

// Strips a trailing CR and drops blank lines; leading spaces are kept, so the padding of key names
// can be checked.
QStringList nonEmptyLines(const QByteArray& bytes)
{
    QStringList out;
    for (const QString& l : QString::fromUtf8(bytes).split('\n')) {
        const QString line = l.endsWith('\r') ? l.chopped(1) : l;
        if (!line.trimmed().isEmpty())
            out << line;
    }
    return out;
}

// What the database layer says for these settings, to compare with the panel's message.
QString errorOf(const QString& name, const QString& user, const QString& password)
{
    // Opens a database the same way the panel would and returns the layer's message, or an empty
    // string if the open succeeds.
    db::Database base;
    base.setDatabaseName(name);
    base.setLogin(user, password);
    try {
        base.open();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
    return {};
}

// Every failure message of the connection test begins with this text, and the layer's own words
// follow it.
const QString kHeading = QStringLiteral("Gadgets - Painel de Controle\n\nNão foi possível conectar ao banco de dados!\n");

class StoreTest : public PanelTest {};

TEST_F(StoreTest, SalvaIniCreatesTheFolderAndWritesTheNineKeysFirst)
{
    ASSERT_FALSE(QFileInfo::exists(desktop::settingsFolderPath()));
    LocRem = "L";
    Comp = "0";
    CaminhoBanco = "/d/erp.fdb";
    Usuario = "SYSDBA";
    // Spaces, "=" and a non-ASCII letter check that the protected value survives both the ini
    // syntax and the encoding.
    Senha = "pa ss=wörd";
    DiretorioGadgets = "/opt/g/";
    SalvaIni();

    EXPECT_TRUE(QFileInfo(desktop::settingsFolderPath()).isDir());
    const QStringList lines = nonEmptyLines(xdg.readIni());
    // Ten lines: the section heading plus the nine keys, in the order given by names.
    ASSERT_EQ(lines.size(), 10) << xdg.readIni().toStdString();
    EXPECT_EQ(lines[0], "[Configuracoes]");
    const QStringList names = {"LocRem", "Comp", "Servidor", "Protocolo", "CaminhoBanco",
                               "Usuario", "Senha", "DiretorioGadgets", "ModoPainel"};
    const QStringList values = {"L", "0", "", "", "/d/erp.fdb", "SYSDBA", "(protected)", "/opt/g/", ""};
    for (int i = 0; i < names.size(); ++i) {
        const QString line = lines[i + 1];
        // Each name is padded to 16 columns, so "=" is at index 16 and the value starts at 17;
        // DiretorioGadgets already has 16 letters and gets no padding.
        EXPECT_EQ(line.indexOf('='), 16) << line.toStdString();
        EXPECT_EQ(line.left(16), names[i].leftJustified(16)) << line.toStdString();
        if (names[i] != "Senha") {
            EXPECT_EQ(line.mid(17), values[i]) << line.toStdString();
        }
    }
    // lines[7] is Senha: the heading and six keys come before it.
    const QString stored = lines[7].mid(17);
    EXPECT_TRUE(desktop::isProtectedText(stored));
    EXPECT_FALSE(stored.contains("wörd"));
    EXPECT_EQ(desktop::unprotectText(stored), "pa ss=wörd");
}

TEST_F(StoreTest, ModoPainelTypedByHandSurvivesSaves)
{
    // The other section and a hand-written ModoPainel with spaces around it must survive; the
    // clear password is accepted as it stands when loaded.
    xdg.writeIni("[GadGetVendHora]\r\nPosX=10\r\n[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=/d/x.fdb\r\n"
                 "Usuario=SYSDBA\r\nSenha=clear\r\nModoPainel= abc \r\n");
    CarregaConfig();
    EXPECT_EQ(ModoPainel, "abc");
    EXPECT_EQ(Senha.toQString(), "clear");
    SalvaIni();
    // A second load and save round checks that the protected password and the trimmed ModoPainel
    // stay stable.
    CarregaConfig();
    SalvaIni();

    const desktop::IniFile ini(xdg.iniPath());
    EXPECT_EQ(ini.readString("Configuracoes", "ModoPainel"), "abc");
    EXPECT_EQ(ini.readString("GadGetVendHora", "PosX"), "10");
    // The clear password of the earlier save is protected now.
    EXPECT_TRUE(desktop::isProtectedText(ini.readString("Configuracoes", "Senha")));
    EXPECT_EQ(Senha.toQString(), "clear");
}

TEST_F(StoreTest, CarregaConfigReadsBareNamesAndLeavesCompAndMissingFileAlone)
{
    Comp = "keep";
    Usuario = "before";
    // With no file, every global keeps its value.
    CarregaConfig(); // no file yet
    EXPECT_EQ(Usuario, "before");

    // Names padded before "=" are still found, the value of Servidor is trimmed, and Comp is not
    // taken from the file.
    xdg.writeIni("[Configuracoes]\r\nLocRem          =R\r\nComp            =1\r\nServidor        = db1 \r\n"
                 "Protocolo       =0\r\nCaminhoBanco    =/d/x.fdb\r\nUsuario         =ana\r\n"
                 "DiretorioGadgets=/opt/g/\r\n");
    CarregaConfig();
    EXPECT_EQ(LocRem, "R");
    EXPECT_EQ(Servidor, "db1");
    EXPECT_EQ(Protocolo, "0");
    EXPECT_EQ(CaminhoBanco, "/d/x.fdb");
    EXPECT_EQ(Usuario, "ana");
    // A Senha key absent from the file reads as an empty password.
    EXPECT_EQ(Senha.toQString(), "");
    EXPECT_EQ(DiretorioGadgets, "/opt/g/");
    EXPECT_EQ(Comp, "keep");
}

TEST_F(StoreTest, RetornaCaminhoTakesTheAliasFirstParameterLine)
{
    // With no aliases.ini the path is empty.
    EXPECT_EQ(retornaCaminho("BRONTEL"), ""); // no alias file

    const QString longValue(300, 'p');
    // The section name matches regardless of case, a ";" line is skipped, a CR is stripped, and
    // the value of the first parameter line is taken.
    writeBeside("aliases.ini", ("[OUTRO]\nSERVER NAME=/x/outro.fdb\n"
                                "[brontel]\n; the engine's own note\nSERVER NAME=/srv/erp.fdb\r\nUSER NAME=SYSDBA\n"
                                "[CURTO]\nSERVER NAME=\n"
                                "[LONGO]\nSERVER NAME=" + longValue + "\n"
                                "[VAZIO]\n\n[FIM]\nX=1\n")
                                   .toUtf8());
    const struct {
        const char* alias;
        QString path;
    } cases[] = {
        {"BRONTEL", "/srv/erp.fdb"},
        {"OUTRO", "/x/outro.fdb"},
        {"CURTO", ""},
        {"LONGO", longValue.left(255)},
        {"VAZIO", ""},
        {"NENHUM", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(retornaCaminho(c.alias), c.path) << c.alias;
}

TEST_F(StoreTest, ConnectionTestIsSilentOnSuccessAndTellsTheServerErrorOnFailure)
{
    ZB_REQUIRE_DATABASE();
    const struct {
        const char* what;
        QString locRem, protocolo, servidor, caminho, senha;
        QString databaseName; // as the panel composes it, to ask the layer for its error
    } cases[] = {
        {"success", "L", "", "", zbtest::databaseName(), zbtest::password(), ""},
        {"wrong password", "L", "", "", zbtest::databaseName(), zbtest::password() + "x", zbtest::databaseName()},
        {"no server", "R", "0", "127.0.0.1/3059", zbtest::databasePath(), zbtest::password(),
         "127.0.0.1/3059:" + zbtest::databasePath()},
        {"unknown protocol", "R", "-1", "127.0.0.1", zbtest::databasePath(), zbtest::password(), ""},
    };
    for (const auto& c : cases) {
        messages.clear();
        LocRem = c.locRem;
        Protocolo = c.protocolo;
        Servidor = c.servidor;
        CaminhoBanco = c.caminho;
        Usuario = zbtest::user();
        Senha = c.senha;
        // The connection is tried from what SalvaIni() wrote.
        SalvaIni();
        // The test must use what the file gives back, not what is in memory.
        CaminhoBanco = "/nao/usado.fdb";

        const bool ok = ConectaBancoDados();
        EXPECT_EQ(ok, QString(c.what) == "success") << c.what;
        // The connection test leaves neither a database nor a transaction open, whether it
        // succeeds or fails.
        EXPECT_EQ(BancoGadgets, nullptr) << c.what;
        EXPECT_EQ(TransacGadgets, nullptr) << c.what;
        if (ok) {
            EXPECT_TRUE(texts().isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(texts().size(), 1) << c.what;
        EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::Information);
        const QString expected = kHeading + errorOf(c.databaseName, zbtest::user(), c.senha);
        EXPECT_EQ(texts()[0], expected) << c.what << ": " << texts()[0].toStdString();
        // Makes sure the layer actually gave a message, so the equality above does not pass on the
        // heading alone.
        EXPECT_GT(texts()[0].size(), kHeading.size()) << c.what;
    }
}

TEST_F(StoreTest, ConnectionTestThatCannotReadThePasswordBackReportsFailure)
{
    LocRem = "L";
    CaminhoBanco = zbtest::databaseName();
    Usuario = zbtest::user();
    Senha = "secret";
    SalvaIni();
    // Another key in place of the one that protected the password: it can no longer be opened.
    QFile key(desktop::protectionKeyFilePath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A 32-byte key with other content replaces the real one, so the saved password cannot be
    // opened.
    key.write(QByteArray(32, 'k'));
    key.close();

    EXPECT_FALSE(ConectaBancoDados());
    ASSERT_EQ(texts().size(), 1);
    // Why it failed: the password must be entered again.
    EXPECT_EQ(texts()[0], kHeading + MSG_SENHA_ILEGIVEL);
    // The message must not reveal the password.
    EXPECT_FALSE(texts()[0].contains("secret"));
}

// A load that cannot open the stored password (its key replaced, or the key file a link to
// something that is no file) and the save after it: the file keeps the protected password as it
// was, so that it opens again once the key is back, instead of an empty one.
TEST_F(StoreTest, ASaveAfterALoadThatCouldNotOpenThePasswordKeepsItProtected)
{
    const struct {
        const char* what;
        // Each case spoils the key file in its own way after the password has been saved.
        std::function<void(const QString& key)> spoil;
    } cases[] = {
        {"another key",
         [](const QString& key) {
             QFile f(key);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(32, 'k'));
         }},
        {"a link to a folder",
         [this](const QString& key) {
             ASSERT_TRUE(QFile::link(xdg.configHome(), key));
         }},
    };
    for (const auto& c : cases) {
        resetGlobals();
        LocRem = "L";
        CaminhoBanco = "/d/erp.fdb";
        Usuario = "SYSDBA";
        Senha = "secreta";
        SalvaIni();
        const QString key = desktop::protectionKeyFilePath();
        // The real key is set aside under .saved, so it can be put back later in the loop.
        const QString saved = key + ".saved";
        QFile::remove(saved);
        ASSERT_TRUE(QFile::rename(key, saved)) << c.what;
        // The protected text as it was stored, to compare with after the second save.
        const QString sealed = desktop::IniFile(xdg.iniPath()).readString("Configuracoes", "Senha");
        c.spoil(key);

        CarregaConfig();
        ASSERT_TRUE(SenhaIlegivel) << c.what;
        EXPECT_TRUE(Senha.isEmpty()) << c.what;
        DiretorioGadgets = "/opt/g/";
        SalvaIni();
        const desktop::IniFile ini(xdg.iniPath());
        // The save after the failed load writes the same protected text back, not an empty one.
        EXPECT_EQ(ini.readString("Configuracoes", "Senha"), sealed) << c.what;
        EXPECT_EQ(ini.readString("Configuracoes", "DiretorioGadgets"), "/opt/g/") << c.what;

        // The key mended: the password opens as it was saved.
        ASSERT_TRUE(QFile::remove(key)) << c.what;
        ASSERT_TRUE(QFile::rename(saved, key)) << c.what;
        CarregaConfig();
        EXPECT_FALSE(SenhaIlegivel) << c.what;
        EXPECT_EQ(Senha.toQString(), "secreta") << c.what;
    }
}

// A host that takes the connection and never answers: the test ends after one connect
// timeout and says that the server did not answer.
TEST_F(StoreTest, ConnectionTestOfAServerThatNeverAnswersIsBounded)
{
    ZB_REQUIRE_DATABASE();
    zbtest::TcpForwarder silent;
    // The forwarder accepts the connection but never answers.
    silent.setSilent(true);
    LocRem = "R";
    Protocolo = "0";
    Servidor = silent.server();
    CaminhoBanco = zbtest::databasePath();
    Usuario = zbtest::user();
    Senha = zbtest::password();
    SalvaIni();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ConectaBancoDados());
    // The bound is 20 s, twice the 10 seconds the message mentions, so the attempt must give up on
    // its own timeout.
    EXPECT_LT(clock.elapsed(), 20000);
    // Exactly one connection reaches the server: the connection test makes no second attempt.
    EXPECT_EQ(silent.accepted(), 1);
    EXPECT_EQ(texts(), QStringList{kHeading + QString::fromUtf8("O servidor do banco de dados não respondeu em 10 segundos.")});
    EXPECT_EQ(BancoGadgets, nullptr);
}

} // namespace
