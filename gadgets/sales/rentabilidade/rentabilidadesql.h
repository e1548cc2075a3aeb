#pragma once
// The item statement of Pondrix's refresh and the reading of its rows into order lines, and
// the two reads of the refresh: the branch caption, then the period's figures.

#include "gadgets/sales/dmrent/calculoitem.h"

#include <QDate>
#include <QString>

#include <vector>

class TConexao;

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

// What a refresh reads with: the branch and the day from the settings and the clock, and the
// period's first and last day, which the refresh sets once the branch caption is shown.
struct Filtro {
    QString Empresa;
    QDate Hoje;
    QDate DataInicial;
    QDate DataFinal;
};
// The refresh's first step is the branch caption (LeFilial, nomefilial.h).

// What the second step reads: the results of the last calculation and the period's totals.
struct Figuras {
    Resultado Ultimo;
    Totais Tot;
};
// The refresh's second step: the calculation module for the branch and the day, the item
// query over the period, the period's lines read in advance when there are any, and the
// calculation over them (ApuraPeriodo); and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace rentabilidade
