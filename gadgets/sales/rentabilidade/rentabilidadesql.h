#pragma once
// The item statement of Pondrix's refresh and the reading of its rows into order lines.

#include "gadgets/sales/dmrent/calculoitem.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Query;
}

namespace rentabilidade {

// The item query: one row per order line of the branch `Empresa` dated from DataInicial to
// DataFinal, with its order's header columns, in order of the order keys and then product and
// grade (so the freight pass meets every order's rows in a fixed order). `Qry` gets the text
// and the parameters and is opened.
void ConsultaItensPedidos(db::Query& Qry, const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa);
// Every row of the open item query, read to its end.
std::vector<LinhaPedido> LeLinhasPedido(db::Query& Qry);

} // namespace rentabilidade
