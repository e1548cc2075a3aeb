#include "gadgets/sales/abcvendedores/rankingsql.h"

// The statements' WHERE opens with the always-true (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA):
// the ERP's own statement has it, and every condition after it, the branch's among them,
// begins with AND. It is meant and stays; so do the blanks that pad some fragments, the ERP's
// text too.

namespace abcvendedores {

namespace {

using ranking::ColunaDoTotal;
using ranking::SomaDaPassada;

const QString Filial = QStringLiteral("  AND PEDIDOC.CODEMPRESA = :CodEmpresa");
// An item's row in the ranking belongs to its order's first salesperson: the only one the
// company total counts.
const QString PrimeiroVendedor = QStringLiteral("PEDIDOC.CODVENDEDOR = VENDEND.CODVENDEDOR");

QString JuncaoVendedores(bool AmbosVendedores)
{
    return AmbosVendedores ? QStringLiteral("INNER JOIN VENDEND ON (PEDIDOC.CODVENDEDOR = VENDEND.CODVENDEDOR"
                                            " OR PEDIDOC.CODVENDEDOR2 = VENDEND.CODVENDEDOR)")
                           : QStringLiteral("INNER JOIN VENDEND ON (PEDIDOC.CODVENDEDOR = VENDEND.CODVENDEDOR)");
}

// Both salespeople of the orders summed per pair (PARES), one row per salesperson.
QString JuncaoPares()
{
    return QStringLiteral("INNER JOIN VENDEND ON (PARES.CODVENDEDOR = VENDEND.CODVENDEDOR"
                          " OR PARES.CODVENDEDOR2 = VENDEND.CODVENDEDOR)");
}

// A pair's sum (PARES.Coluna) on the row of the pair's first salesperson, NULL on the second's.
QString DoPrimeiroDoPar(const QString& Coluna)
{
    return QStringLiteral("IIF(PARES.CODVENDEDOR = VENDEND.CODVENDEDOR, PARES.%1, NULL)").arg(Coluna);
}

// The company-total column EMPRESA_Coluna: the pairs' sums ColunaDoPar of the first salespeople
// over every row.
QString TotalDosPares(const QString& ColunaDoPar, const QString& Coluna)
{
    return QStringLiteral("       ")
         + ColunaDoTotal(SomaDaPassada(QStringLiteral("SUM(%1)").arg(DoPrimeiroDoPar(ColunaDoPar))), Coluna);
}

QString DoPrimeiro(const QString& Valor)
{
    return QStringLiteral("IIF(%1, %2, NULL)").arg(PrimeiroVendedor, Valor);
}

// Which half of a CustoAtual union a statement is.
enum class Metade { Cadastrados, Prdncad };

// In the ranking, each half also sums what its first salespeople sold (quantity, sales value,
// cost), the half's part of the company total, in columns of its own; the other half's
// columns are NULL there.
QStringList PartesDoTotal(Metade m, const QString& Custo)
{
    const QString nulo = QStringLiteral("CAST(NULL AS DOUBLE PRECISION)");
    const QStringList figuras{QStringLiteral("QTD"), QStringLiteral("VENDA"), QStringLiteral("CUSTO")};
    const QStringList valores{DoPrimeiro(QStringLiteral("PEDIDOI.QUANTIDADE")),
                              DoPrimeiro(QStringLiteral("PEDIDOI.TOTALRATEADO")),
                              DoPrimeiro(QStringLiteral("PEDIDOI.QUANTIDADE * ") + Custo)};
    QStringList s;
    for (Metade de : {Metade::Cadastrados, Metade::Prdncad}) {
        for (int i = 0; i < figuras.size(); ++i) {
            s << QStringLiteral("       %1 AS %2_%3,")
                     .arg(de == m ? QStringLiteral("SUM(%1)").arg(valores[i]) : nulo, figuras[i],
                          de == Metade::Cadastrados ? QStringLiteral("CAD") : QStringLiteral("PRD"));
        }
    }
    return s;
}

// The figures of one half of a CustoAtual statement, valued at Custo.
QStringList FigurasCustoAtual(const QString& Custo)
{
    return {QStringLiteral("       SUM(PEDIDOI.QUANTIDADE * %1) as TOTCUSTO,").arg(Custo),
            QStringLiteral("       SUM(PEDIDOI.TOTALRATEADO) AS TOTVENDA,"),
            QStringLiteral("       (SUM(PEDIDOI.TOTALRATEADO) - SUM(PEDIDOI.QUANTIDADE * %1)) as TOTLUCRO").arg(Custo)};
}

// The ranking's half of the registered products. Their cost is one per branch, product and
// grade: the items are summed per salesperson pair, branch, product and grade first, the
// product and its stock record looked up once per sum, the sums gathered per pair, and only
// the pairs joined with the salespeople (an order's two salespeople, one row each; one row when
// both are the same). The first salesperson's part is each pair's sums where the row's
// salesperson is the pair's first.
QStringList MetadeCadastradosPorPar(const QString& Custo, bool ComEmpresa)
{
    const QString nulo = QStringLiteral("CAST(NULL AS DOUBLE PRECISION)");
    const auto doPrimeiro = [](const QString& Coluna) { return QStringLiteral("SUM(%1)").arg(DoPrimeiroDoPar(Coluna)); };
    QStringList s;
    s << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PARES.QTD) AS QUANTIDADE,")
      << QStringLiteral("       %1 AS QTD_CAD,").arg(doPrimeiro(QStringLiteral("QTD")))
      << QStringLiteral("       %1 AS VENDA_CAD,").arg(doPrimeiro(QStringLiteral("VENDA")))
      << QStringLiteral("       %1 AS CUSTO_CAD,").arg(doPrimeiro(QStringLiteral("CUSTO")))
      << QStringLiteral("       %1 AS QTD_PRD, %1 AS VENDA_PRD, %1 AS CUSTO_PRD,").arg(nulo)
      << QStringLiteral("       SUM(PARES.CUSTO) as TOTCUSTO,") << QStringLiteral("       SUM(PARES.VENDA) AS TOTVENDA,")
      << QStringLiteral("       (SUM(PARES.VENDA) - SUM(PARES.CUSTO)) as TOTLUCRO")
      << QStringLiteral("  FROM (SELECT PORGRADE.CODVENDEDOR, PORGRADE.CODVENDEDOR2, SUM(PORGRADE.QTD) AS QTD,")
      << QStringLiteral("               SUM(PORGRADE.VENDA) AS VENDA, SUM(PORGRADE.QTD * %1) AS CUSTO").arg(Custo)
      << QStringLiteral("  FROM (SELECT PEDIDOC.CODVENDEDOR, PEDIDOC.CODVENDEDOR2, PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD,")
      << QStringLiteral("               PEDIDOI.CODGRADE, SUM(PEDIDOI.QUANTIDADE) AS QTD, SUM(PEDIDOI.TOTALRATEADO) AS VENDA")
      << QStringLiteral("  FROM PEDIDOC") << ranking::JuncoesDoPedido(true) << ranking::JuncaoItens(true)
      << QStringLiteral("  WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)") << ranking::ForaDaMetadePrdncad();
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("  GROUP BY 1, 2, 3, 4, 5) PORGRADE")
      << QStringLiteral("LEFT JOIN PRODUTO ON (PORGRADE.CODPROD = PRODUTO.CODPROD)")
      << QStringLiteral("INNER JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PORGRADE.CODEMPRESA)")
      << QStringLiteral("                    AND (COMPPROD.CODPROD = PORGRADE.CODPROD)")
      << QStringLiteral("                    AND (COMPPROD.CODGRADE = IIF(PRODUTO.GRADE = 2, \"0000\", PORGRADE.CODGRADE))")
      << QStringLiteral("  GROUP BY 1, 2) PARES") << JuncaoPares() << QStringLiteral("GROUP BY 1,2");
    return s;
}

// The registered products: valued from the stock record of the item's branch, product and
// grade ("0000" for a product kept without grades). In the ranking (both salespeople, one row
// each) with the half's part of the company total; in the company total (the first
// salesperson) as one row.
QStringList MetadeCadastrados(int TipoDeLucro, bool ComEmpresa, bool Ranking)
{
    const QString u = ranking::CustoAtual(TipoDeLucro);
    if (Ranking)
        return MetadeCadastradosPorPar(u, ComEmpresa);
    QStringList s;
    s << QStringLiteral("SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,");
    s << FigurasCustoAtual(u) << QStringLiteral("  FROM PEDIDOC") << ranking::JuncoesDoPedido(true)
      << JuncaoVendedores(false) << ranking::JuncaoItens(true) << ranking::JuncaoProduto()
      << ranking::JuncaoEstoque(true) << QStringLiteral("  WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("    AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)") << ranking::ForaDaMetadePrdncad();
    if (ComEmpresa)
        s << Filial;
    return s;
}

// The products recorded per order, valued at their PRDNCAD cost. It reads nothing of the
// stock records: joining them would repeat each item once per record of its product.
QStringList MetadePrdncad(bool ComEmpresa, bool Ranking)
{
    const QString c = QStringLiteral("PRDNCAD.PRECOCUSTO");
    QStringList s;
    s << (Ranking ? QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,")
                  : QStringLiteral("SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE,"));
    if (Ranking)
        s << PartesDoTotal(Metade::Prdncad, c);
    s << FigurasCustoAtual(c) << QStringLiteral("  FROM PEDIDOC") << ranking::JuncoesDoPedido(true)
      << JuncaoVendedores(Ranking) << ranking::JuncaoItens(true)
      << QStringLiteral("                   AND (%1)").arg(ranking::CodigoPorPedido()) << ranking::JuncaoPrdncad()
      << QStringLiteral("  WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (ComEmpresa)
        s << Filial;
    if (Ranking)
        s << QStringLiteral("GROUP BY 1,2");
    return s;
}

// The sale's own movement for the price types that need one (2, 3); the management cost of
// the day (5) is an inner join in the ranking and in the company total alike.
bool PrecisaDoMovimento(int TipoDeLucro)
{
    return TipoDeLucro != 5;
}

// The joins and conditions of the CustoDia company-total statement, item by item, with the
// first salesperson (PrimeiroVendedor). The movement is a left join: the company total values
// the items without one at the stock record's price.
QStringList CorpoCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false) << JuncaoVendedores(false)
      << ranking::JuncaoItens(false) << ranking::JuncaoEstoque(false);
    if (PrecisaDoMovimento(TipoDeLucro))
        s << ranking::JuncaoMovimento(QStringLiteral("LEFT"));
    else
        s << ranking::JuncaoCustoGerencial();
    s << QStringLiteral("WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("  AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (ComEmpresa)
        s << Filial;
    return s;
}

struct FigurasDia {
    QString Quantidade, Venda, Custo, Lucro;
};

FigurasDia FigurasCustoDia(int TipoDeLucro, bool NoTotal)
{
    const QString d = ranking::CustoDia(TipoDeLucro, NoTotal);
    return {QStringLiteral("PEDIDOI.QTDEUNIDPADRAO"), QStringLiteral("PEDIDOI.TOTALRATEADO"),
            QStringLiteral("PEDIDOI.QTDEUNIDPADRAO * %1").arg(d),
            QStringLiteral("PEDIDOI.TOTALRATEADO - (PEDIDOI.QTDEUNIDPADRAO * %1)").arg(d)};
}

} // namespace

QStringList RankingCustoAtual(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    // The company total adds up each half's part of the first salespeople as the company-total
    // statement does: quantity, sales value and cost summed over both halves, the profit as
    // each half's sales value less its cost.
    const auto parte = [](const QString& Figura, const QString& Metade) {
        return SomaDaPassada(QStringLiteral("SUM(%1_%2)").arg(Figura, Metade));
    };
    const auto soma = [&](const QString& Figura) {
        return QStringLiteral("COALESCE(%1, 0) + COALESCE(%2, 0)")
            .arg(parte(Figura, QStringLiteral("CAD")), parte(Figura, QStringLiteral("PRD")));
    };
    const auto lucro = [&](const QString& Metade) {
        return QStringLiteral("COALESCE(%1 - %2, 0)")
            .arg(parte(QStringLiteral("VENDA"), Metade), parte(QStringLiteral("CUSTO"), Metade));
    };
    QStringList s;
    // One row per salesperson: the halves are summed here, not listed one after the other.
    s << QStringLiteral("SELECT FIRST 7 CODVENDEDOR, NOME, SUM(QUANTIDADE) AS QUANTIDADE, SUM(TOTLUCRO) AS TOTLUCRO,")
      << QStringLiteral("       SUM(TOTCUSTO) AS TOTCUSTO, SUM(TOTVENDA) AS TOTVENDA,")
      << QStringLiteral("       ") + ColunaDoTotal(lucro(QStringLiteral("CAD")) + QStringLiteral(" + ") + lucro(QStringLiteral("PRD")),
                                                 QStringLiteral("TOTLUCRO")) + QLatin1Char(',')
      << QStringLiteral("       ") + ColunaDoTotal(soma(QStringLiteral("VENDA")), QStringLiteral("TOTVENDA")) + QLatin1Char(',')
      << QStringLiteral("       ") + ColunaDoTotal(soma(QStringLiteral("CUSTO")), QStringLiteral("TOTCUSTO")) + QLatin1Char(',')
      << QStringLiteral("       ") + ColunaDoTotal(soma(QStringLiteral("QTD")), QStringLiteral("QUANTIDADE"))
      << QStringLiteral("From (") << MetadeCadastrados(TipoDeLucro, ComEmpresa, true) << QStringLiteral("Union All")
      << MetadePrdncad(ComEmpresa, true) << QStringLiteral(")") << QStringLiteral("GROUP BY CODVENDEDOR, NOME");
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
      << QStringLiteral("From (") << MetadeCadastrados(TipoDeLucro, ComEmpresa, false) << QStringLiteral("Union All")
      << MetadePrdncad(ComEmpresa, false) << QStringLiteral(")");
    return s;
}

namespace {

// The pairs' sums (Pares: a statement grouped by the orders' two salespeople, ended by its
// GROUP BY) joined with the salespeople, one row each, with the company total of the pairs'
// first salespeople over the pairs' columns PrefixoDoTotal + the figure; the first seven in
// the order Listar. With ComMovimentos, only the salespeople with a movement in their sums.
QStringList RankingDosPares(const QStringList& Pares, const QString& PrefixoDoTotal, bool ComMovimentos, int Listar)
{
    const auto total = [&](const QString& Coluna) { return TotalDosPares(PrefixoDoTotal + Coluna, Coluna); };
    QStringList s;
    s << QStringLiteral("SELECT FIRST 7 CODVENDEDOR, NOME, QUANTIDADE, TOTVENDA, TOTCUSTO, TOTLUCRO,")
      << QStringLiteral("       EMPRESA_QUANTIDADE, EMPRESA_TOTVENDA, EMPRESA_TOTCUSTO, EMPRESA_TOTLUCRO")
      << QStringLiteral("From (")
      << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME, SUM(PARES.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("       SUM(PARES.TOTVENDA) AS TOTVENDA, SUM(PARES.TOTCUSTO) AS TOTCUSTO, SUM(PARES.TOTLUCRO) AS TOTLUCRO,");
    if (ComMovimentos)
        s << QStringLiteral("       SUM(PARES.MOVIMENTOS) AS MOVIMENTOS,");
    s << total(QStringLiteral("QUANTIDADE")) + QLatin1Char(',') << total(QStringLiteral("TOTVENDA")) + QLatin1Char(',')
      << total(QStringLiteral("TOTCUSTO")) + QLatin1Char(',') << total(QStringLiteral("TOTLUCRO"))
      << QStringLiteral("FROM (") << Pares << QStringLiteral(") PARES") << JuncaoPares()
      << QStringLiteral("Group By 1, 2") << QStringLiteral(")");
    if (ComMovimentos)
        s << QStringLiteral("WHERE MOVIMENTOS > 0");
    const QString ordem = ranking::LinhaOrdem(Listar);
    if (!ordem.isEmpty())
        s << ordem;
    return s;
}

// Price type 5 (ranking::SomasDosItens): the items summed per salesperson pair and the cost's
// key, valued once per sum, the sums gathered per pair, and only those pairs joined with the
// salespeople. The company total: the first salespeople's pairs, as the item-by-item statement
// counts it.
QStringList RankingCustoGerencial(int Listar, bool ComEmpresa)
{
    QStringList s;
    s << QStringLiteral("SELECT ITENS.CODVENDEDOR, ITENS.CODVENDEDOR2, SUM(ITENS.QUANTIDADE) AS QUANTIDADE,")
      << QStringLiteral("       SUM(ITENS.TOTVENDA) AS TOTVENDA,")
      << QStringLiteral("       SUM(%1) AS TOTCUSTO,").arg(ranking::CustoDosItens())
      << QStringLiteral("       SUM(%1) AS TOTLUCRO").arg(ranking::LucroDosItens())
      << QStringLiteral("FROM (") << ranking::ChaveDosItens(QStringLiteral("PEDIDOC.CODVENDEDOR, PEDIDOC.CODVENDEDOR2"))
      << ranking::SomasDosItens()
      << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false) << ranking::JuncaoItens(false)
      << QStringLiteral("WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("  AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6") << QStringLiteral(") ITENS") << ranking::JuncoesDosItens()
      << QStringLiteral("GROUP BY 1, 2");
    return RankingDosPares(s, QString(), false, Listar);
}

} // namespace

QStringList RankingCustoDia(int TipoDeLucro, int Listar, bool ComEmpresa)
{
    if (!PrecisaDoMovimento(TipoDeLucro))
        return RankingCustoGerencial(Listar, ComEmpresa);
    // Only the items with their movement count in the ranking. The movement is the order's
    // own, so the items are valued one by one, once each, at their movement's price
    // (ranking::PrecoDoMovimento: 0 where it has none of its own, NULL without a movement) or
    // their stock record's; they are summed per salesperson pair and only the pairs are joined
    // with the salespeople (one row each of an order's two).
    const auto custo = [](const QString& DoEstoque) {
        return QStringLiteral("ITEM.QTDEUNIDPADRAO * IIF(ITEM.MOVIMENTO <> 0, ITEM.MOVIMENTO, ITEM.%1)").arg(DoEstoque);
    };
    const auto doRanking = [](const QString& Valor) {
        return QStringLiteral("IIF(ITEM.MOVIMENTO IS NULL, NULL, %1)").arg(Valor);
    };
    const QString r = custo(QStringLiteral("ESTOQUE")), t = custo(QStringLiteral("ESTOQUE_TOTAL"));
    QStringList s;
    s << QStringLiteral("SELECT ITEM.CODVENDEDOR, ITEM.CODVENDEDOR2, SUM(%1) AS QUANTIDADE,")
             .arg(doRanking(QStringLiteral("ITEM.QTDEUNIDPADRAO")))
      << QStringLiteral("       SUM(%1) AS TOTVENDA,").arg(doRanking(QStringLiteral("ITEM.TOTALRATEADO")))
      << QStringLiteral("       SUM(%1) AS TOTCUSTO,").arg(doRanking(r))
      << QStringLiteral("       SUM(%1) AS TOTLUCRO,").arg(doRanking(QStringLiteral("ITEM.TOTALRATEADO - (%1)").arg(r)))
      << QStringLiteral("       COUNT(ITEM.MOVIMENTO) AS MOVIMENTOS,")
      << QStringLiteral("       SUM(ITEM.QTDEUNIDPADRAO) AS T_QUANTIDADE, SUM(ITEM.TOTALRATEADO) AS T_TOTVENDA,")
      << QStringLiteral("       SUM(%1) AS T_TOTCUSTO, SUM(ITEM.TOTALRATEADO - (%1)) AS T_TOTLUCRO").arg(t)
      << QStringLiteral("FROM (")
      << QStringLiteral("SELECT PEDIDOC.CODVENDEDOR, PEDIDOC.CODVENDEDOR2, PEDIDOI.QTDEUNIDPADRAO, PEDIDOI.TOTALRATEADO,")
      << QStringLiteral("       %1 AS ESTOQUE, %2 AS ESTOQUE_TOTAL,")
             .arg(ranking::CustoDoEstoque(TipoDeLucro, false), ranking::CustoDoEstoque(TipoDeLucro, true))
      << ranking::PrecoDoMovimento(TipoDeLucro) << QStringLiteral("FROM PEDIDOC") << ranking::JuncoesDoPedido(false)
      << ranking::JuncaoItens(false) << ranking::JuncaoEstoque(false)
      << QStringLiteral("WHERE (PEDIDOC.CODEMPRESA = PEDIDOC.CODEMPRESA)")
      << QStringLiteral("  AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATA1 AND :PDATA2)");
    if (ComEmpresa)
        s << Filial;
    s << QStringLiteral(") ITEM") << QStringLiteral("GROUP BY 1, 2");
    // The company total: over every item, those without a movement too (the T_ sums), of the
    // pairs' first salespeople.
    return RankingDosPares(s, QStringLiteral("T_"), true, Listar);
}

QStringList TotalCustoDia(int TipoDeLucro, bool ComEmpresa)
{
    const FigurasDia t = FigurasCustoDia(TipoDeLucro, true);
    QStringList s;
    s << QStringLiteral("SELECT SUM(%1) AS QUANTIDADE, SUM(%2) AS TOTVENDA,").arg(t.Quantidade, t.Venda)
      << QStringLiteral("SUM(%1) AS TOTCUSTO,").arg(t.Custo) << QStringLiteral("SUM(%1) AS TOTLUCRO").arg(t.Lucro)
      << CorpoCustoDia(TipoDeLucro, ComEmpresa);
    return s;
}

const ranking::Construtores& Textos()
{
    static const ranking::Construtores t{RankingCustoAtual, TotalCustoAtual, RankingCustoDia, TotalCustoDia,
                                         QStringLiteral("CodEmpresa")};
    return t;
}

} // namespace abcvendedores
