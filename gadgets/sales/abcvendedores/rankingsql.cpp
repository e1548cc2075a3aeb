#include "gadgets/sales/abcvendedores/rankingsql.h"

namespace abcvendedores {

namespace {

const QString MapaVenda = QStringLiteral("((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))");

QStringList JuncaoItens(bool ComCliente)
{
    QStringList s{QStringLiteral("INNER JOIN PEDIDOI ON (PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
                  QStringLiteral("                   AND (PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO)"),
                  QStringLiteral("                   AND (PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO)")};
    if (ComCliente)
        s << QStringLiteral("                   AND (PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE)");
    return s;
}

QString JuncaoVendedores(bool AmbosVendedores)
{
    return AmbosVendedores ? QStringLiteral("INNER JOIN VENDEND ON (PEDIDOC.CODVENDEDOR = VENDEND.CODVENDEDOR"
                                            " OR PEDIDOC.CODVENDEDOR2 = VENDEND.CODVENDEDOR)")
                           : QStringLiteral("INNER JOIN VENDEND ON (PEDIDOC.CODVENDEDOR = VENDEND.CODVENDEDOR)");
}

// The registered products: valued from the stock record of the item's branch, product and
// grade ("0000" for a product kept without grades).
QStringList MetadeCadastrados(int TipoDeLucro, bool ComEmpresa, bool AmbosVendedores)
{
    const QString u = ranking::CustoAtual(TipoDeLucro);
    QStringList s;
    s << QStringLiteral("       SUM(PEDIDOI.QUANTIDADE * %1) as TOTCUSTO,").arg(u)
      << QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << QStringLiteral("       (SUM(PEDIDOI.TOTALRATEADO) - SUM(PEDIDOI.QUANTIDADE * %1)) as TOTLUCRO").arg(u)
      << QStringLiteral("  FROM PEDIDOC") << JuncaoItens(true)
      << QStringLiteral("  LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)") << JuncaoVendedores(AmbosVendedores)
      << QStringLiteral("  INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)")
      << QStringLiteral("                     AND (COMPPROD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("                     AND (COMPPROD.CODGRADE = IIF(PRODUTO.GRADE = 2, \"0000\", PEDIDOI.CODGRADE))")
      << QStringLiteral("  INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER) AND ") + MapaVenda
      << QStringLiteral("  INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)")
      << QStringLiteral("  WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)") << ranking::ForaDaMetadePrdncad();
    if (ComEmpresa)
        s << QStringLiteral("    AND PEDIDOC.CODEMPRESA = :CodEmpresa");
    return s;
}

// The products recorded per order, valued at their PRDNCAD cost. It reads nothing of the
// stock records: joining them would repeat each item once per record of its product.
QStringList MetadePrdncad(bool ComEmpresa, bool AmbosVendedores)
{
    QStringList s;
    s << QStringLiteral("       SUM(PEDIDOI.QUANTIDADE * PRDNCAD.PRECOCUSTO) as TOTCUSTO,")
      << QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << QStringLiteral("       (SUM(PEDIDOI.TOTALRATEADO) - SUM(PEDIDOI.QUANTIDADE * PRDNCAD.PRECOCUSTO)) as TOTLUCRO")
      << QStringLiteral("  FROM PEDIDOC") << JuncaoItens(true)
      << QStringLiteral("                   AND (SUBSTR(PEDIDOI.CODPROD,1,1) = \"P\")")
      << QStringLiteral("  LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)") << JuncaoVendedores(AmbosVendedores)
      << QStringLiteral("  INNER JOIN PRDNCAD ON (PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("                    AND (PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO)")
      << QStringLiteral("                    AND (PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO)")
      << QStringLiteral("                    AND (PRDNCAD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("  INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)")
      << QStringLiteral("  INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)")
      << QStringLiteral("                    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("                    AND ") + MapaVenda;
    if (ComEmpresa)
        s << QStringLiteral("  WHERE PEDIDOC.CODEMPRESA = :CodEmpresa");
    return s;
}

// Everything after the figures of a CustoDia statement: the joins and the conditions.
QStringList CorpoCustoDia(int TipoDeLucro, bool ComEmpresa, bool Ranking)
{
    QStringList s;
    s << QStringLiteral("FROM PEDIDOC") << JuncaoItens(false) << JuncaoVendedores(Ranking);
    if (Ranking)
        s << QStringLiteral("LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)");
    if (TipoDeLucro == 5)
        s << ranking::JuncaoCustoGerencial();
    else
        s << ranking::JuncaoMovimento(Ranking ? QStringLiteral("INNER") : QStringLiteral("LEFT"));
    s << QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)")
      << QStringLiteral("                    AND (COMPPROD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("                    AND (COMPPROD.CODGRADE = PEDIDOI.CODGRADE)")
      << QStringLiteral("INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)")
      << QStringLiteral("LEFT JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)")
      << QStringLiteral("WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("  AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ") + MapaVenda;
    if (ComEmpresa)
        s << QStringLiteral("  AND PEDIDOC.CODEMPRESA = :CodEmpresa");
    return s;
}

QStringList FigurasCustoDia(int TipoDeLucro, bool NoTotal)
{
    const QString d = ranking::CustoDia(TipoDeLucro, NoTotal);
    return {QStringLiteral("SUM(PEDIDOI.QTDEUNIDPADRAO * %1) AS TOTCUSTO,").arg(d),
            QStringLiteral("SUM(PEDIDOI.TOTALRATEADO - (PEDIDOI.QTDEUNIDPADRAO * %1)) AS TOTLUCRO").arg(d)};
}

} // namespace

QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    QStringList s;
    // One row per salesperson: the halves are summed here, not listed one after the other.
    s << QStringLiteral("SELECT FIRST 7 CODVENDEDOR, NOME, SUM(QUANTIDADE) AS QUANTIDADE, SUM(TOTLUCRO) AS TOTLUCRO,")
      << QStringLiteral("       SUM(TOTCUSTO) AS TOTCUSTO, SUM(TOTVENDA) AS TOTVENDA")
      << QStringLiteral("From (")
      << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
      << MetadeCadastrados(TipoDeLucro, ComEmpresa, true) << QStringLiteral("GROUP BY 1,2")
      << QStringLiteral("Union All")
      << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
      << MetadePrdncad(ComEmpresa, true) << QStringLiteral("GROUP BY 1,2") << QStringLiteral(")")
      << QStringLiteral("GROUP BY CODVENDEDOR, NOME");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList TotalCustoAtual(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("Select SUM(TOTLUCRO) as TOTLUCRO, SUM(TOTVENDA) as TOTVENDA, SUM(TOTCUSTO) as TOTCUSTO,")
      << QStringLiteral("       SUM(QUANTIDADE) AS QUANTIDADE")
      << QStringLiteral("From (SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
      << MetadeCadastrados(TipoDeLucro, ComEmpresa, false) << QStringLiteral("Union All")
      << QStringLiteral("SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,") << MetadePrdncad(ComEmpresa, false)
      << QStringLiteral(")");
    return s;
}

QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("SELECT FIRST 7 VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE,")
      << QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,") << FigurasCustoDia(TipoDeLucro, false)
      << CorpoCustoDia(TipoDeLucro, ComEmpresa, true) << QStringLiteral("Group By 1, 2");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("SELECT SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE, SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << FigurasCustoDia(TipoDeLucro, true) << CorpoCustoDia(TipoDeLucro, ComEmpresa, false);
    return s;
}

const ranking::Construtores& Textos()
{
    static const ranking::Construtores t{RankingCustoAtual, TotalCustoAtual, RankingCustoDia, TotalCustoDia,
                                         QStringLiteral("CodEmpresa")};
    return t;
}

} // namespace abcvendedores
