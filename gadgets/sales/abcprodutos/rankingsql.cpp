#include "gadgets/sales/abcprodutos/rankingsql.h"

// The statements' WHERE opens with the always-true (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA):
// the ERP's own statement has it, and every condition after it, the branch's among them,
// begins with AND. It is meant and stays; so do the blanks that pad some fragments, the ERP's
// text too.

namespace abcprodutos {

namespace {

using ranking::ColunaDoTotal;
using ranking::SomaDaPassada;

const QString Faturado = QStringLiteral("(PEDIDOC.FATURADO = \"S\")");
const QString Filial = QStringLiteral("  AND (PEDIDOC.CODEMPRESA = :PCODEMPRESA)");

// The union inside the CustoAtual statements, one row per product and grade and half.
QStringList Uniao(int TipoDeLucro, bool ComEmpresa)
{
    const QString u = ranking::CustoAtual(TipoDeLucro);
    QStringList s;
    // The registered products' cost is one per branch, product and grade: their items are
    // summed per branch, product and grade first, and the product and its stock record are
    // looked up once per sum instead of once per item.
    s << QStringLiteral("From (")
      << QStringLiteral("  SELECT CAST(PORGRADE.CODPROD AS VARCHAR(6)) AS CODPROD,")
      << QStringLiteral("         CAST(PRODUTO.DESCRICAO AS VARCHAR(50)) AS DESCRICAO,")
      << QStringLiteral("         SUM(PORGRADE.QTD) AS QUANTIDADE,")
      << QStringLiteral("         SUM(PORGRADE.QTD * %1) as TOTCUSTO,").arg(u)
      << QStringLiteral("         SUM(PORGRADE.VENDA) AS TOTVENDA,")
      << QStringLiteral("         (SUM(PORGRADE.VENDA) - SUM(PORGRADE.QTD * %1)) as TOTLUCRO,").arg(u)
      << QStringLiteral("         PORGRADE.CODGRADE")
      << QStringLiteral("  FROM (SELECT PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD, PEDIDOI.CODGRADE,")
      << QStringLiteral("               SUM(PEDIDOI.QUANTIDADE) AS QTD, SUM(PEDIDOI.TOTALRATEADO) AS VENDA")
      << QStringLiteral("  FROM PEDIDOC") << ranking::JuncoesDoPedido(true) << ranking::JuncaoItens(true)
      << QStringLiteral("  WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("    AND ") + Faturado << ranking::ForaDaMetadePrdncad();
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("  GROUP BY 1, 2, 3) PORGRADE")
      << QStringLiteral("LEFT JOIN PRODUTO ON (PORGRADE.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PORGRADE.CODEMPRESA)")
      << QStringLiteral("                    AND (COMPPROD.CODPROD = PORGRADE.CODPROD)")
      << QStringLiteral("                    AND (COMPPROD.CODGRADE = IIF(PRODUTO.GRADE = 2, \"0000\", PORGRADE.CODGRADE))");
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
      << QStringLiteral("  FROM PEDIDOC") << ranking::JuncoesDoPedido(true) << ranking::JuncaoItens(true)
      << QStringLiteral("                   AND (%1)").arg(ranking::CodigoPorPedido()) << ranking::JuncaoPrdncad()
      << ranking::JuncaoProduto()
      << QStringLiteral("  WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("    AND ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("  GROUP BY 1,2,7") << QStringLiteral(")");
    return s;
}

// Joins and conditions of the CustoDia statements; the company total sums the very rows the
// ranking groups. The company total of price type 5 reads nothing of the movement and leaves
// it out. The product (one at most per item, a left join) is no part of them: the ranking
// looks it up once per sum.
QStringList CorpoCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false) << ranking::JuncaoItens(false)
      << ranking::JuncaoEstoque(false);
    if (TipoDeLucro == 5)
        s << ranking::JuncaoCustoGerencial();
    else
        s << ranking::JuncaoMovimento(QStringLiteral("LEFT"));
    s << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    return s;
}

struct FigurasDia {
    QString Custo, Lucro;
};

FigurasDia FigurasCustoDia(int TipoDeLucro, bool NoTotal)
{
    const QString d = ranking::CustoDia(TipoDeLucro, NoTotal);
    return {QStringLiteral("PEDIDOI.QTDEUNIDPADRAO * %1").arg(d),
            QStringLiteral("PEDIDOI.TOTALRATEADO - (PEDIDOI.QTDEUNIDPADRAO * %1)").arg(d)};
}

} // namespace

QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    const auto total = [](const QString& Coluna) {
        return QStringLiteral("       ") + ColunaDoTotal(SomaDaPassada(QStringLiteral("SUM(%1)").arg(Coluna)), Coluna);
    };
    QStringList s;
    // One row per product and grade, with the sums of both halves. Grouping by every column
    // instead would keep the halves apart and fold two halves with equal figures into one.
    s << QStringLiteral("Select First 7 CODPROD, DESCRICAO, CODGRADE, SUM(TOTLUCRO) AS TOTLUCRO,")
      << QStringLiteral("       SUM(TOTCUSTO) AS TOTCUSTO, SUM(QUANTIDADE) AS QUANTIDADE, SUM(TOTVENDA) AS TOTVENDA,")
      << total(QStringLiteral("TOTLUCRO")) + QLatin1Char(',') << total(QStringLiteral("QUANTIDADE")) + QLatin1Char(',')
      << total(QStringLiteral("TOTVENDA")) << Uniao(TipoDeLucro, ComEmpresa)
      << QStringLiteral("GROUP BY CODPROD, DESCRICAO, CODGRADE");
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

namespace {

// Price type 5 (ranking::SomasDosItens): the items summed per branch, day, product and grade,
// valued and joined with the product once per sum.
QStringList RankingCustoGerencial(int Listar, bool ComEmpresa)
{
    const auto total = [](const QString& Valor, const QString& Coluna) {
        return QStringLiteral("       ") + ColunaDoTotal(SomaDaPassada(QStringLiteral("SUM(%1)").arg(Valor)), Coluna);
    };
    const QString custo = ranking::CustoDosItens(), lucro = ranking::LucroDosItens();
    QStringList s;
    s << QStringLiteral("SELECT FIRST 7 SUM(ITENS.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("       SUM(ITENS.TOTVENDA) AS TOTVENDA, ITENS.CODPROD, PRODUTO.DESCRICAO,")
      << QStringLiteral("       PRODUTO.UNIDADESAIDA, PRODUTO.PESO, ITENS.CODGRADE")
      << QStringLiteral(", SUM(%1) AS TOTCUSTO,").arg(custo) << QStringLiteral("SUM(%1) AS TOTLUCRO,").arg(lucro)
      << total(QStringLiteral("ITENS.QUANTIDADE"), QStringLiteral("QUANTIDADE")) + QLatin1Char(',')
      << total(QStringLiteral("ITENS.TOTVENDA"), QStringLiteral("TOTVENDA")) + QLatin1Char(',')
      << total(custo, QStringLiteral("TOTCUSTO")) + QLatin1Char(',') << total(lucro, QStringLiteral("TOTLUCRO"))
      << QStringLiteral("FROM (")
      << QStringLiteral("SELECT PEDIDOI.CODEMPRESA, PEDIDOC.DATAPEDIDO, PEDIDOI.CODPROD, PEDIDOI.CODGRADE,")
      << ranking::SomasDosItens() << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false)
      << ranking::JuncaoItens(false) << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("GROUP BY 1, 2, 3, 4") << QStringLiteral(") ITENS") << ranking::JuncoesDosItens()
      << QStringLiteral("LEFT JOIN PRODUTO ON (ITENS.CODPROD = PRODUTO.CODPROD)") << QStringLiteral("GROUP BY 3,4,5,6,7");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

} // namespace

QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    if (TipoDeLucro == 5)
        return RankingCustoGerencial(Listar, ComEmpresa);
    const FigurasDia r = FigurasCustoDia(TipoDeLucro, false);
    const FigurasDia t = FigurasCustoDia(TipoDeLucro, true);
    // The items are valued one by one (the movement is the order's own) and summed per product
    // and grade; the product is looked up once per sum. The company total sums every product's
    // sums, at the company total's own cost where it differs from the ranking's (type 2).
    const bool custoProprio = t.Custo != r.Custo;
    const auto total = [](const QString& Coluna, const QString& Nome) {
        return QStringLiteral("       SUM(ITENS.%1) OVER () AS EMPRESA_%2").arg(Coluna, Nome);
    };
    QStringList s;
    s << QStringLiteral("SELECT FIRST 7 ITENS.QUANTIDADE, ITENS.TOTVENDA, ITENS.CODPROD, PRODUTO.DESCRICAO,")
      << QStringLiteral("       PRODUTO.UNIDADESAIDA, PRODUTO.PESO, ITENS.CODGRADE, ITENS.TOTCUSTO, ITENS.TOTLUCRO,")
      << total(QStringLiteral("QUANTIDADE"), QStringLiteral("QUANTIDADE")) + QLatin1Char(',')
      << total(QStringLiteral("TOTVENDA"), QStringLiteral("TOTVENDA")) + QLatin1Char(',')
      << total(custoProprio ? QStringLiteral("T_TOTCUSTO") : QStringLiteral("TOTCUSTO"), QStringLiteral("TOTCUSTO"))
             + QLatin1Char(',')
      << total(custoProprio ? QStringLiteral("T_TOTLUCRO") : QStringLiteral("TOTLUCRO"), QStringLiteral("TOTLUCRO"))
      << QStringLiteral("FROM (")
      << QStringLiteral("SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE,")
      << QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,")
      << QStringLiteral("       SUM(%1) AS TOTCUSTO,").arg(r.Custo)
      << QStringLiteral("       SUM(%1) AS TOTLUCRO").arg(r.Lucro);
    if (custoProprio)
        s << QStringLiteral("     , SUM(%1) AS T_TOTCUSTO, SUM(%2) AS T_TOTLUCRO").arg(t.Custo, t.Lucro);
    s << CorpoCustoDia(TipoDeLucro, ComEmpresa) << QStringLiteral("GROUP BY 1, 2") << QStringLiteral(") ITENS")
      << QStringLiteral("LEFT JOIN PRODUTO ON (ITENS.CODPROD = PRODUTO.CODPROD)");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    const FigurasDia t = FigurasCustoDia(TipoDeLucro, true);
    QStringList s;
    s << QStringLiteral("SELECT SUM(PEDIDOI.QTDEUNIDPADRAO) AS QUANTIDADE,")
      << QStringLiteral("SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA")
      << QStringLiteral(", SUM(%1) AS TOTCUSTO,").arg(t.Custo) << QStringLiteral("SUM(%1) AS TOTLUCRO").arg(t.Lucro)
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
