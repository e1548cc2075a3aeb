#pragma once
// The database half of Pondrix's refresh, without controls: the period's order lines, the two
// passes of the calculation module over them (the items, then each order's freight once) and
// the eight figures the panel shows. The gadget runs it in its refresh; the benchmark runs it
// for periods of its own.

#include "gadgets/sales/dmrent/calculoitem.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Query;
}

class TdmRentabilidade;

namespace rentabilidade {

// The item query: one row per order line of the branch `Empresa` dated from DataInicial to
// DataFinal, with its order's header columns, in order of the order keys and then product and
// grade (so the freight pass meets every order's rows in a fixed order). `Qry` gets the text
// and the parameters and is opened.
void ConsultaItensPedidos(db::Query& Qry, const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa);
// Every row of the open item query, read to its end.
std::vector<LinhaPedido> LeLinhasPedido(db::Query& Qry);

struct Apuracao {
    Resultado Ultimo;       // the results of the last call
    Totais Tot;             // the period's totals
    int ChamadasProduto = 0;
    int ChamadasFrete = 0;
};

// Pass 1: every row as an item. Pass 2: for the first row of each order (branch, type and
// number), its freight when it is not 0. The general cost percentages are 0. Afterwards the two
// profitability totals are the period's margins over its sales (0 without sales), rounded to
// cents, in place of the running figures relative to the last order calculated.
Apuracao ApuraPeriodo(TdmRentabilidade& Modulo, const std::vector<LinhaPedido>& Linhas);

// The panel's eight value texts: sales and total cost, acquisition cost and the other costs in
// percent of the sales ("0,00" without sales), the two margins and the two profitabilities;
// Brazilian separators, no currency or percent sign.
struct Indicadores {
    QString Venda, Custo, AquisicaoPerc, VendaPerc, MargemBruta, MargemOper, RentBruta, RentOper;
    QStringList lista() const { return {Venda, Custo, AquisicaoPerc, VendaPerc, MargemBruta, MargemOper, RentBruta, RentOper}; }
};
Indicadores IndicadoresDe(const Totais& T);

} // namespace rentabilidade
