/*
 * Computes one order item's or one freight's profitability into Resultado and adds each amount
 * into Totais. Per call, the sale value is found first, then unit costs, commission, taxes, the
 * boleto and present-value shares, margins and percentages. Totais carries across calls and is
 * rounded at the end of each call.
 */
#include "gadgets/sales/dmrent/calculoitem.h"

#include "framework/format/funcoesvariaveis.h"

namespace rentabilidade {

// Example: with Regra "1", Produto 0 and Pedido 5 on V = 200, produto is 0 and pedido is 10, so
// the result is 10.
double ComissaoSobre(const Comissoes& c, double V)
{
    if (!c.Inclui)
        return 0;
    // A zero or negative percentage counts as no candidate.
    const auto parte = [V](double percentual) { return percentual > 0 ? percentual * V / 100 : 0.0; };
    const double pedido = parte(c.Pedido);
    const double vendedor = parte(c.Vendedor);
    const double produto = parte(c.Produto);
    if (c.Regra == QLatin1String("1"))
        return produto > 0 ? produto : pedido > 0 ? pedido : vendedor > 0 ? vendedor : 0;
    if (c.Regra == QLatin1String("2"))
        return pedido;
    if (c.Regra == QLatin1String("3"))
        return vendedor;
    return 0;
}

void CalculaValores(OpcaoCalculo VfOpcaoDeCalculo, double VfCustoOp, double VfCustoVd, double VfCustoFn,
                    const LinhaPedido& Item, const LinhaPedido& Cabec, const DadosCalculo& Dados, Resultado& R,
                    Totais& T)
{
    double MCustoOpProd = 0;
    double MValorPresente = 0;

    // Only these two are zeroed first. Each other field of R is assigned below, except the two
    // percentages, which are set only when the sale value is above 0.
    R.MValorDaVenda = 0;
    R.MQtdeVendida = 0;
    if (VfOpcaoDeCalculo == OpcaoCalculo::Produto) {
        R.MAquisicao = Dados.CustoUnitario;
        MCustoOpProd = Dados.CustoOperc;
        // Example: price 10, unit discount 1 and quantity 3 give 27. With an order discount of 20
        // on an items total of 200, this becomes 27 − 0.1 × 27 = 24.30.
        R.MValorDaVenda = (Item.PrecoUnit - Item.DescontoVlr) * Item.Quantidade;
        const double MDescontoValor = Dados.VlrDesconto;
        // The order discount is shared in proportion to the items' value; an order whose
        // items add up to 0 has nothing to share it on.
        if (Dados.TotalItensPedido != 0)
            R.MValorDaVenda = R.MValorDaVenda - (MDescontoValor / Dados.TotalItensPedido) * R.MValorDaVenda;
        T.MTotValorDaVenda += R.MValorDaVenda;
        R.MQtdeVendida = Item.Quantidade;
    } else {
        // For freight, cost and sale value are both the freight and quantity is 1, so the gross
        // margin is 0.
        R.MAquisicao = Cabec.Frete;
        R.MValorDaVenda = R.MAquisicao;
        T.MTotValorDaVenda += R.MValorDaVenda;
        R.MQtdeVendida = 1;
    }

    if (VfOpcaoDeCalculo == OpcaoCalculo::Frete || R.MQtdeVendida == 0) {
        R.MOperacional = 0;
    } else {
        // The product's own operating percentage wins when above 0; otherwise the general one
        // applies. Example: 5% of 24.30 over quantity 3 gives 0.405 per unit.
        const double p = MCustoOpProd > 0 ? MCustoOpProd : VfCustoOp;
        R.MOperacional = p / 100 * R.MValorDaVenda / R.MQtdeVendida;
    }
    const double MCustoAcumulado = R.MAquisicao + R.MOperacional;

    R.MComissao = ComissaoSobre(Dados.Comissao, R.MValorDaVenda);

    R.MCustoParcVd = MCustoAcumulado * R.MQtdeVendida;
    T.MTotCustoParcVd += R.MCustoParcVd;

    R.MImpostos = R.MValorDaVenda * VfCustoVd / 100;
    T.MTotImpostos += R.MImpostos;

    const double MPreValorPresente = Dados.ValorPresente;
    R.MTxEmissaoBoleto = Dados.TxEmissaoBoleto;

    // Ratio of the present-value cost to the closing total; it stays 0 when the total is missing
    // or not above 0.
    if (Dados.TotalFechamento && *Dados.TotalFechamento > 0)
        MValorPresente = MPreValorPresente / *Dados.TotalFechamento;

    // Example: fees 3, order total 200, discount 20 and freight 10 give 3 / 190 × 24.30 ≈ 0.38.
    const double liquido = Cabec.TotalPedido - Dados.VlrDesconto;
    const double divisorBoleto = liquido + Cabec.Frete;
    if (liquido > 0 && divisorBoleto != 0)
        R.MTxEmissaoBoleto = R.MTxEmissaoBoleto / divisorBoleto * R.MValorDaVenda;
    else
        R.MTxEmissaoBoleto = 0;
    T.MTotTxEmissaoBoleto += R.MTxEmissaoBoleto;

    R.MDescontoPV = R.MValorDaVenda * MValorPresente;
    T.MTotDescontoPV += R.MDescontoPV;

    R.MOutros = VfCustoFn * R.MValorDaVenda / 100;
    T.MTotOutros += R.MOutros;

    R.MCustoTotVd = R.MCustoParcVd + R.MComissao + R.MImpostos + R.MTxEmissaoBoleto + R.MDescontoPV + R.MOutros;
    T.MTotCustoTotVd += R.MCustoTotVd;
    // The gross margin subtracts only cost plus operating cost; the operating margin subtracts
    // every cost.
    R.MMargemBrtLcr = R.MValorDaVenda - R.MCustoParcVd;
    T.MTotMargemBrtLcr += R.MMargemBrtLcr;
    R.MMargemOpLcr = R.MValorDaVenda - R.MCustoTotVd;
    T.MTotMargemOpLcr += R.MMargemOpLcr;

    // The running percentages divide by the order's total plus freight minus surcharge, not by the
    // summed sale values, and each call overwrites them.
    const bool pedidoPositivo = Cabec.TotalPedido + Cabec.Frete > 0;
    const double divisorPedido = (Cabec.TotalPedido + Cabec.Frete) - Cabec.VlrAcrescimo;
    if (R.MValorDaVenda > 0)
        R.MPercLucroBrt = R.MMargemBrtLcr * 100 / R.MValorDaVenda;
    if (pedidoPositivo && divisorPedido != 0)
        T.MTotPercLucroBrt = T.MTotMargemBrtLcr * 100 / divisorPedido;
    if (R.MValorDaVenda > 0)
        R.MPercLucroOpe = R.MMargemOpLcr * 100 / R.MValorDaVenda;
    if (pedidoPositivo && divisorPedido != 0)
        T.MTotPercLucroOpe = T.MTotMargemOpLcr * 100 / divisorPedido;

    // After every addition of the call: the next call adds to the rounded totals.
    for (double* v : {&T.MTotCustoParcVd, &T.MTotValorDaVenda, &T.MTotImpostos, &T.MTotDescontoPV,
                      &T.MTotTxEmissaoBoleto, &T.MTotOutros, &T.MTotCustoTotVd, &T.MTotMargemBrtLcr,
                      &T.MTotMargemOpLcr, &T.MTotPercLucroBrt, &T.MTotPercLucroOpe, &R.MCustoTotVd, &R.MAquisicao,
                      &R.MValorDaVenda, &R.MQtdeVendida, &R.MOperacional, &R.MCustoParcVd, &R.MComissao,
                      &R.MImpostos, &R.MDescontoPV, &R.MTxEmissaoBoleto, &R.MOutros, &R.MMargemBrtLcr,
                      &R.MMargemOpLcr, &R.MPercLucroBrt, &R.MPercLucroOpe})
        *v = FRound(2, *v);
}

} // namespace rentabilidade
