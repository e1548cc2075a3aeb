#pragma once
// The calculation half of Pondrix's refresh, without controls: the two passes of the
// calculation module over the period's order lines (read by rentabilidadesql.h: the items,
// then each order's freight once) and the eight figures the panel shows. The gadget runs it in
// its refresh; the benchmark runs it for periods of its own.

#include "gadgets/sales/dmrent/calculoitem.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class TdmRentabilidade;

namespace rentabilidade {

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
