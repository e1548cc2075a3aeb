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
    ConcluiConstrucao();
}

void TABCVendedores::LimpaValores()
{
    Quantidade = 0;
    Vendas = 0;
    Lucro = 0;
    for (int n = 1; n <= 7; ++n) {
        const QString i = QString::number(n);
        if (n <= 5)   // the summary shows the top five
            Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, QStringLiteral("0000"));
        Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, QStringLiteral("0"));
        Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i, QStringLiteral("R$ 0,00"));
        Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i, QStringLiteral("R$ 0,00"));
        Escreve(rtgDetalhe, QStringLiteral("lblQuiValor") + i, QStringLiteral("0,00%"));
    }
    EscreveTotais(brfmt::strToInt(Config()->Listar()), {}, {});
}

void TABCVendedores::AtualizarGadget(QObject* Sender)
{
    TGadgetRanking::AtualizarGadget(Sender);
    VerificaOpacidade();
    AtualizaDatas();
    cfg::VerificaDatasDoPeriodo(*Config());
    MostraPeriodo();
    const int Listar = brfmt::strToInt(Config()->Listar());

    // The read takes a copy of the settings: the settings dialog may change the gadget's own
    // meanwhile.
    const abcvendedores::Filtro filtro{*Config()};
    Consultar<abcvendedores::Figuras>(
        LerFiguras(&abcvendedores::Le, &abcvendedores::FigurasDeExemplo, filtro),
        [this, Listar](const abcvendedores::Figuras& lido) {
            MostraFilial(lido.Filial);
            LimpaValores();
            const std::vector<LinhaVendedor>& linhas = lido.Ranking.Linhas;
            SomaLinhas(linhas);

            const ranking::Somas& empresa = lido.Ranking.Empresa;
            for (size_t k = 0; k < linhas.size() && k < 7; ++k) {
                const LinhaVendedor& l = linhas[k];
                const QString i = QString::number(k + 1);
                if (k < 5)
                    Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, l.Nome.left(30));
                Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, l.Nome);
                Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, l.Codigo);
                Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, brfmt::formatFloat(QStringLiteral("#0.00"), l.Somas.Quantidade));
                Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i, brfmt::money(l.Somas.Vendas));
                Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i, brfmt::money(l.Somas.Lucro));
                EscreveParticipacao(int(k + 1), Listar, l.Somas, empresa);
            }

            EscreveTotais(Listar, empresa, {Quantidade, Vendas, Lucro});
        });
}
