/*
 * Tests the control panel's settings dialog: what it shows when it opens, with no settings file or
 * with one; the checks run on save, each with its warning and focused field; how a save writes
 * each key, normalises the folder and tests the connection; keyboard moves; the file and folder
 * pickers; cancel; and where one label sits in its group box. Each test builds a fresh dialog
 * through open(), reaches widgets by object name through w(), and reads stored keys back through
 * saved(). The fixture's messages record stands in place of message boxes, so texts() can be
 * compared, and xdg gives the path of the settings file the dialog reads and writes.
 */
#include "tests/panel/panelfixture.h"
#include "tests/support/tcpforwarder.h"

#include "panel/tfrmconfig.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Helpers shared by every dialog test. The dialog lives in dlg until the next open() or the end of
// the test.
class ConfigDialogTest : public PanelTest {
public:
    // Assigning the new dialog destroys the previous one, so each case of a looping test starts
    // from what the settings file holds and not from fields an earlier case edited.
    void open()
    {
        dlg = std::make_unique<TfrmConfig>();
        showActive(dlg.get());
    }
    // A missing name is reported with the name itself, but the test goes on and gets nullptr back,
    // so a caller that dereferences the result crashes rather than failing cleanly.
    template <typename W = QWidget> W* w(const char* name) const
    {
        W* found = dlg->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    // Fills the five fields the save checks with values that pass; a case then breaks a single
    // field so that only one check can fail.
    void fill(const QString& pasta, const QString& caminho, const QString& usuario, const QString& senha,
              const QString& conf)
    {
        edit("edtPasta")->setText(pasta);
        edit("edtCaminhoBanco")->setText(caminho);
        edit("edtUsuario")->setText(usuario);
        edit("edtSenha")->setText(senha);
        edit("edtConfSenha")->setText(conf);
    }
    // The remote radio button is checked first because it enables the server field and the
    // protocol combo. A protocol of -1 leaves the combo with nothing chosen.
    void remota(const QString& servidor, int protocolo)
    {
        w<QRadioButton>("rdbRemota")->setChecked(true);
        edit("edtServidor")->setText(servidor);
        w<QComboBox>("ppbProtocolo")->setCurrentIndex(protocolo);
    }
    // Reads a key from the Configuracoes section of the settings file, the same section the dialog
    // writes.
    QString saved(const char* key) const
    {
        return desktop::IniFile(xdg.iniPath()).readString("Configuracoes", QString::fromLatin1(key));
    }

    std::unique_ptr<TfrmConfig> dlg;
};

TEST(IsWrongIP, TellsDottedAddressesFromNames)
{
    const struct {
        const char* ip;
        bool wrong;
    } cases[] = {
        {"192.168.0.10", false}, {"1.2.3.255", false}, {"10.00.0.1", false}, {"1.0.0.0", false},
        {"255.255.255.255", false}, {"0.1.2.3", true}, {"10.01.1.1", true}, {"1.2.3", true},
        {"1.2.3.4.5", true}, {"256.1.1.1", true}, {"1.2.3.256", true}, {"1.2.3.12345678901", true},
        {"1..2.3", true}, {".1.2.3", true}, {"1.2.3.", true}, {"a.b.c.d", true},
        {"1.2.3.4 ", true}, {"", true}, {"1234.1.1.1", true}, {"1.2345.1.1", true}, {"dbserver", true},
        {"1.2.3.04", true}, {"1.2.3.00", false},
    };
    // The address is printed in quotes so that a trailing space or an empty string is visible in
    // the failure.
    for (const auto& c : cases)
        EXPECT_EQ(TfrmConfig::IsWrongIP(QString::fromLatin1(c.ip)), c.wrong) << '"' << c.ip << '"';
}

// Each save that fails a check shows one warning, puts focus on the field at fault and writes
// nothing.
TEST_F(ConfigDialogTest, EachCheckWarnsInOrderAndFocusesItsField)
{
    // Blank values of spaces ("   ", " ", "  ") must count as empty, just as cleared fields do.
    // The mismatch case sets the confirmation to "b" against "a" and expects focus on the password
    // field, not on the confirmation.
    const struct {
        const char* what;
        std::function<void(ConfigDialogTest&)> change;
        QString warning;
        const char* focus;
    } cases[] = {
        {"folder", [](auto& t) { t.edit("edtPasta")->setText("   "); }, "Informe a pasta das Gadgets!", "edtPasta"},
        {"path", [](auto& t) { t.edit("edtCaminhoBanco")->clear(); }, "Informe o caminho do banco de dados!",
         "edtCaminhoBanco"},
        {"user", [](auto& t) { t.edit("edtUsuario")->setText(" "); }, "Informe o usuário do banco de dados!",
         "edtUsuario"},
        {"password", [](auto& t) { t.edit("edtSenha")->clear(); }, "Informe a senha do banco de dados!", "edtSenha"},
        {"confirmation", [](auto& t) { t.edit("edtConfSenha")->clear(); }, "Confirme a senha do banco de dados!",
         "edtConfSenha"},
        {"mismatch", [](auto& t) { t.edit("edtConfSenha")->setText("b"); }, "Senha do banco de dados não confirmada!",
         "edtSenha"},
        {"server", [](auto& t) { t.remota("  ", 0); }, "Informe o Servidor!", "edtServidor"},
        {"protocol", [](auto& t) { t.remota("10.0.0.5", -1); }, "Informe o Protocolo da conexão!", "ppbProtocolo"},
    };
    // A new dialog for each case, filled with valid values before the one change is applied.
    for (const auto& c : cases) {
        open();
        fill("/opt/g", "/d/x.fdb", "SYSDBA", "a", "a");
        c.change(*this);
        // Start from the other tab, so a field on a hidden tab shows its tab.
        w<QTabWidget>("tbcConfig")->setCurrentIndex(QString(c.focus) == "edtPasta" ? 0 : 1);
        messages.clear();
        w<QPushButton>("btnSalvar")->click();

        // ASSERT stops the whole test here, because the next line indexes entries()[0] and would
        // read past an empty list.
        ASSERT_EQ(texts(), QStringList{c.warning}) << c.what;
        EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::Warning) << c.what;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.what;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.what;
        EXPECT_TRUE(dlg->isVisible()) << c.what;
        // No settings file may exist after a failed check, so nothing is written until every check
        // has passed.
        EXPECT_FALSE(QFileInfo::exists(xdg.iniPath())) << c.what;
        // A mismatch clears both password fields, so the user has to type the password again.
        if (QString(c.what) == "mismatch") {
            EXPECT_EQ(edit("edtSenha")->text(), "");
            EXPECT_EQ(edit("edtConfSenha")->text(), "");
        }
    }
}

TEST_F(ConfigDialogTest, SavesEachConnectionKindTestsItAndCloses)
{
    ZB_REQUIRE_DATABASE();
    // Each case tests a real connection, so the saves need the test database.
    const QString path = zbtest::databasePath();
    // A server given by address takes no port: Firebird's own (3050) on a loopback address of
    // its own leads to the test server. A name may carry the test server's port.
    zbtest::TcpForwarder standardPort(0, "127.0.0.2", 3050);
    // The name form is "localhost/<port>", a host with the test server's port after a slash.
    const QString address = "127.0.0.2", name = QStringLiteral("localhost/%1").arg(zbtest::serverPort());
    // Expected keys for each case. The folder is trimmed and gets exactly one trailing slash: "
    // /opt/g  ", "/opt/g/" and "/opt/g" all become "/opt/g/". A server given by name is stored as
    // LocRem L with Comp 1, its path prefixed by "name:", and protocol -1. An address is stored as
    // R with the path alone.
    const struct {
        const char* what;
        std::function<void(ConfigDialogTest&)> kind;
        QString pasta;
        QStringList file; // LocRem, Comp, Servidor, Protocolo, CaminhoBanco, DiretorioGadgets
    } cases[] = {
        {"local", [&](auto& t) { t.edit("edtCaminhoBanco")->setText(zbtest::databaseName()); }, "  /opt/g  ",
         {"L", "0", "", "", zbtest::databaseName(), "/opt/g/"}},
        {"address and TCP", [&](auto& t) { t.remota(address, 0); }, "/opt/g/",
         {"R", "0", address, "0", path, "/opt/g/"}},
        {"name without protocol", [&](auto& t) { t.remota(name, -1); }, "/opt/g",
         {"L", "1", name, "-1", name + ":" + path, "/opt/g/"}},
    };
    for (const auto& c : cases) {
        open();
        fill(c.pasta, path, zbtest::user(), zbtest::password(), zbtest::password());
        c.kind(*this);
        messages.clear();
        w<QPushButton>("btnSalvar")->click();

        EXPECT_TRUE(texts().isEmpty()) << c.what << ": " << texts().join('|').toStdString();
        // Accepted with no message means the connection test passed and the dialog closed itself.
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.what;
        EXPECT_FALSE(dlg->isVisible()) << c.what;
        // The folder field is rewritten to its stored form, so "  /opt/g  " reads back as
        // "/opt/g/".
        EXPECT_EQ(edit("edtPasta")->text(), c.file[5]) << c.what;
        const char* keys[] = {"LocRem", "Comp", "Servidor", "Protocolo", "CaminhoBanco", "DiretorioGadgets"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(saved(keys[i]), c.file[i]) << c.what << ' ' << keys[i];
        EXPECT_EQ(saved("Usuario"), zbtest::user()) << c.what;
        // The password is stored sealed by protectText; unprotectText must give back exactly what
        // was typed.
        EXPECT_EQ(desktop::unprotectText(saved("Senha")), zbtest::password()) << c.what;
        // The save also updates the global folder value, in the same normalised form.
        EXPECT_EQ(UVariaveis::DiretorioGadgets, "/opt/g/") << c.what;
    }

    // Reopened, the server given by name shows as a remote connection with the path alone.
    open();
    EXPECT_TRUE(w<QRadioButton>("rdbRemota")->isChecked());
    EXPECT_EQ(edit("edtServidor")->text(), name);
    EXPECT_EQ(edit("edtCaminhoBanco")->text(), path);
    EXPECT_EQ(w<QComboBox>("ppbProtocolo")->currentIndex(), -1);
    EXPECT_EQ(edit("edtSenha")->text(), zbtest::password());
    EXPECT_EQ(edit("edtConfSenha")->text(), zbtest::password());
}

// A wrong password makes the connection test fail. The failure is reported, yet the dialog still
// closes as Accepted and the settings stay saved.
TEST_F(ConfigDialogTest, FailedTestIsToldAndTheDialogStillClosesWithTheSettingsSaved)
{
    ZB_REQUIRE_DATABASE();
    open();
    fill("/opt/g", zbtest::databaseName(), zbtest::user(), "errada", "errada");
    w<QPushButton>("btnSalvar")->click();
    ASSERT_EQ(texts().size(), 1);
    // Only the heading and the first line are fixed; the text after them comes from the connection
    // error.
    EXPECT_TRUE(texts()[0].startsWith("Gadgets - Painel de Controle\n\nNão foi possível conectar ao banco de dados!\n"));
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(desktop::unprotectText(saved("Senha")), "errada");
}

// A file stands where the settings folder should be created, so the write itself must fail.
TEST_F(ConfigDialogTest, ASaveThatCannotBeWrittenIsToldAndKeepsTheDialogOpen)
{
    // A file where the settings folder belongs: neither the folder nor the file can be made.
    QFile blocker(xdg.configHome() + "/TempQZT");
    // Asserted so that the test never runs with a folder that could actually be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open();
    fill("/opt/g", "/d/x.fdb", "SYSDBA", "a", "a");
    w<QPushButton>("btnSalvar")->click();
    ASSERT_EQ(texts().size(), 1);
    // The text must not be the connection-failure message, whose heading is checked for here; the
    // write error is reported in its place.
    EXPECT_FALSE(texts()[0].startsWith("Gadgets - Painel de Controle")) << texts()[0].toStdString();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

// The settings file is Windows-1252: a path with letters it lacks would be stored as "?" and
// the panel would say nothing. The save is refused naming the field's key, nothing is written
// and the dialog stays open to correct it.
TEST_F(ConfigDialogTest, APathTheSettingsFileCannotHoldIsRefusedAndNothingIsWritten)
{
    // The file has CRLF line ends and a padded key, so comparing bytes afterwards proves it was
    // not rewritten, not even with the same values.
    const QByteArray before = "[Configuracoes]\r\nCaminhoBanco    =/dados/erp.fdb\r\n";
    xdg.writeIni(before);
    // Each of the three fields in turn gets text with letters outside the file's character set.
    for (const char* campo : {"edtCaminhoBanco", "edtPasta", "edtUsuario"}) {
        SCOPED_TRACE(campo);
        open();
        fill("/opt/g", "/dados/erp.fdb", "SYSDBA", "a", "a");
        edit(campo)->setText(QStringLiteral("/дані/дані"));
        messages.clear();
        w<QPushButton>("btnSalvar")->click();
        ASSERT_EQ(texts().size(), 1);
        // The message must name the field's key in quotes: CaminhoBanco for the path,
        // DiretorioGadgets for the folder, Usuario for the user.
        const QString key = QString::fromLatin1(campo) == "edtCaminhoBanco" ? "\"CaminhoBanco\""
                            : QString::fromLatin1(campo) == "edtPasta"      ? "\"DiretorioGadgets\""
                                                                            : "\"Usuario\"";
        EXPECT_TRUE(texts()[0].contains(key)) << texts()[0].toStdString();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        // The file is unchanged byte for byte.
        EXPECT_EQ(xdg.readIni(), before);
    }
}

TEST_F(ConfigDialogTest, OpensWithDefaultsWhenThereIsNoFile)
{
    // With no settings file, the path comes from the SERVER NAME entry of the aliases file written
    // beside the program.
    writeBeside("aliases.ini", "[BRONTEL]\nSERVER NAME=/srv/erp.fdb\n");
    open();
    // The folder defaults to the program's own folder, and the user to SYSDBA.
    EXPECT_EQ(edit("edtPasta")->text(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(edit("edtCaminhoBanco")->text(), "/srv/erp.fdb");
    EXPECT_EQ(edit("edtUsuario")->text(), "SYSDBA");
    EXPECT_EQ(edit("edtSenha")->text(), "");
    EXPECT_EQ(edit("edtConfSenha")->text(), "");
    EXPECT_TRUE(w<QRadioButton>("rdbLocal")->isChecked());
    EXPECT_FALSE(edit("edtServidor")->isEnabled());
    EXPECT_FALSE(w<QComboBox>("ppbProtocolo")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("spbCaminhoBanco")->isEnabled());
    EXPECT_EQ(w<QTabWidget>("tbcConfig")->currentIndex(), 0);
    // The dialog opens on tab 0 with focus in the path field.
    EXPECT_EQ(QApplication::focusWidget(), edit("edtCaminhoBanco"));
    EXPECT_EQ(edit("edtSenha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit("edtConfSenha")->echoMode(), QLineEdit::Password);

    // A default administrator password exists only where the panel's own settings give one.
    writeBeside("Zembra.ini", "[Zembra]\nSenhaPadraoAdministrador=" + desktop::protectText("padrao").toUtf8() + "\n");
    open();
    EXPECT_EQ(edit("edtSenha")->text(), "padrao");
    EXPECT_EQ(edit("edtConfSenha")->text(), "padrao");
}

TEST_F(ConfigDialogTest, OpensWhatTheFileHolds)
{
    // How stored keys map to what is shown. LocRem L with Comp 1 and path "srv:/d/x.fdb" shows as
    // remote with server srv and the path alone; a protocol that is not a number gives -1. For a
    // local connection the stored server is ignored and no protocol is shown, even though 0 was
    // stored.
    const struct {
        const char* what;
        QByteArray file;
        bool remota;
        QString servidor, caminho;
        int protocolo;
    } cases[] = {
        {"server by name", "LocRem=L\nComp=1\nServidor=srv\nProtocolo=x\nCaminhoBanco=srv:/d/x.fdb\n", true, "srv",
         "/d/x.fdb", -1},
        {"remote SPX", "LocRem=R\nComp=0\nServidor=10.0.0.5\nProtocolo=2\nCaminhoBanco=/d/x.fdb\n", true, "10.0.0.5",
         "/d/x.fdb", 2},
        {"local", "LocRem=L\nComp=0\nServidor=ignorado\nProtocolo=0\nCaminhoBanco=/d/x.fdb\n", false, "", "/d/x.fdb",
         -1},
    };
    for (const auto& c : cases) {
        // Here the password is stored in clear, and it must still show as written.
        xdg.writeIni("[Configuracoes]\n" + c.file + "Usuario=ana\nSenha=clara\nDiretorioGadgets=/opt/g/\n");
        open();
        EXPECT_EQ(w<QRadioButton>("rdbRemota")->isChecked(), c.remota) << c.what;
        EXPECT_EQ(edit("edtServidor")->text(), c.servidor) << c.what;
        EXPECT_EQ(edit("edtCaminhoBanco")->text(), c.caminho) << c.what;
        EXPECT_EQ(w<QComboBox>("ppbProtocolo")->currentIndex(), c.protocolo) << c.what;
        // The path picker is enabled only for a local connection.
        EXPECT_EQ(w<QToolButton>("spbCaminhoBanco")->isEnabled(), !c.remota) << c.what;
        EXPECT_EQ(edit("edtUsuario")->text(), "ana") << c.what;
        EXPECT_EQ(edit("edtSenha")->text(), "clara") << c.what;
        EXPECT_EQ(edit("edtConfSenha")->text(), "clara") << c.what;
        EXPECT_EQ(edit("edtPasta")->text(), "/opt/g/") << c.what;
        EXPECT_EQ(QApplication::focusWidget(), edit("edtCaminhoBanco")) << c.what;
    }
}

// A password that begins with a byte-order mark shows whole in its fields, sealed or in clear:
// a save from the dialog then keeps the user's password, not another one.
TEST_F(ConfigDialogTest, AStoredPasswordShowsAsTheUserTypedIt)
{
    // The password starts with U+FEFF, and that character must survive whether the stored value is
    // sealed or in clear.
    const QString senha = QStringLiteral("\uFEFFab");
    for (const bool sealed : {true, false}) {
        SCOPED_TRACE(sealed ? "sealed" : "in clear");
        xdg.writeIni("[Configuracoes]\nLocRem=L\nCaminhoBanco=/d/x.fdb\nUsuario=ana\nSenha=" +
                     (sealed ? desktop::protectText(senha) : senha).toUtf8() + "\n");
        open();
        EXPECT_EQ(edit("edtSenha")->text(), senha);
        EXPECT_EQ(edit("edtConfSenha")->text(), senha);
    }
}

// When focus leaves the path field, "server:path" is split: server and path go to their own fields
// and the connection turns remote. A drive letter alone before the colon, as in "C:\x.fdb", is
// left whole. Surrounding spaces are trimmed.
TEST_F(ConfigDialogTest, LeavingThePathSplitsServerAndPath)
{
    const struct {
        QString typed;
        bool split;
        QString servidor, caminho;
    } cases[] = {
        {"srv:C:\\d\\x.fdb", true, "srv", "C:\\d\\x.fdb"},
        {"  localhost:/d/x.fdb ", true, "localhost", "/d/x.fdb"},
        {"C:\\x.fdb", false, "", "C:\\x.fdb"},
        {"/d/x.fdb", false, "", "/d/x.fdb"},
    };
    for (const auto& c : cases) {
        open();
        QLineEdit* path = edit("edtCaminhoBanco");
        path->setFocus();
        path->setText(c.typed);
        // Moving focus away is what runs the split.
        edit("edtConfSenha")->setFocus();

        EXPECT_EQ(w<QRadioButton>("rdbRemota")->isChecked(), c.split) << c.typed.toStdString();
        EXPECT_EQ(edit("edtServidor")->text(), c.servidor) << c.typed.toStdString();
        EXPECT_EQ(path->text(), c.split ? c.caminho : c.typed) << c.typed.toStdString();
        // After a split, focus goes to the user field instead of where the user moved it.
        EXPECT_EQ(QApplication::focusWidget(), edit(c.split ? "edtUsuario" : "edtConfSenha")) << c.typed.toStdString();
    }
}

// Choosing remote enables the server field and the protocol combo, disables the path picker and
// focuses the server; going back to local empties both and disables them again.
TEST_F(ConfigDialogTest, LeavingRemoteEmptiesServerAndProtocol)
{
    open();
    remota("db1", 1);
    EXPECT_TRUE(edit("edtServidor")->isEnabled());
    EXPECT_TRUE(w<QComboBox>("ppbProtocolo")->isEnabled());
    EXPECT_FALSE(w<QToolButton>("spbCaminhoBanco")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), edit("edtServidor"));

    w<QRadioButton>("rdbLocal")->setChecked(true);
    EXPECT_EQ(edit("edtServidor")->text(), "");
    EXPECT_EQ(w<QComboBox>("ppbProtocolo")->currentIndex(), -1);
    EXPECT_FALSE(edit("edtServidor")->isEnabled());
    EXPECT_TRUE(w<QToolButton>("spbCaminhoBanco")->isEnabled());
}

// Return and Enter move to the next field, and from the confirmation field they move to the folder
// on tab 1. Left and Right move between the two buttons. No key in the table closes the dialog.
TEST_F(ConfigDialogTest, KeysMoveTheFocusAndTheProtocol)
{
    open();
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
        int tab;
    } moves[] = {
        {"edtCaminhoBanco", Qt::Key_Return, "edtUsuario", 0}, {"edtUsuario", Qt::Key_Enter, "edtSenha", 0},
        {"edtSenha", Qt::Key_Return, "edtConfSenha", 0},     {"edtConfSenha", Qt::Key_Return, "edtPasta", 1},
        {"rdbLocal", Qt::Key_Return, "edtCaminhoBanco", 0},  {"btnSalvar", Qt::Key_Right, "btnCancelar", 0},
        {"btnCancelar", Qt::Key_Left, "btnSalvar", 0},
    };
    for (const auto& m : moves) {
        QWidget* from = w(m.from);
        from->setFocus();
        QTest::keyClick(from, m.key);
        EXPECT_EQ(QApplication::focusWidget(), w(m.to)) << m.from;
        EXPECT_EQ(w<QTabWidget>("tbcConfig")->currentIndex(), m.tab) << m.from;
        EXPECT_TRUE(dlg->isVisible()) << m.from;
    }
    // Arrows do not choose the connection kind.
    w("rdbLocal")->setFocus();
    QTest::keyClick(w("rdbLocal"), Qt::Key_Right);
    EXPECT_TRUE(w<QRadioButton>("rdbLocal")->isChecked());

    // Return in the server field moves focus on to the protocol combo.
    remota("db1", -1);
    edit("edtServidor")->setFocus();
    QTest::keyClick(edit("edtServidor"), Qt::Key_Return);
    auto* protocolo = w<QComboBox>("ppbProtocolo");
    EXPECT_EQ(QApplication::focusWidget(), protocolo);
    // From no choice (-1), only Down picks the first item; Up and Left stay at -1. Down and Right
    // step forward and stop at 2, Up and Left step back and stop at 0.
    const struct {
        int before;
        Qt::Key key;
        int after;
    } items[] = {
        {-1, Qt::Key_Up, -1},  {-1, Qt::Key_Left, -1}, {-1, Qt::Key_Down, 0}, {0, Qt::Key_Right, 1},
        {1, Qt::Key_Down, 2},  {2, Qt::Key_Down, 2},   {2, Qt::Key_Up, 1},    {1, Qt::Key_Left, 0},
        {0, Qt::Key_Up, 0},
    };
    for (const auto& i : items) {
        protocolo->setCurrentIndex(i.before);
        QTest::keyClick(protocolo, i.key);
        EXPECT_EQ(protocolo->currentIndex(), i.after) << i.before << " key " << i.key;
    }
}

TEST_F(ConfigDialogTest, PickersFillTheirFields)
{
    QString askedTitle, askedStart;
    // The pickers are replaced through panel::pickers(), so no real file dialog opens and the
    // returned paths are fixed.
    panel::pickers().openFile = [](QWidget*) { return QStringLiteral("/srv/dados/erp.fdb"); };
    panel::pickers().chooseFolder = [&](QWidget*, const QString& title, const QString& start) {
        askedTitle = title;
        askedStart = start;
        return QStringLiteral("/opt/gadgets");
    };
    open();
    w<QToolButton>("spbCaminhoBanco")->click();
    EXPECT_EQ(edit("edtCaminhoBanco")->text(), "/srv/dados/erp.fdb");
    // The picked path is selected whole and focused, so typing replaces it.
    EXPECT_EQ(edit("edtCaminhoBanco")->selectedText(), "/srv/dados/erp.fdb");
    EXPECT_EQ(QApplication::focusWidget(), edit("edtCaminhoBanco"));

    w<QToolButton>("spbPastaGadgets")->click();
    EXPECT_EQ(askedTitle, "Informe em qual pasta se encontram as Gadgets");
    // The folder picker is given this title and starts in the program's folder.
    EXPECT_EQ(askedStart, QCoreApplication::applicationDirPath());
    EXPECT_EQ(edit("edtPasta")->text(), "/opt/gadgets");
    EXPECT_EQ(QApplication::focusWidget(), edit("edtPasta"));

    // Cancelled pickers change nothing.
    panel::pickers().openFile = [](QWidget*) { return QString(); };
    panel::pickers().chooseFolder = [](QWidget*, const QString&, const QString&) { return QString(); };
    w<QToolButton>("spbCaminhoBanco")->click();
    w<QToolButton>("spbPastaGadgets")->click();
    EXPECT_EQ(edit("edtCaminhoBanco")->text(), "/srv/dados/erp.fdb");
    EXPECT_EQ(edit("edtPasta")->text(), "/opt/gadgets");
}

TEST_F(ConfigDialogTest, CancelClosesWithoutSaving)
{
    open();
    fill("/opt/g", "/d/x.fdb", "SYSDBA", "a", "a");
    w<QPushButton>("btnCancelar")->click();
    // Cancel gives Rejected, writes no file and shows no message.
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(xdg.iniPath()));
    EXPECT_TRUE(texts().isEmpty());
}

} // namespace

namespace {

// The first row (from the top) of an image with a dark pixel.
int primeiraLinhaEscura(const QImage& img)
{
    // A pixel counts as dark when its gray is below 100; an image with no dark pixel gives -1.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                return y;
    return -1;
}

} // namespace

// "Servidor" stands at the top of the connection group, in its designed place: its letters
// stay inside the group box's border, which runs through the middle of the group's title.
TEST_F(ConfigDialogTest, ServidorStaysInsideTheGroupBoxBorder)
{
    open();
    auto* grupo = w<QGroupBox>("grbConexao");
    auto* rotulo = w<QLabel>("lblServidor");
    // The label's designed place within its parent.
    EXPECT_EQ(rotulo->pos(), QPoint(128, 8));
    // A picture of the whole dialog is saved into the paineis folder beside the program; no check
    // in this test reads it back.
    const QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("paineis"));
    QDir().mkpath(pasta);
    dlg->grab().save(QDir(pasta).filePath("frmConfig.png"));
    // The border's top row: at X 100 nothing else is drawn above the radio buttons.
    const QImage imagem = dlg->grab(grupo->geometry()).toImage();
    const int fundo = qGray(imagem.pixel(100, 0));
    int borda = -1;
    for (int y = 0; y < 24 && borda < 0; ++y)
        if (std::abs(qGray(imagem.pixel(100, y)) - fundo) > 10)
            borda = y;
    ASSERT_GE(borda, 0);
    // The letters start at the label's y plus the first dark row of its own picture.
    const int letras = rotulo->y() + primeiraLinhaEscura(rotulo->grab().toImage());
    // The letters must begin at least two rows below the border.
    EXPECT_GE(letras, borda + 2) << "border at " << borda << ", letters from " << letras;
}
