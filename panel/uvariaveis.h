#pragma once
// The control panel's settings store: the connection settings that every gadget shares and the
// panel's own gadget folder, held in the globals below, loaded from and saved to the section
// Configuracoes of the shared settings file, and tested once against the database.
//
// Two small files of the panel's own sit beside the shared settings file (settingsFolderPath()):
//
// - aliases.ini: the database-engine aliases that preset the database path, one section per
//   alias holding its parameter lines in order; the first line names the path:
//       [BRONTEL]
//       SERVER NAME=/srv/erp/erp.fdb
//       USER NAME=SYSDBA
// - Zembra.ini: the panel's own settings. Key SenhaPadraoAdministrador of section [Zembra] is
//   the database administrator password that the settings dialog proposes in empty password
//   fields, in the protected form of the shared file (a value written in clear is read too).
//   Without it the fields stay empty: no password is built into the program.

#include "framework/config/tconfig.h"
#include "platform/db/database.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QTimer;
class QWidget;

namespace UVariaveis {

// Everything the panel keeps of Configuracoes, as one structure: read by LeConfiguracoes alone
// and written by SalvaIni; the globals below are its fields under the names the panel uses.
struct Configuracoes {
    // The connection, read as every gadget reads it.
    ConfigConexao Conexao;
    QString Comp;
    QString DiretorioGadgets;
    QString ModoPainel;
};
inline Configuracoes Painel;

inline QString& DiretorioGadgets = Painel.DiretorioGadgets;
inline ConfigConexao& Conexao = Painel.Conexao;
inline QString& Usuario = Conexao.Usuario;
// In clear in guarded memory; only the file holds the protected form.
inline secure::SecretText& Senha = Conexao.Senha;
inline QString& CaminhoBanco = Conexao.CaminhoBanco;
inline QString& LocRem = Conexao.LocRem;
inline QString& Comp = Painel.Comp;
inline QString& Servidor = Conexao.Servidor;
inline QString& Protocolo = Conexao.Protocolo;
inline QString& ModoPainel = Painel.ModoPainel;
// The file holds a protected password that can no longer be opened (set by CarregaConfig):
// Senha is then empty and the user must enter it again.
inline bool& SenhaIlegivel = Conexao.SenhaIlegivel;
// The connection test's database and transaction, present only while the test runs.
inline std::unique_ptr<db::Database> BancoGadgets;
inline std::unique_ptr<db::Transaction> TransacGadgets;
// Dragging, shared by the panel window and the settings dialog, which never drag at once.
inline QPoint PosIniObjeto;
inline QPoint MouseDownInic;
inline QPoint MouseDownAtu;
inline bool Capturar = false;

// Writes the nine keys of Configuracoes, names padded to 16 characters, Senha protected; creates
// the settings folder (one level) when it is missing. A password the load could not open and
// that nobody has entered since stays in the file as it was, for when its key is mended. Throws
// desktop::IniError or desktop::ProtectionError, and then nothing is written.
void SalvaIni();
// Writes DiretorioGadgets alone, as SalvaIni writes it; the file's other keys stay as they are.
// Throws desktop::IniError.
void SalvaDiretorioGadgets();

// Configuracoes as the file holds it now, or nothing when there is no file. Throws
// desktop::IniError when the file cannot be read.
std::optional<Configuracoes> LeConfiguracoes();

// Reads Configuracoes into the globals, Comp excepted (the settings dialog takes it when it
// opens); without a file they keep their values.
void CarregaConfig();

// A server given by name travels in front of the database path ("server:path") with Comp "1";
// the two functions are each other's inverse.
QString caminhoComServidor(const QString& servidor, const QString& caminho);
QString caminhoSemServidor(const QString& caminhoGuardado, const QString& comp);

// Reloads the settings from the file and tries one connection with them. A failure, or settings
// that read back incomplete, is told to the user; success shows nothing. True when it connected.
bool ConectaBancoDados();

// Closes and frees the test's database and transaction.
void DesconectarBancoDados();

// The database path held by an alias of aliases.ini: its first parameter line from the 13th
// character on, at most 255 characters. No file, no alias or no line gives the empty text.
QString retornaCaminho(const QString& alias);

QString arquivoAliases();
QString arquivoConfigPainel();
// The configured default administrator password, or the empty text.
QString senhaPadraoAdministrador();

// The drag of a panel window: a press of the left button starts it, the release ends it, and
// each tick of the window's 1 ms timer follows the cursor.
void iniciarArrasto(QWidget* window, QTimer* tmrMover);
void terminarArrasto(QTimer* tmrMover);
void moverArrasto(QWidget* window);

} // namespace UVariaveis
