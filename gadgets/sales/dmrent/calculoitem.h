#pragma once
// The profitability of one order item or of one order's freight, as a function of what the
// module has looked up for it: the sale value after the item's share of the order discount,
// the acquisition and operating cost, the commission, the shares of the order's present-value
// cost and boleto fees, the margins and their percentages, added to running totals that the
// caller keeps across calls and rounded to cents after every call.

#include <QDateTime>
#include <QString>

#include <optional>

namespace rentabilidade {

enum class OpcaoCalculo { Produto, Frete };

// One row of the gadget's item query: an order line and its order's header columns.
struct LinhaPedido {
    QString CodProd;
    QString CodGrade;
    double Quantidade = 0;
    double PrecoUnit = 0;
    double DescontoVlr = 0;   // per unit

    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodPrazo;         // empty: the instalments are the order's own (PARCPEDC)
    QString CodVendedor;
    QDateTime DataPedido;
    QDateTime DataEntrega;    // invalid when NULL
    double Comissao = 0;      // percent
    double TotalPedido = 0;
    double Frete = 0;
    double VlrAcrescimo = 0;
};

// The results of the last call.
struct Resultado {
    double MAquisicao = 0;       // unit cost, or the freight
    double MValorDaVenda = 0;
    double MQtdeVendida = 0;
    double MOperacional = 0;     // per unit
    double MCustoParcVd = 0;     // (unit cost + unit operating cost) x quantity
    double MComissao = 0;
    double MImpostos = 0;
    double MDescontoPV = 0;      // share of the order's present-value cost
    double MTxEmissaoBoleto = 0; // share of the order's boleto fees
    double MOutros = 0;
    double MCustoTotVd = 0;
    double MMargemBrtLcr = 0;
    double MMargemOpLcr = 0;
    double MPercLucroBrt = 0;
    double MPercLucroOpe = 0;
};

// The running totals; zeroed by the caller before the first call.
struct Totais {
    double MTotCustoParcVd = 0;
    double MTotValorDaVenda = 0;
    double MTotImpostos = 0;
    double MTotDescontoPV = 0;
    double MTotTxEmissaoBoleto = 0;
    double MTotOutros = 0;
    double MTotCustoTotVd = 0;
    double MTotMargemBrtLcr = 0;
    double MTotMargemOpLcr = 0;
    double MTotPercLucroBrt = 0;
    double MTotPercLucroOpe = 0;
};

// The commission percentages of one sale and the rule that picks one of them.
struct Comissoes {
    bool Inclui = false;   // PARAPDV.IncluiComissaoRentabilidade is exactly "S"
    QString Regra;         // PARARENTABILIDADE.TIPOCOMISSAO
    double Pedido = 0;     // the order header's Comissao
    double Vendedor = 0;   // VENDEND.Comissao of the order's salesperson
    double Produto = 0;    // PRODUTO.Comissao of the row's product
};

// The commission on the sale value `V`: each candidate is its percentage of V when the
// percentage is above 0; rule "1" takes the product's, else the order's, else the
// salesperson's, the first above 0; "2" the order's; "3" the salesperson's; any other rule,
// or commissions not counted, 0.
double ComissaoSobre(const Comissoes& c, double V);

// What one call reads from the database, already looked up by the module.
struct DadosCalculo {
    double CustoUnitario = 0;     // by the cost rule (item only)
    double CustoOperc = 0;        // PRODUTO.CustoOperc, percent (item only)
    double TotalItensPedido = 0;  // sum of the order's lines (item only)
    Comissoes Comissao;
    double VlrDesconto = 0;       // the order's closing row
    std::optional<double> TotalFechamento;  // its Total; none when missing or NULL
    double ValorPresente = 0;     // the order's present-value payment cost
    double TxEmissaoBoleto = 0;   // the order's boleto fees
};

// One call, in the calculation's order of steps. `Item` and `Cabec` are the item and header
// rows (the gadget passes the same row twice). VfCustoOp, VfCustoVd and VfCustoFn are the
// general operating cost, tax and other cost percentages.
//
// Zero divisors: an items total of 0 shares no discount, a quantity of 0 has no operating
// cost, a boleto divisor of 0 gives no boleto share, and a running percentage whose divisor is
// 0 keeps its value, as when its condition fails.
void CalculaValores(OpcaoCalculo VfOpcaoDeCalculo, double VfCustoOp, double VfCustoVd, double VfCustoFn,
                    const LinhaPedido& Item, const LinhaPedido& Cabec, const DadosCalculo& Dados, Resultado& R,
                    Totais& T);

} // namespace rentabilidade
