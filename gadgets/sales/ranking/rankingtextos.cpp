/*
 * Turns the rankings' sums into display text: a row's share of the company measure, and the three
 * title and value pairs of the totals panel. Listar picks the measure throughout (0 profit, 1
 * quantity, 2 sales value). Out-of-range values give no text, and EscreveTotais then leaves the
 * labels as they were. Percentages fall back to "0,00%" when the whole is not usable as a divisor.
 */
#include "gadgets/sales/ranking/rankingtextos.h"

#include "framework/format/numberformat.h"
#include "platform/ui/textcontrols.h"

namespace ranking {

namespace {

double Medida(int Listar, const Somas& s)
{
    // Any Listar other than 0 or 1 means the sales value; Participacao rejects numbers outside 0
    // to 2 before calling this.
    return Listar == 0 ? s.Lucro : Listar == 1 ? s.Quantidade : s.Vendas;
}

QString Percentual(const QString& Formato, double Parte, double Todo)
{
    if (Todo > 0)
        return brfmt::formatFloat(Formato, Parte * 100 / Todo) + QLatin1Char('%');
    return QStringLiteral("0,00%");
}

QString PercentualDoRanking(Guarda g, const QString& Formato, double Ranking, double Empresa)
{
    if (g == Guarda::TotalDaEmpresa)
        return Percentual(Formato, Ranking, Empresa);
    // Outside TotalDaEmpresa, the ranking part must be positive but the company whole only
    // non-zero. For example, a ranking of 50 against a company total of −200 gives −25 percent.
    if (Ranking > 0 && Empresa != 0)
        return brfmt::formatFloat(Formato, Ranking * 100 / Empresa) + QLatin1Char('%');
    return QStringLiteral("0,00%");
}

} // namespace

std::optional<QString> Participacao(int Listar, const Somas& Linha, const Somas& Empresa)
{
    if (Listar < 0 || Listar > 2)
        return std::nullopt;
    const QString Formato = Listar == 2 ? QStringLiteral("#,###0.00") : QStringLiteral("##0.00");
    return Percentual(Formato, Medida(Listar, Linha), Medida(Listar, Empresa));
}

std::optional<Totais> TotaisDe(int Listar, const Somas& Empresa, const Somas& Ranking, Guarda g)
{
    Totais t;
    switch (Listar) {
    case 0:
        t.Titulo = {QStringLiteral("Total Lucro (Empresa)"), QStringLiteral("Total Lucro (Ranking)"),
                    QStringLiteral("% Total (Ranking)")};
        t.Valor = {brfmt::money(Empresa.Lucro), brfmt::money(Ranking.Lucro),
                   PercentualDoRanking(g, QStringLiteral("#0.00"), Ranking.Lucro, Empresa.Lucro)};
        return t;
    case 1:
        t.Titulo = {QStringLiteral("Quantidade Total (Empresa)"), QStringLiteral("Quantidade Total (Ranking)"),
                    QStringLiteral("% Total (Ranking)")};
        t.Valor = {brfmt::formatFloat(QStringLiteral("#,###0.00"), Empresa.Quantidade),
                   brfmt::formatFloat(QStringLiteral("#,###0.00"), Ranking.Quantidade),
                   PercentualDoRanking(g, QStringLiteral("#,###0.00"), Ranking.Quantidade, Empresa.Quantidade)};
        return t;
    case 2:
        t.Titulo = {QStringLiteral("Venda Bruta Total (Empresa)"), QStringLiteral("Venda Bruta Total (Ranking)"),
                    QStringLiteral("% Total (Ranking)")};
        t.Valor = {brfmt::money(Empresa.Vendas), brfmt::money(Ranking.Vendas),
                   PercentualDoRanking(g, QStringLiteral("#,###0.00"), Ranking.Vendas, Empresa.Vendas)};
        return t;
    default:
        return std::nullopt;
    }
}

void EscreveTotais(const std::optional<Totais>& t, const std::array<ui::Text*, 3>& Titulos,
                   const std::array<ui::Text*, 3>& Valores)
{
    if (!t)
        return;
    // The arrays line up by index, so title i and value i go to Titulos[i] and Valores[i], and
    // every pointer in them is dereferenced.
    for (size_t i = 0; i < 3; ++i) {
        Titulos[i]->setText(t->Titulo[i]);
        Valores[i]->setText(t->Valor[i]);
    }
}

} // namespace ranking
