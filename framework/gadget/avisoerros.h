#pragma once
// TAvisoErros: how a gadget tells that a refresh failed. Its error is shown in a box that
// leaves the event loop running (one box at a time), so the refreshes go on behind it and the
// figures come back as soon as the server does. A lost connection is told once per outage,
// and the refresh that reads the figures again closes the box of a failed connection (lost,
// or not made again); every other failure is told each time it happens. What failed, and how,
// is the refresh's outcome (ResultadoAtualizacao::DeErro): the box decides nothing of it.

struct ResultadoAtualizacao;
class TConexao;

// How the box words a database failure of a refresh's read: the one choice of whether the
// sentence "Não foi possível ler os dados do banco de dados." goes above the server's text. A
// refresh's caller names it where it hands its statements to the worker (TGadget::Consultar);
// neither the way the error came back nor the layout decides it, so a gadget that moves to
// another layout or another form of Consultar keeps its message.
enum class TextoDaFalha {
    // The sentence above the server's text, unless that text says what failed already: the
    // user learns that the figures shown are not new ones.
    SobFraseDeLeitura,
    // The failure's own text, as it came. The list gadgets and the calendars have always told
    // their statements' failures so, in the server's words: a list's stored procedures raise
    // texts written for the user (an account locked for reading), which a sentence above
    // would contradict. A refresh body's and a writer's failure, which are no read, are told
    // so too.
    Proprio,
};

class TAvisoErros {
public:
    // `Conexao`: the program's connection, which keeps the outage (none: every failure told).
    // `Texto`: how a database failure is worded (above). An outcome that is no failure shows
    // nothing. Nothing leaves this call.
    void Mostra(TConexao* Conexao, const ResultadoAtualizacao& Resultado, TextoDaFalha Texto);
    // A refresh wrote its figures: the box of an outage that is over has nothing left to say.
    void DadosLidos(TConexao* Conexao);

private:
    int FAvisoDeQueda = 0;   // the open box of a lost connection, 0: none
};
