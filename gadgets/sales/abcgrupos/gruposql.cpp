#include "gadgets/sales/abcgrupos/gruposql.h"

// In the ERP's SQL dialect 1 "..." is a string constant.

namespace abcgrupos {

namespace {

QString LinhaFaturados(bool Faturados)
{
    return Faturados ? QStringLiteral("   AND (PEDIDOC.FATURADO IS NOT NULL) AND (PEDIDOC.FATURADO = \"S\") ")
                     : QStringLiteral("   AND (PEDIDOC.FATURADO IS NOT NULL) AND (PEDIDOC.FATURADO <> \"X\")");
}

// The order's operation, joined "LEFT" or "INNER", and its items.
QStringList JuncaoItens(bool ComCliente, const QString& Operacao = QStringLiteral(" LEFT"))
{
    QStringList s{Operacao + QStringLiteral(" JOIN CDOPERC  ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)"),
                  QStringLiteral(" INNER JOIN PEDIDOI ON (PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
                  QStringLiteral("                   AND (PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO)"),
                  QStringLiteral("                   AND (PEDIDOC.CODPEDIDO  = PEDIDOI.CODPEDIDO)")};
    if (ComCliente)
        s << QStringLiteral("                   AND (PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE)");
    return s;
}

// The product of the column CodProd and its group.
QStringList JuncaoGrupo(const QString& CodProd)
{
    return {QStringLiteral(" LEFT JOIN PRODUTO  ON (%1 = PRODUTO.CODPROD)").arg(CodProd),
            QStringLiteral(" LEFT JOIN GRUPROD  ON (GRUPROD.CODGRUPO = PRODUTO.CODGRUPO)")};
}

// The group rows' order.
QStringList Agrupamento(int Listar)
{
    QStringList s{QStringLiteral("GROUP BY GRUPROD.CODGRUPO, GRUPROD.DESCRICAO")};
    const QString ordem = LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList Filtro(bool Faturados, bool ComEmpresa)
{
    QStringList s{LinhaFaturados(Faturados)};
    if (ComEmpresa)
        s << QStringLiteral("   AND PEDIDOC.CODEMPRESA = :PCODEMPRESA");
    return s;
}

// The days before an order's day in which its management cost is looked for first.
constexpr int JanelaCustos = 31;

// The management cost of an item valid on the order's day: the newest of its branch, product
// and grade dated on or before the order's day. Its date is looked for in the weeks before the
// day first and in the older history only when those weeks hold none; a branch, product and
// grade have one cost a date.
QString CustoGerencial()
{
    const QString chave = QStringLiteral("%1.CODEMPRESA = PEDIDOC.CODEMPRESA AND %1.CODGRADE = PEDIDOI.CODGRADE"
                                         " AND %1.CODPROD = PEDIDOI.CODPROD");
    return QStringLiteral("(SELECT G.PRECOCUSTO FROM CUSTOGERENCIAL G WHERE %1 AND G.DATA ="
                          " COALESCE((SELECT MAX(J.DATA) FROM CUSTOGERENCIAL J WHERE %2"
                          " AND J.DATA <= PEDIDOC.DATAPEDIDO AND J.DATA >= PEDIDOC.DATAPEDIDO - %3),"
                          " (SELECT MAX(H.DATA) FROM CUSTOGERENCIAL H WHERE %4"
                          " AND H.DATA < PEDIDOC.DATAPEDIDO - %3)))")
        .arg(chave.arg(QLatin1Char('G')), chave.arg(QLatin1Char('J')), QString::number(JanelaCustos),
             chave.arg(QLatin1Char('H')));
}

} // namespace

QString Custo(int TipoDeLucro)
{
    switch (TipoDeLucro) {
    case 0:
        return QStringLiteral("COMPPROD.PRECOMEDIO");
    case 1:
        return QStringLiteral("COMPPROD.PRECOCUSTO");
    case 2:
        return QStringLiteral("PRODUTO.PR_ULT_ENT1");
    default:
        return {};
    }
}

QString LinhaOrdem(int Listar)
{
    switch (Listar) {
    case 0:
        return QStringLiteral("ORDER BY CODGRUPO       ");
    case 1:
        return QStringLiteral("ORDER BY TOTVENDA DESC  ");
    case 2:
        return QStringLiteral("ORDER BY QUANTIDADE DESC");
    default:
        return {};
    }
}

QStringList MontaCurvaABCCustoAtual(int TipoDeLucro, int Listar, bool Faturados, bool ComEmpresa, bool Devolucoes)
{
    // Today's cost is one per branch, product and grade: the items are summed per branch,
    // product and grade first, and the product, its group and the stock record are looked up
    // once per sum instead of once per item.
    const QString c = Custo(TipoDeLucro);
    QStringList s{
        QStringLiteral("SELECT GRUPROD.CODGRUPO,"),
        QStringLiteral("       GRUPROD.DESCRICAO,"),
        QStringLiteral("       SUM(PORGRADE.QTD) AS QUANTIDADE,"),
        QStringLiteral("       SUM(PORGRADE.QTD * %1) as TOTCUSTO,").arg(c),
        QStringLiteral("       SUM(PORGRADE.VENDA) AS TOTVENDA,"),
        QStringLiteral("       (SUM(PORGRADE.VENDA)-SUM(PORGRADE.QTD * %1)) as TOTLUCRO").arg(c),
        QStringLiteral("FROM (SELECT PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD, PEDIDOI.CODGRADE,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE) AS QTD, SUM(PEDIDOI.TOTALRATEADO) AS VENDA"),
        QStringLiteral("FROM PEDIDOC"),
    };
    s << JuncaoItens(true) << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (Devolucoes)
        s << QStringLiteral("  AND (CDOPERC.DEVVENDA = \"S\")") << QStringLiteral("  AND PEDIDOI.CODPROD IS NOT NULL");
    else
        s << QStringLiteral("  AND ((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))");
    s << Filtro(Faturados, ComEmpresa) << QStringLiteral("GROUP BY 1, 2, 3) PORGRADE")
      << JuncaoGrupo(QStringLiteral("PORGRADE.CODPROD"));
    // The stock record is read only by the costs of price types 0 and 1; one record at most
    // matches a branch, product and grade, so leaving it out changes no figure.
    if (c.startsWith(QLatin1String("COMPPROD.")))
        s << QStringLiteral(" LEFT JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PORGRADE.CODEMPRESA)")
          << QStringLiteral("                   AND (COMPPROD.CODPROD    = PORGRADE.CODPROD)")
          << QStringLiteral("                   AND (COMPPROD.CODGRADE   = PORGRADE.CODGRADE)");
    s << Agrupamento(Listar);
    return s;
}

QStringList CustoDia(int Listar, bool Faturados, bool ComEmpresa)
{
    // The management cost dated on the order's own day is read by its key; only an item that
    // has none looks for the newest before it, a search through the product's whole history.
    // The row of the day is the newest on or before it whatever its cost, NULL included.
    const QString gerencial = QStringLiteral("IIF(CUSTODIA.DATA IS NULL, %1, CUSTODIA.PRECOCUSTO)").arg(CustoGerencial());
    QStringList s{
        QStringLiteral("SELECT GRUPROD.CODGRUPO,"),
        QStringLiteral("       GRUPROD.DESCRICAO,"),
        QStringLiteral("       SUM(PORPRODUTO.QTD) AS QUANTIDADE,"),
        QStringLiteral("       SUM(PORPRODUTO.CUSTO) AS TOTCUSTO,"),
        QStringLiteral("       SUM(PORPRODUTO.VENDA) AS TOTVENDA"),
        // The items are summed per product first, so the product and its group are looked up
        // once per product instead of once per item.
        QStringLiteral("FROM (SELECT PEDIDOI.CODPROD,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE) AS QTD,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE *"),
        // A cost of 0 or none falls back to the order's own movement of the product; an order
        // that sells one product and grade on two lines has two, and each line takes the newest.
        QStringLiteral("           COALESCE(NULLIF(%1, 0),").arg(gerencial),
        QStringLiteral("               (SELECT FIRST 1 PRECOCUSTO FROM MVGERAL"
                       " WHERE CODEMPRESA = PEDIDOC.CODEMPRESA AND CODGRADE = PEDIDOI.CODGRADE"
                       " AND CODPROD = PEDIDOI.CODPROD AND DT_MOVIMENTO = PEDIDOC.DATAPEDIDO"
                       " AND DOCUMENTO = PEDIDOC.CODPEDIDO AND TIPOAGENTE = 'C'"
                       " AND CODIGOAGENTE = PEDIDOC.CODCLIENTE AND TIPOMOV = PEDIDOC.TIPOPEDIDO"
                       " ORDER BY SEQUENCIA DESC))) AS CUSTO,"),
        QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS VENDA"),
        QStringLiteral("FROM PEDIDOC"),
    };
    // An order whose operation is missing has no DEVVENDA and is left out: the operation is
    // an inner join, which lets the server choose where to look it up.
    s << JuncaoItens(false, QStringLiteral("INNER"))
      << QStringLiteral(" LEFT JOIN CUSTOGERENCIAL CUSTODIA ON (CUSTODIA.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("                   AND (CUSTODIA.CODPROD    = PEDIDOI.CODPROD)")
      << QStringLiteral("                   AND (CUSTODIA.CODGRADE   = PEDIDOI.CODGRADE)")
      << QStringLiteral("                   AND (CUSTODIA.DATA       = PEDIDOC.DATAPEDIDO)")
      << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))")
      << QStringLiteral("  AND (CDOPERC.DEVVENDA <> 'S')") << Filtro(Faturados, ComEmpresa)
      << QStringLiteral("GROUP BY PEDIDOI.CODPROD) PORPRODUTO") << JuncaoGrupo(QStringLiteral("PORPRODUTO.CODPROD"))
      << Agrupamento(Listar);
    return s;
}

} // namespace abcgrupos
