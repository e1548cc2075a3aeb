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
        return brfmt::formatFloat(QStringLiteral("#,###0.00"), s.Quantidade);
    default:
        return brfmt::money(s.Vendas);
    }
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
    lblTitTerVal->setText(QString());
    lblTitQuaVal->setText(QStringLiteral("Markup"));
    ConcluiConstrucao();
}

void TABCProdutos::LimpaValores()
{
    const int Listar = brfmt::strToInt(Config()->Listar());
    const bool ComMedida = Listar >= 0 && Listar <= 2;
    for (int n = 1; n <= 7; ++n) {
        const QString i = QString::number(n);
        if (n <= 5)   // the summary shows the top five
            Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, QStringLiteral("000000"));
        Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, QStringLiteral("0"));
        if (ComMedida) {
            Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i, ValorTerceira(Listar, {}));
            lblTitTerVal->setText(TituloTerceira(Listar));
            Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i, QStringLiteral("0,00%"));
            Escreve(rtgDetalhe, QStringLiteral("lblQuiValor") + i, QStringLiteral("0,00%"));
        }
    }
    EscreveTotais(Listar, {}, {});
}

void TABCProdutos::AtualizarGadget(QObject* Sender)
{
    TGadgetRanking::AtualizarGadget(Sender);
    VerificaOpacidade();
    AtualizaDatas();
    cfg::VerificaDatasDoPeriodo(*Config());
    MostraPeriodo();
    const int Listar = brfmt::strToInt(Config()->Listar());

    // The read takes a copy of the settings: the settings dialog may change the gadget's own
    // meanwhile. The controls are written once all of it, the stock of the rows shown
    // included, is in.
    const abcprodutos::Filtro filtro{*Config()};
    Consultar<abcprodutos::Figuras>(
        LerFiguras(&abcprodutos::Le, &abcprodutos::FigurasDeExemplo, filtro),
        [this, Listar](const abcprodutos::Figuras& lido) {
            MostraFilial(lido.Filial);
            LimpaValores();
            const std::vector<LinhaProduto>& linhas = lido.Ranking.Linhas;
            SomaLinhas(linhas);

            const ranking::Somas& empresa = lido.Ranking.Empresa;
            for (size_t k = 0; k < linhas.size() && k < 7; ++k) {
                const LinhaProduto& l = linhas[k];
                const QString i = QString::number(k + 1);
                if (k < 5)
                    Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, l.Descricao.left(30));
                Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, l.Descricao);
                Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, l.Codigo);
                Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i,
                        brfmt::formatFloat(QStringLiteral("#0.00"), lido.Estoques[k]));
                if (Listar >= 0 && Listar <= 2) {
                    Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i, ValorTerceira(Listar, l.Somas));
                    lblTitTerVal->setText(TituloTerceira(Listar));
                }
                Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i,
                        l.Custo * 100 > 0
                            ? brfmt::formatFloat(QStringLiteral("##0.00"), l.Somas.Lucro / l.Custo * 100) + "%"
                            : QStringLiteral("0,00%"));
                EscreveParticipacao(int(k + 1), Listar, l.Somas, empresa);
            }

            EscreveTotais(Listar, empresa, {Quantidade, Vendas, Lucro});
        });
}
