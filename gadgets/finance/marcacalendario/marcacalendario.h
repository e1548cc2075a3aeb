#pragma once
// The day marking and the refresh steps shared by the cash-flow calendar and the day
// calendars: every day of the shown month that has a due document carries a small circle at
// the foot of its cell.
//
// The rule, DiasAMarcar, walks the month's 42 day cells in display order: a flag flips at
// each cell "1" (the first of the shown month, then the first of the next one), and while it
// is set a day is marked when a due date equals (year, month, day) exactly. So only the
// shown month's own days are ever marked, a date listed twice gives one marker, and the
// neighbouring months' days in the leading and trailing cells never do.
//
// MarcadorCalendario holds what a calendar keeps between its refreshes: the month marked
// (Ano, Mes), the selected date decoded at each marking (AnoAtu, MesAtu, DiaAtu), the one-shot
// re-marking timer (1000 ms) and the steps its own refreshes were asked for. A calendar's
// refreshes are the full one (any sender but the marker: the host form, the refresh timer,
// the settings save) and its own partial ones, asked for through the gadget's IniciarGadget
// with the marker as their sender: the marking (MarcaCalendario, the timer's), the day of a
// date change (MudaData) and the cash flow's grid (Pede). A marking runs in three steps, the
// middle one on the refresh worker:
//
//   MarcaCalendario(MudaAutomatico)              // timer stopped, calendar disabled, old
//                                                // markers off; a refresh of PassoMarca
//   ... on the worker: LeMarcacao, the dates statement of the month (AnoAtu, MesAtu)
//       opened and its rows read by LeVencimentos into a MarcacaoLida ...
//   Termina(pedida, lida)                        // read: markers, Ano/Mes, calendar
//                                                // enabled; not read: calendar enabled
//                                                // again, Ano/Mes kept, so the next try marks
//
// The calendar is enabled again on every way out: Termina at the read's end, and before the
// read a Liberacao that the refresh's body holds from its start.

#include "platform/ui/calendar.h"
#include "platform/ui/timer.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class TConexao;

namespace db {
class Query;
}

// The days of (Ano, Mes) to mark, by the walk over `Celulas` (the month's 42 cell texts in
// display order) described above.
QSet<int> DiasAMarcar(const QStringList& Celulas, int Ano, int Mes, const QList<QDate>& Vencimentos);
// The same over the calendar's own cells of (Ano, Mes).
QSet<int> DiasAMarcar(int Ano, int Mes, const QList<QDate>& Vencimentos);

// The first and the last day of the month of `Dia`: the range of a month's dates statement.
QDate PrimeiroDiaDoMes(const QDate& Dia);
QDate UltimoDiaDoMes(const QDate& Dia);

// The due dates of an open dates statement (one row per due date in column DT_VENCIMENTO),
// read to its end. A due date that carries a time of day matches no day and is left out.
QList<QDate> LeVencimentos(db::Query& Qry);

// What a refresh's worker read for a marking: the month the marking is for (AnoAtu and MesAtu
// when it began) and, once the dates statement was read to its end, its dates.
struct MarcacaoLida {
    int Ano = 0;
    int Mes = 0;
    QList<QDate> Datas;
    bool Lida = false;
};

// The sample run's marking of the month `Ano`/`Mes`: the days `Dias` of it, read when `Lida`.
MarcacaoLida MarcacaoDeExemplo(int Ano, int Mes, std::initializer_list<int> Dias, bool Lida);

// What a calendar's refresh reads with, made on the UI thread and copied to the worker: the
// steps it runs, the selected day, the month to mark (AnoAtu and MesAtu of the marking) and
// the branch. A calendar's own filter adds what it alone reads with.
struct PedidoDoCalendario {
    bool Cabeca = false;    // the full refresh: the branch caption, with every step below
    bool Dia = false;       // the day's amounts
    bool Marca = false;     // the month's due dates
    bool Detalhe = false;   // the cash flow's grid of the day's documents
    QDate Data;
    int Ano = 0;
    int Mes = 0;
    QString Empresa;
};
// What every calendar's read hands back, each step with the flag that it was read; a
// calendar's own figures add theirs.
struct FigurasDoCalendario {
    QString Filial;
    bool FilialLida = false;
    MarcacaoLida Marcacao;
};

// A statement of a calendar written into `Qry` for the branch `Empresa` (all when empty) and
// the date `Data`, bound and opened. Its texts are fixed in the code, never a setting's.
using AbreConsulta = void (*)(db::Query& Qry, const QString& Empresa, const QDate& Data);

// The read's steps every calendar has, on the worker: the branch caption when the full refresh
// asked for it; the month's due dates when a marking did, by the dates statement `AbreDatas`
// (of the month of its date) on a query of its own, read to its end.
void LeFilial(const PedidoDoCalendario& Pedido, FigurasDoCalendario& Lido);
void LeMarcacao(const TConexao& Conexao, AbreConsulta AbreDatas, const PedidoDoCalendario& Pedido,
                FigurasDoCalendario& Lido);

class MarcadorCalendario {
public:
    // The steps of a calendar's own refreshes.
    enum Passo { PassoDia = 1, PassoMarca = 2, PassoDetalhe = 4 };

    // `IniciarGadget`: the gadget's one entry of a refresh, which its own refreshes go through.
    MarcadorCalendario(ui::Calendar* Calendario, const QColor& Cor, std::function<void(QObject*)> IniciarGadget);
    MarcadorCalendario(const MarcadorCalendario&) = delete;
    MarcadorCalendario& operator=(const MarcadorCalendario&) = delete;
    ~MarcadorCalendario();

    // A refresh of the calendar's own for `Passos`, with those asked for since the last one
    // ran: one refresh at a time, so a step asked for while one runs goes with the next.
    void Pede(int Passos);
    // The marking: Marca, and when it must run a refresh of it. The timer calls it with False;
    // a full refresh marks in its own body.
    void MarcaCalendario(bool MudaAutomatico);
    // A date change: the date decoded, then the re-marking timer restarted before the refresh
    // of `Passos`, so the markers follow a change of month whatever becomes of that refresh.
    void MudaData(int Passos);
    // The steps of the refresh that `Sender` started, taken (the next one of the calendar's own
    // starts from none): those asked for when the sender is the marker, the full refresh's
    // (Cabeca, Dia, Detalhe; its marking is its body's) for any other.
    PedidoDoCalendario Passos(QObject* Sender);
    // The rest of the refresh's filter once its body has run its head: the selected date
    // decoded, that date, its month to mark and the branch `Empresa`.
    void Situa(PedidoDoCalendario& Pedido, const QString& Empresa);

    // Held by a refresh's body from its start: on every way out before the read is handed to
    // the worker (no settings, a head or a setting that fails) the calendar takes input again.
    // Entregue once the read is on its way: its end (Termina) enables the calendar then.
    class Liberacao {
    public:
        explicit Liberacao(MarcadorCalendario& Marcador) : FMarcador(Marcador) {}
        Liberacao(const Liberacao&) = delete;
        Liberacao& operator=(const Liberacao&) = delete;
        ~Liberacao()
        {
            if (!FEntregue)
                FMarcador.Libera();
        }
        void Entregue() { FEntregue = true; }

    private:
        MarcadorCalendario& FMarcador;
        bool FEntregue = false;
    };

    // Steps 1 to 3 of a marking: the timer stopped, the calendar disabled, the selected date
    // decoded. True when the marking must run: forced, or another month or year than the
    // marked one. When it need not, the calendar is enabled again at once.
    bool Inicia(bool MudaAutomatico);
    // MarcaCalendario's own start: Inicia, and when the marking must run the old markers off.
    // True when the caller is to read the dates.
    bool Marca(bool MudaAutomatico);
    // The selected date decoded into AnoAtu, MesAtu, DiaAtu.
    void Decodifica();
    // LimpaCalendario: the markers off (the month keeps no marker until the next Conclui).
    void Limpa();
    // The walk over the dates read for the month (AnoDatas, MesDatas) that Inicia decoded;
    // then Ano, Mes := that month and the calendar enabled.
    void Conclui(int AnoDatas, int MesDatas, const QList<QDate>& Datas);
    // A marking that ended without its dates: the calendar enabled, Ano and Mes as they were.
    void Libera();
    // The end of a marking the refresh was asked for (`Pedida`): Conclui with the dates read,
    // Libera when they were not. Nothing when none was asked for.
    void Termina(bool Pedida, const MarcacaoLida& Lida);
    // The date change's restart of the timer: stopped when it runs, then started.
    void Reinicia();

    ui::Timer& Timer() { return tmr; }
    ui::Calendar* Calendario() const { return FCalendario; }

    int Ano = 0;
    int Mes = 0;
    int Dia = 0;
    int AnoAtu = 0;
    int MesAtu = 0;
    int DiaAtu = 0;

private:
    ui::Calendar* FCalendario;
    QColor FCor;
    ui::Timer tmr;
    std::function<void(QObject*)> FIniciarGadget;
    std::unique_ptr<QObject> FPedido;   // the sender of the calendar's own refreshes
    int FPassos = 0;
};
