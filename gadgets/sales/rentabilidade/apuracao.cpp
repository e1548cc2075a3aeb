/*
 * Runs the calculation module over a period's order lines and turns the resulting totals into the
 * panel's texts. ApuraPeriodo first passes every line to the module as a product. It then passes
 * each distinct order's freight once, handing a.Ultimo and a.Tot to every call. Finally it
 * replaces the two profitability percentages with period-wide ones. IndicadoresDe only formats
 * totals, using the same rule that zero sales give 0.
 */
#include "gadgets/sales/rentabilidade/apuracao.h"

#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/dmrent/tdmrentabilidade.h"

#include <QSet>

namespace rentabilidade {

Apuracao ApuraPeriodo(TdmRentabilidade& Modulo, const std::vector<LinhaPedido>& Linhas)
{
    // The general operating cost, tax and other cost percentages: none.
    constexpr double MCustoOp = 0, MCustoVd = 0, MCustoFn = 0;
    Apuracao a;
    for (const LinhaPedido& l : Linhas) {
        // The same line fills both line arguments of the call.
        Modulo.PCalculaValoresRentabilidade(OpcaoCalculo::Produto, MCustoOp, MCustoVd, MCustoFn, l, l, a.Ultimo, a.Tot);
        ++a.ChamadasProduto;
    }
    // An order is its branch, type and number: one number may exist under two order types.
    QSet<QString> PedidosVerificados;
    for (const LinhaPedido& l : Linhas) {
        // Joining with the 0x1f unit separator keeps keys apart that plain concatenation would
        // merge, e.g. branch 1 with type 12 versus branch 11 with type 2.
        const QString pedido = l.CodEmpresa + QChar(0x1f) + l.TipoPedido + QChar(0x1f) + l.CodPedido;
        if (PedidosVerificados.contains(pedido))
            continue;
        // Zero freight makes no call, but the order is still marked, so its later rows are
        // skipped.
        if (l.Frete != 0) {
            Modulo.PCalculaValoresRentabilidade(OpcaoCalculo::Frete, MCustoOp, MCustoVd, MCustoFn, l, l, a.Ultimo, a.Tot);
            ++a.ChamadasFrete;
        }
        PedidosVerificados.insert(pedido);
    }
    const double vendas = a.Tot.MTotValorDaVenda;
    // E.g. gross margin 71870.50 on sales 184320.50 gives 71870.50 x 100 / 184320.50 = 38.992...,
    // rounded to 38.99.
    a.Tot.MTotPercLucroBrt = vendas != 0 ? FRound(2, a.Tot.MTotMargemBrtLcr * 100 / vendas) : 0;
    a.Tot.MTotPercLucroOpe = vendas != 0 ? FRound(2, a.Tot.MTotMargemOpLcr * 100 / vendas) : 0;
    return a;
}

Indicadores IndicadoresDe(const Totais& T)
{
    const QString valor = QStringLiteral("#,###0.00");
    const QString percentual = QStringLiteral("###,##0.00");
    const double vendas = T.MTotValorDaVenda;
    // Zero sales give 0 rather than a division by zero.
    const auto sobreVendas = [vendas](double x) { return vendas != 0 ? x / vendas * 100 : 0.0; };
    Indicadores i;
    i.Venda = brfmt::formatFloat(valor, T.MTotValorDaVenda);
    i.Custo = brfmt::formatFloat(valor, T.MTotCustoTotVd);
    i.AquisicaoPerc = brfmt::formatFloat(percentual, sobreVendas(T.MTotCustoParcVd));
    // The other costs are total cost minus acquisition cost, e.g. (131870.20 - 112450.00) /
    // 184320.50 x 100 = 10.54.
    i.VendaPerc = brfmt::formatFloat(percentual, sobreVendas(T.MTotCustoTotVd - T.MTotCustoParcVd));
    i.MargemBruta = brfmt::formatFloat(valor, T.MTotMargemBrtLcr);
    i.MargemOper = brfmt::formatFloat(valor, T.MTotMargemOpLcr);
    i.RentBruta = brfmt::formatFloat(valor, T.MTotPercLucroBrt);
    i.RentOper = brfmt::formatFloat(valor, T.MTotPercLucroOpe);
    return i;
}

} // namespace rentabilidade
