#include "gadgets/sales/abcgrupos/gruposql.h"

// In the ERP's SQL dialect 1 "..." is a string constant.

namespace abcgrupos {

namespace {

QString LinhaFaturados(bool Faturados)
{
    return Faturados ? QStringLiteral("   AND (PEDIDOC.FATURADO IS NOT NULL) AND (PEDIDOC.FATURADO = \"S\") ")
                     : QStringLiteral("   AND (PEDIDOC.FATURADO IS NOT NULL) AND (PEDIDOC.FATURADO <> \"X\")");
}

QStringList JuncaoItens(bool ComCliente)
{
    QStringList s{QStringLiteral(" LEFT JOIN CDOPERC  ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)"),
                  QStringLiteral(" INNER JOIN PEDIDOI ON (PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
                  QStringLiteral("                   AND (PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO)"),
                  QStringLiteral("                   AND (PEDIDOC.CODPEDIDO  = PEDIDOI.CODPEDIDO)")};
    if (ComCliente)
        s << QStringLiteral("                   AND (PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE)");
    s << QStringLiteral(" LEFT JOIN PRODUTO  ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral(" LEFT JOIN GRUPROD  ON (GRUPROD.CODGRUPO = PRODUTO.CODGRUPO)");
    return s;
}

QStringList Final(int Listar, bool Faturados, bool ComEmpresa)
{
    QStringList s{LinhaFaturados(Faturados)};
    if (ComEmpresa)
        s << QStringLiteral("   AND PEDIDOC.CODEMPRESA = :PCODEMPRESA");
    s << QStringLiteral("GROUP BY GRUPROD.CODGRUPO, GRUPROD.DESCRICAO");
    const QString ordem = LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

// The management cost of an item valid on the order's day.
QString CustoGerencial()
{
    return QStringLiteral("(SELECT FIRST 1 PRECOCUSTO AS PRECO_CUSTO FROM CUSTOGERENCIAL"
                          " WHERE CODEMPRESA = PEDIDOC.CODEMPRESA AND CODGRADE = PEDIDOI.CODGRADE"
                          " AND CODPROD = PEDIDOI.CODPROD AND DATA <= PEDIDOC.DATAPEDIDO ORDER BY DATA DESC)");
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
    const QString c = Custo(TipoDeLucro);
    QStringList s{
        QStringLiteral("SELECT GRUPROD.CODGRUPO,"),
        QStringLiteral("       GRUPROD.DESCRICAO,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE * %1) as TOTCUSTO,").arg(c),
        QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,"),
        QStringLiteral("       (SUM(PEDIDOI.TOTALRATEADO)-SUM(PEDIDOI.QUANTIDADE * %1)) as TOTLUCRO").arg(c),
        QStringLiteral("FROM PEDIDOC"),
    };
    s << JuncaoItens(true);
    // The stock record is read only by the costs of price types 0 and 1; one record at most
    // matches an item, so leaving it out changes no figure.
    if (c.startsWith(QLatin1String("COMPPROD.")))
        s << QStringLiteral(" LEFT JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)")
          << QStringLiteral("                   AND (COMPPROD.CODPROD    = PEDIDOI.CODPROD)")
          << QStringLiteral("                   AND (COMPPROD.CODGRADE   = PEDIDOI.CODGRADE)");
    s << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (Devolucoes)
        s << QStringLiteral("  AND (CDOPERC.DEVVENDA = \"S\")") << QStringLiteral("  AND PEDIDOI.CODPROD IS NOT NULL");
    else
        s << QStringLiteral("  AND ((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))");
    s << Final(Listar, Faturados, ComEmpresa);
    return s;
}

QStringList CustoDia(int Listar, bool Faturados, bool ComEmpresa)
{
    QStringList s{
        QStringLiteral("SELECT GRUPROD.CODGRUPO,"),
        QStringLiteral("       GRUPROD.DESCRICAO,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,"),
        QStringLiteral("       SUM(PEDIDOI.QUANTIDADE *"),
        QStringLiteral("           IIF(COALESCE(%1, 0) = 0,").arg(CustoGerencial()),
        // The order's own movement of the product; an order that sells one product and grade
        // on two lines has two, and each line takes the newest.
        QStringLiteral("               (SELECT FIRST 1 PRECOCUSTO FROM MVGERAL"
                       " WHERE CODEMPRESA = PEDIDOC.CODEMPRESA AND CODGRADE = PEDIDOI.CODGRADE"
                       " AND CODPROD = PEDIDOI.CODPROD AND DT_MOVIMENTO = PEDIDOC.DATAPEDIDO"
                       " AND DOCUMENTO = PEDIDOC.CODPEDIDO AND TIPOAGENTE = 'C'"
                       " AND CODIGOAGENTE = PEDIDOC.CODCLIENTE AND TIPOMOV = PEDIDOC.TIPOPEDIDO"
                       " ORDER BY SEQUENCIA DESC),"),
        QStringLiteral("               %1)) as TOTCUSTO,").arg(CustoGerencial()),
        QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA"),
        QStringLiteral("FROM PEDIDOC"),
    };
    s << JuncaoItens(false)
      << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))")
      << QStringLiteral("  AND (CDOPERC.DEVVENDA <> 'S')")
      << Final(Listar, Faturados, ComEmpresa);
    return s;
}

} // namespace abcgrupos
