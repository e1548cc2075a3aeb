#pragma once
// TInicializacao: the start-up of a gadget program, run by its host form's creation. In order:
// one running copy per program (a second start ends at once, silently), the shared settings
// file loaded (no file: a warning, and the program ends), the database connected (it cannot
// be: a message, and the program ends), the defaults of the gadget's section filled and
// written back. With the database path, user or password empty it warns that the settings
// are incomplete and the program ends too: a process with no gadget, no window and no way to
// close it, that keeps the single-instance guard, would only stop the next start after the
// settings are put right.
//
// Ending is a ProgramEnd thrown to the main block (before the event loop runs), so the objects
// made so far are freed in order. Errors of the settings file (unreadable, not writable)
// pass as they are, for the main block to show.
//
// The object, its TConfig and its TConexao live until the program ends; the settings dialog
// reaches them through the global Inic.

#include <QString>

#include <memory>

class TConfig;
class TConexao;

namespace ui {
class HostForm;
}

class TInicializacao {
public:
    TInicializacao(ui::HostForm* Form, const QString& SecaoIni, const QString& SiglaGgt);
    ~TInicializacao();
    TInicializacao(const TInicializacao&) = delete;
    TInicializacao& operator=(const TInicializacao&) = delete;

    // True from a successful start-up until the host form's first activation takes it over.
    bool IniciandoGadget() const { return FIniciandoGadget; }
    void setIniciandoGadget(bool v) { FIniciandoGadget = v; }

    TConfig* getConfiguracao() const { return FConfiguracao.get(); }
    TConexao* getConexao() const { return FConexao.get(); }
    TConfig* Configuracao() const { return getConfiguracao(); }
    TConexao* Conexao() const { return getConexao(); }

private:
    bool FIniciandoGadget = false;
    std::unique_ptr<TConfig> FConfiguracao;
    std::unique_ptr<TConexao> FConexao;
};

// The start-up's messages, exactly as the user sees them.
inline const QString MSG_GADGETS_NAO_CONFIGURADAS = QStringLiteral(
    "Gadgets não configuradas!\nInforme as configurações em \"Gadgets - Painel de Controle\".");
inline const QString MSG_CONFIG_BANCO_INCOMPLETA =
    QStringLiteral("Configurações do banco de dados não informadas corretamente!\n"
                   "Configure-as em \"Gadgets - Painel de Controle\".");
inline const QString MSG_SEM_CONEXAO = QStringLiteral("Não foi possível conectar ao banco de dados!");
