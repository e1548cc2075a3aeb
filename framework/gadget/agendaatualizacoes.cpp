#include "framework/gadget/agendaatualizacoes.h"

#include "framework/format/numberformat.h"
#include "framework/gadget/tatualizador.h"
#include "platform/ui/messages.h"

#include <utility>

TAgendaAtualizacoes::TAgendaAtualizacoes(TAtualizador& Atualizador, ui::Timer& Timer, Corpo CorpoDaAtualizacao)
    : FAtualizador(Atualizador), FCorpo(std::move(CorpoDaAtualizacao)), FTimer(Timer)
{
    FTimer.setInterval(1000);
    FTimer.onTimer = [this](ui::Timer* t) { Pede(t); };
}

void TAgendaAtualizacoes::Pede(QObject* Sender)
{
    // A program on its way out starts nothing more in a gadget about to be freed.
    if (FAtualizador.Encerrado())
        return;
    if (FAtualizando) {
        FPendente = true;
        FSenderPendente = Sender;
        return;
    }
    executa(Sender);
}

void TAgendaAtualizacoes::executa(QObject* Sender)
{
    QPointer<QObject> sender = Sender;
    while (!FAtualizador.Encerrado()) {
        FAtualizando = true;
        FPendente = false;
        FPrimeiraConsulta = true;
        const int esta = ++FIniciadas;
        emit Iniciada();
        const ResultadoAtualizacao resultado = FCorpo(sender.data());
        // A body that handed its statements to the worker ends when their rows are written;
        // one that ended its refresh some other way (the program's end) has nothing to end.
        if (FAtualizador.EmAndamento() || !FAtualizando || FIniciadas != esta || !conclui(resultado))
            return;
        sender = FSenderPendente;
    }
}

bool TAgendaAtualizacoes::conclui(const ResultadoAtualizacao& Resultado)
{
    FAtualizando = false;
    ++FTerminadas;
    emit Terminada(Resultado);
    while (!FAtualizando && !FAcoesPendentes.empty()) {
        std::function<void()> acao = std::move(FAcoesPendentes.front());
        FAcoesPendentes.erase(FAcoesPendentes.begin());
        ui::guarded(acao);
    }
    // An action may have refreshed already, taking the pending refresh with it.
    return !FAtualizando && FPendente;
}

void TAgendaAtualizacoes::Termina(const ResultadoAtualizacao& Resultado)
{
    // A hand-back that comes when no refresh runs has no refresh to end.
    if (!FAtualizando)
        return;
    if (conclui(Resultado))
        executa(FSenderPendente);
}

bool TAgendaAtualizacoes::PrimeiraConsulta()
{
    return std::exchange(FPrimeiraConsulta, false);
}

void TAgendaAtualizacoes::QuandoLivre(std::function<void()> Acao)
{
    if (!Acao)
        return;
    if (FAtualizando) {
        FAcoesPendentes.push_back(std::move(Acao));
        FAtualizador.Cancelar();
    } else {
        Acao();
    }
}

void TAgendaAtualizacoes::Arma(const QString& AtualizaDados, bool Arrastando)
{
    const qint64 minutos = brfmt::strToInt(AtualizaDados);
    qint64 ms = ui::minutesToMilliseconds(minutos);
    if (ms <= 0 || ms > ui::Timer::maxInterval)
        ms = 0;
    FTimer.setInterval(ms);
    FArmado = true;
    // A refresh that runs during a drag leaves the timer to the drag's end.
    if (!Arrastando)
        FTimer.setEnabled(true);
}

void TAgendaAtualizacoes::Suspende()
{
    FTimer.setEnabled(false);
}

void TAgendaAtualizacoes::Retoma()
{
    // Only what a refresh armed: after a failed first refresh a release must not start a
    // one-second stream of failing refreshes.
    if (FArmado)
        FTimer.setEnabled(true);
}

void TAgendaAtualizacoes::Para()
{
    FArmado = false;
    FTimer.setEnabled(false);
}

void TAgendaAtualizacoes::Encerra(int ms)
{
    Para();
    FAtualizador.Encerrar(ms);
    FAcoesPendentes.clear();
    FPendente = false;
    if (FAtualizando) {
        FAtualizando = false;
        ++FTerminadas;
        emit Terminada(ResultadoAtualizacao::Cancelada());
    }
}
