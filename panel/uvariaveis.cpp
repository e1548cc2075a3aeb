/*
 * Holds the panel's shared settings routines: writing and reading the settings file, and a
 * one-shot database connection test. Also resolves an alias path from aliases.ini and reads the
 * administrator's default password from Zembra.ini. It supplies the window-drag helpers too:
 * `iniciarArrasto` records the cursor and window positions and starts the timer, `moverArrasto`
 * runs on each tick, and `terminarArrasto` stops it.
 */
#include "panel/uvariaveis.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "platform/ui/messages.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"
#include "platform/desktop/settingsfile.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace UVariaveis {

namespace {

// Key names as the panel has always written them: filled with blanks to the length of the
// longest one, which every reader matches under the bare name.
QString padded(const char* key) { return QString::fromLatin1(key).leftJustified(16, u' '); }

} // namespace

void SalvaIni()
{
    const QString folder = desktop::settingsFolderPath();
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Protect first: when that fails nothing reaches the file, so the password is never stored
    // in clear and the earlier settings stay whole.
    const QString senhaGravada = !Senha.isEmpty()  ? desktop::protectText(Senha)
                                 : SenhaIlegivel ? Conexao.SenhaGuardadaIlegivel
                                                 : QString();

    desktop::IniFile ini(desktop::settingsFilePath());
    ini.writeStrings(SECAO_CONFIG_ARQINI, {
                                              {padded("LocRem"), LocRem},
                                              {padded("Comp"), Comp},
                                              {padded("Servidor"), Servidor},
                                              {padded("Protocolo"), Protocolo},
                                              {padded("CaminhoBanco"), CaminhoBanco},
                                              {padded("Usuario"), Usuario},
                                              {padded("Senha"), senhaGravada},
                                              {padded("DiretorioGadgets"), DiretorioGadgets},
                                              {padded("ModoPainel"), ModoPainel},
                                          });
}

void SalvaDiretorioGadgets()
{
    // Only the gadget folder key is rewritten; the other keys stay as they are in the file.
    desktop::IniFile(desktop::settingsFilePath()).writeString(SECAO_CONFIG_ARQINI, padded("DiretorioGadgets"), DiretorioGadgets);
}

std::optional<Configuracoes> LeConfiguracoes()
{
    const QString path = desktop::settingsFilePath();
    // No file gives nullopt, which leaves the settings in memory untouched.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const desktop::IniFile ini(path);
    auto read = [&](const char* key) { return ini.readString(SECAO_CONFIG_ARQINI, QString::fromLatin1(key)); };
    Configuracoes c;
    c.Conexao = LeConfigConexao(ini);
    c.Comp = read("Comp");
    c.DiretorioGadgets = read("DiretorioGadgets");
    c.ModoPainel = read("ModoPainel");
    return c;
}

void CarregaConfig()
{
    if (std::optional<Configuracoes> lidas = LeConfiguracoes()) {
        // The in-memory `Comp` replaces the one read from the file, so loading never changes it.
        lidas->Comp = Comp;
        Painel = std::move(*lidas);
    }
}

QString caminhoComServidor(const QString& servidor, const QString& caminho) { return servidor + u':' + caminho; }

QString caminhoSemServidor(const QString& caminhoGuardado, const QString& comp)
{
    if (comp != QLatin1String("1"))
        return caminhoGuardado;
    // Drops everything up to the first ':', so "srv:/dados/g.fdb" gives "/dados/g.fdb". With no
    // ':', indexOf gives -1 and the whole path is kept.
    return caminhoGuardado.mid(caminhoGuardado.indexOf(u':') + 1);
}

bool ConectaBancoDados()
{
    BancoGadgets = std::make_unique<db::Database>();
    TransacGadgets = std::make_unique<db::Transaction>();
    struct Release {
        // Runs on every exit from this function, so the connection is only opened to test it and
        // is always released.
        ~Release() { DesconectarBancoDados(); }
    } release;

    QString falha;
    bool conectou = false;
    try {
        CarregaConfig();
        TransacGadgets->rollback();
        BancoGadgets->close();
        // Checked after `CarregaConfig` so the test uses what the file gives back, not what the
        // dialog holds.
        if (CaminhoBanco.isEmpty() || Usuario.isEmpty() || Senha.isEmpty()) {
            // The dialog never saves these empty, so an empty one here means the file did not give
            // back what was saved (a password that cannot be opened, a file changed meanwhile):
            // the test could not run, and saying nothing would pass for success.
            falha = SenhaIlegivel && !CaminhoBanco.isEmpty() && !Usuario.isEmpty()
                        ? MSG_SENHA_ILEGIVEL
                        : QStringLiteral("Caminho, usuário ou senha do banco de dados não puderam ser lidos das "
                                         "configurações salvas.");
        } else {
            BancoGadgets->setDatabaseName(TConexao::nomeBanco(LocRem, Protocolo, Servidor, CaminhoBanco));
            BancoGadgets->setLogin(Usuario, Senha);
            BancoGadgets->setDefaultTransaction(TransacGadgets.get());
            TransacGadgets->setDefaultDatabase(BancoGadgets.get());
            BancoGadgets->open();
            // Set only after `open` returns without throwing.
            conectou = true;
        }
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (!conectou)
        ui::showMessage(ui::MessageKind::Information,
                           QStringLiteral("Gadgets - Painel de Controle\n\nNão foi possível conectar ao banco de "
                                          "dados!\n") +
                               falha);
    return conectou;
}

void DesconectarBancoDados()
{
    if (BancoGadgets)
        BancoGadgets->close();
    if (TransacGadgets)
        TransacGadgets->rollback();
    // Resetting after closing leaves both pointers null, so a second call does nothing.
    BancoGadgets.reset();
    TransacGadgets.reset();
}

QString arquivoAliases() { return desktop::settingsFolderPath() + QStringLiteral("/aliases.ini"); }

QString arquivoConfigPainel() { return desktop::settingsFolderPath() + QStringLiteral("/Zembra.ini"); }

QString retornaCaminho(const QString& alias)
{
    try {
        QByteArray bytes;
        // A nonzero result means the file could not be read, and an empty path is returned.
        if (desktop::readIniFile(arquivoAliases(), &bytes) != 0)
            return {};
        const QString text = desktop::decodeIniText(bytes);
        const QString wanted = alias.trimmed();
        bool inAlias = false;
        for (QStringView line : QStringView(text).split(u'\n')) {
            const QStringView t = line.trimmed();
            if (t.startsWith(u'[')) {
                if (inAlias)
                    return {}; // the alias has no parameter line
                qsizetype close = t.indexOf(u']');
                if (close < 0)
                    close = t.size();
                inAlias = t.mid(1, close - 1).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
                continue;
            }
            if (!inAlias || t.isEmpty() || t.startsWith(u';'))
                continue;
            // The first non-empty, non-comment line of the matching section is taken: its first 12
            // characters are skipped and at most 255 are kept.
            return t.mid(12, 255).toString();
        }
    } catch (...) {
    }
    return {};
}

QString senhaPadraoAdministrador()
{
    try {
        const desktop::IniFile ini(arquivoConfigPainel());
        return desktop::unprotectText(
            ini.readString(QStringLiteral("Zembra"), QStringLiteral("SenhaPadraoAdministrador")));
    } catch (...) {
        // Any failure to read or unprotect the value gives an empty password.
        return {};
    }
}

void iniciarArrasto(QWidget* window, QTimer* tmrMover)
{
    Capturar = true;
    tmrMover->start();
    MouseDownInic = QCursor::pos();
    PosIniObjeto = window->pos();
}

void terminarArrasto(QTimer* tmrMover)
{
    Capturar = false;
    tmrMover->stop();
}

void moverArrasto(QWidget* window)
{
    MouseDownAtu = QCursor::pos();
    // Ticks after release do nothing. Example: pressing at (100,100) with the window at (50,40),
    // then moving to (130,110), puts the window at (80,50).
    if (Capturar)
        window->move(PosIniObjeto + (MouseDownAtu - MouseDownInic));
}

} // namespace UVariaveis
