#pragma once
// TAgendaAtualizacoes: when a gadget's refreshes run. It runs the refresh timer and keeps the
// rule that refreshes run one at a time: a refresh asked for while one runs (the timer, the
// settings save, a date handler, however many) is remembered and runs once when the running
// one has ended, and work that must not run inside a refresh waits for its end.
//
// A refresh runs from Pede until it ends: its body (`Corpo`, the gadget's refresh with its
// error shown) runs at once and returns how it ended; a body that handed its statements to the
// worker goes on until the worker's hand-back calls Termina with the outcome. Either way the
// agenda signals Terminada with that outcome, then runs what waited for the refresh, then the
// refresh that came due meanwhile. The worker (TAtualizador) is the gadget's: the agenda asks
// it whether work is running, cancels it for a waiting action, and starts nothing once it has
// been stopped for the program's end (Encerra).
//
// Every Iniciada is followed by exactly one Terminada, whatever comes in between: a Termina
// while no refresh runs is a hand-back that came too late and counts nothing, and the
// program's end closes a running refresh as cancelled.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "framework/gadget/resultadoatualizacao.h"
#include "platform/ui/timer.h"

class TAtualizador;

class TAgendaAtualizacoes : public QObject {
    Q_OBJECT
public:
    // The body of one refresh; what it returns counts only when it handed no work to the worker.
    using Corpo = std::function<ResultadoAtualizacao(QObject* Sender)>;

    // `Timer`, the gadget's refresh timer, gets its interval of a second (off) and its tick.
    TAgendaAtualizacoes(TAtualizador& Atualizador, ui::Timer& Timer, Corpo CorpoDaAtualizacao);

    // A refresh now, or once the running one has ended.
    void Pede(QObject* Sender);
    // The worker's hand-back of a refresh ended without starting a next step: the refresh
    // is over with `Resultado`, and what waited for it runs. Nothing while no refresh runs.
    void Termina(const ResultadoAtualizacao& Resultado);
    // Work of a refresh went to the worker (from a body or from the hand-back of a step).
    void MarcaEmAndamento() { FAtualizando = true; }
    // True once per refresh, at its first statements.
    bool PrimeiraConsulta();
    // The running refresh runs again once it is over (its statements were cancelled for work
    // of the UI thread on the connection).
    void PedeDeNovo() { FPendente = true; }
    // `Acao` now when no refresh runs, otherwise right after the running one (whose statement
    // is cancelled, so that it waits a moment, not the whole statement), before a refresh that
    // came due meanwhile.
    void QuandoLivre(std::function<void()> Acao);
    bool EmAndamento() const { return FAtualizando; }
    // The refreshes started and ended since the agenda was made.
    int Iniciadas() const { return FIniciadas; }
    int Terminadas() const { return FTerminadas; }

    // The refresh timer. Its period becomes `AtualizaDados` minutes (a whole number; a text
    // that is none raises brfmt::ConversionError before anything changes; 0, a negative count
    // or one beyond the timer's range: on without a period) and it is switched on, unless a
    // drag holds it off: the drag's end switches it on.
    void Arma(const QString& AtualizaDados, bool Arrastando);
    // Held off during a drag, and on again at its end once a refresh has armed it.
    void Suspende();
    void Retoma();
    // The program's end: off, and no drag's end switches it on again.
    void Para();
    // The program's end for the refreshes: the timer off (Para), the worker stopped
    // (TAtualizador::Encerrar, waiting at most `ms` for a running body), a running refresh over
    // as cancelled, and what waited for it dropped. Nothing starts after it.
    void Encerra(int ms);

signals:
    // A refresh's body is about to run.
    void Iniciada();
    // A refresh is over, before what waited for it runs.
    void Terminada(const ResultadoAtualizacao& Resultado);

private:
    void executa(QObject* Sender);
    bool conclui(const ResultadoAtualizacao& Resultado);

    TAtualizador& FAtualizador;
    Corpo FCorpo;
    ui::Timer& FTimer;
    bool FArmado = false;         // a refresh switched the timer on
    bool FAtualizando = false;    // a refresh is running
    bool FPendente = false;       // a refresh came due meanwhile
    QPointer<QObject> FSenderPendente;
    std::vector<std::function<void()>> FAcoesPendentes;
    bool FPrimeiraConsulta = false;   // the refresh's next statements are its first
    int FIniciadas = 0;
    int FTerminadas = 0;
};
