#pragma once
// The statement of Quillet's sales per hour: one day's invoiced orders ("S") of the order
// types 51, 55 and 56 whose operation counts for the sales map or is a return, leaving out
// imported orders, grouped by the first two characters of the order's time. Columns:
// DataPedido, Hora, TotalPedido (the sum of the orders' totals) and TotalDevolvido (over the
// same orders, the total of the order each names as the one it returns, minus its own total;
// orders naming none add nothing). Parameters: PDataIni (the day, a date) and, with a branch,
// CodEmpresa (text).

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class TConexao;

namespace quillet {

QStringList ValorDasVendas(bool ComEmpresa);

// One row of the statement.
struct VendaDaHora {
    QString Hora;
    double TotalPedido = 0;
    double TotalDevolvido = 0;
};

// Runs the statement for `Dia` (and the branch `Empresa` when not empty) on the program's
// connection and reads its rows.
std::vector<VendaDaHora> VendasPorHora(const TConexao& Conexao, const QDate& Dia, const QString& Empresa);

} // namespace quillet
