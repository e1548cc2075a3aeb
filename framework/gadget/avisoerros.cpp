#include "framework/gadget/avisoerros.h"

#include "framework/connection/tconexao.h"
#include "framework/gadget/resultadoatualizacao.h"
#include "platform/ui/messages.h"

#include <QString>

#include <utility>

void TAvisoErros::Mostra(TConexao* Conexao, const ResultadoAtualizacao& Resultado, TextoDaFalha Texto)
{
    if (!Resultado.falhou())
        return;
    const bool queda = Resultado.fim == FimDaAtualizacao::ConexaoPerdida;
    // One message per outage: while the server stays away, the following refreshes try to
    // connect again without a word, and show the figures once it is back. Whatever kept the
    // connection from being made again (a database file away, a login refused while the server
    // was back) is told each time, in the outage's box too: the refresh that reads the figures
    // again closes it.
    if (queda && !Resultado.naoRefeita && Conexao && !Conexao->registrarQueda())
        return;
    const bool doBanco = queda || Resultado.fim == FimDaAtualizacao::ErroDoBanco;
    const QString texto = Texto == TextoDaFalha::SobFraseDeLeitura && doBanco && !Resultado.dizOQueFalhou
                              ? QStringLiteral("Não foi possível ler os dados do banco de dados.\n") + Resultado.mensagem
                              : Resultado.mensagem;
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
