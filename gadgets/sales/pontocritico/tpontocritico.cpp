/*
 * Builds and refreshes a gadget with two panels that list products at or near their minimum stock.
 * The constructor lays out the list panel (rtgDetalhe) and the summary panel (rtgResumo), and
 * creates the fifteen named summary labels that Escreve and LimpaProdsMin later find by name.
 * AtualizarGadget takes the filter from the settings and passes the read to LerFiguras. Its
 * callback fills the first five summary slots, builds one scroll row per product through
 * CriaDetScroll, clears the previous refresh's rows by the count in NumLabs and then stores the
 * new count.
 */
#include "gadgets/sales/pontocritico/tpontocritico.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "framework/layouts/estilos.h"
#include "gadgets/sales/pontocritico/pontocriticosql.h"
#include "platform/ui/fonts.h"

#include <vector>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// One style lookup serves the titles, both branch captions and both counts.
const QString Estilo = QStringLiteral("lblNomeFilialMinStyle1");
// Quantities show two decimals with grouped thousands.
const QString FormatoQtde = QStringLiteral("###,###,##0.00");
const QString TituloPainel = QStringLiteral("Produtos em Ponto Crítico");
// The tops of the five summary rows, 18 pixels apart, start 2 pixels below the header separator at
// y 40.
constexpr double LinhasResumo[] = {42, 60, 78, 96, 114};
// What the title keeps clear of the summary panel's right edge.
constexpr double MargemTitulo = 6;

using pontocritico::Produto;

} // namespace

TPontoCritico::TPontoCritico(ui::HostForm* AOwner) : TGadgetResList(AOwner)
{
    setInformacoes(NOME_GGT_PONTO_CRITICO, VERSAO_GADGET,
                   QStringLiteral("Bilvor - Relatório de Produtos no Estoque Mínimo"),
                   QStringLiteral("Esta gadget irá mostrar os produtos que tenham estoque inferior, igual ou estejam a "
                                  "um determinado percentual de seu estoque mínimo, sendo que, este percentual deve ser "
                                  "definido pelo usuário."));

    // ---- List panel.
    rtgDetalhe->setSize(569, 185);
    rtgDetalhe->setRadius(10, 10);
    rtgDetalhe->fill().setGradient({{0.24038461, cor(0xFF454545)},
                                    {0.81089741, cor(0xFF404040)},
                                    {0.86858976, cor(0xFF393939)},
                                    {1, cor(0xFF303030)},
                                    {1, cor(0xFF000000)},
                                    {1, cor(0xFFFFFFFF)}},
                                   PosGradIni, PosGradFim);

    lblTitList->setText(TituloPainel);
    lblTitList->setWidth(200);
    lblTitList->setStyleLookup(Estilo);

    // The x values of the first three headers (10, 60, 309) sit 10 pixels right of the matching
    // row columns in CriaDetScroll (0, 50, 299).
    CriarLabel(rtgDetalhe, QStringLiteral("lblCodList"), Tahoma, QStringLiteral("Código"), 11, FontStyle::Bold, 10, 25,
               43, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblProdList"), Tahoma, QStringLiteral("Produto"), 11, FontStyle::Bold, 60,
               25, 120, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblEstList"), Tahoma, QStringLiteral("Estoque"), 11, FontStyle::Bold, 309,
               25, 80, TextAlign::Trailing, false, false);
    CriarLabel(rtgDetalhe, QStringLiteral("lblEstMinList"), Tahoma, QStringLiteral("Est. Mín."), 11, FontStyle::Bold,
               365, 25, 105, TextAlign::Trailing, false, false);
    CriarLabel(rtgDetalhe, QStringLiteral("lblEstCriList"), Tahoma, QStringLiteral("Est. Crítico"), 11,
               FontStyle::Bold, 433, 25, 120, TextAlign::Trailing, false, false);
    CriarSeparador(rtgDetalhe, QStringLiteral("lnDetalhe"), 10, 43, 543, true);

    // Kept as a member because each refresh writes the branch caption into it.
    lblNomeFilialMax =
        CriarLabel(rtgDetalhe, QString(), Tahoma, QString(), 11, {}, 200, 162, 307, TextAlign::Center, false, false);
    lblNomeFilialMax->setStyleLookup(Estilo);

    const QList<ui::GradientStop> gradTotal{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};
    // The strip starts at y 152 and is 33 high, so it ends at 185, the panel's bottom edge.
    rrtTotList->setBounds(0, 152, 200, 33);
    rrtTotList->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    CriarLabel(rrtTotList, QString(), Tahoma, TituloPainel, 11, FontStyle::Bold, 8, 2, 145, TextAlign::Leading, false, true);
    // Kept as a member so that each refresh can write the product count into it.
    lblQtdProdMax = CriarLabel(rrtTotList, QStringLiteral("lblQtdProdMax"), SegoeUI, QString(), 15, FontStyle::Bold,
                               56, 17, 120, TextAlign::Trailing, false, false);
    lblQtdProdMax->setStyleLookup(Estilo);

    imgLogoList->setPos(500, 161);

    // ---- Summary panel.
    rtgResumo->setX(304);
    // At x 304 and 266 wide, the summary ends at 570, one pixel past the list panel's width of
    // 569.
    rtgResumo->setSize(266, 185);
    rtgResumo->setRadius(10, 10);
    rtgResumo->fill().setGradient({{0.1025641, cor(0xFF3B3B3B)},
                                   {0.4679487, cor(0xFF545454)},
                                   {0.76602566, cor(0xFF4A4A4A)},
                                   {0.83012819, cor(0xFF3F3F3F)},
                                   {1, cor(0xFF292929)},
                                   {1, cor(0xFF000000)},
                                   {1, cor(0xFFFFFFFF)}},
                                  PosGradIni, PosGradFim);

    lblTitRes->setText(TituloPainel + QStringLiteral(" - TOP 5"));
    lblTitRes->setWidth(260);
    lblTitRes->setStyleLookup(Estilo);
    // Its 260-pixel box reaches 4 pixels past the panel, and the suite's face draws the title
    // about as wide: a slightly smaller size keeps it inside the panel's rounded edge.
    lblTitRes->setFontSize(ui::pixelSizeOf(ui::fittingFont(
        lblTitRes->font(), {lblTitRes->text()}, rtgResumo->width() - lblTitRes->x() - MargemTitulo)));

    CriarLabel(rtgResumo, QString(), Tahoma, QStringLiteral("Código"), 11, FontStyle::Bold, 10, 24, 42,
               TextAlign::Leading, false, true);
    CriarSeparador(rtgResumo, QString(), 10, 40, 245, true);
    // Escreve and LimpaProdsMin look these labels up by the names lblCodRes1..5, so renaming them
    // here breaks the summary.
    for (int i = 0; i < 5; ++i)
        CriarLabel(rtgResumo, QStringLiteral("lblCodRes%1").arg(i + 1), Tahoma, QString(), 11, {}, 10, LinhasResumo[i],
                   39, TextAlign::Center, false, false);
    CriarLabel(rtgResumo, QString(), Tahoma, QStringLiteral("Produto"), 11, FontStyle::Bold, 53, 24, 42,
               TextAlign::Leading, false, true);
    for (int i = 0; i < 5; ++i)
        CriarLabel(rtgResumo, QStringLiteral("lblProRes%1").arg(i + 1), Tahoma, QString(), 11, {}, 53, LinhasResumo[i],
                   121, TextAlign::Leading, false, false);
    CriarLabel(rtgResumo, QString(), Tahoma, QStringLiteral("Estoque"), 11, FontStyle::Bold, 194, 24, 59,
               TextAlign::Trailing, false, false);
    for (int i = 0; i < 5; ++i)
        CriarLabel(rtgResumo, QStringLiteral("lblEstRes%1").arg(i + 1), Tahoma, QString(), 11, {}, 172,
                   LinhasResumo[i], 82, TextAlign::Trailing, false, false);

    lblNomeFilialMin =
        CriarLabel(rtgResumo, QString(), Tahoma, QString(), 11, {}, 0, 133, 265, TextAlign::Center, false, false);
    lblNomeFilialMin->setStyleLookup(Estilo);

    // Same bounds as the list panel's strip: 200 wide from the left edge of a panel 266 wide.
    rrtTotRes->setBounds(0, 152, 200, 33);
    rrtTotRes->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    CriarLabel(rrtTotRes, QString(), Tahoma, TituloPainel, 11, FontStyle::Bold, 8, 2, 145, TextAlign::Leading, false, true);
    lblQtdProdMin = CriarLabel(rrtTotRes, QStringLiteral("lblQtdProdMin"), SegoeUI, QString(), 15, FontStyle::Bold, 56,
                               17, 120, TextAlign::Trailing, false, false);
    lblQtdProdMin->setStyleLookup(Estilo);

    imgLogoRes->setPos(205, 161);

    AjustaGadget(rtgDetalhe, false);
    AssociaEventosComuns(rtgResumo);
    AssociaEventosComuns(rtgDetalhe);
    IniciarComWindows(getTitulo(), true);
}

TPontoCritico::~TPontoCritico() = default;

void TPontoCritico::Escreve(const QString& Nome, const QString& Texto)
{
    // Each call looks the label up again by its component name on rtgResumo.
    AchaLabel(rtgResumo, Nome)->setText(Texto);
}

void TPontoCritico::LimpaProdsMin()
{
    // All five rows are cleared, so a result with fewer than five products leaves no stale entries
    // from the last refresh.
    for (int n = 1; n <= 5; ++n) {
        const QString i = QString::number(n);
        Escreve(QStringLiteral("lblCodRes") + i, QString());
        Escreve(QStringLiteral("lblProRes") + i, QString());
        Escreve(QStringLiteral("lblEstRes") + i, QString());
    }
}

void TPontoCritico::CriaDetScroll(const QString& CodProd, const QString& DescProd, const QString& Estoque,
                                  const QString& EstMin, const QString& EstCrit, int Index)
{
    // Each row is 15 high and sits at y = 15 x Index: Index 3 is at y 45.
    ui::Layout* linha = NovaLinha(15.0 * Index, 480, 15);
    struct Coluna {
        // The references point at the arguments, which outlive the array because the array is
        // local to this call.
        const QString& texto;
        double x, w;
        TextAlign alin;
    };
    const Coluna colunas[] = {
        {CodProd, 0, 43, TextAlign::Leading},    {DescProd, 50, 250, TextAlign::Leading},
        {Estoque, 299, 79, TextAlign::Trailing}, {EstMin, 392, 69, TextAlign::Trailing},
        {EstCrit, 465, 78, TextAlign::Trailing},
    };
    for (const Coluna& c : colunas) {
        // The height is set to 15 so the label fills its row exactly.
        ui::Label* l = CriarLabel(linha, QString(), Tahoma, c.texto, 11, {}, c.x, 0, c.w, c.alin, false, false);
        l->setHeight(15);
    }
}

void TPontoCritico::AtualizarGadget(QObject* Sender)
{
    TGadgetResList::AtualizarGadget(Sender);
    if (!PodeLer())
        return;

    // A Margem that is no whole number stops the refresh here, before anything is read.
    const pontocritico::Filtro filtro{brfmt::strToInt(Config()->Margem()), Config()->Empresa()};

    // The lambda runs only with figures that have been read, so a failed read leaves the controls
    // as they were.
    ConsultarLista<pontocritico::Figuras>(
        LerFiguras(&pontocritico::Le, &pontocritico::FigurasDeExemplo, filtro),
        [this](const pontocritico::Figuras& lido) {
            lblNomeFilialMin->setText(lido.Filial);
            lblNomeFilialMax->setText(lido.Filial);
            // The summary is emptied before it is filled, so unused slots show blank.
            LimpaProdsMin();
            int i = 0;
            for (const Produto& p : lido.Produtos) {
                // Formatted once and used by both the summary slot and the list row.
                const QString estoque = brfmt::formatFloat(FormatoQtde, p.Estoque);
                if (i < 5) {
                    const QString n = QString::number(i + 1);
                    Escreve(QStringLiteral("lblCodRes") + n, p.Codigo);
                    Escreve(QStringLiteral("lblProRes") + n, p.Descricao);
                    Escreve(QStringLiteral("lblEstRes") + n, estoque);
                }
                // The last column is stock minus minimum and is negative below the minimum: 12
                // against 40 shows -28.00.
                CriaDetScroll(p.Codigo, p.Descricao, estoque, brfmt::formatFloat(FormatoQtde, p.EstMinimo),
                              brfmt::formatFloat(FormatoQtde, p.Estoque - p.EstMinimo), i);
                ++i;
            }
            // LimpaScroll gets the previous refresh's count, so it has to run before NumLabs is
            // overwritten two lines below.
            LimpaScroll(NumLabs);
            MostraLinhas();
            NumLabs = int(lido.Produtos.size());

            // When the vertical bar shows, the view is moved 20 pixels up.
            if (ScrollListagem->isVerticalBarVisible())
                ScrollListagem->setViewportPosition(ScrollListagem->viewportPosition() - QPointF(0, 20));
            // Both panels show the same count of products read.
            const QString qtde = QString::number(NumLabs);
            lblQtdProdMin->setText(qtde);
            lblQtdProdMax->setText(qtde);
        });
}
