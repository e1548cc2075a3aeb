#pragma once
// The statements of the product ranking: the first seven products (each with its grade) of
// the period by the chosen criterion, and the company total, one row. Only invoiced orders
// (FATURADO "S") count. Parameters: PDATA1, PDATA2 and, with a branch, PCODEMPRESA.
//
// Columns, today's prices: CODPROD, DESCRICAO, CODGRADE, TOTLUCRO, TOTCUSTO, QUANTIDADE,
// TOTVENDA; company total TOTLUCRO, QUANTIDADE, TOTVENDA. Prices of the day of the sale:
// QUANTIDADE, TOTVENDA, CODPROD, DESCRICAO, UNIDADESAIDA, PESO, CODGRADE, TOTCUSTO, TOTLUCRO;
// company total QUANTIDADE, TOTVENDA, TOTCUSTO, TOTLUCRO. The ranking statements also carry
// the company total (EMPRESA_ columns), summed in the same pass over every product.

#include "gadgets/sales/ranking/rankingsql.h"

#include <QStringList>

namespace abcprodutos {

// TipoDeLucro 0, 1, 4: registered products and products recorded per order (PRDNCAD),
// merged into one row per product and grade. A code beginning with "P" that has no PRDNCAD
// row on its order counts from its stock record, whatever the price type.
QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa);
QStringList TotalCustoAtual(int TipoDeLucro, bool ComEmpresa);
// TipoDeLucro 2, 3, 5. An item without its movement is valued at the stock record's price.
QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa);
QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa);

const ranking::Construtores& Textos();

// The stock of one product and grade, over every branch or in the chosen one; 0 without a
// stock record. Parameters CodProd, CodGrade and, with a branch, CodEmpresa.
QStringList Estoque(bool ComEmpresa);

} // namespace abcprodutos
