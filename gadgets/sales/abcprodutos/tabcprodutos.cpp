/*
 * Builds the product ranking's panel columns from a read. AtualizarGadget hands abcprodutos::Le,
 * the sample figures and two column builders to TGadgetRanking::AtualizaRanking. ColunasVazias
 * fills a slot that has no row. ColunasDaLinha fills a read row: the description, the code, the
 * stock as the second column, the measure picked by Listar as the third, and the markup as the
 * fourth.
 */
#include "gadgets/sales/abcprodutos/tabcprodutos.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcprodutos/produtossql.h"
#include "platform/ui/timer.h"

#include <vector>

namespace {

using abcprodutos::LinhaProduto;

// The third column and its header by Listar: profit, quantity or sales value.
QString TituloTerceira(int Listar)
{
    // Listar 0 is profit and 1 is quantity; every other value falls to the sales value.
    switch (Listar) {
    case 0:
        return QStringLiteral("Lucro Total");
    case 1:
        return QStringLiteral("Qtd. Vend.");
    default:
        return QStringLiteral("Venda Bruta");
    }
}

QString ValorTerceira(int Listar, const ranking::Somas& s)
{
    switch (Listar) {
    case 0:
        return brfmt::money(s.Lucro);
    case 1:
        // Quantity is a plain number with two decimals, not money like the other two measures.
        return brfmt::formatFloat(QStringLiteral("#,###0.00"), s.Quantidade);
    default:
        return brfmt::money(s.Vendas);
    }
}

// Only Listar 0 to 2 names a measure. Without this check, any other value would still get the
// sales value through the defaults above.
bool ComMedida(int Listar) { return Listar >= 0 && Listar <= 2; }

// The third column, its header, the markup and the share only where Listar names a measure.
ColunasRanking ColunasVazias(int Listar)
{
    const bool medida = ComMedida(Listar);
    const auto seMedida = [medida](const QString& texto) { return medida ? std::optional(texto) : std::nullopt; };
    // The zero measure is ValorTerceira of a default Somas, so it is formatted the measure's own
    // way (money or "#,###0.00").
    return {.Descricao = QStringLiteral(" - "),
            .Codigo = QStringLiteral("000000"),
            .Segunda = QStringLiteral("0"),
            .Terceira = seMedida(ValorTerceira(Listar, {})),
            .TituloTerceira = seMedida(TituloTerceira(Listar)),
            .Quarta = seMedida(QStringLiteral("0,00%")),
            .Participacao = seMedida(QStringLiteral("0,00%"))};
}

// The row with its stock, the chosen measure and the markup on its cost.
ColunasRanking ColunasDaLinha(const abcprodutos::Figuras& Lido, size_t k, int Listar)
{
    // k indexes both Linhas and Estoques, and Le fills Estoques for the first seven rows only, so
    // k must stay below seven and below the row count.
    const LinhaProduto& l = Lido.Ranking.Linhas[k];
    const bool medida = ComMedida(Listar);
    // The markup is profit over cost in per cent: Lucro 300 on Custo 1200 gives 300 / 1200 * 100 =
    // 25. A cost of zero or less gives "0,00%" instead of dividing. Unlike the third column, the
    // markup is set whatever Listar is.
    return {.Descricao = l.Descricao,
            .Codigo = l.Codigo,
            .Segunda = brfmt::formatFloat(QStringLiteral("#0.00"), Lido.Estoques[k]),
            .Terceira = medida ? std::optional(ValorTerceira(Listar, l.Somas)) : std::nullopt,
            .TituloTerceira = medida ? std::optional(TituloTerceira(Listar)) : std::nullopt,
            .Quarta = l.Custo * 100 > 0
                          ? brfmt::formatFloat(QStringLiteral("##0.00"), l.Somas.Lucro / l.Custo * 100) + "%"
                          : QStringLiteral("0,00%"),
            .Participacao = {}};
}

} // namespace

TABCProdutos::TABCProdutos(ui::HostForm* AOwner) : TGadgetRanking(AOwner, QStringLiteral("%Geral"))
{
    setInformacoes(NOME_GGT_CABC_PRODUTOS, VERSAO_GADGET, QStringLiteral("Bilvor - Produtos Mais Vendidos"),
                   QStringLiteral("São exibidos os produtos que mais obtiveram êxito no valor de venda, quantidade "
                                  "vendida ou rentabilidade em relação a determinado período ( Mês corrente, últimos "
                                  "7, 30, 60 ou 90 dias)."));
    lblTitResumo->setText(QStringLiteral("Produtos Top 5"));
    lblTitDesc->setText(QStringLiteral("Descrição"));
    lblTitPriVal->setText(QStringLiteral("Código"));
    lblTitSegVal->setText(QStringLiteral("Estoque"));
    // The third header stays empty here because it depends on Listar; TituloTerceira supplies it
    // per refresh.
    lblTitTerVal->setText(QString());
    lblTitQuaVal->setText(QStringLiteral("Markup"));
    ConcluiConstrucao();
}

void TABCProdutos::AtualizarGadget(QObject* Sender)
{
    // The gadget supplies only its reads and column builders; the order of the refresh's steps
    // lies in TGadgetRanking::AtualizaRanking.
    AtualizaRanking(Sender, &abcprodutos::Le, &abcprodutos::FigurasDeExemplo, &ColunasVazias, &ColunasDaLinha);
}
