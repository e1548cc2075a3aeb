#include "framework/gadget/avisoerros.h"

#include "framework/connection/tconexao.h"
#include "platform/ui/messages.h"

#include <QString>

#include <utility>

void TAvisoErros::Mostra(TConexao* Conexao, const std::exception_ptr& Erro, bool DaConsulta)
{
    QString texto;
    bool queda = false;
    try {
        std::rethrow_exception(Erro);
    } catch (const db::DatabaseError& e) {
        // One message per outage: while the server stays away, the following refreshes
        // try to connect again without a word, and show the figures once it is back. Any
        // other failure is told each time it happens.
        if (Conexao && !Conexao->registrarFalha(e))
            return;
        // Whatever kept the connection from being made again (a database file away, a login
        // refused while the server was back) is the outage's box too: the refresh that reads
        // the figures again closes it.
        queda = e.connectionLost() || (Conexao && Conexao->conexaoPerdida());
        texto = !DaConsulta || e.saysWhatFailed()
                    ? e.message()
                    : QStringLiteral("Não foi possível ler os dados do banco de dados.\n") + e.message();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        texto = QStringLiteral("Ocorreu um erro inesperado.");
    }
    try {
        const int aviso = ui::showMessageAndContinue(ui::MessageKind::Error, texto);
        if (queda && aviso != 0)
            FAvisoDeQueda = aviso;
    } catch (...) {
        // Nothing may leave: the message itself failed, there is no one left to tell.
    }
}

void TAvisoErros::DadosLidos(TConexao* Conexao)
{
    if (!Conexao || !Conexao->conexaoPerdida())
        ui::closeMessage(std::exchange(FAvisoDeQueda, 0));
}
