#include "gadgets/sales/rentabilidade/rentabilidadesql.h"

#include "platform/db/query.h"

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
    if (Qry.eof())
        return linhas;
    // Each column found once by its name, then read by its place in every row.
    const auto coluna = [&Qry](const char* nome) { return Qry.fieldIndex(QLatin1String(nome)); };
    const int codProd = coluna("CODPROD"), codGrade = coluna("CODGRADE"), quantidade = coluna("QUANTIDADE"),
              precoUnit = coluna("PRECOUNIT"), descontoVlr = coluna("DESCONTOVLR"), comissao = coluna("COMISSAO"),
              codVendedor = coluna("CODVENDEDOR"), codPedido = coluna("CODPEDIDO"), tipoPedido = coluna("TIPOPEDIDO"),
              codEmpresa = coluna("CODEMPRESA"), dataPedido = coluna("DATAPEDIDO"), dataEntrega = coluna("DATAENTREGA"),
              frete = coluna("FRETE"), codPrazo = coluna("CODPRAZO"), totalPedido = coluna("TOTALPEDIDO"),
              vlrAcrescimo = coluna("VLRACRESCIMO");
    for (; !Qry.eof(); Qry.next()) {
        const auto f = [&Qry](int i) -> const db::Field& { return Qry.field(i); };
        LinhaPedido l;
        l.CodProd = f(codProd).asString();
        l.CodGrade = f(codGrade).asString();
        l.Quantidade = f(quantidade).asFloat();
        l.PrecoUnit = f(precoUnit).asFloat();
        l.DescontoVlr = f(descontoVlr).asFloat();
        l.Comissao = f(comissao).asFloat();
        l.CodVendedor = f(codVendedor).asString();
        l.CodPedido = f(codPedido).asString();
        l.TipoPedido = f(tipoPedido).asString();
        l.CodEmpresa = f(codEmpresa).asString();
        l.DataPedido = f(dataPedido).asDateTime();
        l.DataEntrega = f(dataEntrega).asDateTime();
        l.Frete = f(frete).asFloat();
        l.CodPrazo = f(codPrazo).asString();
        l.TotalPedido = f(totalPedido).asFloat();
        l.VlrAcrescimo = f(vlrAcrescimo).asFloat();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

} // namespace rentabilidade
