/*
 * Builds the share column that the salesperson and product rankings add to the ABC layout, and
 * writes each row, its share and the three totals into the detail and summary panels. The
 * constructor places the header and the seven value labels at the row heights in LinhasDetalhe.
 * AtualizaRanking then calls EscreveLinha for every emptied and ranked row and EscreveParticipacao
 * for each ranked row's share. It calls EscreveTotais twice, first with zero sums for the
 * placeholders, then with the figures read. Rows are reached by label names built from the row
 * number: row 3 gives lblDesc3, lblQuiValor3 and so on.
 */
#include "gadgets/sales/ranking/tgadgetranking.h"
#include "framework/layouts/estilos.h"

namespace {

using namespace estilos;

// Y position of each share value, one per detail row; index n - 1 holds row n, so row 1 sits at 30
// and row 7 at 133.
constexpr double LinhasDetalhe[] = {30, 47, 65, 82, 99, 116, 133};

} // namespace

TGadgetRanking::TGadgetRanking(ui::HostForm* AOwner, const QString& TituloParticipacao) : TGadgetABC(AOwner)
{
    lblTitQuiVal = new ui::Label(rtgDetalhe);
    lblTitQuiVal->setParentControl(rtgDetalhe);
    ConfigLabel(lblTitQuiVal, Tahoma, TituloParticipacao, 10, ui::FontStyle::Bold, 499, 12, 53,
                ui::TextAlign::Trailing, false, false);
    // lblQuiValor1..7 start empty; EscreveLinha and EscreveParticipacao fill them during a
    // refresh.
    for (int n = 1; n <= 7; ++n)
        CriarLabel(rtgDetalhe, QStringLiteral("lblQuiValor%1").arg(n), Tahoma, QString(), 10, {}, 497,
                   LinhasDetalhe[n - 1], 55, ui::TextAlign::Trailing, false, false);
    // Separator at x 495, just left of the header (499) and of the values (497).
    lnSepar5 = NovoSeparador(495);
}

void TGadgetRanking::EscreveLinha(int Numero, const ColunasRanking& Colunas)
{
    const QString i = QString::number(Numero);
    if (Numero <= 5)   // the summary shows the top five
        Escreve(rtgResumo, QStringLiteral("lblDescRes") + i, Colunas.Descricao.left(30));
    Escreve(rtgDetalhe, QStringLiteral("lblDesc") + i, Colunas.Descricao);
    // A column is written only when it has a text, so a column a ranking leaves empty keeps
    // whatever an earlier call wrote.
    const auto coluna = [&](const char* nome, const std::optional<QString>& texto) {
        if (texto)
            Escreve(rtgDetalhe, QLatin1String(nome) + i, *texto);
    };
    coluna("lblPriValor", Colunas.Codigo);
    coluna("lblSegValor", Colunas.Segunda);
    coluna("lblTerValor", Colunas.Terceira);
    // The third column's header is one label shared by all rows, so the last row that supplies a
    // caption decides it.
    if (Colunas.TituloTerceira)
        lblTitTerVal->setText(*Colunas.TituloTerceira);
    coluna("lblQuaValor", Colunas.Quarta);
    coluna("lblQuiValor", Colunas.Participacao);
}

void TGadgetRanking::EscreveParticipacao(int Numero, int Listar, const ranking::Somas& Linha,
                                         const ranking::Somas& Empresa)
{
    // No label is touched when Participacao gives nothing (a Listar other than 0, 1 or 2), so the
    // text from the emptying pass stays.
    if (const auto parte = ranking::Participacao(Listar, Linha, Empresa))
        Escreve(rtgDetalhe, QStringLiteral("lblQuiValor") + QString::number(Numero), *parte);
}

void TGadgetRanking::EscreveTotais(int Listar, const ranking::Somas& Empresa, const ranking::Somas& Ranking)
{
    // For a Listar without totals nothing is written, and the captions and values keep their
    // earlier texts.
    ranking::EscreveTotais(ranking::TotaisDe(Listar, Empresa, Ranking), {txtTotTit1, txtTotTit2, txtTotTit3},
                           {lblTotValor1, lblTotValor2, lblTotValor3});
}
