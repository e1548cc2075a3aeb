#pragma once
// The day marking shared by the cash-flow calendar and the day calendars: every day of the
// shown month that has a due document carries a small circle at the foot of its cell.
//
// The rule, DiasAMarcar, walks the month's 42 day cells in display order: a flag flips at
// each cell "1" (the first of the shown month, then the first of the next one), and while it
// is set a day is marked when a due date equals (year, month, day) exactly. So only the
// shown month's own days are ever marked, a date listed twice gives one marker, and the
// neighbouring months' days in the leading and trailing cells never do.
//
// MarcadorCalendario holds what a gadget's marking keeps between runs: the month marked
// (Ano, Mes), the selected date decoded at each marking (AnoAtu, MesAtu, DiaAtu) and the
// one-shot re-marking timer (1000 ms). A gadget's marking runs in three steps, the middle one
// on its refresh worker:
//
//   if (FMarcador.Marca(MudaAutomatico))          // timer stopped, calendar disabled,
//       ... ask for the refresh that reads ...    // old markers off
//   ... on the worker: the dates statement of the month (AnoAtu, MesAtu) opened and its
//       rows read by LeVencimentos into a MarcacaoLida ...
//   FMarcador.Termina(pedida, lida);               // read: markers, Ano/Mes, calendar
//                                                  // enabled; not read: calendar enabled
//                                                  // again, Ano/Mes kept, so the next try marks
//
// The calendar is enabled again on every way out, also when the dates query fails.

#include "platform/ui/calendar.h"
#include "platform/ui/timer.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <initializer_list>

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

class MarcadorCalendario {
public:
    MarcadorCalendario(ui::Calendar* Calendario, const QColor& Cor);
    MarcadorCalendario(const MarcadorCalendario&) = delete;
    MarcadorCalendario& operator=(const MarcadorCalendario&) = delete;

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
};
