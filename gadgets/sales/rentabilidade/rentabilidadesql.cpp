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

} // namespace rentabilidade
