#pragma once
// The statements of the product-group ranking: one row per product group of the period with
// QUANTIDADE, TOTCUSTO, TOTVENDA and (today's prices) TOTLUCRO. Items whose product has no
// group, or no product record, make one row with an empty code and name.
//
// Conditions: orders of the period (PDATA1 to PDATA2) whose operation counts for the sales map
// (MAPAVENDA not "N", or no operation record), invoiced ("S") with Faturados, otherwise any
// but the excluded ("X"; an order with no flag never counts), of the branch PCODEMPRESA when
// one is chosen. The operation and the product are joined on either side of the items, so the
// server reads each order's operation once and looks up the products of the items it keeps.

#include <QString>
#include <QStringList>

namespace abcgrupos {

// The unit cost of today's prices by TipoDeLucro: 0 the stock record's average price,
// 1 its cost price, 2 the product's last entry price; empty for any other number.
QString Custo(int TipoDeLucro);

// TipoDeLucro 0 to 2, the items summed per branch, product and grade before the product, its
// group and the stock record are joined. `Devolucoes`: the returns of the period instead (return operations,
// items with a product code), to subtract from the ranked groups.
QStringList MontaCurvaABCCustoAtual(int TipoDeLucro, int Listar, bool Faturados, bool ComEmpresa, bool Devolucoes);

// TipoDeLucro 3, the management cost: for each item the newest management cost of its branch,
// product and grade dated on or before the order's day, or, where that is 0 or missing, the
// cost of the order's own stock movement for that product (its newest, by SEQUENCIA). Orders
// of return operations, and orders whose operation is missing or has no DEVVENDA, are left
// out. No TOTLUCRO column. The items are summed per product before the product and its group
// are joined.
QStringList CustoDia(int Listar, bool Faturados, bool ComEmpresa);

// Listar 0 ascending group code, 1 descending sales value, 2 descending quantity; empty for
// any other number (the server's order).
QString LinhaOrdem(int Listar);

} // namespace abcgrupos
