#include "gadgets/sales/abcprodutos/rankingsql.h"

namespace abcprodutos {

namespace {

const QString MapaVenda = QStringLiteral("((CDOPERC.MAPAVENDA <> \"N\") OR (CDOPERC.MAPAVENDA IS NULL))");
const QString Faturado = QStringLiteral("(PEDIDOC.FATURADO = \"S\")");
const QString Filial = QStringLiteral("  AND (PEDIDOC.CODEMPRESA = :PCODEMPRESA)");

QStringList JuncaoItens(bool ComCliente)
{
    QStringList s{QStringLiteral("INNER JOIN PEDIDOI ON (PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA)"),
                  QStringLiteral("                   AND (PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO)"),
                  QStringLiteral("                   AND (PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO)")};
    if (ComCliente)
        s << QStringLiteral("                   AND (PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE)");
    return s;
}

// The union inside the CustoAtual statements, one row per product and grade and half.
QStringList Uniao(int TipoDeLucro, bool ComEmpresa)
{
    const QString u = ranking::CustoAtual(TipoDeLucro);
    QStringList s;
    s << QStringLiteral("From (")
      << QStringLiteral("  SELECT CAST(PEDIDOI.CODPROD AS VARCHAR(6)) AS CODPROD,")
      << QStringLiteral("         CAST(PRODUTO.DESCRICAO AS VARCHAR(50)) AS DESCRICAO,")
      << QStringLiteral("         SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("         SUM(PEDIDOI.QUANTIDADE * %1) as TOTCUSTO,").arg(u)
      << QStringLiteral("         SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << QStringLiteral("         (SUM(PEDIDOI.TOTALRATEADO) - SUM(PEDIDOI.QUANTIDADE * %1)) as TOTLUCRO,").arg(u)
      << QStringLiteral("         PEDIDOI.CODGRADE")
      << QStringLiteral("  FROM PEDIDOC") << JuncaoItens(true)
      << QStringLiteral("  LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral("  INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)")
      << QStringLiteral("                     AND (COMPPROD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("                     AND (COMPPROD.CODGRADE = IIF(PRODUTO.GRADE = 2, \"0000\", PEDIDOI.CODGRADE))")
      << QStringLiteral("  INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER) AND ") + MapaVenda
      << QStringLiteral("  INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)")
      << QStringLiteral("  WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("    AND ") + Faturado << ranking::ForaDaMetadePrdncad();
    if (ComEmpresa)
        s << Filial;
    // The products recorded per order, at their PRDNCAD cost. Nothing of the stock records is
    // read here, and joining them would repeat each item once per record of its product.
    s << QStringLiteral("  GROUP BY 1,2,7")
      << QStringLiteral("  Union All")
      << QStringLiteral("  SELECT CAST(PRDNCAD.CODPROD AS VARCHAR(6)) AS CODPROD,")
      << QStringLiteral("         CAST(PRODUTO.DESCRICAO AS VARCHAR(50)) AS DESCRICAO,")
      << QStringLiteral("         SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("         SUM(PEDIDOI.QUANTIDADE * PRDNCAD.PRECOCUSTO) as TOTCUSTO,")
      << QStringLiteral("         SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << QStringLiteral("         (SUM(PEDIDOI.TOTALRATEADO) - SUM(PEDIDOI.QUANTIDADE * PRDNCAD.PRECOCUSTO)) as TOTLUCRO,")
      << QStringLiteral("         PEDIDOI.CODGRADE")
      << QStringLiteral("  FROM PEDIDOC") << JuncaoItens(true)
      << QStringLiteral("                   AND (SUBSTR(PEDIDOI.CODPROD,1,1) = \"P\")")
      << QStringLiteral("  LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral("  INNER JOIN PRDNCAD ON (PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("                    AND (PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO)")
      << QStringLiteral("                    AND (PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO)")
      << QStringLiteral("                    AND (PRDNCAD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("  INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)")
      << QStringLiteral("  INNER JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)")
      << QStringLiteral("                    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("                    AND ") + MapaVenda
      << QStringLiteral("  WHERE ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("  GROUP BY 1,2,7") << QStringLiteral(")");
    return s;
}

// Joins and conditions of the CustoDia statements. The company total of price type 5 reads
// nothing of the movement and leaves it out.
QStringList CorpoCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("FROM PEDIDOC") << JuncaoItens(false)
      << QStringLiteral("LEFT JOIN PRODUTO ON (PEDIDOI.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral("INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)")
      << QStringLiteral("LEFT JOIN CLIENTE ON (PEDIDOC.CODCLIENTE = CLIENTE.CODCLIENTE)");
    if (TipoDeLucro == 5)
        s << ranking::JuncaoCustoGerencial();
    else
        s << ranking::JuncaoMovimento(QStringLiteral("LEFT"));
    s << QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)")
      << QStringLiteral("                    AND (COMPPROD.CODPROD = PEDIDOI.CODPROD)")
      << QStringLiteral("                    AND (COMPPROD.CODGRADE = PEDIDOI.CODGRADE)")
      << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ") + MapaVenda << QStringLiteral("  AND ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    return s;
}

QStringList FigurasCustoDia(int TipoDeLucro, bool NoTotal)
{
    const QString d = ranking::CustoDia(TipoDeLucro, NoTotal);
    return {QStringLiteral(", SUM(PEDIDOI.QTDEUNIDPADRAO * %1) AS TOTCUSTO,").arg(d),
            QStringLiteral("SUM(PEDIDOI.TOTALRATEADO - (PEDIDOI.QTDEUNIDPADRAO * %1)) AS TOTLUCRO").arg(d)};
}

} // namespace

QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    QStringList s;
    // One row per product and grade, with the sums of both halves. Grouping by every column
    // instead would keep the halves apart and fold two halves with equal figures into one.
    s << QStringLiteral("Select First 7 CODPROD, DESCRICAO, CODGRADE, SUM(TOTLUCRO) AS TOTLUCRO,")
      << QStringLiteral("       SUM(TOTCUSTO) AS TOTCUSTO, SUM(QUANTIDADE) AS QUANTIDADE, SUM(TOTVENDA) AS TOTVENDA")
      << Uniao(TipoDeLucro, ComEmpresa) << QStringLiteral("GROUP BY CODPROD, DESCRICAO, CODGRADE");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList TotalCustoAtual(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("Select SUM(TOTLUCRO) as TOTLUCRO, SUM(QUANTIDADE) as QUANTIDADE, SUM(TOTVENDA) as TOTVENDA")
      << Uniao(TipoDeLucro, ComEmpresa);
    return s;
}

QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("SELECT FIRST 7 SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE,")
      << QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA, PEDIDOI.CODPROD, PRODUTO.DESCRICAO,")
      << QStringLiteral("       PRODUTO.UNIDADESAIDA, PRODUTO.PESO, PEDIDOI.CODGRADE")
      << FigurasCustoDia(TipoDeLucro, false) << CorpoCustoDia(TipoDeLucro, ComEmpresa)
      << QStringLiteral("GROUP BY 3,4,5,6,7");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("SELECT SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE,")
      << QStringLiteral("SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA") << FigurasCustoDia(TipoDeLucro, true)
      << CorpoCustoDia(TipoDeLucro, ComEmpresa);
    return s;
}

const ranking::Construtores& Textos()
{
    static const ranking::Construtores t{RankingCustoAtual, TotalCustoAtual, RankingCustoDia, TotalCustoDia,
                                         QStringLiteral("PCODEMPRESA")};
    return t;
}

QStringList Estoque(bool ComEmpresa)
{
    QStringList s{QStringLiteral("SELECT COALESCE(SUM(ESTOQUE),0) AS ESTOQUE FROM COMPPROD"
                                 " WHERE COMPPROD.CODPROD = :CodProd AND COMPPROD.CODGRADE = :CodGrade")};
    if (ComEmpresa)
        s << QStringLiteral("AND COMPPROD.CODEMPRESA = :CodEmpresa");
    return s;
}

} // namespace abcprodutos
