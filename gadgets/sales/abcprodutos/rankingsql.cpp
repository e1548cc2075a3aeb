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

// Joins and conditions of the CustoDia company-total statement, item by item: it sums the
// very items the ranking sums. Price type 5 reads nothing of the movement and leaves it out.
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
      << ranking::ChaveDosItens() << ranking::SomasDosItens() << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false)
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
    // The items take their movement's price one by one (the movement is the order's own) and
    // are summed per branch, product and grade (ranking::SomasDoMovimento); the stock record is
    // looked up once per sum, in its key's order, the sums gathered per product and grade, and
    // the product looked up once per row. The company total sums every product's sums, at the
    // company total's own stock price where it differs from the ranking's (type 2).
    const QString doEstoque = ranking::CustoDoEstoque(TipoDeLucro, false);
    const QString doEstoqueNoTotal = ranking::CustoDoEstoque(TipoDeLucro, true);
    const bool custoProprio = doEstoqueNoTotal != doEstoque;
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
      << QStringLiteral("SELECT PORGRADE.CODPROD, PORGRADE.CODGRADE, SUM(PORGRADE.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("       SUM(PORGRADE.TOTVENDA) AS TOTVENDA,")
      << QStringLiteral("       SUM(%1) AS TOTCUSTO,").arg(ranking::CustoDasSomas(QStringLiteral("PORGRADE"), doEstoque))
      << QStringLiteral("       SUM(%1) AS TOTLUCRO").arg(ranking::LucroDasSomas(QStringLiteral("PORGRADE"), doEstoque));
    if (custoProprio)
        s << QStringLiteral("     , SUM(%1) AS T_TOTCUSTO,").arg(ranking::CustoDasSomas(QStringLiteral("PORGRADE"), doEstoqueNoTotal))
          << QStringLiteral("       SUM(%1) AS T_TOTLUCRO").arg(ranking::LucroDasSomas(QStringLiteral("PORGRADE"), doEstoqueNoTotal));
    s << QStringLiteral("FROM (")
      << QStringLiteral("SELECT ITEM.CODEMPRESA, ITEM.CODPROD, ITEM.CODGRADE,") << ranking::SomasDoMovimento()
      << QStringLiteral("FROM (")
      << QStringLiteral("SELECT PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QTDEUNIDPADRAO, PEDIDOI.TOTALRATEADO,")
      << ranking::PrecoDoMovimento(TipoDeLucro) << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false)
      << ranking::JuncaoItens(false) << QStringLiteral("WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)")
      << QStringLiteral("  AND ") + Faturado;
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral(") ITEM") << QStringLiteral("GROUP BY 1, 2, 3") << QStringLiteral(") PORGRADE")
      << QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PORGRADE.CODEMPRESA)")
      << QStringLiteral("                    AND (COMPPROD.CODPROD = PORGRADE.CODPROD)")
      << QStringLiteral("                    AND (COMPPROD.CODGRADE = PORGRADE.CODGRADE)")
      << QStringLiteral("GROUP BY 1, 2") << QStringLiteral(") ITENS")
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
