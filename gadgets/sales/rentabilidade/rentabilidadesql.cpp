/*
 * Reads a period's order lines for one branch and runs the calculation over them.
 * ConsultaItensPedidos prepares and opens the item query, and LeLinhasPedido copies its rows into
 * LinhaPedido values. Le ties these together: it sets up a calculation module for the branch and
 * the day, reads the lines and frees the query. When there are lines it lets the module read the
 * period ahead, and then hands the lines to ApuraPeriodo. FigurasDeExemplo returns fixed totals
 * for the sample run without touching the database.
 */
#include "gadgets/sales/rentabilidade/rentabilidadesql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "gadgets/sales/dmrent/tdmrentabilidade.h"
#include "gadgets/sales/rentabilidade/apuracao.h"
#include "platform/db/query.h"

#include <memory>

namespace rentabilidade {

void ConsultaItensPedidos(db::Query& Qry, const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa)
{
    // Closing and clearing first lets the same query object take a fresh text and fresh
    // parameters.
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
    // BETWEEN includes both days; the branch filter is on the item table, which the join ties to
    // the same order header.
    Qry.paramByName(QStringLiteral("Data1")).setAsDate(DataInicial);
    Qry.paramByName(QStringLiteral("Data2")).setAsDate(DataFinal);
    Qry.paramByName(QStringLiteral("Empresa")).setAsString(Empresa);
    Qry.open();
}

std::vector<LinhaPedido> LeLinhasPedido(db::Query& Qry)
{
    std::vector<LinhaPedido> linhas;
    // With no rows the vector stays empty and no column is looked up.
    if (Qry.eof())
        return linhas;
    // Each column found once by its name, then read by its place in every row.
    const auto coluna = [&Qry](const char* nome) { return Qry.fieldIndex(QLatin1String(nome)); };
    // The sixteen indexes are found once and used for every row; each name must be a column of the
    // SELECT list in ConsultaItensPedidos, whose DESCRICAO is not read here.
    const int codProd = coluna("CODPROD"), codGrade = coluna("CODGRADE"), quantidade = coluna("QUANTIDADE"),
              precoUnit = coluna("PRECOUNIT"), descontoVlr = coluna("DESCONTOVLR"), comissao = coluna("COMISSAO"),
              codVendedor = coluna("CODVENDEDOR"), codPedido = coluna("CODPEDIDO"), tipoPedido = coluna("TIPOPEDIDO"),
              codEmpresa = coluna("CODEMPRESA"), dataPedido = coluna("DATAPEDIDO"), dataEntrega = coluna("DATAENTREGA"),
              frete = coluna("FRETE"), codPrazo = coluna("CODPRAZO"), totalPedido = coluna("TOTALPEDIDO"),
              vlrAcrescimo = coluna("VLRACRESCIMO");
    // The query is read to its end and left at eof.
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

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    db::Database* banco = Conexao.getBancoDados();
    // The module and the item query belong to this step of the refresh: freed at its end,
    // however it ends.
    auto dmRentabilidade = std::make_unique<TdmRentabilidade>();
    // The module gets the database, the branch and the day, then AssociaConexoes; both run before
    // any calculation call.
    dmRentabilidade->AdicionaGadget({banco, F.Empresa, F.Hoje});
    dmRentabilidade->AssociaConexoes();
    auto QryItensPedidos = std::make_unique<db::Query>(banco);
    ConsultaItensPedidos(*QryItensPedidos, F.DataInicial, F.DataFinal, F.Empresa);
    const std::vector<LinhaPedido> linhas = LeLinhasPedido(*QryItensPedidos);
    // The query is freed as soon as its rows are copied, before the calculation starts.
    QryItensPedidos.reset();
    // With no lines the read in advance is skipped, and ApuraPeriodo then makes no module call, so
    // both call counts stay 0.
    if (!linhas.empty())
        dmRentabilidade->AntecipaPeriodo(F.DataInicial, F.DataFinal, F.Empresa);
    const Apuracao a = ApuraPeriodo(*dmRentabilidade, linhas);
    // Only the last result and the totals leave; the call counts are dropped.
    return {a.Ultimo, a.Tot};
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // The period's sales, costs, margins and profitabilities.
    Figuras f;
    // The sample figures agree with each other: 184320.50 - 112450.00 = 71870.50 gross margin,
    // 184320.50 - 131870.20 = 52450.30 operating margin, and 71870.50 / 184320.50 x 100 and
    // 52450.30 / 184320.50 x 100 round to 38.99 and 28.46.
    f.Tot.MTotValorDaVenda = 184320.50;
    f.Tot.MTotCustoTotVd = 131870.20;
    f.Tot.MTotCustoParcVd = 112450.00;
    f.Tot.MTotMargemBrtLcr = 71870.50;
    f.Tot.MTotMargemOpLcr = 52450.30;
    f.Tot.MTotPercLucroBrt = 38.99;
    f.Tot.MTotPercLucroOpe = 28.46;
    return f;
}

} // namespace rentabilidade
