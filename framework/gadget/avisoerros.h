#pragma once
// TAvisoErros: how a gadget tells that a refresh failed. Its error is shown in a box that
// leaves the event loop running (one box at a time), so the refreshes go on behind it and the
// figures come back as soon as the server does. A lost connection is told once per outage,
// and the refresh that reads the figures again closes the box of a failed connection (lost,
// or not made again); every other failure is told each time it happens. What failed, and how,
// is the refresh's outcome (ResultadoAtualizacao::DeErro): the box decides nothing of it.

struct ResultadoAtualizacao;
class TConexao;

class TAvisoErros {
public:
    // `Conexao`: the program's connection, which keeps the outage (none: every failure told).
    // `DaConsulta`: the worker's failure, a database one put under a sentence saying that the
    // figures could not be read where its text says nothing of the kind. An outcome that is no
    // failure shows nothing. Nothing leaves this call.
    void Mostra(TConexao* Conexao, const ResultadoAtualizacao& Resultado, bool DaConsulta);
    // A refresh wrote its figures: the box of an outage that is over has nothing left to say.
    void DadosLidos(TConexao* Conexao);

private:
    int FAvisoDeQueda = 0;   // the open box of a lost connection, 0: none
};
