// The ranking layout: its named controls and geometry, the column adjustment, the period
// dates, the style-book switch, a picture of both panels and a refresh on the fixture database.

#include "layoutfixture.h"

#include "framework/branch/nomefilial.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/conversionerror.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "platform/ui/render.h"
#include "platform/ui/uierror.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <vector>

namespace {

// Top y of each table row, indexed by row number minus one. The detail panel has seven rows and
// the summary five, so lblDesc3 is expected at y 65 and lblDescRes3 at y 61. Several tests index
// these arrays, so a change in row spacing only has to be made here.
const double LinhasDetalhe[] = {30, 47, 65, 82, 99, 116, 133};
const double LinhasResumo[] = {30, 45, 61, 76, 91};
// These are the label text colours the style-book tests expect: Cinza while livro1 is active and
// Preto while livro2 is active.
const QColor Cinza = QColor::fromRgba(0xFFA9A9A9);
const QColor Preto = QColor::fromRgba(0xFF000000);

// Looks up the name on the panel and narrows the result to a label. It yields null both when
// nothing has that name and when the named component is not a label, so callers that dereference
// the result rely on the layout having built the row.
ui::Label* labelEm(ui::Control* painel, const QString& nome)
{
    return qobject_cast<ui::Label*>(painel->findComponent(nome));
}

// The unnamed rank labels of a panel, in creation order.
std::vector<ui::Label*> posicoes(ui::Control* painel)
{
    // Matches digits followed by exactly one non-digit character, such as "3°". A label is taken
    // only when it is unnamed and its text matches, which keeps the named row labels out, since
    // their text starts empty.
    static const QRegularExpression rx(QStringLiteral("^\\d+\\D$"));
    std::vector<ui::Label*> r;
    // Walks the components in the panel's stored order, so the result keeps the creation order
    // that DetailTableIsBuiltColumnByColumn compares against.
    for (ui::Component* c : painel->components())
        if (auto* l = qobject_cast<ui::Label*>(c); l && l->name().isEmpty() && rx.match(l->text()).hasMatch())
            r.push_back(l);
    return r;
}

// Expected place, width, alignment and font of one text control. fonte and tamanho default to
// Tahoma 10, so most entries give only position, width, alignment and bold.
struct Estilo {
    double x, y, w;
    ui::TextAlign alin;
    bool negrito;
    QString fonte = QStringLiteral("Tahoma");
    double tamanho = 10;
};

// ASSERT_NE returns only from this helper, not from the calling test, which is why callers test
// the pointer again before using it.
void confere(const ui::TextControl* l, const Estilo& e)
{
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->pos(), QPointF(e.x, e.y));
    EXPECT_EQ(l->width(), e.w);
    EXPECT_EQ(l->horzAlign(), e.alin);
    // The whole style set is compared, so bold must be the only style present: a label that is
    // both bold and italic fails.
    EXPECT_EQ(l->fontStyle(), e.negrito ? ui::FontStyles(ui::FontStyle::Bold) : ui::FontStyles());
    EXPECT_EQ(l->fontFamily(), e.fonte);
    EXPECT_EQ(l->fontSize(), e.tamanho);
    // No control checked through this helper may wrap its text.
    EXPECT_FALSE(l->wordWrap());
}

} // namespace

TEST_F(LayoutTest, RankingPanelsHaveTheirPlaceSizePictureAndView)
{
    ABCTeste& g = criaABC();
    // The detail panel starts hidden and the summary starts shown. The detail's bitmap is tiled
    // while the summary's is stretched, and each bitmap is compared pixel by pixel with its icon
    // image.
    EXPECT_EQ(g.rtgDetalhe->pos(), QPointF(0, -8));
    EXPECT_EQ(g.rtgDetalhe->size(), QSizeF(569, 212));
    EXPECT_FALSE(g.rtgDetalhe->isVisible());
    EXPECT_EQ(g.rtgDetalhe->fill().kind(), ui::Brush::Kind::Bitmap);
    EXPECT_EQ(g.rtgDetalhe->fill().wrapMode(), ui::WrapMode::Tile);
    EXPECT_EQ(g.rtgDetalhe->fill().bitmap().toImage(), ImagensIcones->imgABCDet().toImage());

    EXPECT_EQ(g.rtgResumo->pos(), QPointF(364, -4));
    EXPECT_EQ(g.rtgResumo->size(), QSizeF(198, 145));
    EXPECT_TRUE(g.rtgResumo->isVisible());
    EXPECT_EQ(g.rtgResumo->fill().kind(), ui::Brush::Kind::Bitmap);
    EXPECT_EQ(g.rtgResumo->fill().wrapMode(), ui::WrapMode::Stretch);
    EXPECT_EQ(g.rtgResumo->fill().bitmap().toImage(), ImagensIcones->imgABCRes().toImage());
}

TEST_F(LayoutTest, RankingRowLabelsAreFoundByNameWithTheirColumnGeometry)
{
    ABCTeste& g = criaABC();
    struct Coluna {
        ui::Control* painel;
        const char* prefixo;
        int linhas;
        double x, w;
        ui::TextAlign alin;
    };
    // One entry per column: panel, name prefix, row count, x, width and alignment. The row count
    // also picks the row table below: seven rows select LinhasDetalhe and any other count selects
    // LinhasResumo.
    const Coluna colunas[] = {
        {g.rtgResumo, "lblDescRes", 5, 22, 165, ui::TextAlign::Leading},
        {g.rtgDetalhe, "lblDesc", 7, 26, 220, ui::TextAlign::Leading},
        {g.rtgDetalhe, "lblPriValor", 7, 249, 45, ui::TextAlign::Center},
        {g.rtgDetalhe, "lblSegValor", 7, 294, 59, ui::TextAlign::Trailing},
        {g.rtgDetalhe, "lblTerValor", 7, 358, 71, ui::TextAlign::Trailing},
        {g.rtgDetalhe, "lblQuaValor", 7, 440, 55, ui::TextAlign::Trailing},
    };
    for (const Coluna& c : colunas) {
        for (int n = 1; n <= c.linhas; ++n) {
            // Row names are the prefix plus a 1-based number, for example lblPriValor1 to
            // lblPriValor7.
            const QString nome = QLatin1String(c.prefixo) + QString::number(n);
            SCOPED_TRACE(nome.toStdString());
            ui::Label* l = labelEm(c.painel, nome);
            const double y = c.linhas == 7 ? LinhasDetalhe[n - 1] : LinhasResumo[n - 1];
            // confere runs before the null check, so a missing label is reported under its own
            // name through the trace. The remaining checks are then skipped for that row.
            confere(l, {c.x, y, c.w, c.alin, false});
            if (!l)
                continue;
            EXPECT_EQ(l->parentControl(), c.painel);
            EXPECT_EQ(l->height(), 17);
            EXPECT_FALSE(l->autoSize());
            // Rows are built empty.
            EXPECT_TRUE(l->text().isEmpty());
        }
        // Neither row 0 nor the row after the last may exist, so the numbering is exactly 1 to
        // linhas.
        EXPECT_EQ(c.painel->findComponent(QLatin1String(c.prefixo) + "0"), nullptr);
        EXPECT_EQ(c.painel->findComponent(QLatin1String(c.prefixo) + QString::number(c.linhas + 1)), nullptr);
    }
}

TEST_F(LayoutTest, RankNumbersCarryTheDegreeSign)
{
    ABCTeste& g = criaABC();
    const struct {
        ui::Control* painel;
        const double* linhas;
        size_t quantas;
        double x;
    } paineis[] = {{g.rtgDetalhe, LinhasDetalhe, 7, 6}, {g.rtgResumo, LinhasResumo, 5, 8}};
    for (const auto& p : paineis) {
        const std::vector<ui::Label*> r = posicoes(p.painel);
        ASSERT_EQ(r.size(), p.quantas);
        for (size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // The i-th rank label reads i+1 followed by the degree sign, so index 0 reads "1°".
            EXPECT_EQ(r[i]->text(), QString::number(i + 1) + QChar(0x00B0));
            EXPECT_FALSE(r[i]->text().contains(QChar(0x00BA)));   // not the ordinal indicator
            EXPECT_EQ(r[i]->pos(), QPointF(p.x, p.linhas[i]));
            EXPECT_TRUE(r[i]->autoSize());
            // Because of autoSize, the box equals the text's natural size, so no fixed width is
            // asserted.
            EXPECT_EQ(r[i]->size(), r[i]->naturalTextSize());
            EXPECT_EQ(r[i]->fontStyle(), ui::FontStyles(ui::FontStyle::Bold));
            EXPECT_EQ(r[i]->horzAlign(), ui::TextAlign::Leading);
        }
    }
}

TEST_F(LayoutTest, RankingHeadersSeparatorsAndTotalsStandOverTheirColumns)
{
    ABCTeste& g = criaABC();
    using A = ui::TextAlign;
    // Column headers plus the period and branch lines of both panels. Header widths can differ
    // from the rows they stand over: lblTitSegVal is 58 wide at x 295, while its rows are 59 wide
    // at x 294. lblPeriodMin alone uses Segoe UI.
    const struct {
        const char* nome;
        ui::Label* l;
        ui::Control* painel;
        Estilo e;
    } cabecalhos[] = {
        {"lblTitDesc", g.lblTitDesc, g.rtgDetalhe, {26, 12, 220, A::Leading, true}},
        {"lblTitPriVal", g.lblTitPriVal, g.rtgDetalhe, {249, 12, 45, A::Leading, true}},
        {"lblTitSegVal", g.lblTitSegVal, g.rtgDetalhe, {295, 12, 58, A::Trailing, true}},
        {"lblTitTerVal", g.lblTitTerVal, g.rtgDetalhe, {363, 12, 66, A::Trailing, true}},
        {"lblTitQuaVal", g.lblTitQuaVal, g.rtgDetalhe, {440, 12, 50, A::Trailing, true}},
        {"lblPeriodMax", g.lblPeriodMax, g.rtgDetalhe, {8, 149, 231, A::Center, true}},
        {"lblFilialMax", g.lblFilialMax, g.rtgDetalhe, {225, 149, 231, A::Center, true}},
        {"lblFilialMin", g.lblFilialMin, g.rtgResumo, {8, 107, 188, A::Leading, true}},
        {"lblPeriodMin", g.lblPeriodMin, g.rtgResumo, {8, 120, 188, A::Leading, true, "Segoe UI"}},
    };
    for (const auto& c : cabecalhos) {
        SCOPED_TRACE(c.nome);
        confere(c.l, c.e);
        // Both the owner and the visual parent are the panel, so the control is removed and hidden
        // along with it.
        EXPECT_EQ(c.l->owner(), c.painel);
        EXPECT_EQ(c.l->parentControl(), c.painel);
        EXPECT_FALSE(c.l->autoSize());
        // Only the description header is named; gadgets reach the others through the fields.
        EXPECT_EQ(c.l->name(), c.l == g.lblTitDesc ? QString("lblTitDesc") : QString());
    }
    // Besides being held in its field, the named header is also reachable by lookup on the detail
    // panel.
    EXPECT_EQ(g.rtgDetalhe->findComponent("lblTitDesc"), g.lblTitDesc);

    {
        SCOPED_TRACE("lblTitResumo");
        // The summary title is auto-sized, so its own current width is passed and only its place
        // and its 15-point bold font are really checked.
        confere(g.lblTitResumo, {10, 6, g.lblTitResumo->width(), A::Leading, true, "Tahoma", 15});
        EXPECT_EQ(g.lblTitResumo->owner(), g.rtgResumo);
        EXPECT_TRUE(g.lblTitResumo->autoSize());
    }

    // Vertical separators between the detail columns. Each is 1 wide and 116 high, starting at y
    // 30, the top of the first row.
    const struct {
        ui::Line* l;
        double x;
    } separadores[] = {{g.lnSepar1, 247}, {g.lnSepar2, 292}, {g.lnSepar3, 354}, {g.lnSepar4, 433}};
    for (const auto& s : separadores) {
        SCOPED_TRACE(s.x);
        ASSERT_NE(s.l, nullptr);
        EXPECT_EQ(s.l->owner(), g.rtgDetalhe);
        EXPECT_EQ(s.l->pos(), QPointF(s.x, 30));
        EXPECT_EQ(s.l->size(), QSizeF(1, 116));
        EXPECT_EQ(s.l->lineType(), ui::Line::Type::Left);
        EXPECT_EQ(s.l->stroke().color(), QColor::fromRgba(0xFF7F7F7F));
    }

    // The three totals sit side by side, each 150 wide, at x 1, 150 and 302. Each title is 22 high
    // at y 168 and each value is 15 high at y 187.
    ui::Text* titulos[] = {g.txtTotTit1, g.txtTotTit2, g.txtTotTit3};
    ui::Text* valores[] = {g.lblTotValor1, g.lblTotValor2, g.lblTotValor3};
    const double x[] = {1, 150, 302};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        // "Left at the text shape's centred default": the totals stay centred.
        confere(titulos[i], {x[i], 168, 150, A::Center, true});
        EXPECT_EQ(titulos[i]->height(), 22);
        confere(valores[i], {x[i], 187, 150, A::Center, false});
        EXPECT_EQ(valores[i]->height(), 15);
        EXPECT_EQ(titulos[i]->owner(), g.rtgDetalhe);
        EXPECT_EQ(valores[i]->owner(), g.rtgDetalhe);
    }
}

TEST_F(LayoutTest, DetailTableIsBuiltColumnByColumn)
{
    ABCTeste& g = criaABC();
    // Builds the expected order of the detail panel's components. First come the rank numbers,
    // then the description header and its seven rows. Then, for each value column, its separator,
    // header and rows. Last come the period, branch and total controls.
    std::vector<ui::Component*> esperado;
    for (ui::Label* l : posicoes(g.rtgDetalhe))
        esperado.push_back(l);
    esperado.push_back(g.lblTitDesc);
    auto linhas = [&](const char* prefixo) {
        for (int n = 1; n <= 7; ++n)
            esperado.push_back(g.rtgDetalhe->findComponent(QLatin1String(prefixo) + QString::number(n)));
    };
    linhas("lblDesc");
    for (auto [sep, tit, prefixo] : {std::tuple{g.lnSepar1, g.lblTitPriVal, "lblPriValor"},
                                     {g.lnSepar2, g.lblTitSegVal, "lblSegValor"},
                                     {g.lnSepar3, g.lblTitTerVal, "lblTerValor"},
                                     {g.lnSepar4, g.lblTitQuaVal, "lblQuaValor"}}) {
        esperado.push_back(sep);
        esperado.push_back(tit);
        linhas(prefixo);
    }
    // The static casts give the initializer list one element type, because these fields are of
    // different control classes.
    for (ui::Component* c : {static_cast<ui::Component*>(g.lblPeriodMax), static_cast<ui::Component*>(g.lblFilialMax),
                             static_cast<ui::Component*>(g.txtTotTit1), static_cast<ui::Component*>(g.txtTotTit2),
                             static_cast<ui::Component*>(g.txtTotTit3), static_cast<ui::Component*>(g.lblTotValor1),
                             static_cast<ui::Component*>(g.lblTotValor2), static_cast<ui::Component*>(g.lblTotValor3)})
        esperado.push_back(c);

    const QList<ui::Component*>& real = g.rtgDetalhe->components();
    // The count is checked first, so the indexed comparison cannot read past either list.
    ASSERT_EQ(size_t(real.size()), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(real[int(i)], esperado[i]) << "component " << i;
    // The sum reads as one title, five rank numbers, five description rows and two further labels,
    // 13 components in all.
    EXPECT_EQ(g.rtgResumo->componentCount(), 1 + 5 + 5 + 2);
}

TEST_F(LayoutTest, AjustaColunaMovesTheRowsOfOneColumnOnly)
{
    ABCTeste& g = criaABC();
    // A width of -1 leaves the width unchanged: the second column keeps 59 below, while its x and
    // alignment do change.
    g.AjustaColuna("lblPriValor", 240, 35, ui::TextAlign::Leading);
    g.AjustaColuna("lblSegValor", 280, -1, ui::TextAlign::Center);
    // A prefix that matches no row throws ComponentNotFoundError.
    EXPECT_THROW(g.AjustaColuna("lblNada", 1, 1, ui::TextAlign::Center), ui::ComponentNotFoundError);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        ui::Label* pri = labelEm(g.rtgDetalhe, QStringLiteral("lblPriValor%1").arg(n));
        EXPECT_EQ(pri->pos(), QPointF(240, LinhasDetalhe[n - 1]));
        EXPECT_EQ(pri->width(), 35);
        EXPECT_EQ(pri->horzAlign(), ui::TextAlign::Leading);
        ui::Label* seg = labelEm(g.rtgDetalhe, QStringLiteral("lblSegValor%1").arg(n));
        EXPECT_EQ(seg->pos(), QPointF(280, LinhasDetalhe[n - 1]));
        EXPECT_EQ(seg->width(), 59);
        EXPECT_EQ(seg->horzAlign(), ui::TextAlign::Center);
        // The untouched third column is checked to show that only the named columns moved.
        ui::Label* ter = labelEm(g.rtgDetalhe, QStringLiteral("lblTerValor%1").arg(n));
        EXPECT_EQ(ter->pos(), QPointF(358, LinhasDetalhe[n - 1]));
    }
    // Headers and separators keep their place; only the row labels are adjusted.
    EXPECT_EQ(g.lblTitPriVal->pos(), QPointF(249, 12));
    EXPECT_EQ(g.lblTitPriVal->width(), 45);
    EXPECT_EQ(g.lnSepar2->pos(), QPointF(292, 30));
}

TEST_F(LayoutTest, LabelLookedUpByAWrongNameIsAnError)
{
    ABCTeste& g = criaABC();
    // A rectangle carrying a name of its own, to show that a name match alone is not enough when
    // the component is no label.
    auto* outro = new ui::Rectangle(g.rtgDetalhe);
    outro->setName(QStringLiteral("rtgNaoLabel"));
    struct Caso {
        ui::Control* painel;
        const char* nome;
    };
    const Caso errados[] = {
        {g.rtgDetalhe, "lblDesc8"},      // one row past the table
        {g.rtgDetalhe, "lblDesc0"},      // the rows count from 1
        {g.rtgResumo, "lblDescRes6"},    // the summary has five rows
        {g.rtgResumo, "lblDesc1"},       // a detail row looked for on the summary
        {g.rtgDetalhe, "lblDescr1"},     // misspelt
        {g.rtgDetalhe, "rtgNaoLabel"},   // named, but no label
    };
    for (const Caso& c : errados) {
        SCOPED_TRACE(c.nome);
        try {
            g.Escreve(c.painel, c.nome, QStringLiteral("x"));
            ADD_FAILURE() << "no error";
        } catch (const ui::ComponentNotFoundError& e) {
            // The error must carry the name exactly as it was asked for.
            EXPECT_EQ(e.name(), c.nome);
        }
    }
    // A right name in any letter case is written.
    g.Escreve(g.rtgResumo, QStringLiteral("LBLDESCRES5"), QStringLiteral("quinto"));
    // The lookup ignores letter case, so the all-capitals name reached lblDescRes5.
    EXPECT_EQ(labelEm(g.rtgResumo, QStringLiteral("lblDescRes5"))->text(), "quinto");
}

TEST_F(LayoutTest, AtualizaDatasGivesEachPeriodFromOneToday)
{
    // Each case fixes today and a period code and expects start and end dates as dd/MM/yyyy. Code
    // 0 gives today's month (15/02/2024 gives 01/02 to 29/02). Code 1 gives seven days back (10/03
    // gives 03/03). Code 2 gives a month back plus a day (15/01 gives 16/12). Code 3 gives the
    // start of the previous month (30/04 gives 01/03). Code 4 gives three months back plus a day
    // (01/03 gives 02/12). " 4" with a leading space acts like "4".
    struct Caso {
        const char* periodo;
        QDateTime hoje;
        const char* inicial;
        const char* final_;
    };
    const QTime meioDia(12, 0);
    const Caso casos[] = {
        {"0", {QDate(2024, 2, 15), meioDia}, "01/02/2024", "29/02/2024"},
        {"0", {QDate(2023, 2, 15), meioDia}, "01/02/2023", "28/02/2023"},
        {"0", {QDate(2024, 1, 31), QTime(23, 59, 59, 999)}, "01/01/2024", "31/01/2024"},
        {"0", {QDate(2024, 12, 1), QTime(0, 0)}, "01/12/2024", "31/12/2024"},
        {"1", {QDate(2024, 3, 10), meioDia}, "03/03/2024", "10/03/2024"},
        {"2", {QDate(2024, 1, 15), meioDia}, "16/12/2023", "15/01/2024"},
        {"3", {QDate(2024, 4, 30), meioDia}, "01/03/2024", "30/04/2024"},
        {"4", {QDate(2024, 3, 1), meioDia}, "02/12/2023", "01/03/2024"},
        {" 4", {QDate(2024, 3, 1), meioDia}, "02/12/2023", "01/03/2024"},
    };
    // The two cases at 23:59:59.999 and at midnight show that the time of day does not change
    // which month is taken.
    ABCTeste& g = criaABC();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.hoje.toString(Qt::ISODate).toStdString());
        // Holds the date that AtualizaDatas reads as today for this case.
        brfmt::FixedClock relogio(c.hoje);
        config->setPeriodo(c.periodo);
        // Both dates are cleared before each case, so each case shows they were written rather
        // than left over from the case before.
        config->setDataInicial({});
        config->setDataFinal({});
        g.AtualizaDatas();
        EXPECT_EQ(config->DataInicial(), c.inicial);
        EXPECT_EQ(config->DataFinal(), c.final_);
    }
}

TEST_F(LayoutTest, AtualizaDatasKeepsTheDatesForOtherNumbersAndRaisesForNoNumber)
{
    ABCTeste& g = criaABC();
    brfmt::FixedClock relogio(QDate(2024, 3, 10));
    // Integers outside 0 to 4 leave both dates as they were. Text that is no integer ("", "a",
    // "1.5", "2x") raises ConversionError and also leaves them. tryStrToInt decides which of the
    // two outcomes a value must give.
    for (const char* periodo : {"7", "-1", "5", "", "a", "1.5", "2x"}) {
        SCOPED_TRACE(periodo);
        config->setPeriodo(periodo);
        config->setDataInicial("01/01/2020");
        config->setDataFinal("31/01/2020");
        const bool numero = brfmt::tryStrToInt(periodo).has_value();
        if (numero)
            EXPECT_NO_THROW(g.AtualizaDatas());
        else
            EXPECT_THROW(g.AtualizaDatas(), brfmt::ConversionError);
        EXPECT_EQ(config->DataInicial(), "01/01/2020");
        EXPECT_EQ(config->DataFinal(), "31/01/2020");
    }
    // Never set before: an unknown period leaves them empty.
    config->setPeriodo("9");
    config->setDataInicial({});
    config->setDataFinal({});
    g.AtualizaDatas();
    EXPECT_TRUE(config->DataInicial().isEmpty());
    EXPECT_TRUE(config->DataFinal().isEmpty());
}

TEST_F(LayoutTest, StyleBookFollowsTheRestingOpacityAtEightyPercent)
{
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    // The refresh body that IniciarGadget runs is replaced, so a refresh here only re-evaluates
    // the opacity.
    g.corpo = [&] { g.VerificaOpacidade(); };
    // Transparency 80 and above selects livro1, anything below selects livro2: 79 and 0 take
    // livro2, while 80, 81 and 100 take livro1.
    for (auto [transparencia, livro] : {std::pair{"80", livro1}, {"79", livro2}, {"100", livro1},
                                        {"0", livro2}, {"81", livro1}}) {
        SCOPED_TRACE(transparencia);
        config->setTransparencia(transparencia);
        g.IniciarGadget(nullptr);
        EXPECT_EQ(host->styleBook(), livro);
    }
}

TEST_F(LayoutTest, PointerOverTheGadgetSwitchesLabelColoursButNotTextShapes)
{
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    g.corpo = [&] { g.VerificaOpacidade(); };
    config->setTransparencia("60");
    EXPECT_EQ(host->styleBook(), nullptr);   // no style before the first refresh
    g.IniciarGadget(nullptr);
    ui::Label* linha = labelEm(g.rtgResumo, "lblDescRes1");
    EXPECT_EQ(host->styleBook(), livro2);
    EXPECT_EQ(linha->textColor(), Preto);

    // Entering the panel switches to livro1 and greys the labels, while the Text totals and their
    // titles stay black.
    g.RFecharMouseEnter(g.rtgResumo);
    EXPECT_EQ(host->styleBook(), livro1);
    EXPECT_EQ(linha->textColor(), Cinza);
    EXPECT_EQ(g.lblTotValor1->textColor(), Preto);
    EXPECT_EQ(g.txtTotTit1->textColor(), Preto);

    g.RFecharMouseLeave(g.rtgResumo);
    EXPECT_EQ(host->styleBook(), livro2);
    EXPECT_EQ(linha->textColor(), Preto);
    // Leaving brings back livro2 and the opacity that the 60 setting gives, 0.6.
    EXPECT_DOUBLE_EQ(g.rtgResumo->opacity(), 0.6);
}

TEST_F(LayoutTest, APanelDrawnOpaqueKeepsTheReadableStyleBelowEightyPercent)
{
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    g.corpo = [&] { g.VerificaOpacidade(); };
    config->setTransparencia("40");
    // No compositor: the panels are drawn at 1 whatever their opacity.
    host->setDrawsOpaque(true);
    EXPECT_EQ(host->styleBook(), nullptr);   // still no style before the first refresh
    g.IniciarGadget(nullptr);
    // Because the host draws opaque, livro1 is taken even though transparency is 40.
    EXPECT_EQ(host->styleBook(), livro1);
    EXPECT_EQ(labelEm(g.rtgResumo, "lblDescRes1")->textColor(), Cinza);
    g.RFecharMouseLeave(g.rtgResumo);
    EXPECT_EQ(host->styleBook(), livro1);
    // The stored opacity is still 0.4; only the choice of style book follows what is drawn.
    EXPECT_DOUBLE_EQ(g.rtgResumo->opacity(), 0.4);
    // A compositor comes: the panel is see-through, the black labels are taken; and it goes.
    host->setDrawsOpaque(false);
    // Changing the host flag reselects the style book at once, without a refresh.
    EXPECT_EQ(host->styleBook(), livro2);
    host->setDrawsOpaque(true);
    EXPECT_EQ(host->styleBook(), livro1);
}

TEST_F(LayoutTest, StyleBookIsTakenFromTheShownPanel)
{
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    // Only the visible panel's opacity counts. The shown summary at 1 gives livro1; after
    // maximizing, the shown detail at 0.5 gives livro2.
    g.rtgResumo->setOpacity(1);
    g.rtgDetalhe->setOpacity(0.5);
    g.VerificaOpacidade();
    EXPECT_EQ(host->styleBook(), livro1);
    g.RMaximizarClick(nullptr);
    g.VerificaOpacidade();
    EXPECT_EQ(host->styleBook(), livro2);
}

TEST_F(LayoutTest, HostFormWithoutTheStyleBookKeepsItsStyle)
{
    criaLivrosDeEstilo(false);
    ABCTeste& g = criaABC();
    // With the flag false the style book is not created. A label then takes its name, so a lookup
    // by that name finds a component that is not a style book. The host must keep livro1 and show
    // no message.
    auto* impostor = new ui::Label(host.get());   // a component of that name, but no style book
    impostor->setName("StyleBook2");
    host->setStyleBook(livro1);
    config->setTransparencia("50");
    g.IniciarGadget(nullptr);
    g.VerificaOpacidade();
    EXPECT_EQ(host->styleBook(), livro1);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

namespace {

// What the ranking gadgets put in the panels before their figures arrive.
void preencheComoUmRanking(ABCTeste& g)
{
    // Fills the titles, every row and the totals with zero placeholders. labelEm is used without
    // null checks, so the built rows must exist.
    g.lblTitResumo->setText("Vendedores Top 5");
    g.lblTitDesc->setText("Vendedor");
    g.lblTitPriVal->setText("Código");
    g.lblTitSegVal->setText("Qtd. Vend.");
    g.lblTitTerVal->setText("Venda Bruta");
    g.lblTitQuaVal->setText("Lucro");
    for (int n = 1; n <= 7; ++n) {
        // The summary has five rows, so it is filled only for n up to 5, while all seven detail
        // rows are filled.
        if (n <= 5)
            labelEm(g.rtgResumo, QStringLiteral("lblDescRes%1").arg(n))->setText(" - ");
        labelEm(g.rtgDetalhe, QStringLiteral("lblDesc%1").arg(n))->setText(" - ");
        labelEm(g.rtgDetalhe, QStringLiteral("lblPriValor%1").arg(n))->setText("0000");
        labelEm(g.rtgDetalhe, QStringLiteral("lblSegValor%1").arg(n))->setText("0");
        labelEm(g.rtgDetalhe, QStringLiteral("lblTerValor%1").arg(n))->setText("R$ 0,00");
        labelEm(g.rtgDetalhe, QStringLiteral("lblQuaValor%1").arg(n))->setText("R$ 0,00");
    }
    g.txtTotTit1->setText("Total Lucro (Empresa)");
    g.txtTotTit2->setText("Total Lucro (Ranking)");
    g.txtTotTit3->setText("% Total (Ranking)");
    g.lblTotValor1->setText("R$ 0,00");
    g.lblTotValor2->setText("R$ 0,00");
    g.lblTotValor3->setText("0,00%");
    g.lblFilialMin->setText("Todas as Filiais");
    g.lblFilialMax->setText("Todas as Filiais");
    g.lblPeriodMin->setText("01/03/2024 a 31/03/2024");
    g.lblPeriodMax->setText("01/03/2024 a 31/03/2024");
}

} // namespace

TEST_F(LayoutTest, BothRankingPanelsRenderWithPlaceholders)
{
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    preencheComoUmRanking(g);
    g.AjustaGadget(g.rtgDetalhe, false);
    host->setStyleBook(livro1);

    const QImage resumo = ui::renderControl(g.rtgResumo);
    // Only a null image fails here; the saved files are not compared with anything.
    ASSERT_FALSE(resumo.isNull());
    resumo.save(QDir::current().filePath("ranking_resumo.png"));

    // Maximizing shows the detail panel, so it renders as it would be seen.
    g.RMaximizarClick(nullptr);
    const QImage detalhe = ui::renderControl(g.rtgDetalhe);
    ASSERT_FALSE(detalhe.isNull());
    detalhe.save(QDir::current().filePath("ranking_detalhe.png"));

    // The same panel in the other style book: label glyphs change colour, totals do not.
    const QImage linha1 = ui::renderControl(labelEm(g.rtgDetalhe, "lblTerValor1"));
    const QImage total1 = ui::renderControl(g.lblTotValor1);
    host->setStyleBook(livro2);
    EXPECT_NE(ui::renderControl(labelEm(g.rtgDetalhe, "lblTerValor1")), linha1);
    EXPECT_EQ(ui::renderControl(g.lblTotValor1), total1);
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("ranking_detalhe_livro2.png"));
}

TEST_F(LayoutTest, RankingGadgetRefreshesOnItsTimerWithTheBranchName)
{
    // Skipped without the fixture database. The settings file written next points the gadget at
    // that database.
    ZB_REQUIRE_DATABASE();
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    criaLivrosDeEstilo();
    ABCTeste& g = criaABC();
    g.setInformacoes("Ranking de Vendedores", "17.04bb", "", "");
    g.AjustaGadget(g.rtgDetalhe, false);
    // The refresh body does what a ranking gadget does: opacity, dates, placeholders, then the
    // branch name. The name is looked up when a company is set, or is "Todas as Filiais" when none
    // is set. Finally it writes the summary's period line.
    g.corpo = [&] {
        g.VerificaOpacidade();
        g.AtualizaDatas();
        preencheComoUmRanking(g);
        const QString filial = config->Empresa().isEmpty() ? QStringLiteral("Todas as Filiais")
                                                           : NomeFilial(config->Empresa());
        g.lblFilialMin->setText(filial);
        g.lblFilialMax->setText(filial);
        g.lblPeriodMin->setText(config->DataInicial() + " a " + config->DataFinal());
    };
    config->setEmpresa("02");
    config->setPeriodo("1");
    config->setTransparencia("70");
    // With today fixed at 10/03/2024, period 1 gives "03/03/2024 a 10/03/2024".
    brfmt::FixedClock relogio(QDate(2024, 3, 10));

    g.IniciarGadget(nullptr);
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(g.lblFilialMin->text(), "Filial São José");
    EXPECT_EQ(g.lblFilialMax->text(), "Filial São José");
    EXPECT_EQ(g.lblPeriodMin->text(), "03/03/2024 a 10/03/2024");
    // Transparency 70 gives opacity 0.7 and, being below 80, livro2.
    EXPECT_DOUBLE_EQ(g.rtgResumo->opacity(), 0.7);
    EXPECT_EQ(host->styleBook(), livro2);
    // The first refresh leaves the timer running at 300000 ms, five minutes.
    EXPECT_EQ(g.tmrPrincipal->interval(), 300000);
    EXPECT_TRUE(g.tmrPrincipal->isActive());

    // The timer's tick is a refresh like the first; a setting changed since takes effect.
    config->setEmpresa("");
    // The tick is delivered directly. corpos counts refresh bodies run: one for the first refresh
    // and one for this tick.
    g.tmrPrincipal->onTimer(g.tmrPrincipal.get());
    EXPECT_EQ(g.corpos, 2);
    EXPECT_EQ(g.lblFilialMin->text(), "Todas as Filiais");

    g.RMaximizarClick(nullptr);
    EXPECT_TRUE(g.rtgDetalhe->isVisible());
    EXPECT_FALSE(g.rtgResumo->isVisible());
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("ranking_refresh.png"));

    // A period that is no number stops that refresh with one message.
    config->setPeriodo("x");
    g.lblPeriodMin->setText("antes");
    g.IniciarGadget(nullptr);
    EXPECT_EQ(mensagens.texts(), QStringList{"'x' não é um valor inteiro válido"});
    EXPECT_EQ(g.lblPeriodMin->text(), "antes");
    DestroiIcone();
}
