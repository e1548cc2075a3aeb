/*
 * Builds a ranking gadget on top of TGadgetResDet. A hidden detail panel holds seven ranked rows
 * with a description, four value columns and three totals. A visible summary panel holds the top
 * five over a stretched picture. The constructor creates every label at fixed coordinates.
 * ConcluiConstrucao must run afterwards to keep cells between the separators and to hook up the
 * common events. Data is written by label name through AchaLabel and Escreve. AtualizaDatas turns
 * the configured period code into start and end dates that MostraPeriodo later shows.
 * VerificaOpacidade picks one of two style books from the visible panel's drawn opacity.
 */
#include "framework/layouts/tgadgetabc.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "platform/ui/stylebook.h"
#include "platform/ui/hostform.h"

#include <QRegularExpression>

#include <array>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// Font size for all of the table's text; only the summary title uses a larger size (15).
constexpr int TamanhoPadrao = 10;

// Y of each detail row: entry i is rank i+1. The same array positions the rank numbers and every
// column's cells.
constexpr std::array<double, 7> LinhasDetalhe{30, 47, 65, 82, 99, 116, 133};
constexpr std::array<double, 5> LinhasResumo{30, 45, 61, 76, 91};

// "1°": the degree sign, which is what the ERP's reports print, not the ordinal indicator.
QString posicao(int n)
{
    // For example, posicao(3) gives "3°".
    return QString::number(n) + QChar(0x00B0);
}

// A rank number is auto-sized, so its box is only as high as its text, while the row beside it
// centres its text in a label of the default height: the number is drawn on the row's line.
void naLinha(ui::Label* numero)
{
    constexpr double AlturaDasLinhas = 17;   // the rows' labels keep a label's default height
    // For example, a number box 13 high is shifted down by (17 - 13) / 2 = 2, which puts its text
    // on the row's centre line.
    numero->setTextShift(QPointF(0, (AlturaDasLinhas - numero->height()) / 2));
}

ui::Label* novoLabel(ui::Control* painel)
{
    // The panel is passed both as owner and as parent control, so the label is placed inside the
    // panel.
    auto* label = new ui::Label(painel);
    label->setParentControl(painel);
    return label;
}

} // namespace

TGadgetABC::TGadgetABC(ui::HostForm* AOwner) : TGadgetResDet(AOwner)
{
    const TImagensIcones& icones = TImagensIcones::instance();

    // ---- Detail: the seven-row table, built column by column.
    rtgDetalhe->fill().setBitmap(icones.imgABCDet(), ui::WrapMode::Tile);
    // The detail panel starts hidden, so VerificaOpacidade first judges by the summary panel.
    rtgDetalhe->setVisible(false);
    rtgDetalhe->setHeight(212);
    rtgDetalhe->setWidth(569);
    rtgDetalhe->setY(-8);

    // The rank numbers get an empty name and their rank as text, so they cannot be found by name
    // and never change.
    for (int i = 0; i < 7; ++i)
        naLinha(CriarLabel(rtgDetalhe, QString(), Tahoma, posicao(i + 1), TamanhoPadrao, FontStyle::Bold,
                           6, LinhasDetalhe[i], 18, TextAlign::Leading, false, true));

    lblTitDesc = novoLabel(rtgDetalhe);
    lblTitDesc->setName(QStringLiteral("lblTitDesc"));
    ConfigLabel(lblTitDesc, Tahoma, QString(), TamanhoPadrao, FontStyle::Bold, 26, 12, 220,
                TextAlign::Leading, false, false);
    for (int i = 0; i < 7; ++i)
        CriarLabel(rtgDetalhe, QStringLiteral("lblDesc%1").arg(i + 1), Tahoma, QString(),
                   TamanhoPadrao, {}, 26, LinhasDetalhe[i], 220, TextAlign::Leading, false, false);

    struct Coluna {
        ui::Line** separador;
        double xSeparador;
        ui::Label** titulo;
        double xTitulo, wTitulo;
        TextAlign alinTitulo;
        const char* prefixo;
        double xValor, wValor;
        TextAlign alinValor;
    };
    // Each entry creates a separator, a column title and seven value cells named prefix plus row.
    // For example, the second entry puts its separator at x 292, its title at x 295 (58 wide) and
    // lblSegValor1 to lblSegValor7 at x 294, 59 wide, right-aligned.
    const Coluna colunas[] = {
        {&lnSepar1, 247, &lblTitPriVal, 249, 45, TextAlign::Leading, "lblPriValor", 249, 45,
         TextAlign::Center},
        {&lnSepar2, 292, &lblTitSegVal, 295, 58, TextAlign::Trailing, "lblSegValor", 294, 59,
         TextAlign::Trailing},
        {&lnSepar3, 354, &lblTitTerVal, 363, 66, TextAlign::Trailing, "lblTerValor", 358, 71,
         TextAlign::Trailing},
        {&lnSepar4, 433, &lblTitQuaVal, 440, 50, TextAlign::Trailing, "lblQuaValor", 440, 55,
         TextAlign::Trailing},
    };
    // The struct holds pointers to the members, so the loop fills lnSepar1 to lnSepar4 and the
    // four column titles in place.
    for (const Coluna& c : colunas) {
        *c.separador = NovoSeparador(c.xSeparador);
        *c.titulo = novoLabel(rtgDetalhe);
        ConfigLabel(*c.titulo, Tahoma, QString(), TamanhoPadrao, FontStyle::Bold, c.xTitulo, 12,
                    c.wTitulo, c.alinTitulo, false, false);
        for (int i = 0; i < 7; ++i)
            CriarLabel(rtgDetalhe, QLatin1String(c.prefixo) + QString::number(i + 1), Tahoma,
                       QString(), TamanhoPadrao, {}, c.xValor, LinhasDetalhe[i], c.wValor,
                       c.alinValor, false, false);
    }

    // The period and branch lines sit under the table at y 149, side by side.
    lblPeriodMax = novoLabel(rtgDetalhe);
    ConfigLabel(lblPeriodMax, Tahoma, QString(), TamanhoPadrao, FontStyle::Bold, 8, 149, 231,
                TextAlign::Center, false, false);
    lblFilialMax = novoLabel(rtgDetalhe);
    ConfigLabel(lblFilialMax, Tahoma, QString(), TamanhoPadrao, FontStyle::Bold, 225, 149, 231,
                TextAlign::Center, false, false);

    // The totals are text shapes: they keep their own (black) colour on the light band of the
    // picture whatever style book is active, and their centred alignment.
    ui::Text** titulos[] = {&txtTotTit1, &txtTotTit2, &txtTotTit3};
    ui::Text** valores[] = {&lblTotValor1, &lblTotValor2, &lblTotValor3};
    // Left edges of the three 150-wide totals; titles sit at y 168 and their values just below at
    // y 187.
    const double xTotais[] = {1, 150, 302};
    for (int i = 0; i < 3; ++i) {
        auto* titulo = new ui::Text(rtgDetalhe);
        titulo->setParentControl(rtgDetalhe);
        titulo->setFontFamily(Tahoma);
        titulo->setFontSize(TamanhoPadrao);
        titulo->setFontStyle(FontStyle::Bold);
        titulo->setWordWrap(false);
        titulo->setBounds(xTotais[i], 168, 150, 22);
        *titulos[i] = titulo;
    }
    for (int i = 0; i < 3; ++i) {
        auto* valor = new ui::Text(rtgDetalhe);
        valor->setParentControl(rtgDetalhe);
        ConfigLabel(valor, Tahoma, QString(), TamanhoPadrao, {}, xTotais[i], 187, 150,
                    TextAlign::Center, false, false);
        *valores[i] = valor;
    }

    // ---- Summary: the top five over its stretched picture.
    rtgResumo->fill().setBitmap(icones.imgABCRes(), ui::WrapMode::Stretch);
    // The summary occupies the gadget's right-hand area, over the detail panel's right part.
    rtgResumo->setX(364);
    rtgResumo->setY(-4);
    rtgResumo->setHeight(145);
    rtgResumo->setWidth(198);
    rtgResumo->setVisible(true);

    lblTitResumo = novoLabel(rtgResumo);
    ConfigLabel(lblTitResumo, Tahoma, QString(), 15, FontStyle::Bold, 10, 6, 130,
                TextAlign::Leading, false, true);
    for (int i = 0; i < 5; ++i)
        naLinha(CriarLabel(rtgResumo, QString(), Tahoma, posicao(i + 1), TamanhoPadrao, FontStyle::Bold,
                           8, LinhasResumo[i], 18, TextAlign::Leading, false, true));
    for (int i = 0; i < 5; ++i)
        CriarLabel(rtgResumo, QStringLiteral("lblDescRes%1").arg(i + 1), Tahoma, QString(),
                   TamanhoPadrao, {}, 22, LinhasResumo[i], 165, TextAlign::Leading, false, false);
    // Branch above the period at the summary's foot (y 107 and 120), both left-aligned and 188
    // wide.
    lblFilialMin = novoLabel(rtgResumo);
    ConfigLabel(lblFilialMin, Tahoma, QString(), TamanhoPadrao, FontStyle::Bold, 8, 107, 188,
                TextAlign::Leading, false, false);
    lblPeriodMin = novoLabel(rtgResumo);
    ConfigLabel(lblPeriodMin, QStringLiteral("Segoe UI"), QString(), TamanhoPadrao,
                FontStyle::Bold, 8, 120, 188, TextAlign::Leading, false, false);

    // A compositor that comes or goes changes the opacity the panels are drawn with. Before the
    // first refresh or hover the form has no style book yet, and keeps none.
    QObject::connect(AOwner, &ui::Form::drawsOpaqueChanged, rtgGadget, [this] {
        // Without a style book yet, the opacity check is skipped, so the form keeps having none.
        if (frmPrincipal->styleBook())
            VerificaOpacidade();
    });
}

void TGadgetABC::RFecharMouseEnter(QObject* Sender)
{
    // The base's hover handling runs first, then the style book is chosen again.
    TGadgetResDet::RFecharMouseEnter(Sender);
    VerificaOpacidade();
}

void TGadgetABC::RFecharMouseLeave(QObject* Sender)
{
    TGadgetResDet::RFecharMouseLeave(Sender);
    VerificaOpacidade();
}

void TGadgetABC::AjustaColuna(const QString& Coluna, int X, int Width, ui::TextAlign AlinFonte)
{
    // Coluna is a cell prefix such as "lblSegValor", reaching lblSegValor1 to lblSegValor7. All
    // seven must exist, since each found label is used unchecked.
    for (int i = 1; i <= 7; ++i) {
        ui::Label* label = AchaLabel(rtgDetalhe, Coluna + QString::number(i));
        label->setX(X);
        // A width of -1 keeps each cell's current width and moves only x and alignment.
        if (Width != -1)
            label->setWidth(Width);
        label->setHorzAlign(AlinFonte);
    }
}

void TGadgetABC::AtualizaDatas()
{
    if (!FConfig)
        return;
    const int periodo = brfmt::strToInt(FConfig->Periodo());
    const QDate hoje = brfmt::Clock::today();

    QDate inicial, final_;
    // Code 0 is the current calendar month; codes 1 to 4 go back 7, 30, 60 or 90 days and end
    // today.
    switch (periodo) {
    case 0:
        inicial = brfmt::strToDate(RetornaPrimeiroDiaMes(hoje));
        final_ = brfmt::strToDate(RetornaUltimoDiaMes(hoje));
        break;
    case 1:
        inicial = hoje.addDays(-7);
        final_ = hoje;
        break;
    case 2:
        inicial = hoje.addDays(-30);
        final_ = hoje;
        break;
    case 3:
        inicial = hoje.addDays(-60);
        final_ = hoje;
        break;
    case 4:
        inicial = hoje.addDays(-90);
        final_ = hoje;
        break;
    default:
        // An unknown code leaves the configured dates as they were.
        return;
    }
    // Stored as text, which MostraPeriodo reads back unchanged.
    FConfig->setDataInicial(brfmt::dateToStr(inicial));
    FConfig->setDataFinal(brfmt::dateToStr(final_));
}

void TGadgetABC::VerificaOpacidade()
{
    // Whichever panel is visible sets the rule: below 0.8 drawn opacity StyleBook2 is used,
    // otherwise StyleBook1. If no component by that name is found, the current book stays.
    const ui::Rectangle* painel = rtgResumo->isVisibleTo(rtgGadget) ? rtgResumo : rtgDetalhe;
    const QString nome = painel->drawnOpacity() < 0.8 ? QStringLiteral("StyleBook2")
                                                 : QStringLiteral("StyleBook1");
    if (auto* livro = qobject_cast<ui::StyleBook*>(frmPrincipal->findComponent(nome)))
        frmPrincipal->setStyleBook(livro);
}

void TGadgetABC::MostraPeriodoEFilial()
{
    MostraPeriodo();
    MostraFilial(FilialDoGadget());
}

void TGadgetABC::MostraPeriodo()
{
    const QString periodo = Config()->DataInicial() + QStringLiteral(" a ") + Config()->DataFinal();
    // Only the wide detail label carries the "Período: " prefix; the summary shows the bare range.
    lblPeriodMax->setText(QStringLiteral("Período: ") + periodo);
    lblPeriodMin->setText(periodo);
}

QString TGadgetABC::FilialDoGadget() const
{
    return FilialDe(Config()->Empresa());
}

QString TGadgetABC::FilialDe(const QString& Empresa)
{
    // A static helper: the branch text for any company code, not just the gadget's own.
    return FilialOuTodas(Empresa);
}

void TGadgetABC::MostraFilial(const QString& Filial)
{
    lblFilialMin->setText(Filial);
    lblFilialMax->setText(Filial);
}

ui::Line* TGadgetABC::NovoSeparador(double x)
{
    auto* linha = new ui::Line(rtgDetalhe);
    linha->setParentControl(rtgDetalhe);
    linha->setLineType(ui::Line::Type::Left);
    // A vertical 1-pixel line from y 30 down to y 146, covering all seven detail rows.
    linha->setBounds(x, 30, 1, 116);
    linha->setStrokeColor(QColor::fromRgba(0xFF7F7F7F));
    return linha;
}

void TGadgetABC::ConcluiConstrucao()
{
    // The tables' columns are where the gadget class has put them now: each value stays
    // between its column's lines, however wide a figure the data gives.
    static const QRegularExpression celula(QStringLiteral("^lbl(Desc|PriValor|SegValor|TerValor|QuaValor|QuiValor)\\d+$"));
    QList<ui::TextControl*> celulas;
    QList<double> linhas;
    // Matching labels become cells, and each separator's x becomes a column boundary for
    // keepInCells.
    for (ui::Component* c : rtgDetalhe->components()) {
        if (auto* l = dynamic_cast<ui::Label*>(c); l && celula.match(l->name()).hasMatch())
            celulas.append(l);
        else if (auto* separador = dynamic_cast<ui::Line*>(c))
            linhas.append(separador->x());
    }
    ui::keepInCells(celulas, linhas);
    QList<ui::TextControl*> resumo;
    for (int i = 1; i <= 5; ++i)
        resumo.append(AchaLabel(rtgResumo, QStringLiteral("lblDescRes%1").arg(i)));
    // The summary descriptions are kept in cells with no separators at all.
    ui::keepInCells(resumo, {});

    AssociaEventosComuns(rtgResumo);
    AssociaEventosComuns(rtgDetalhe);
    AjustaGadget(rtgDetalhe, false);
    IniciarComWindows(getTitulo(), true);
    // The menu column is moved 11 pixels left of where the earlier steps left it.
    rtgMenu->setX(rtgMenu->x() - 11);
}

void TGadgetABC::Escreve(ui::Control* Painel, const QString& Nome, const QString& Texto)
{
    // The found label is also kept in Campo, so it remains the last field written.
    Campo = AchaLabel(Painel, Nome);
    Campo->setText(Texto);
}
