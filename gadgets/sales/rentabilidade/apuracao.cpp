#include "gadgets/sales/rentabilidade/apuracao.h"

#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/dmrent/tdmrentabilidade.h"
#include "platform/db/query.h"

#include <QSet>

namespace rentabilidade {

void ConsultaItensPedidos(db::Query& Qry, const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa)
{
    Qry.close();
    Qry.sql().clear();
    // One row per line: the sale value is (PrecoUnit - DescontoVlr) x Quantidade of each line.
    Qry.sql() << QStringLiteral("SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT,")
              << QStringLiteral("       PEDIDOI.DESCONTOVLR, PEDIDOC.COMISSAO, PEDIDOC.CODVENDEDOR, PEDIDOC.CODPEDIDO,")
              << QStringLiteral("       PEDIDOC.TIPOPEDIDO, PEDIDOC.CODEMPRESA, PEDIDOC.DATAPEDIDO, PEDIDOC.DATAENTREGA,")
              << QStringLiteral("       PEDIDOC.FRETE, PEDIDOC.CODPRAZO, PEDIDOC.TOTALPEDIDO, PEDIDOC.VLRACRESCIMO,")
              << QStringLiteral("       PRODUTO.DESCRICAO")
              << QStringLiteral("  FROM PEDIDOI")
              << QStringLiteral(" INNER JOIN PEDIDOC ON (PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA")
              << QStringLiteral("                    AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO")
              << QStringLiteral("                    AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO)")
              << QStringLiteral(" INNER JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)")
              << QStringLiteral(" WHERE PEDIDOC.DATAPEDIDO BETWEEN :Data1 AND :Data2")
              << QStringLiteral("   AND PEDIDOI.CODEMPRESA = :Empresa")
              << QStringLiteral(" ORDER BY PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO,")
              << QStringLiteral("          PEDIDOI.CODPROD, PEDIDOI.CODGRADE");
    Qry.paramByName(QStringLiteral("Data1")).setAsDate(DataInicial);
    Qry.paramByName(QStringLiteral("Data2")).setAsDate(DataFinal);
    Qry.paramByName(QStringLiteral("Empresa")).setAsString(Empresa);
    Qry.open();
}

std::vector<LinhaPedido> LeLinhasPedido(db::Query& Qry)
{
    std::vector<LinhaPedido> linhas;
    for (; !Qry.eof(); Qry.next()) {
        const auto f = [&Qry](const char* nome) -> const db::Field& { return Qry.fieldByName(QLatin1String(nome)); };
        LinhaPedido l;
        l.CodProd = f("CODPROD").asString();
        l.CodGrade = f("CODGRADE").asString();
        l.Quantidade = f("QUANTIDADE").asFloat();
        l.PrecoUnit = f("PRECOUNIT").asFloat();
        l.DescontoVlr = f("DESCONTOVLR").asFloat();
        l.Comissao = f("COMISSAO").asFloat();
        l.CodVendedor = f("CODVENDEDOR").asString();
        l.CodPedido = f("CODPEDIDO").asString();
        l.TipoPedido = f("TIPOPEDIDO").asString();
        l.CodEmpresa = f("CODEMPRESA").asString();
        l.DataPedido = f("DATAPEDIDO").asDateTime();
        l.DataEntrega = f("DATAENTREGA").asDateTime();
        l.Frete = f("FRETE").asFloat();
        l.CodPrazo = f("CODPRAZO").asString();
        l.TotalPedido = f("TOTALPEDIDO").asFloat();
        l.VlrAcrescimo = f("VLRACRESCIMO").asFloat();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

Apuracao ApuraPeriodo(TdmRentabilidade& Modulo, const std::vector<LinhaPedido>& Linhas)
{
    // The general operating cost, tax and other cost percentages: none.
    constexpr double MCustoOp = 0, MCustoVd = 0, MCustoFn = 0;
    Apuracao a;
    for (const LinhaPedido& l : Linhas) {
        Modulo.PCalculaValoresRentabilidade(OpcaoCalculo::Produto, MCustoOp, MCustoVd, MCustoFn, l, l, a.Ultimo, a.Tot);
        ++a.ChamadasProduto;
    }
    // An order is its branch, type and number: one number may exist under two order types.
    QSet<QString> PedidosVerificados;
    for (const LinhaPedido& l : Linhas) {
        const QString pedido = l.CodEmpresa + QChar(0x1f) + l.TipoPedido + QChar(0x1f) + l.CodPedido;
        if (PedidosVerificados.contains(pedido))
            continue;
        if (l.Frete != 0) {
            Modulo.PCalculaValoresRentabilidade(OpcaoCalculo::Frete, MCustoOp, MCustoVd, MCustoFn, l, l, a.Ultimo, a.Tot);
            ++a.ChamadasFrete;
        }
        PedidosVerificados.insert(pedido);
    }
    const double vendas = a.Tot.MTotValorDaVenda;
    a.Tot.MTotPercLucroBrt = vendas != 0 ? FRound(2, a.Tot.MTotMargemBrtLcr * 100 / vendas) : 0;
    a.Tot.MTotPercLucroOpe = vendas != 0 ? FRound(2, a.Tot.MTotMargemOpLcr * 100 / vendas) : 0;
    return a;
}

Indicadores IndicadoresDe(const Totais& T)
{
    const QString valor = QStringLiteral("#,###0.00");
    const QString percentual = QStringLiteral("###,##0.00");
    const double vendas = T.MTotValorDaVenda;
    const auto sobreVendas = [vendas](double x) { return vendas != 0 ? x / vendas * 100 : 0.0; };
    Indicadores i;
    i.Venda = brfmt::formatFloat(valor, T.MTotValorDaVenda);
    i.Custo = brfmt::formatFloat(valor, T.MTotCustoTotVd);
    i.AquisicaoPerc = brfmt::formatFloat(percentual, sobreVendas(T.MTotCustoParcVd));
    i.VendaPerc = brfmt::formatFloat(percentual, sobreVendas(T.MTotCustoTotVd - T.MTotCustoParcVd));
    i.MargemBruta = brfmt::formatFloat(valor, T.MTotMargemBrtLcr);
    i.MargemOper = brfmt::formatFloat(valor, T.MTotMargemOpLcr);
    i.RentBruta = brfmt::formatFloat(valor, T.MTotPercLucroBrt);
    i.RentOper = brfmt::formatFloat(valor, T.MTotPercLucroOpe);
    return i;
}

} // namespace rentabilidade
