/*
 * Builds the SQL fragments that the two ranking gadgets put together into their statements, and
 * runs the pair of queries. Every fragment is fixed text chosen by integer settings. MaisVendidos
 * maps the price type to a builder from Construtores and writes the ranking text. It then scans
 * that text with ColunasDoTotal for EMPRESA_ aliases. If it finds them, it turns QryTotMVd into a
 * one-row echo of those values through TotalDaPassada; if not, it rewrites QryTotMVd with the
 * gadget's own total statement. The ranking query must be open on its first row before the total
 * query's parameters can be copied from it.
 */
#include "gadgets/sales/ranking/rankingsql.h"

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "platform/db/query.h"

#include <QRegularExpression>

// The statements run in the ERP's SQL dialect 1, where "..." is a string constant.

namespace ranking {

namespace {

// ColunaDoTotal writes this prefix into the alias, and ColunasDoTotal and MaisVendidos find it and
// read it back, so a change here reaches all three together.
const QString PrefixoTotal = QStringLiteral("EMPRESA_");

} // namespace

// Each number routed here to a builder is also the only kind of number that builder's cost
// function returns text for: CustoAtual knows 0, 1 and 4, and CustoDia knows 2, 3 and 5.
Construtor ConstrutorDe(int TipoDeLucro)
{
    switch (TipoDeLucro) {
    case 0:
    case 1:
    case 4:
        return Construtor::CustoAtual;
    case 2:
    case 3:
    case 5:
        return Construtor::CustoDia;
    default:
        return Construtor::Nenhum;
    }
}

// Returns an empty string for any number outside 0, 1 and 4, so it is meant to be reached through
// ConstrutorDe's CustoAtual branch.
QString CustoAtual(int TipoDeLucro)
{
    switch (TipoDeLucro) {
    case 0:
        // For example, PRECOMEDIO NULL and PRECOCUSTO 12.5 give 12.5, while PRECOMEDIO 11 gives
        // 11.
        return QStringLiteral("IIF(COMPPROD.PRECOMEDIO = 0 OR COMPPROD.PRECOMEDIO IS NULL, "
                              "COMPPROD.PRECOCUSTO, COMPPROD.PRECOMEDIO)");
    case 1:
        return QStringLiteral("COMPPROD.PRECOCUSTO");
    case 4:
        return QStringLiteral("PRODUTO.PR_ULT_ENT1");
    default:
        return {};
    }
}

QString ColunaDoMovimento(int TipoDeLucro)
{
    // Only 2 picks the average price; 3 and every other number pick PRECOCUSTO.
    return TipoDeLucro == 2 ? QStringLiteral("PRECOMEDIO") : QStringLiteral("PRECOCUSTO");
}

QString CustoDoEstoque(int TipoDeLucro, bool NoTotal)
{
    // Only type 2 differs between the ranking and the total; type 3 and any other type use the
    // stock cost price whatever NoTotal is.
    if (TipoDeLucro == 2)
        return NoTotal ? QStringLiteral("IIF(COMPPROD.PRECOMEDIO = 0, COMPPROD.PRECOCUSTO, COMPPROD.PRECOMEDIO)")
                       : QStringLiteral("COMPPROD.PRECOMEDIO");
    return QStringLiteral("COMPPROD.PRECOCUSTO");
}

QString CustoDia(int TipoDeLucro, bool NoTotal)
{
    switch (TipoDeLucro) {
    case 2:
    case 3:
        // QString::arg fills each of the three %1 places. For type 2 in the ranking this gives
        // IIF((MVGERAL.PRECOMEDIO = 0) or MVGERAL.PRECOMEDIO IS NULL, COMPPROD.PRECOMEDIO,
        // MVGERAL.PRECOMEDIO), so MVGERAL and COMPPROD must be in scope.
        return QStringLiteral("IIF((MVGERAL.%1 = 0) or MVGERAL.%1 IS NULL, %2, MVGERAL.%1)")
            .arg(ColunaDoMovimento(TipoDeLucro), CustoDoEstoque(TipoDeLucro, NoTotal));
    case 5:
        return QStringLiteral("CUSTOGERENCIAL.PRECOCUSTO");
    default:
        return {};
    }
}

QStringList JuncaoMovimento(const QString& Tipo)
{
    // The correlated MAX keeps only one movement per product, grade, day, document, type and
    // agent. For example, two lines whose movements have sequences 3 and 7 both join the movement
    // with sequence 7.
    return {
        Tipo + QStringLiteral(" JOIN MVGERAL ON (PEDIDOI.CODEMPRESA = MVGERAL.CODEMPRESA"),
        QStringLiteral("                AND PEDIDOI.CODPROD = MVGERAL.CODPROD"),
        QStringLiteral("                AND PEDIDOI.CODGRADE = MVGERAL.CODGRADE"),
        QStringLiteral("                AND PEDIDOC.CODPEDIDO = MVGERAL.DOCUMENTO"),
        QStringLiteral("                AND PEDIDOC.TIPOPEDIDO = MVGERAL.TIPOMOV"),
        QStringLiteral("                AND PEDIDOC.DATAPEDIDO = MVGERAL.DT_MOVIMENTO"),
        QStringLiteral("                AND MVGERAL.TIPOAGENTE = \"C\""),
        QStringLiteral("                AND MVGERAL.SEQUENCIA = (SELECT MAX(ULTIMO.SEQUENCIA) FROM MVGERAL ULTIMO"),
        QStringLiteral("                      WHERE ULTIMO.CODEMPRESA = MVGERAL.CODEMPRESA AND ULTIMO.CODPROD = MVGERAL.CODPROD"),
        QStringLiteral("                        AND ULTIMO.CODGRADE = MVGERAL.CODGRADE AND ULTIMO.DT_MOVIMENTO = MVGERAL.DT_MOVIMENTO"),
        QStringLiteral("                        AND ULTIMO.DOCUMENTO = MVGERAL.DOCUMENTO AND ULTIMO.TIPOMOV = MVGERAL.TIPOMOV"),
        QStringLiteral("                        AND ULTIMO.TIPOAGENTE = MVGERAL.TIPOAGENTE))"),
    };
}

QStringList PrecoDoMovimento(int TipoDeLucro)
{
    // FIRST 1 with SEQUENCIA DESC picks the same row as the join's MAX subquery. A NULL price
    // becomes 0 through COALESCE, and no movement leaves the scalar subquery NULL; neither value
    // passes MOVIMENTO <> 0.
    return {
        QStringLiteral("       (SELECT FIRST 1 COALESCE(MVGERAL.%1, 0) FROM MVGERAL").arg(ColunaDoMovimento(TipoDeLucro)),
        QStringLiteral("         WHERE MVGERAL.CODEMPRESA = PEDIDOI.CODEMPRESA AND MVGERAL.CODPROD = PEDIDOI.CODPROD"),
        QStringLiteral("           AND MVGERAL.CODGRADE = PEDIDOI.CODGRADE AND MVGERAL.DT_MOVIMENTO = PEDIDOC.DATAPEDIDO"),
        QStringLiteral("           AND MVGERAL.DOCUMENTO = PEDIDOC.CODPEDIDO AND MVGERAL.TIPOMOV = PEDIDOC.TIPOPEDIDO"),
        QStringLiteral("           AND MVGERAL.TIPOAGENTE = \"C\""),
        QStringLiteral("         ORDER BY MVGERAL.SEQUENCIA DESC) AS MOVIMENTO"),
    };
}

// For example, items (qty 2, total 30, MOVIMENTO 10) and (qty 1, total 8, MOVIMENTO 0) give
// QUANTIDADE 3, TOTVENDA 38, CUSTO_MOV 20, LUCRO_MOV 10, QTD_EST 1, QTD_LUCRO_EST 1 and
// VENDA_LUCRO_EST 8.
QStringList SomasDoMovimento()
{
    // MOVIMENTO <> 0 is true only for a price that is neither 0 nor NULL: the items whose cost
    // is the movement's.
    return {
        QStringLiteral("       SUM(ITEM.QTDEUNIDPADRAO) AS QUANTIDADE, SUM(ITEM.TOTALRATEADO) AS TOTVENDA,"),
        QStringLiteral("       SUM(IIF(ITEM.MOVIMENTO <> 0, ITEM.QTDEUNIDPADRAO * ITEM.MOVIMENTO, NULL)) AS CUSTO_MOV,"),
        QStringLiteral("       SUM(IIF(ITEM.MOVIMENTO <> 0, ITEM.TOTALRATEADO - ITEM.QTDEUNIDPADRAO * ITEM.MOVIMENTO, NULL)) AS LUCRO_MOV,"),
        QStringLiteral("       SUM(IIF(ITEM.MOVIMENTO <> 0, NULL, ITEM.QTDEUNIDPADRAO)) AS QTD_EST,"),
        QStringLiteral("       SUM(IIF(ITEM.MOVIMENTO <> 0 OR ITEM.TOTALRATEADO IS NULL, NULL, ITEM.QTDEUNIDPADRAO)) AS QTD_LUCRO_EST,"),
        QStringLiteral("       SUM(IIF(ITEM.MOVIMENTO <> 0 OR ITEM.QTDEUNIDPADRAO IS NULL, NULL, ITEM.TOTALRATEADO)) AS VENDA_LUCRO_EST"),
    };
}

namespace {

// Two parts of a sum, either of which may be NULL (no item counted in it): NULL when both
// are, as a SUM over no value, else the parts that are there added up.
QString Partes(const QString& a, const QString& b)
{
    // For example, a NULL and b 12 give 0 + 12 = 12. Each argument's text is pasted twice, so the
    // server evaluates it in both places as written.
    return QStringLiteral("IIF(%1 IS NULL AND %2 IS NULL, NULL, COALESCE(%1, 0) + COALESCE(%2, 0))").arg(a, b);
}

} // namespace

QString CustoDasSomas(const QString& Somas, const QString& DoEstoque)
{
    // For example, CUSTO_MOV 20, QTD_EST 1 and a stock price of 6 give 20 + 6 = 26. Where every
    // item had its movement, QTD_EST is NULL and the cost is CUSTO_MOV alone.
    return Partes(QStringLiteral("%1.CUSTO_MOV").arg(Somas), QStringLiteral("%1.QTD_EST * %2").arg(Somas, DoEstoque));
}

QString LucroDasSomas(const QString& Somas, const QString& DoEstoque)
{
    // For example, LUCRO_MOV 10, VENDA_LUCRO_EST 8, QTD_LUCRO_EST 1 and a stock price of 6 give 10
    // + (8 − 6) = 12. Using the _LUCRO_EST pair means an item lacking its quantity or its total
    // drops out of both sides of the subtraction.
    return Partes(QStringLiteral("%1.LUCRO_MOV").arg(Somas),
                  QStringLiteral("(%1.VENDA_LUCRO_EST - %1.QTD_LUCRO_EST * %2)").arg(Somas, DoEstoque));
}

QStringList JuncaoCustoGerencial()
{
    // Because the join is INNER, an item with no management-cost row for its day drops out of the
    // statement altogether.
    return {
        QStringLiteral("INNER JOIN CUSTOGERENCIAL ON (PEDIDOC.CODEMPRESA = CUSTOGERENCIAL.CODEMPRESA"),
        QStringLiteral("                AND PEDIDOI.CODPROD = CUSTOGERENCIAL.CODPROD"),
        QStringLiteral("                AND PEDIDOI.CODGRADE = CUSTOGERENCIAL.CODGRADE"),
        QStringLiteral("                AND PEDIDOC.DATAPEDIDO = CUSTOGERENCIAL.DATA)"),
    };
}

QStringList SomasDosItens()
{
    // For example, items (qty 2, total 30) and (qty NULL, total 5) give QUANTIDADE 2, TOTVENDA 35,
    // QTD_LUCRO 2 and VENDA_LUCRO 30, since SUM skips the NULLs.
    return {
        QStringLiteral("       SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE, SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,"),
        QStringLiteral("       SUM(IIF(PEDIDOI.TOTALRATEADO IS NULL, NULL, PEDIDOI.QTDEUNIDPADRAO)) AS QTD_LUCRO,"),
        QStringLiteral("       SUM(IIF(PEDIDOI.QTDEUNIDPADRAO IS NULL, NULL, PEDIDOI.TOTALRATEADO)) AS VENDA_LUCRO"),
    };
}

QStringList ChaveDosItens(const QString& Mais)
{
    // The one line always ends in a comma, after DATAPEDIDO or after " Mais", so the caller must
    // follow it with further select items such as SomasDosItens.
    return {QStringLiteral("SELECT PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOC.DATAPEDIDO,")
            + (Mais.isEmpty() ? QString() : QStringLiteral(" %1,").arg(Mais))};
}

QStringList JuncoesDosItens()
{
    // Both joins are INNER, so a sum with no stock record or no management cost for its day is
    // dropped. The keys come from the derived table ITENS, so PEDIDOI need not be in scope.
    return {
        QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = ITENS.CODEMPRESA)"),
        QStringLiteral("                    AND (COMPPROD.CODPROD = ITENS.CODPROD)"),
        QStringLiteral("                    AND (COMPPROD.CODGRADE = ITENS.CODGRADE)"),
        QStringLiteral("INNER JOIN CUSTOGERENCIAL ON (ITENS.CODEMPRESA = CUSTOGERENCIAL.CODEMPRESA"),
        QStringLiteral("                AND ITENS.CODPROD = CUSTOGERENCIAL.CODPROD"),
        QStringLiteral("                AND ITENS.CODGRADE = CUSTOGERENCIAL.CODGRADE"),
        QStringLiteral("                AND ITENS.DATAPEDIDO = CUSTOGERENCIAL.DATA)"),
    };
}

QString CustoDosItens()
{
    // This always uses price type 5's expression, CUSTOGERENCIAL.PRECOCUSTO; for example,
    // QUANTIDADE 3 at a cost of 4.5 gives 13.5.
    return QStringLiteral("ITENS.QUANTIDADE * ") + CustoDia(5, false);
}

QString LucroDosItens()
{
    // QTD_LUCRO pairs the quantity with exactly the items whose total went into VENDA_LUCRO. For
    // example, 30 − (2 × 4.5) = 21.
    return QStringLiteral("ITENS.VENDA_LUCRO - (ITENS.QTD_LUCRO * %1)").arg(CustoDia(5, false));
}

QString JuncaoOperacao(const QString& Tipo)
{
    return Tipo + QStringLiteral(" JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)");
}

QString MapaDeVendas()
{
    // The IS NULL branch is needed because NULL <> "N" is unknown rather than true, and without it
    // an operation with no flag would drop its orders.
    return QStringLiteral("((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))");
}

QStringList JuncoesDoPedido(bool ClienteObrigatorio)
{
    // The sales-map test goes into the ON clause of an INNER join, where it filters the rows just
    // as a WHERE condition would.
    QStringList s{JuncaoOperacao(QStringLiteral("INNER")) + QStringLiteral(" AND ") + MapaDeVendas()};
    if (ClienteObrigatorio)
        s << QStringLiteral("INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)");
    return s;
}

QStringList JuncaoItens(bool ComCliente)
{
    QStringList s{QStringLiteral("INNER JOIN PEDIDOI ON (PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
                  QStringLiteral("                   AND (PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO)"),
                  QStringLiteral("                   AND (PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO)")};
    // The customer is an extra equality on the same join, so with ComCliente an item whose
    // CODCLIENTE differs from its order's is not joined.
    if (ComCliente)
        s << QStringLiteral("                   AND (PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE)");
    return s;
}

QString JuncaoProduto()
{
    return QStringLiteral("LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)");
}

QStringList JuncaoEstoque(bool GradeDoProduto, const QString& Tipo)
{
    // For example, a product with GRADE 2 and an item of grade "0012" joins the stock record of
    // grade "0000". Where the LEFT-joined PRODUTO is missing, PRODUTO.GRADE is NULL, the IIF test
    // is not true, and the item's own grade is used.
    return {Tipo + QStringLiteral(" JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
            QStringLiteral("                    AND (COMPPROD.CODPROD = PEDIDOI.CODPROD)"),
            GradeDoProduto
                ? QStringLiteral("                    AND (COMPPROD.CODGRADE = IIF(PRODUTO.GRADE = 2, \"0000\", PEDIDOI.CODGRADE))")
                : QStringLiteral("                    AND (COMPPROD.CODGRADE = PEDIDOI.CODGRADE)")};
}

QStringList JuncaoPrdncad()
{
    // Because the join is INNER, only items that have such a row remain.
    return {QStringLiteral("INNER JOIN PRDNCAD ON (PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA)"),
            QStringLiteral("                   AND (PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO)"),
            QStringLiteral("                   AND (PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO)"),
            QStringLiteral("                   AND (PRDNCAD.CODPROD = PEDIDOI.CODPROD)")};
}

QString CodigoPorPedido()
{
    return QStringLiteral("PEDIDOI.CODPROD STARTING WITH \"P\"");
}

QString ForaDaMetadePrdncad()
{
    // The text starts with "  AND", so it has to be appended after an existing WHERE condition.
    // NOT over the AND means an item is kept when its code does not begin with "P", or when no
    // PRDNCAD row exists.
    return QStringLiteral("  AND NOT (") + CodigoPorPedido()
         + QStringLiteral(" AND EXISTS (SELECT 1 FROM PRDNCAD WHERE PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA"
                          " AND PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO"
                          " AND PRDNCAD.CODPROD = PEDIDOI.CODPROD))");
}

QString SomaDaPassada(const QString& Agregado)
{
    // This is a window over the whole grouped result, so every output row carries the same value;
    // for example, groups summing 10, 20 and 5 give 35 on each row.
    return QStringLiteral("SUM(%1) OVER ()").arg(Agregado);
}

QString ColunaDoTotal(const QString& Expressao, const QString& Coluna)
{
    // For example, the expression X and the column TOTVENDA give "X AS EMPRESA_TOTVENDA", the form
    // that ColunasDoTotal's pattern finds.
    return QStringLiteral("%1 AS %2%3").arg(Expressao, PrefixoTotal, Coluna);
}

QString LinhaOrdem(int Listar)
{
    // Descending order puts the greatest values first. Each line starts with a space so that it
    // can follow the preceding statement text.
    switch (Listar) {
    case 0:
        return QStringLiteral(" Order By TOTLUCRO Desc");
    case 1:
        return QStringLiteral(" Order By QUANTIDADE Desc");
    case 2:
        return QStringLiteral(" Order By TOTVENDA Desc");
    default:
        return {};
    }
}

void VinculaParametros(db::Query& Qry, const TConfig& Config, const QString& NomeEmpresa)
{
    // The dates are settings strings converted by brfmt::strToDate. The branch parameter is set
    // under the same non-empty test that gives MaisVendidos its ComEmpresa, which is passed to the
    // builders.
    Qry.paramByName(QStringLiteral("PDATA1")).setAsDate(brfmt::strToDate(Config.DataInicial()));
    Qry.paramByName(QStringLiteral("PDATA2")).setAsDate(brfmt::strToDate(Config.DataFinal()));
    if (!Config.Empresa().isEmpty())
        Qry.paramByName(NomeEmpresa).setAsString(Config.Empresa());
}

void MaisVendidos(const TConexao& Conexao, const TConfig& Config, const Construtores& Textos,
                  std::unique_ptr<db::Query>& QryMVd, std::unique_ptr<db::Query>& QryTotMVd)
{
    // QryMVd is created before anything can fail, so the caller's pointer already holds a query
    // when the settings are rejected.
    QryMVd = Conexao.NovaConsulta();
    // A price type without a statement would leave the ranking query empty and fail on its
    // first parameter: said as what it is, the setting that has no meaning.
    const int TipoDeLucro = cfg::IndiceDe(Config, QStringLiteral("TipoDeLucro"), Config.TipoDeLucro(), 0, 5);
    const bool ComEmpresa = !Config.Empresa().isEmpty();
    const Construtor c = ConstrutorDe(TipoDeLucro);
    const bool Atual = c == Construtor::CustoAtual;
    QStringList colunas;
    // Only this branch writes the ranking text and creates QryTotMVd.
    if (c != Construtor::Nenhum) {
        const int Listar = brfmt::strToInt(Config.Listar());
        // Textos supplies the SQL through a function pointer; this code only chooses which one and
        // passes its arguments.
        QryMVd->sql() << (Atual ? Textos.RankingCustoAtual : Textos.RankingCustoDia)(TipoDeLucro, Listar, ComEmpresa);
        QryTotMVd = Conexao.NovaConsulta();
        // The total's columns are read back from the generated text itself, so a builder can add
        // EMPRESA_ columns without this code knowing. With none, colunas is empty and
        // TotalDaPassada writes nothing.
        colunas = ColunasDoTotal(QryMVd->sql());
        QryTotMVd->sql() << TotalDaPassada(colunas);
    }
    // Parameters are bound only after the text is in place, because paramByName looks up the
    // parameters of the current statement.
    VinculaParametros(*QryMVd, Config, Textos.ParametroEmpresa);
    QryMVd->open();
    if (!QryTotMVd)
        return;
    // Both tests are needed: without EMPRESA_ columns there is nothing to copy, and without a row
    // there is nothing current to read. For example, columns {TOTVENDA, TOTLUCRO} bind :TOTVENDA
    // and :TOTLUCRO from EMPRESA_TOTVENDA and EMPRESA_TOTLUCRO of the row that open leaves
    // current.
    if (!colunas.isEmpty() && !QryMVd->eof()) {
        // The values go back to the server as parameters of their own type (a double stays the
        // same double, a NULL stays NULL), so the row reads exactly as the ranking's columns.
        for (const QString& coluna : colunas)
            QryTotMVd->paramByName(coluna) = static_cast<const db::Value&>(QryMVd->fieldByName(PrefixoTotal + coluna));
    } else {
        // No row carries the total: the company may still have sold what the ranking leaves
        // out (items without their movement), so the total is read from its own statement.
        QryTotMVd->sql().clear();
        // The clear above means only the gadget's total statement remains here, and since its
        // parameters are named in its own text, it needs its own VinculaParametros.
        QryTotMVd->sql() << (Atual ? Textos.TotalCustoAtual : Textos.TotalCustoDia)(TipoDeLucro, ComEmpresa);
        VinculaParametros(*QryTotMVd, Config, Textos.ParametroEmpresa);
    }
    // The query is opened in both cases; in the copying case it reads one row from RDB$DATABASE
    // and scans no table of the period.
    QryTotMVd->open();
}

QStringList ColunasDoTotal(const QStringList& Ranking)
{
    // The pattern is built once. For example, "SUM(X) OVER () AS empresa_totvenda," yields
    // TOTVENDA: the match ignores case and the capture is upper-cased, and \b stops a word such as
    // HAS from matching. Every line is searched, and all aliases on a line are collected in order.
    static const QRegularExpression alias(QStringLiteral("\\bAS\\s+") + PrefixoTotal + QStringLiteral("(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList colunas;
    for (const QString& linha : Ranking)
        for (auto m = alias.globalMatch(linha); m.hasNext();)
            colunas << m.next().captured(1).toUpper();
    return colunas;
}

QStringList TotalDaPassada(const QStringList& Colunas)
{
    if (Colunas.isEmpty())
        return {};
    QStringList itens;
    for (const QString& c : Colunas)
        itens << QStringLiteral("CAST(:%1 AS DOUBLE PRECISION) AS %1").arg(c);
    // RDB$DATABASE has exactly one row, so the SELECT returns one row.
    return {QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")), QStringLiteral("FROM RDB$DATABASE")};
}

} // namespace ranking
