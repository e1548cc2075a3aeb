/*
 * Runs one piece of work at a time on its own std::thread and posts its end to a QObject on the
 * thread that built the worker, where conclui joins the thread and calls the hand-back. The shared
 * Trabalho carries the outcome, plus a terminado flag guarded by a mutex and a condition variable.
 * With them, Esperar can wait with a deadline, and Cancelar's timer can ask again until the worker
 * is done. Encerrar sets FEncerrado first, so neither Iniciar nor a queued conclui acts after it.
 */
#include "framework/gadget/tatualizador.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

struct TAtualizador::Trabalho {
    std::thread thread;
    std::function<void(const Fim&)> fim;
    std::exception_ptr erro;
    // Atomic because the UI thread sets it while the worker runs; exchange in Cancelar lets only
    // the first call act.
    std::atomic<bool> cancelado{false};
    bool conexaoRefeita = false;
    std::mutex mutex;
    std::condition_variable terminou;
    bool terminado = false;

    bool estaTerminado()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return terminado;
    }
    bool esperaTerminar(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return terminou.wait_for(lock, std::chrono::milliseconds(ms), [this] { return terminado; });
    }
};

TAtualizador::TAtualizador(std::function<void()> pedeCancelamento)
    : FPedeCancelamento(std::move(pedeCancelamento)), FContexto(std::make_unique<QObject>())
{
}

TAtualizador::~TAtualizador()
{
    Encerrar();
}

bool TAtualizador::Iniciar(std::function<void()> trabalho, std::function<void(const Fim&)> fim)
{
    if (FEncerrado || FTrabalho)
        return false;
    auto t = std::make_shared<Trabalho>();
    t->fim = std::move(fim);
    FTrabalho = t;
    QObject* contexto = FContexto.get();
    // The worker holds its piece and the context only: the context lives until the worker has
    // been joined (Encerrar), so posting to it is safe, and an event still queued for it when
    // it goes is dropped with it.
    t->thread = std::thread([this, t, contexto, trabalho = std::move(trabalho)] {
        try {
            if (trabalho)
                trabalho();
        } catch (...) {
            // Read only by conclui after the join, so it needs no lock.
            t->erro = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(t->mutex);
            t->terminado = true;
        }
        t->terminou.notify_all();
        // Posted after terminado is set, so Esperar can return true before conclui has run.
        QMetaObject::invokeMethod(contexto, [this, t] { conclui(t); }, Qt::QueuedConnection);
    });
    return true;
}

void TAtualizador::conclui(const std::shared_ptr<Trabalho>& t)
{
    // A hand-back arriving after Encerrar, or for a piece no longer current, does nothing.
    if (FTrabalho != t || FEncerrado)
        return;
    if (t->thread.joinable())
        t->thread.join();
    // Reset before the hand-back runs, so a hand-back that calls Iniciar again is accepted.
    FTrabalho.reset();
    Fim fim;
    fim.cancelado = t->cancelado;
    // A cancelled piece reports no error, even if the worker threw one because of the cancel.
    fim.erro = fim.cancelado ? nullptr : t->erro;
    fim.conexaoRefeita = t->conexaoRefeita;
    if (t->fim)
        t->fim(fim);
}

void TAtualizador::Cancelar()
{
    if (!FTrabalho || FTrabalho->cancelado.exchange(true))
        return;
    if (FPedeCancelamento)
        FPedeCancelamento();
    repeteCancelamento();
}

void TAtualizador::repeteCancelamento()
{
    auto* repete = new QTimer(FContexto.get());
    repete->setInterval(IntervaloCancelamento);
    // Held weakly: once the piece is finished, replaced or freed, the next tick deletes the timer.
    std::weak_ptr<Trabalho> alvo = FTrabalho;
    QObject::connect(repete, &QTimer::timeout, repete, [this, repete, alvo] {
        const std::shared_ptr<Trabalho> t = alvo.lock();
        if (t && t == FTrabalho && !t->estaTerminado()) {
            if (FPedeCancelamento)
                FPedeCancelamento();
            return;
        }
        repete->deleteLater();
    });
    repete->start();
}

bool TAtualizador::Esperar(int ms)
{
    if (!FTrabalho)
        return true;
    // In short steps, asking again for the cancel at each (see Cancelar), and never past `ms`.
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - std::chrono::steady_clock::now());
        // With ms 800, it waits in steps of up to 50 ms until the worker ends; the last step takes
        // only what is left, and a passed deadline waits 0.
        if (FTrabalho->esperaTerminar(int(std::clamp<std::int64_t>(resta.count(), 0, IntervaloCancelamento))))
            return true;
        if (std::chrono::steady_clock::now() >= prazo)
            return false;
        if (FTrabalho->cancelado && FPedeCancelamento)
            FPedeCancelamento();
    }
}

void TAtualizador::MarcarConexaoRefeita()
{
    if (FTrabalho)
        FTrabalho->conexaoRefeita = true;
}

void TAtualizador::Encerrar(int ms)
{
    FEncerrado = true;
    if (FTrabalho) {
        Cancelar();
        if (!Esperar(ms))
            std::_Exit(0);
        FTrabalho->thread.join();
        // A hand-back still queued finds no piece (see conclui), and the cancel timers stop
        // at their next tick.
        FTrabalho.reset();
    }
}
