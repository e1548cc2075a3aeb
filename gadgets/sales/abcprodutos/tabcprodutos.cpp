#include "gadgets/sales/abcprodutos/tabcprodutos.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/branch/nomefilial.h"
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

// The sample run's ranking (TGadget::Exemplo): invented products with their cost and stock,
// the period's company totals above their sums.
std::vector<LinhaProduto> ProdutosDeExemplo()
{
    return {{QStringLiteral("10452"), QStringLiteral("CAFÉ TORRADO MOÍDO 500G"), QString(), 5120.00, {640, 8960.00, 3840.00}},
            {QStringLiteral("20318"), QStringLiteral("ARROZ TIPO 1 5KG"), QString(), 9350.00, {425, 11900.00, 2550.00}},
            {QStringLiteral("10877"), QStringLiteral("AZEITE EXTRA VIRGEM 500ML"), QString(), 6210.00, {230, 8510.00, 2300.00}},
            {QStringLiteral("30145"), QStringLiteral("SABÃO EM PÓ 1KG"), QString(), 3040.00, {380, 4560.00, 1520.00}},
            {QStringLiteral("20944"), QStringLiteral("FEIJÃO CARIOCA 1KG"), QString(), 2860.00, {355, 3905.00, 1045.00}},
            {QStringLiteral("11203"), QStringLiteral("LEITE INTEGRAL 1L"), QString(), 2310.00, {540, 3240.00, 930.00}},
            {QStringLiteral("40561"), QStringLiteral("PAPEL TOALHA 2 ROLOS"), QString(), 1250.00, {260, 1950.00, 700.00}}};
}
const double EstoquesDeExemplo[] = {184, 96, 41, 230, 118, 305, 77};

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

    // What the worker reads, the stock of the rows shown included; the controls are written
    // from it once all of it is in.
    struct Leitura {
        QString Filial;
        ranking::Ranking<LinhaProduto> Ranking;
        std::vector<double> Estoques;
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
                lido.Ranking = {ProdutosDeExemplo(), {6480, 96340.00, 27410.00}};
                lido.Estoques.assign(std::begin(EstoquesDeExemplo), std::end(EstoquesDeExemplo));
                return lido;
            }
            lido.Ranking = abcprodutos::MaisVendidos(*Conex, Conf);
            const std::vector<LinhaProduto>& linhas = lido.Ranking.Linhas;
            for (size_t k = 0; k < linhas.size() && k < 7; ++k)
                lido.Estoques.push_back(abcprodutos::EstoqueDe(*Conex, Conf.Empresa(), linhas[k].Codigo, linhas[k].Grade));
            return lido;
        },
        [this, Listar](Leitura lido) {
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
