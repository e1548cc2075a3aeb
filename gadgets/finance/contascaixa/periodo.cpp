/*
 * Turns the index stored in the Periodo setting, together with a day, into that period's first and
 * last day as texts. Indexes 1 to 4 compute from the day's year and month. Index 0 defers to the
 * month helpers, and any other index gives no period.
 */
#include "gadgets/finance/contascaixa/periodo.h"

#include "framework/format/dateformat.h"
#include "framework/format/funcoesvariaveis.h"

namespace contascaixa {

namespace {

// The last day is the next month's first day minus one. For February 2024, 1 March less a day
// gives 29 February.
QString ultimoDia(int ano, int mes)
{
    return brfmt::dateToStr(QDate(ano, mes, 1).addMonths(1).addDays(-1));
}

QString primeiroDia(int ano, int mes)
{
    return brfmt::dateToStr(QDate(ano, mes, 1));
}

} // namespace

std::optional<Periodo> PeriodoDe(int Indice, const QDate& Hoje)
{
    const int ano = Hoje.year();
    const int mes = Hoje.month();
    switch (Indice) {
    case 0:
        return Periodo{RetornaPrimeiroDiaMes(Hoje), RetornaUltimoDiaMes(Hoje)};
    case 1:
        // An odd month opens its pair. May (5) gives 1 May to 30 June, and June gives the same
        // pair from its even side.
        if (mes % 2 == 1)
            return Periodo{primeiroDia(ano, mes), ultimoDia(ano, mes + 1)};
        return Periodo{primeiroDia(ano, mes - 1), ultimoDia(ano, mes)};
    case 2: {
        // Integer division finds the quarter's first month. August (8) gives (7 / 3) * 3 + 1 = 7,
        // July.
        const int primeiro = (mes - 1) / 3 * 3 + 1;
        // The quarter's first day keeps its month without a leading zero ("01/4/2026"), as
        // the setting has always been written; brfmt::strToDate reads both forms.
        return Periodo{QStringLiteral("01/") + QString::number(primeiro) + QLatin1Char('/') + QString::number(ano),
                       ultimoDia(ano, primeiro + 2)};
    }
    case 3:
        if (mes > 6)
            return Periodo{QStringLiteral("01/07/") + QString::number(ano), ultimoDia(ano, 12)};
        return Periodo{QStringLiteral("01/01/") + QString::number(ano), ultimoDia(ano, 6)};
    case 4:
        return Periodo{primeiroDia(ano, 1), ultimoDia(ano, 12)};
    default:
        return std::nullopt;
    }
}

} // namespace contascaixa
