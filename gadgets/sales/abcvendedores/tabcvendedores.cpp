/*
 * Builds the salesperson ranking gadget. The constructor sets the about-box texts, the column
 * titles and the positions and widths of the detail columns, then finishes construction. Each
 * refresh hands the shared ranking routine four things: the read function, the sample figures, and
 * two formatters that turn an empty slot or a ranking row into the detail panel's columns.
 */
#include "gadgets/sales/abcvendedores/tabcvendedores.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcvendedores/vendedoressql.h"
#include "platform/ui/timer.h"

#include <vector>

namespace {

using abcvendedores::LinhaVendedor;
using ui::TextAlign;

// Placeholder columns for a slot with no salesperson. The int argument is ignored, so every empty
// slot looks the same.
ColunasRanking ColunasVazias(int)
{
    return {.Descricao = QStringLiteral(" - "),
            .Codigo = QStringLiteral("0000"),
            .Segunda = QStringLiteral("0"),
            .Terceira = QStringLiteral("R$ 0,00"),
            .TituloTerceira = {},
            .Quarta = QStringLiteral("R$ 0,00"),
            .Participacao = QStringLiteral("0,00%")};
}

// The row with its quantity, gross sales and profit.
ColunasRanking ColunasDaLinha(const abcvendedores::Figuras& Lido, size_t k, int)
{
    // Indexes without a check, so k must be below the number of ranking rows; the unnamed int is
    // ignored.
    const LinhaVendedor& l = Lido.Ranking.Linhas[k];
    // Quantity gets two decimals and sales and profit are money. TituloTerceira and Participacao
    // stay empty here.
    return {.Descricao = l.Nome,
            .Codigo = l.Codigo,
            .Segunda = brfmt::formatFloat(QStringLiteral("#0.00"), l.Somas.Quantidade),
            .Terceira = brfmt::money(l.Somas.Vendas),
            .TituloTerceira = {},
            .Quarta = brfmt::money(l.Somas.Lucro),
            .Participacao = {}};
}

} // namespace

TABCVendedores::TABCVendedores(ui::HostForm* AOwner) : TGadgetRanking(AOwner, QStringLiteral("% Geral"))
{
    setInformacoes(NOME_GGT_CABC_VENDEDOR, VERSAO_GADGET, QStringLiteral("Bilvor - Relatório de Faturamento por Pedido"),
                   QStringLiteral("Esta gadget exibe um ranking dos vendedores que, de acordo com a escolha do usuário, "
                                  "mais venderam, mais renderam lucros ou geraram os maiores montantes de venda."));
    lblTitResumo->setText(QStringLiteral("Vendedores Top 5"));
    lblTitDesc->setText(QStringLiteral("Vendedor"));
    lblTitPriVal->setText(QStringLiteral("Código"));
    lblTitSegVal->setText(QStringLiteral("Qtd. Vend."));
    lblTitTerVal->setText(QStringLiteral("Venda Bruta"));
    lblTitQuaVal->setText(QStringLiteral("Lucro"));

    // Title and separator positions follow the value columns set below. For example, lblSegValor
    // starts at 284 with width 59 and ends at 343, and the next separator sits at 346. lblTerValor
    // spans 348 to 419, with its separator at 423.
    lblTitSegVal->setX(287);
    lblTitTerVal->setX(355);
    lblTitQuaVal->setX(442);
    AjustaColuna(QStringLiteral("lblPriValor"), 249, 35, TextAlign::Center);
    AjustaColuna(QStringLiteral("lblSegValor"), 284, 59, TextAlign::Trailing);
    AjustaColuna(QStringLiteral("lblTerValor"), 348, 71, TextAlign::Trailing);
    AjustaColuna(QStringLiteral("lblQuaValor"), 428, 65, TextAlign::Trailing);
    lnSepar2->setX(284);
    lnSepar3->setX(346);
    lnSepar4->setX(423);
    // Called only after every title, column and separator has been placed.
    ConcluiConstrucao();
}

void TABCVendedores::AtualizarGadget(QObject* Sender)
{
    // The routine gets Le for a live read and FigurasDeExemplo for the sample run.
    AtualizaRanking(Sender, &abcvendedores::Le, &abcvendedores::FigurasDeExemplo, &ColunasVazias, &ColunasDaLinha);
}
