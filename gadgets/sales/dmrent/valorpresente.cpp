/*
 * Computes the present-value cost of an order's payment: spans of days between timestamps, a daily
 * rate from a monthly one, the discount term of an amount received later, and the split of a
 * receivable into up to seven instalments. PreCalculoValorPresente takes a daily rate such as
 * TaxaDiaria returns and adds up TermoDesconto terms: one for a card document, one per instalment
 * for a financing plan. The functions keep no state, so they can be called in any order.
 */
#include "gadgets/sales/dmrent/valorpresente.h"

#include "framework/format/funcoesvariaveis.h"

#include <cmath>

namespace rentabilidade {

namespace {
// DiasEntre counts every calendar day as exactly this many milliseconds.
constexpr double MsPorDia = 86400000.0;
} // namespace

double DiasEntre(const QDateTime& de, const QDateTime& ate)
{
    if (!de.isValid() || !ate.isValid())
        return 0;
    // Calendar days and the times of day apart: a local QDateTime difference would lose or
    // gain an hour across a change of daylight saving time.
    return double(de.date().daysTo(ate.date())) +
           double(ate.time().msecsSinceStartOfDay() - de.time().msecsSinceStartOfDay()) / MsPorDia;
}

// The span is taken by its magnitude, so the order of the arguments does not matter: a span of
// -2.25 days gives 2.
int DiasInteirosEntre(const QDateTime& a, const QDateTime& b)
{
    // Half a millisecond of slack, so a span stored a hair short of a whole day still counts it.
    return int(std::trunc(std::abs(DiasEntre(a, b)) + 0.5 / MsPorDia));
}

double TaxaDiaria(double TaxaMensal)
{
    // Written as a negated comparison so that a NaN rate also returns 0.
    if (!(1 + TaxaMensal > 0))
        return 0;
    // Example: m = 0.03 gives 1.03^(1/30) - 1, about 0.000986 a day.
    return std::pow(1 + TaxaMensal, 1.0 / 30) - 1;
}

double TermoDesconto(double P, double Dias, double TaxaDia)
{
    if (!(1 + TaxaDia > 0))
        return 0;
    // Example: P = 1000 after 30 days at the daily rate of 3 % a month gives 1000 - 1000/1.03,
    // about 29.13.
    const double termo = P - P / std::pow(1 + TaxaDia, Dias);
    // A very negative Dias can drive the power to 0 and the quotient to infinity, and a NaN input
    // gives NaN; either way the result is 0.
    return std::isfinite(termo) ? termo : 0;
}

void LimpaArray(TabelaParcelas& Tabela)
{
    for (Parcela& p : Tabela)
        p.Valor = 0;
}

void ColocaDadosNasParcelas(TabelaParcelas& Tabela, const CondicaoPagamento& Condicao, const QDate& VfDataReceber,
                            int& MNumParelas, double VfTotalReceber)
{
    int n = 1;
    // Slot 1 is never tested, so a condition whose only nonzero term is Prazo1, or which has none,
    // gives one instalment.
    for (int k = 7; k >= 2; --k) {
        if (Condicao.Prazo[size_t(k - 1)] != 0) {
            n = k;
            break;
        }
    }
    MNumParelas = n;
    double soma = 0;
    for (int k = 1; k <= n; ++k) {
        const size_t i = size_t(k - 1);
        const QDate vencimento = VfDataReceber.addDays(Condicao.Prazo[i]);
        double valor = Condicao.Percent[i] != 0 ? VfTotalReceber * Condicao.Percent[i] / 100 : VfTotalReceber / n;
        // Example: a total of 100 over 3 equal shares gives 33.33, 33.33 and then 33.34, because
        // the last one takes the 0.01 the rounding left out. With percents of 50 and 30, the
        // second one ends at 50.
        valor = FRound(2, valor);
        soma += valor;
        if (k == n)
            valor += VfTotalReceber - soma;
        Tabela[i] = Parcela{valor, vencimento};
    }
}

double PreCalculoValorPresente(const QString& VfCartConOuFinanceira, const QString& VfTipoIntegracao,
                               const QString& VfPossuiEntrada, int VfNumParcelas, double VfVlrParcFinanc,
                               double VfDiasCompensacao, double VfTxJurosDia, double VfTxRentencao,
                               double VfVlrDoFinanc, double* VlrTxRentencao)
{
    double resultado = 0;
    // Card: the fee is taken off before discounting and added back whole, so it counts as cost
    // without a discount.
    if (VfCartConOuFinanceira == QLatin1String("C")) {
        const double taxa = VfTxRentencao > 0 ? VfTxRentencao * VfVlrDoFinanc / 100 : 0;
        if (VlrTxRentencao)
            *VlrTxRentencao = taxa;
        resultado = TermoDesconto(VfVlrDoFinanc - taxa, VfDiasCompensacao, VfTxJurosDia) + taxa;
    } else if (VfCartConOuFinanceira == QLatin1String("F")) {
        const double taxa = VfTxRentencao > 0 ? VfTxRentencao * (VfNumParcelas * VfVlrParcFinanc) / 100 : 0;
        if (VlrTxRentencao)
            *VlrTxRentencao = taxa;
        const bool tipo3 = VfTipoIntegracao == QLatin1String("3");
        double P = 0;
        int n = 0;
        if (tipo3) {
            // No instalments: nothing to discount (and no division by zero).
            if (VfNumParcelas != 0) {
                // Example: 3 instalments of 100 with a fee of 6 give P = 98 each.
                P = (VfNumParcelas * VfVlrParcFinanc - taxa) / VfNumParcelas;
                n = VfNumParcelas;
            }
        } else if (VfTipoIntegracao == QLatin1String("4")) {
            P = VfVlrDoFinanc - taxa;
            n = 1;
        }
        const bool entrada = tipo3 && VfPossuiEntrada == QLatin1String("S") && n > 1;
        for (int j = 1; j <= n; ++j) {
            // Example with 30 days and n = 3: 0, 30 and 60 days with a down payment, so the first
            // term is 0; 30, 60 and 90 without one; kind "4" uses 30.
            const double dias = entrada ? (j - 1) * VfDiasCompensacao : tipo3 ? j * VfDiasCompensacao : VfDiasCompensacao;
            resultado += TermoDesconto(P, dias, VfTxJurosDia);
        }
    }
    return resultado;
}

} // namespace rentabilidade
