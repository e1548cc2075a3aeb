#include "framework/startup/tinicializacao.h"

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"
#include "platform/desktop/terminationsignals.h"
#include "platform/ui/messages.h"
#include "platform/ui/hostform.h"

#include <QFileInfo>

TInicializacao::TInicializacao(ui::HostForm* Form, const QString& SecaoIni, const QString& SiglaGgt)
{
    VerificaExeAberto(Form->name());

    if (!QFileInfo::exists(desktop::settingsFilePath())) {
        ui::showMessage(ui::MessageKind::Warning, MSG_GADGETS_NAO_CONFIGURADAS);
        throw ProgramEnd{0};
    }
    FConfiguracao = std::make_unique<TConfig>(SecaoIni);
    FConfiguracao->CarregarIni();

    TConfig& cfg = *FConfiguracao;
    if (cfg.CaminhoBanco().isEmpty() || cfg.Usuario().isEmpty() || cfg.Senha().isEmpty()) {
        // A password that was stored but can no longer be opened is no setting left out.
        const bool soASenha = cfg.SenhaIlegivel() && !cfg.CaminhoBanco().isEmpty() && !cfg.Usuario().isEmpty();
        ui::showMessage(ui::MessageKind::Warning, soASenha ? MSG_SENHA_ILEGIVEL : MSG_CONFIG_BANCO_INCOMPLETA);
        throw ProgramEnd{0};
    }

    bool conectado = false;
    QString motivo;
    try {
        FConexao = std::make_unique<TConexao>();
        FConexao->setConfiguracao(cfg.LocRem(), cfg.Protocolo(), cfg.Servidor(), cfg.CaminhoBanco(), cfg.Usuario(),
                                  cfg.Senha());
        // The connection keeps the one copy it needs for its reconnections.
        cfg.setSenha({});
        // A server that takes the connection and never answers holds the attach for its whole
        // timeout, and a session's end must not wait for it.
        const desktop::TerminationSignals::EndAtOnce semEsperar;
        conectado = FConexao->conectarBanco();
        motivo = FConexao->ultimoErro();
    } catch (...) {
        conectado = false;
    }
    if (!conectado) {
        // The server's reason under the sentence, so the user can tell a wrong password from a
        // server that is away.
        ui::showMessage(ui::MessageKind::Information, motivo.isEmpty() ? MSG_SEM_CONEXAO : MSG_SEM_CONEXAO + '\n' + motivo);
        throw ProgramEnd{0};
    }

    cfg.InstanciaVariaveis(SiglaGgt);
    try {
        // Another program may hold the file's lock; the wait for it ends with the session too.
        const desktop::TerminationSignals::EndAtOnce semEsperar;
        cfg.SalvarIni();
    } catch (const desktop::IniError& e) {
        // A file that cannot be written now (a full disk, a lock kept too long) is left as it
        // was; the gadget still shows its figures with the settings it read.
        ui::showMessage(ui::MessageKind::Warning, QString::fromUtf8(e.what()));
    }
    FIniciandoGadget = true;
}

TInicializacao::~TInicializacao() = default;
