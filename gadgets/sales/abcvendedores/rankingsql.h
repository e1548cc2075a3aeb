#pragma once
// The statements of the salesperson ranking: the first seven salespeople of the period by the
// chosen criterion (columns CODVENDEDOR, NOME, QUANTIDADE, TOTLUCRO, TOTCUSTO, TOTVENDA) and
// the company total (TOTLUCRO, TOTVENDA, TOTCUSTO, QUANTIDADE, one row).
//
// An order's items count for its first and for its second salesperson in the ranking and
// only for the first in the company total, so the ranking can add up to more than the
// company; every order counts, invoiced or not. Parameters: PDATA1, PDATA2 and, with a branch,
// CodEmpresa.
//
// The ranking statements also carry the company total (EMPRESA_ columns), summed in the same
// pass from each item's row of its first salesperson; the company-total statements give the
// same figures where the ranking has no row.

#include "gadgets/sales/ranking/rankingsql.h"

#include <QStringList>

namespace abcvendedores {

// Today's prices (TipoDeLucro 0, 1, 4): the union of the registered products and of the
// products recorded per order (PRDNCAD, at their own cost), merged into one row per
// salesperson.
QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa);
QStringList TotalCustoAtual(int TipoDeLucro, bool ComEmpresa);
// Prices of the day of the sale (TipoDeLucro 2, 3, 5). The ranking needs the sale's movement
// (2, 3) where the company total takes the stock record's price when there is none, so a
// salesperson none of whose items has its movement is no row of the ranking but counts in the
// total.
QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa);
QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa);

const ranking::Construtores& Textos();

} // namespace abcvendedores
