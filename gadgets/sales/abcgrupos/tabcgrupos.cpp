/*
 * A gadget that ranks product groups of the period by cost, sales, quantity or profit and shows
 * their markup and share. The constructor sets the column titles and positions. AtualizarGadget
 * resets the sums and checks the dates, then reads the two numeric settings and copies the
 * settings. It chains two reads through Consultar: first the branch caption, then the figures.
 * When the figures arrive, the table and totals are stored and the labels are cleared
 * (LimpaValores) and filled (MostraRanking) in that order. MostraRanking's own sums are read back
 * from the label text those two calls leave.
 */
#include "gadgets/sales/abcgrupos/tabcgrupos.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcgrupos/curvaabcsql.h"
#include "gadgets/sales/ranking/rankingtextos.h"

#include <memory>

namespace {

using ui::TextAlign;

// The shared share and total texts number the criteria otherwise: 1 quantity, 2 sales value.
int CriterioComum(int Listar)
{
    // Listar 0 stays 0, 1 (sales value) becomes 2 and 2 (quantity) becomes 1.
    switch (Listar) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    // Any other Listar gives -1, which both the share and the totals receive unchanged.
    default:
        return -1;
    }
}

double Numero(data::MemTable& t, const QString& campo)
{
    return t.fieldByName(campo).asFloat();
}

} // namespace

TABCGrupos::TABCGrupos(ui::HostForm* AOwner) : TGadgetABC(AOwner)
{
    setInformacoes(NOME_GGT_CABC_GRUPOS, VERSAO_GADGET, QStringLiteral("Bilvor - Relatório Curva ABC por Grupo"),
                   QStringLiteral("São ranqueados os grupos dos produtos que mais geraram Valor ou Quantidade de Venda "
                                  "durante o período selecionado."));
    lblTitResumo->setText(QStringLiteral("Grupos Top 5"));
    lblTitDesc->setText(QStringLiteral("Descrição"));
    lblTitPriVal->setText(QStringLiteral("Custo Total"));
    lblTitSegVal->setText(QString());
    lblTitTerVal->setText(QStringLiteral("Markup"));
    lblTitQuaVal->setText(QStringLiteral("% Geral"));

    // From the last column to the first: title, separator, then the value labels.
    lblTitQuaVal->setX(502);
    lnSepar4->setX(510);
    AjustaColuna(QStringLiteral("lblQuaValor"), 498, -1, TextAlign::Trailing);
    lblTitTerVal->setX(442);
    lnSepar3->setX(460);
    AjustaColuna(QStringLiteral("lblTerValor"), 435, -1, TextAlign::Trailing);
    lblTitSegVal->setX(390);
    lblTitSegVal->setWidth(64);
    lnSepar2->setX(367);
    AjustaColuna(QStringLiteral("lblSegValor"), 395, -1, TextAlign::Trailing);
    lblTitPriVal->setX(280);
    lblTitPriVal->setWidth(80);
    lblTitPriVal->setHorzAlign(TextAlign::Trailing);
    lnSepar1->setX(270);
    AjustaColuna(QStringLiteral("lblPriValor"), 275, 84, TextAlign::Trailing);

    ConcluiConstrucao();
}

// Keeps the found label in the member Campo as well as returning its text, so Campo holds the last
// label looked up.
QString TABCGrupos::Texto(ui::Control* Painel, const QString& Nome)
{
    Campo = AchaLabel(Painel, Nome);
    return Campo->text();
}

// Removes every R, $, %, dot, slash and quote; the text left of each removed character is trimmed.
// "R$ 1.234,56" becomes " 1.234,56" and then "1234,56". At most 100 characters after each removed
// one are kept.
QString TABCGrupos::RemoveCaracter(QString Valor)
{
    for (const QChar c : {u'R', u'$', u'%', u'.', u'/', u'\''}) {
        for (qsizetype i = Valor.indexOf(c); i >= 0; i = Valor.indexOf(c))
            Valor = Valor.left(i).trimmed() + Valor.mid(i + 1, 100);
    }
    return Valor;
}

void TABCGrupos::LimpaValores(int Listar)
{
    // The markup and share columns are cleared only for Listar 0 to 2.
    const bool medida = Listar >= 0 && Listar <= 2;
    for (int n = 1; n <= 7; ++n) {
        const QString i = QString::number(n);
        if (n <= 5)   // the summary shows the top five
            Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, QStringLiteral(" - "));
        Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, QStringLiteral("000000"));
        Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, QStringLiteral("0"));
        if (medida) {
            Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i,
                    Listar == 1 ? QStringLiteral("0,00") : QStringLiteral("R$ 0,00"));
            Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i, QStringLiteral("0,00%"));
        }
    }
    // Zero totals are written only when TotaisDe gives a result for this criterion, with its
    // titles kept and its values replaced.
    if (const auto t = ranking::TotaisDe(CriterioComum(Listar), {}, {})) {
        ranking::Totais zeros = *t;
        zeros.Valor = {QStringLiteral("R$ 0,00"), QStringLiteral("R$ 0,00"), QStringLiteral("0,00%")};
        ranking::EscreveTotais(zeros, {txtTotTit1, txtTotTit2, txtTotTit3}, {lblTotValor1, lblTotValor2, lblTotValor3});
    }
}

void TABCGrupos::MostraRanking(int Listar)
{
    const int criterio = CriterioComum(Listar);
    const ranking::Somas empresa{TotQuantidade, TotVendas, TotLucro};
    CdsTemp->first();
    // Walks at most seven rows from the first; with fewer rows, the rest keep LimpaValores's
    // placeholders.
    for (int n = 1; n <= 7 && !CdsTemp->eof(); ++n, CdsTemp->next()) {
        const QString i = QString::number(n);
        const QString descricao = CdsTemp->fieldByName(QStringLiteral("DESCRICAO")).asString();
        const double custo = Numero(*CdsTemp, QStringLiteral("TOTCUSTO"));
        const ranking::Somas linha{Numero(*CdsTemp, QStringLiteral("QUANTIDADE")), Numero(*CdsTemp, QStringLiteral("TOTVENDA")),
                                   Numero(*CdsTemp, QStringLiteral("TOTLUCRO"))};
        // The summary shows only the first five rows, each description cut to 30 characters.
        if (n <= 5)
            Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, descricao.left(30));
        Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, descricao);
        Escreve(rtgDetalhe, QStringLiteral("lblPriValor") + i, brfmt::money(custo));
        // The second column and its title follow Listar; for any other number the column keeps the
        // placeholder "0".
        switch (Listar) {
        case 0:
            Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, brfmt::money(linha.Lucro));
            lblTitSegVal->setText(QStringLiteral("Lucro Total"));
            break;
        case 1:
            Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i, brfmt::money(linha.Vendas));
            lblTitSegVal->setText(QStringLiteral("Venda Bruta"));
            break;
        case 2:
            Escreve(rtgDetalhe, QStringLiteral("lblSegValor") + i,
                    brfmt::formatFloat(QStringLiteral("#,###0.00"), linha.Quantidade));
            lblTitSegVal->setText(QStringLiteral("Qtd. Vend."));
            break;
        default:
            break;
        }
        // Markup is profit over cost: 250 profit on 1000 cost shows 25.00 followed by %. A cost of
        // 0 or below shows "0,00%" rather than dividing.
        Escreve(rtgDetalhe, QStringLiteral("lblTerValor") + i,
                custo > 0 ? brfmt::formatFloat(QStringLiteral("##0.00"), linha.Lucro * 100 / custo) + QLatin1Char('%')
                          : QStringLiteral("0,00%"));
        // The share is written only when Participacao gives a text for this criterion.
        if (const auto parte = ranking::Participacao(criterio, linha, empresa))
            Escreve(rtgDetalhe, QStringLiteral("lblQuaValor") + i, *parte);
    }

    // The ranking's sums are those of the values as shown, rounded to cents.
    for (int n = 1; n <= 7; ++n) {
        const double valor =
            brfmt::strToFloat(RemoveCaracter(Texto(rtgDetalhe, QStringLiteral("lblSegValor") + QString::number(n))));
        switch (Listar) {
        case 0:
            Lucro += valor;
            break;
        case 1:
            Vendas += valor;
            break;
        case 2:
            Quantidade += valor;
            break;
        default:
            break;
        }
    }
    // The third total asks for a ranking sum above 0 and takes any company total but 0.
    const auto totais =
        ranking::TotaisDe(criterio, empresa, {Quantidade, Vendas, Lucro}, ranking::Guarda::SomaDoRanking);
    ranking::EscreveTotais(totais, {txtTotTit1, txtTotTit2, txtTotTit3}, {lblTotValor1, lblTotValor2, lblTotValor3});
}

void TABCGrupos::AtualizarGadget(QObject* Sender)
{
    // The base refresh runs first, before this gadget resets its sums.
    TGadgetABC::AtualizarGadget(Sender);
    VerificaOpacidade();
    // The ranking sums accumulate in MostraRanking; without this reset they would grow on each
    // refresh.
    Vendas = Lucro = Quantidade = 0;
    TotVendas = TotLucro = TotQuantidade = 0;
    AtualizaDatas();
    cfg::VerificaDatasDoPeriodo(*Config());
    MostraPeriodo();
    // Read before any statement: a setting that is no whole number stops the refresh here.
    const int TipoDeLucro = brfmt::strToInt(Config()->TipoDeLucro());
    const int Listar = brfmt::strToInt(Config()->Listar());

    // The read takes a copy of the settings: the settings dialog may change the gadget's own
    // meanwhile.
    const abcgrupos::Filtro filtro{*Config(), TipoDeLucro, Listar};
    // The figures' read starts only inside the caption's callback, after the caption is shown, so
    // the two reads run one after the other.
    Consultar<QString>(LerFiguras(&LeFilial, &FilialDeExemplo, FiltroFilial{filtro.Conf.Empresa()}),
                       [this, filtro](const QString& Filial) {
                           MostraFilial(Filial);
                           Consultar<abcgrupos::Figuras>(
                               LerFiguras(&abcgrupos::Le, &abcgrupos::FigurasDeExemplo, filtro),
                               [this, Listar = filtro.Listar](abcgrupos::Figuras lido) {
                                   // The new table replaces the previous one, which is released
                                   // here.
                                   CdsTemp = std::move(lido.Tabela);
                                   TotQuantidade = lido.TotQuantidade;
                                   TotVendas = lido.TotVendas;
                                   TotLucro = lido.TotLucro;
                                   // Clearing must come before MostraRanking: it writes the
                                   // placeholders that unfilled rows keep and that the read-back
                                   // sums include.
                                   LimpaValores(Listar);
                                   MostraRanking(Listar);
                               });
                       });
}
