#include "gadgets/sales/abcvendedores/tabcvendedores.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/branch/nomefilial.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcvendedores/vendedoressql.h"
#include "platform/ui/timer.h"

#include <vector>

namespace {

using abcvendedores::LinhaVendedor;
using ui::TextAlign;

// The sample run's ranking (TGadget::Exemplo): invented salespeople, the period's company
// totals above their sums.
std::vector<LinhaVendedor> VendedoresDeExemplo()
{
    return {{QStringLiteral("0012"), QStringLiteral("ANA PAULA RIBEIRO"), {412, 48230.50, 12890.40}},
            {QStringLiteral("0007"), QStringLiteral("CARLOS EDUARDO LIMA"), {365, 41785.00, 10977.25}},
            {QStringLiteral("0021"), QStringLiteral("MARIANA COSTA"), {298, 35410.90, 9215.10}},
            {QStringLiteral("0003"), QStringLiteral("JOÃO PEDRO ALVES"), {251, 29870.00, 7601.85}},
            {QStringLiteral("0015"), QStringLiteral("FERNANDA SOUZA"), {204, 23145.60, 6010.00}},
            {QStringLiteral("0009"), QStringLiteral("RICARDO MENDES"), {167, 18320.75, 4655.30}},
            {QStringLiteral("0018"), QStringLiteral("LUCIANA FARIAS"), {121, 13990.00, 3420.90}}};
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

    // What the worker reads; the controls are written from it once all of it is in.
    struct Leitura {
        QString Filial;
        ranking::Ranking<LinhaVendedor> Ranking;
    };
    // The statements read a copy: the settings dialog may change the gadget's own meanwhile.
    const TConfig Conf = *Config();
    TConexao* Conex = Conexao();
    const bool exemplo = Exemplo();
    Consultar<Leitura>(
        [Conf, Conex, exemplo] {
            Leitura lido;
            lido.Filial = FilialDe(Conf.Empresa());
            if (exemplo) {
                lido.Ranking = {VendedoresDeExemplo(), {2105, 241860.35, 62310.80}};
                return lido;
            }
            lido.Ranking = abcvendedores::MaisVendidos(*Conex, Conf);
            return lido;
        },
        [this, Listar](Leitura lido) {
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
