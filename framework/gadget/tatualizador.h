#pragma once
// TAtualizador: the refresh worker of one gadget. It runs a refresh's database work on a thread
// of its own and hands the outcome back to the UI thread, one piece of work at a time, and it
// is the one place that stops that thread:
//
//   Cancelar   asks the database client to stop the running statement, and asks again every
//              50 ms until the worker has given up (a cancel that reaches the server between
//              two statements, or before the first has begun, stops nothing);
//   Esperar    waits for the worker's end with a deadline, asking again for the cancel;
//   Encerrar   the program's end: the running work cancelled and joined, its hand-back dropped,
//              and nothing started from then on.
//
// The program's end calls Encerrar before any member of the gadget is destroyed (the gadget's
// Encerrar, which the close button and the termination signals take, and the main block before
// it deletes the gadget), so no worker outlives what it reads. The work itself hands its results
// back by value (captured state that it shares with its hand-back only) and writes no member
// of the gadget.

#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

class QObject;

class TAtualizador {
public:
    // How a piece of work ended, for its hand-back.
    struct Fim {
        std::exception_ptr erro;      // what the work threw (nothing when it was cancelled)
        bool cancelado = false;       // Cancelar came before its end
        bool conexaoRefeita = false;  // after the cancel, the UI thread connected again
    };

    // `pedeCancelamento` stops the statement that runs on the program's attachment; it is
    // called on the UI thread only.
    explicit TAtualizador(std::function<void()> pedeCancelamento);
    // Encerrar first.
    ~TAtualizador();
    TAtualizador(const TAtualizador&) = delete;
    TAtualizador& operator=(const TAtualizador&) = delete;

    // Runs `trabalho` on the worker, then `fim` on the UI thread with its outcome (`fim` may
    // start the next piece). Returns false, running nothing, while a piece runs or once
    // Encerrar has been called.
    bool Iniciar(std::function<void()> trabalho, std::function<void(const Fim&)> fim);
    // From Iniciar until the hand-back has begun.
    bool EmAndamento() const { return FTrabalho != nullptr; }
    bool Encerrado() const { return FEncerrado; }

    void Cancelar();
    // True once the worker has finished (its hand-back may still be on its way), false when
    // `ms` passed first.
    bool Esperar(int ms);
    // The running piece's hand-back is told that the connection was made again after its
    // cancel (see Fim::conexaoRefeita).
    void MarcarConexaoRefeita();
    // A worker that does not give up within `ms` (a network gone silent takes no cancel) ends
    // the process with code 0: freeing what it reads under it would crash the program on its
    // way out.
    void Encerrar(int ms = EsperaNoFim);

    // How long the program's end waits for a worker: with the exit that follows, the end of a
    // program stays within a second of the signal or close that asked for it.
    static constexpr int EsperaNoFim = 800;

    static constexpr int IntervaloCancelamento = 50; // ms between two cancels of one piece

private:
    struct Trabalho;
    void conclui(const std::shared_ptr<Trabalho>& t);
    void repeteCancelamento();

    std::function<void()> FPedeCancelamento;
    std::shared_ptr<Trabalho> FTrabalho;
    std::unique_ptr<QObject> FContexto; // receives the worker's end on the UI thread
    bool FEncerrado = false;
};
