#pragma once
// The arithmetic of an order's payment cost, as functions of their inputs: the daily rate of a
// monthly rate, the discount term of an amount paid later, the split of a receivable by its
// payment condition and the cost of a card document or of a financing plan. The module
// (tdmrentabilidade.h) reads the inputs from the database and adds the parts up per order.
//
// No result is ever NaN or infinite: every division has a defined result for a zero divisor.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace rentabilidade {

// Days from `de` to `ate` as a fraction, counted on the calendar (a day is always 24 hours,
// whatever the local time zone does). 0 when either is missing.
double DiasEntre(const QDateTime& de, const QDateTime& ate);
// Whole days between the two, never negative. 0 when either is missing.
int DiasInteirosEntre(const QDateTime& a, const QDateTime& b);

// (1 + m) ^ (1/30) - 1, m the monthly rate as stored (0.03 is 3 %). 0 when 1 + m <= 0, where
// the power has no real value or the rate would discount everything to nothing.
double TaxaDiaria(double TaxaMensal);

// P - P / (1 + i) ^ d: the present-value cost of P received d days after the order date at the
// daily rate i. d may be fractional or negative (the term is then negative). 0 when 1 + i <= 0.
double TermoDesconto(double P, double Dias, double TaxaDia);

// A payment condition (CONDPAG) as the calculation reads it; a missing one reads as all 0.
struct CondicaoPagamento {
    QString TipoIntegracao;      // the column as text ("3", "4", "" for NULL)
    int TipoIntegracaoNum = 0;   // the same as an integer
    int TipoVenda = 0;
    double TxEmissaoBoleto = 0;  // fee per boleto
    std::array<int, 7> Prazo{};  // days after the base date
    std::array<double, 7> Percent{};  // percent of the total; 0 for an equal share
};

// One slot of the instalment table.
struct Parcela {
    double Valor = 0;
    QDate Vencimento;
};
using TabelaParcelas = std::array<Parcela, 7>;

// The seven slot values become 0 (their dates stay).
void LimpaArray(TabelaParcelas& Tabela);

// Splits `VfTotalReceber` by `Condicao` from the base date `VfDataReceber`: n is the highest k
// from 7 down to 2 whose Prazo k is not 0, else 1 (Prazo1 is never looked at); instalment k is
// due Prazo k days after the base, worth Percent k of the total (total / n when 0) rounded to
// cents, the last one taking what the others leave. Slots n to 7 keep what they held.
void ColocaDadosNasParcelas(TabelaParcelas& Tabela, const CondicaoPagamento& Condicao, const QDate& VfDataReceber,
                            int& MNumParelas, double VfTotalReceber);

// The present-value cost of a card document ("C") or of a financing plan ("F"):
//   "C": fee = VfTxRentencao % of VfVlrDoFinanc; cost = discount term of (VfVlrDoFinanc - fee)
//        after VfDiasCompensacao days, plus the fee;
//   "F": fee = VfTxRentencao % of VfNumParcelas x VfVlrParcFinanc, not part of the cost;
//        kind "3": VfNumParcelas instalments of (N x parcel - fee) / N, discounted after
//        (j - 1) x days with a down payment ("S") and more than one instalment, else j x days;
//        kind "4": one amount VfVlrDoFinanc - fee after VfDiasCompensacao days; other kinds: 0.
//        Kind "3" with no instalments costs 0;
//   any other letter: 0.
// The fee goes to `VlrTxRentencao` when given ("C" and "F" only).
double PreCalculoValorPresente(const QString& VfCartConOuFinanceira, const QString& VfTipoIntegracao,
                               const QString& VfPossuiEntrada, int VfNumParcelas, double VfVlrParcFinanc,
                               double VfDiasCompensacao, double VfTxJurosDia, double VfTxRentencao,
                               double VfVlrDoFinanc, double* VlrTxRentencao = nullptr);

} // namespace rentabilidade
