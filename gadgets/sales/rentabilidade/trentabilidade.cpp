/*
 * Builds and refreshes a single-panel gadget that shows a branch's order sales, costs, margins and
 * profitability over a chosen period. The constructor lays out a rounded background with two title
 * strips, two value strips and a totals bar split by three separators. It places the labels and
 * the logo on them, sets label styles when the host form has a style book, and hands the panel to
 * AjustaGadget and the common events. A refresh reads the branch caption first. In its callback it
 * works out the period from Periodo, stores the dates in the settings and reads the period's
 * figures, whose callback writes the eight formatted indicators.
 */
#include "gadgets/sales/rentabilidade/trentabilidade.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "gadgets/sales/rentabilidade/apuracao.h"
#include "gadgets/sales/rentabilidade/rentabilidadesql.h"
#include "platform/ui/hostform.h"
#include "platform/ui/stylebook.h"

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// Builds a colour from a 32-bit ARGB value with alpha in the top byte, so 0xFF... is opaque and
// 0x00... transparent.
QColor Cor(QRgb argb) { return QColor::fromRgba(argb); }

// Creates a shape of type S inside Parent with its name and box and no stroke; the four rounded
// strips and the totals bar are all made this way.
template <class S>
S* NovaForma(ui::Control* Parent, const QString& Nome, double X, double Y, double W, double H)
{
    auto* s = new S(Parent);
    s->setParentControl(Parent);
    s->setName(Nome);
    s->setBounds(X, Y, W, H);
    s->stroke().setKind(ui::Stroke::Kind::None);
    return s;
}

} // namespace

TRentabilidade::TRentabilidade(ui::HostForm* AOwner) : TGadgetSimples(AOwner)
{
    setInformacoes(NOME_GGT_RENTABILIDADE, VERSAO_GADGET,
                   QStringLiteral("Bilvor - Rotina PDV: Consulta da Rentabilidade de Pedidos"),
                   QStringLiteral("Esta gadget exibe, para os pedidos da filial no período escolhido, o faturamento, "
                                  "os custos de aquisição e de venda, as margens e a rentabilidade bruta e operacional."));

    // The whole panel is 355 by 221, and the totals bar placed below fills its last 45 (176 + 45 =
    // 221).
    rtgPrincipal->setBounds(0, 0, 355, 221);
    rtgPrincipal->setRadius(10, 10);
    rtgPrincipal->stroke().setColor(Cor(0x00000000));
    rtgPrincipal->stroke().setKind(ui::Stroke::Kind::None);
    rtgPrincipal->fill().setGradient({{0, Cor(0xFFB4B4B4)}, {1, Cor(0xFFE5E5E5)}}, PosGradIni, PosGradFim);

    // The shapes, none with a stroke.
    rrtFatTit = NovaForma<ui::RoundRect>(rtgPrincipal, QStringLiteral("rrtFatTit"), 0, 27, 338, 19);
    // Only the top-right and bottom-left corners are rounded; the strip's other two corners stay
    // square.
    rrtFatTit->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
    rrtFatTit->fill().setGradient({{0, Cor(0x00000000)},
                                   {1, Cor(0xFF41CBD3)},
                                   {0, Cor(0x00000000)},
                                   {0, Cor(0x00000000)},
                                   {0.0032051282, Cor(0xFF696969)},
                                   {0.20192307, Cor(0xFF696969)},
                                   {0.33333334, Cor(0xFF696969)},
                                   {0.625, Cor(0xFF469095)},
                                   {1, Cor(0x00000000)},
                                   {1, Cor(0x00000000)},
                                   {1, Cor(0x00000000)},
                                   {1, Cor(0x00000000)},
                                   {1, Cor(0x00000000)},
                                   {1, Cor(0xFFFFFFFF)}},
                                  PosGradIni, PosGradFim);
    // The value strip starts 16 in from the left, directly under its title strip (27 + 19 = 46);
    // the cost pair follows the same pattern at 88 and 106.
    rrtFatVal = NovaForma<ui::RoundRect>(rtgPrincipal, QStringLiteral("rrtFatVal"), 16, 46, 322, 39);
    rrtFatVal->setCorners(ui::Corner::BottomLeft);
    rrtFatVal->setFillColor(Cor(0xFF696969));
    rrtCustTit = NovaForma<ui::RoundRect>(rtgPrincipal, QStringLiteral("rrtCustTit"), 0, 88, 338, 19);
    rrtCustTit->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
    rrtCustTit->setFillColor(Cor(0xFF696969));
    rrtCustVal = NovaForma<ui::RoundRect>(rtgPrincipal, QStringLiteral("rrtCustVal"), 16, 106, 322, 39);
    rrtCustVal->setCorners(ui::Corner::BottomLeft);
    rrtCustVal->setFillColor(Cor(0xFF696969));
    // The totals bar spans the full width with the same 10 radius as the panel behind it.
    rtgTotais = NovaForma<ui::Rectangle>(rtgPrincipal, QStringLiteral("rtgTotais"), 0, 176, 355, 45);
    rtgTotais->setRadius(10, 10);
    rtgTotais->setFillColor(Cor(0xFF008B8B));
    // Pointers to the three members, so the loop can store each new line in its own field.
    ui::Line** separadores[] = {&lnSeparador1, &lnSeparador2, &lnSeparador3};
    // The x of each separator, between the four total columns whose titles start at 6, 95, 186 and
    // 271.
    const double xSeparador[] = {91, 181, 266};
    for (int i = 0; i < 3; ++i) {
        auto* l = new ui::Line(rtgTotais);
        l->setParentControl(rtgTotais);
        l->setName(QStringLiteral("lnSeparador%1").arg(i + 1));
        l->setBounds(xSeparador[i], 0, 4, 45);
        l->setLineType(ui::Line::Type::Left);
        l->setStrokeColor(Cor(0xFFFFFFFF));
        *separadores[i] = l;
    }

    // The labels, none wrapping.
    const FontStyle Negrito = FontStyle::Bold;
    // The title auto-sizes and takes the title style; the value labels below have fixed widths and
    // trailing alignment, so figures line up at their right edge.
    lblTitGadget = NovoLabel(rtgPrincipal, "lblTitGadget", SegoeUI, "Rentabilidade", 15, Negrito, 10, 2, 100,
                             TextAlign::Leading, true, EstiloTitulo);
    lblTitFat = NovoLabel(rrtFatTit, "lblTitFat", SegoeUI, "Faturamento", 15, Negrito, 210, 0, 120, TextAlign::Trailing, false);
    lblTitVendaFat = NovoLabel(rrtFatVal, "lblTitVendaFat", Tahoma, "Venda (R$)", 11, {}, 16, 0, 80, TextAlign::Leading, true);
    lblTitCustoFat = NovoLabel(rrtFatVal, "lblTitCustoFat", Tahoma, "Custo (R$)", 11, {}, 202, 0, 80, TextAlign::Leading, true);
    // The texts Venda, Custo, Aquisição and Venda are replaced with the formatted figures by every
    // refresh that reads figures.
    lblValorVendaFat = NovoLabel(rrtFatVal, "lblValorVendaFat", Tahoma, "Venda", 17, Negrito, 16, 20, 120, TextAlign::Trailing, false);
    lblValorCustoFat = NovoLabel(rrtFatVal, "lblValorCustoFat", Tahoma, "Custo", 17, Negrito, 197, 20, 120, TextAlign::Trailing, false);
    lblTitCusto = NovoLabel(rrtCustTit, "lblTitCusto", SegoeUI, "Custos", 15, Negrito, 210, 0, 120, TextAlign::Trailing, false);
    lblTitAquisCusto = NovoLabel(rrtCustVal, "lblTitAquisCusto", Tahoma, "Aquisição (%)", 11, {}, 16, 0, 80, TextAlign::Leading, true);
    lblTitVendaCusto = NovoLabel(rrtCustVal, "lblTitVendaCusto", Tahoma, "Venda (%)", 11, {}, 202, 0, 80, TextAlign::Leading, true);
    lblValorAquisCusto = NovoLabel(rrtCustVal, "lblValorAquisCusto", Tahoma, "Aquisição", 17, Negrito, 16, 20, 120,
                                   TextAlign::Trailing, false);
    lblValorVendaCusto = NovoLabel(rrtCustVal, "lblValorVendaCusto", SegoeUI, "Venda", 17, Negrito, 197, 20, 120,
                                   TextAlign::Trailing, false);
    // Starts as the all-branches caption; a refresh replaces it with the caption LeFilial reads.
    lblNomeFilial = NovoLabel(rtgPrincipal, "lblNomeFilial", Tahoma, TODAS_AS_FILIAIS, 12, {}, 0, 147, 359,
                              TextAlign::Center, false, EstiloTitulo);
    lblPeriodo = NovoLabel(rtgPrincipal, "lblPeriodo", Tahoma, QString(), 12, {}, 0, 161, 359, TextAlign::Center, false,
                           EstiloTitulo);
    lblTitMrgBruta = NovoLabel(rtgTotais, "lblTitMrgBruta", Tahoma, "Mrg. Bruta (R$)", 11, {}, 6, 2, 78, TextAlign::Leading, true);
    lblTitMrgOper = NovoLabel(rtgTotais, "lblTitMrgOper", Tahoma, "Mrg. Oper. (R$)", 11, {}, 95, 2, 78, TextAlign::Leading, true);
    lblTitRtbBruta = NovoLabel(rtgTotais, "lblTitRtbBruta", Tahoma, "Rtb. Bruta (%)", 11, {}, 186, 2, 78, TextAlign::Leading, true);
    lblTitRtbOper = NovoLabel(rtgTotais, "lblTitRtbOper", Tahoma, "Rtb. Oper. (%)", 11, {}, 271, 2, 78, TextAlign::Leading, true);
    // The four total values start empty until the first refresh writes them.
    lblValorMrgBruta = NovoLabel(rtgTotais, "lblValorMrgBruta", Tahoma, QString(), 12, Negrito, 1, 26, 78, TextAlign::Trailing, false);
    lblValorMrgOper = NovoLabel(rtgTotais, "lblValorMrgOper", Tahoma, QString(), 12, Negrito, 90, 26, 78, TextAlign::Trailing, false);
    lblValorRtbBruta = NovoLabel(rtgTotais, "lblValorRtbBruta", Tahoma, QString(), 12, Negrito, 181, 26, 78, TextAlign::Trailing, false);
    lblValorRtbOper = NovoLabel(rtgTotais, "lblValorRtbOper", Tahoma, QString(), 12, Negrito, 266, 26, 78, TextAlign::Trailing, false);

    // The picture keeps the image's default box, which its fit centres it in.
    imgLogo = new ui::Image(rtgPrincipal);
    imgLogo->setParentControl(rtgPrincipal);
    imgLogo->setName(QStringLiteral("imgLogo"));
    // The negative y puts the logo partly above the panel's top edge.
    imgLogo->setPos(288, -12);
    imgLogo->setBitmap(TImagensIcones::instance().imgLogoCinzaMedio());

    // The host form's style book "StyleBook1", where it has one: white label text on the dark
    // strips and the teal bar, teal for the title, branch and period lines on the light ground.
    if (auto* livro = qobject_cast<ui::StyleBook*>(frmPrincipal->findComponent(QStringLiteral("StyleBook1")))) {
        livro->setLabelStyle(QStringLiteral("labelstyle"), Cor(0xFFFFFFFF));
        livro->setLabelStyle(EstiloTitulo, Cor(0xFF008080));
    }

    // Called once every child of the panel has been created.
    AjustaGadget(rtgPrincipal, true);
    AssociaEventosComuns(rtgPrincipal);
    IniciarComWindows(getTitulo(), true);
}

// Sets every font, text and layout property of a label; NovoLabel sends each label made in the
// constructor through here.
void TRentabilidade::ConfigLabel(ui::Label* lblOwner, const QString& Fonte, const QString& Texto, int Tamanho,
                                 ui::FontStyles Estilo, double X, double Y, double Width, ui::TextAlign Alinhamento,
                                 bool WordWrap, bool AutoSize)
{
    // In this order: auto size, set after the width, decides the final box.
    lblOwner->setFontFamily(Fonte);
    lblOwner->setFontSize(Tamanho);
    lblOwner->setFontStyle(Estilo);
    lblOwner->setHorzAlign(Alinhamento);
    lblOwner->setText(Texto);
    lblOwner->setWidth(Width);
    lblOwner->setWordWrap(WordWrap);
    lblOwner->setAutoSize(AutoSize);
    lblOwner->setPos(X, Y);
}

// Creates a named label under Parent, with word wrap always off; EstiloLabel, when not empty,
// becomes its style lookup.
ui::Label* TRentabilidade::NovoLabel(ui::Control* Parent, const QString& Nome, const QString& Fonte, const QString& Texto,
                                     int Tamanho, ui::FontStyles Estilo, double X, double Y, double Width,
                                     ui::TextAlign Alinhamento, bool AutoSize, const QString& EstiloLabel)
{
    auto* l = new ui::Label(Parent);
    l->setParentControl(Parent);
    l->setName(Nome);
    // An empty style name leaves the lookup unset; labels given EstiloTitulo take the colour the
    // constructor sets in the style book.
    if (!EstiloLabel.isEmpty())
        l->setStyleLookup(EstiloLabel);
    ConfigLabel(l, Fonte, Texto, Tamanho, Estilo, X, Y, Width, Alinhamento, false, AutoSize);
    return l;
}

void TRentabilidade::RConfClick(QObject*)
{
    AbreConfiguracao(this, rtgPrincipal);
}

void TRentabilidade::RAboutClick(QObject*)
{
    AbreSobre(rtgPrincipal);
}

QString TRentabilidade::AtualizaDatas(const QDate& Hoje)
{
    // Values outside 0 to 3 fall back to 0, the daily period; nothing here catches a Periodo that
    // is not a number.
    int periodo = brfmt::strToInt(Config()->Periodo());
    if (periodo < 0 || periodo > 3)
        periodo = 0;
    QDate inicial = Hoje;
    QDate final = Hoje;
    switch (periodo) {
    case 1:
        // The week runs from dayOfWeek 1 to 7: e.g. dayOfWeek 3 gives Hoje - 2 to Hoje + 4.
        inicial = Hoje.addDays(1 - brfmt::dayOfWeek(Hoje));
        final = Hoje.addDays(7 - brfmt::dayOfWeek(Hoje));
        break;
    case 2:
        // From day 1 to the month's last day, e.g. 1 to 30 in a 30-day month.
        inicial = QDate(Hoje.year(), Hoje.month(), 1);
        final = QDate(Hoje.year(), Hoje.month(), Hoje.daysInMonth());
        break;
    case 3:
        inicial = QDate(Hoje.year(), 1, 1);
        final = QDate(Hoje.year(), 12, 31);
        break;
    default:
        break;
    }
    // The dates are stored in the settings and read back, so the caption shows the stored strings,
    // and the refresh then parses those same strings.
    Config()->setDataInicial(brfmt::dateToStr(inicial));
    Config()->setDataFinal(brfmt::dateToStr(final));
    const QString d1 = Config()->DataInicial();
    const QString d2 = Config()->DataFinal();
    // The caption follows the period used: one date for daily, the range otherwise.
    switch (periodo) {
    case 1:
        return QStringLiteral("Período: Semanal (%1 a %2)").arg(d1, d2);
    case 2:
        return QStringLiteral("Período: Mensal (%1 a %2)").arg(d1, d2);
    case 3:
        return QStringLiteral("Período: Anual (%1 a %2)").arg(d1, d2);
    default:
        return QStringLiteral("Período: Diário (%1)").arg(d1);
    }
}

void TRentabilidade::LimpaCampos()
{
    // Every value label gets zero in the value pattern with two decimals, so no figure from an
    // earlier read remains.
    const QString zero = brfmt::formatFloat(QStringLiteral("#,###0.00"), 0);
    for (ui::Label* l : {lblValorVendaFat, lblValorCustoFat, lblValorAquisCusto, lblValorVendaCusto, lblValorMrgBruta,
                         lblValorMrgOper, lblValorRtbBruta, lblValorRtbOper})
        l->setText(zero);
}

void TRentabilidade::AtualizarGadget(QObject* Sender)
{
    // The base refresh runs first; PodeLer then decides whether anything is read.
    TGadgetSimples::AtualizarGadget(Sender);
    if (!PodeLer())
        return;

    rentabilidade::Filtro filtro;
    // Hoje is taken once and copied into both reads, so the period's dates and the module's day
    // agree even if the clock passes midnight between them.
    filtro.Hoje = brfmt::Clock::today();
    filtro.Empresa = Config()->Empresa();

    // The branch line is written before the period is read, so a Periodo that is no number
    // stops the refresh with the new branch already shown.
    Consultar<QString>(
        LerFiguras(&LeFilial, &FilialDeExemplo, FiltroFilial{filtro.Empresa}),
        [this, filtro](const QString& NomeFilial) {
            lblNomeFilial->setText(NomeFilial);
            // AtualizaDatas writes the period into the settings, and the next two lines parse it
            // back into the filter.
            lblPeriodo->setText(AtualizaDatas(filtro.Hoje));
            rentabilidade::Filtro periodo = filtro;
            periodo.DataInicial = brfmt::strToDate(Config()->DataInicial());
            periodo.DataFinal = brfmt::strToDate(Config()->DataFinal());
            // The figures are read only from inside the branch callback, so they always come after
            // the caption is shown.
            Consultar<rentabilidade::Figuras>(
                LerFiguras(&rentabilidade::Le, &rentabilidade::FigurasDeExemplo, periodo),
                [this](const rentabilidade::Figuras& lido) {
                    // Resultado and Totais keep the latest read on the gadget.
                    Resultado = lido.Ultimo;
                    Totais = lido.Tot;
                    LimpaCampos();
                    // The indicators come from the stored totals, e.g. sales 184320.50 and gross
                    // margin 71870.50 shown as 184.320,50 and 71.870,50 with Brazilian separators.
                    const rentabilidade::Indicadores i = rentabilidade::IndicadoresDe(Totais);
                    lblValorVendaFat->setText(i.Venda);
                    lblValorCustoFat->setText(i.Custo);
                    lblValorAquisCusto->setText(i.AquisicaoPerc);
                    lblValorVendaCusto->setText(i.VendaPerc);
                    lblValorMrgBruta->setText(i.MargemBruta);
                    lblValorMrgOper->setText(i.MargemOper);
                    lblValorRtbBruta->setText(i.RentBruta);
                    lblValorRtbOper->setText(i.RentOper);
                });
        });
}
