/*
 * Builds two panels: the detail panel, hidden at start, and the summary panel. Each panel has back
 * and forward buttons, a branch label, a weekday label, a GraficoVendas chart hosted by a
 * WidgetHost, a logo and an EdicaoData calendar. The day lives in DataAtual as text. mudaDia
 * updates it and sets both calendars silently, after which each day handler calls IniciarGadget
 * and sets the forward buttons. AtualizarGadget builds a Filtro and chains two Consultar reads,
 * the branch name first and then the hour table. The table goes into CdsTemp, and DesenhaGraficos
 * gives each chart a fresh series. Hovering either chart shows the value marks on both.
 */
#include "gadgets/sales/quillet/tquillet.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "gadgets/sales/quillet/edicaodata.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "gadgets/sales/quillet/vendasporhora.h"
#include "platform/ui/messages.h"

#include <QLineSeries>
#include <QPushButton>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

} // namespace

TQuillet::TQuillet(ui::HostForm* AOwner) : TGadgetResDet(AOwner)
{
    setInformacoes(NOME_GGT_QUILLET, VERSAO_GADGET, QStringLiteral("Bilvor - Relatório Totalização de Vendas"),
                   QStringLiteral("Esta gadget funciona como um termômetro que apresenta as vendas da sua empresa por "
                                  "unidade por hora."));
    // The gradient ends are set here because preparaPainel reads them for both panels just below.
    PosGradIni = QPointF(0.7886752, 1.7948231E-8);
    PosGradFim = QPointF(0.2113248, 1.0);

    // Created in this order: a later control lies above an earlier one.
    preparaPainel(rtgDetalhe, 0, 389, 236);
    rtgDetalhe->setVisible(false);
    btnVoltMax = criaBotao(rtgDetalhe, QStringLiteral("btnVoltMax"), QStringLiteral("<"), 17, 211);
    btnAvanMax = criaBotao(rtgDetalhe, QStringLiteral("btnAvanMax"), QStringLiteral(">"), 117, 211);
    // Both forward buttons start disabled because the day starts as today.
    btnAvanMax->setEnabled(false);
    lblNomeFilialMax = criaRotulo(rtgDetalhe, QStringLiteral("lblNomeFilialMax"), TODAS_AS_FILIAIS, 12,
                                  FontStyle::Bold, 0, 194, 389);
    lblPeriodoMax = criaRotulo(rtgDetalhe, QStringLiteral("lblPeriodoMax"), QStringLiteral("22/04/2013"), 10, {}, 132,
                               214, 197);
    ChGraficoMax = criaGrafico(rtgDetalhe, QStringLiteral("ChGraficoMax"), QStringLiteral("Gráfico Maximizado"), 389,
                               214, 11, 20);
    // The host is looked up by the name criaGrafico gave it, so the hover handlers below can be
    // attached to it.
    hostGraficoMax = qobject_cast<ui::WidgetHost*>(rtgDetalhe->findComponent(QStringLiteral("ChGraficoMax")));
    criaLogo(rtgDetalhe, 329, 196);

    preparaPainel(rtgResumo, 102, 287, 210);
    btnVoltMin = criaBotao(rtgResumo, QStringLiteral("btnVoltMin"), QStringLiteral("<"), 14, 188);
    btnAvanMin = criaBotao(rtgResumo, QStringLiteral("btnAvanMin"), QStringLiteral(">"), 114, 188);
    btnAvanMin->setEnabled(false);
    lblNomeFilialMin = criaRotulo(rtgResumo, QStringLiteral("lblNomeFilialMin"), TODAS_AS_FILIAIS, 12,
                                  FontStyle::Bold, 0, 171, 287);
    lblPeriodoMin = criaRotulo(rtgResumo, QStringLiteral("lblPeriodoMin"), QStringLiteral("22/04/2013"), 10, {}, 129,
                               191, 97);
    ChGraficoMin = criaGrafico(rtgResumo, QStringLiteral("ChGraficoMin"), QStringLiteral("Gráfico Minimizado"), 286,
                               186, 10, 10);
    hostGraficoMin = qobject_cast<ui::WidgetHost*>(rtgResumo->findComponent(QStringLiteral("ChGraficoMin")));
    imgLogoDet = criaLogo(rtgResumo, 226, 173);

    AjustaGadget(rtgDetalhe, false);
    AssociaEventosComuns(rtgDetalhe);
    AssociaEventosComuns(rtgResumo);

    // After the wiring, so the calendar edits take part in no drag.
    cleGrafMin = criaCalendario(rtgResumo, QStringLiteral("cleGrafMin"), 28, 188);
    cleGrafMax = criaCalendario(rtgDetalhe, QStringLiteral("cleGrafMax"), 31, 211);

    // Both chart hosts route hover to the same pair of handlers, which is why a hover on either
    // chart toggles the marks on both.
    for (ui::WidgetHost* h : {hostGraficoMax, hostGraficoMin}) {
        h->onMouseEnter = [this](ui::Control* s) { MouseEnterGrafico(s); };
        h->onMouseLeave = [this](ui::Control* s) { MouseLeaveGrafico(s); };
    }
    for (QPushButton* b : {btnVoltMax, btnVoltMin})
        QObject::connect(b, &QPushButton::clicked, b, [this, b] { ui::guarded([&] { OnClickBotaoVoltar(b); }); });
    for (QPushButton* b : {btnAvanMax, btnAvanMin})
        QObject::connect(b, &QPushButton::clicked, b, [this, b] { ui::guarded([&] { OnClickBotaoAvanco(b); }); });

    // Today's date is written to DataAtual and set into both calendars without dateChanged, so
    // building the gadget triggers no calendar refresh.
    const QDate hoje = brfmt::Clock::today();
    DataAtual = brfmt::dateToStr(hoje);
    cleGrafMin->setDataSemAviso(hoje);
    cleGrafMax->setDataSemAviso(hoje);
    IniciarComWindows(getTitulo(), true);
}

TQuillet::~TQuillet() = default;

// The panel is placed at X with the given size, filled with a two-stop gradient between PosGradIni
// and PosGradFim, given no stroke and 10 px corners.
void TQuillet::preparaPainel(ui::Rectangle* Painel, double X, double Largura, double Altura)
{
    Painel->setX(X);
    Painel->setSize(Largura, Altura);
    Painel->fill().setGradient({{0, QColor::fromRgba(0xFFB8B8B8)}, {1, QColor::fromRgba(0xFFE0E0E0)}}, PosGradIni,
                               PosGradFim);
    Painel->stroke().setKind(ui::Stroke::Kind::None);
    Painel->setRadius(10, 10);
}

// The button is wrapped in a WidgetHost that carries the same name. The host is fixed at 15 by 20
// px, and the button never takes focus.
QPushButton* TQuillet::criaBotao(ui::Rectangle* Painel, const QString& Nome, const QString& Texto, double X, double Y)
{
    auto* botao = new QPushButton(Texto);
    botao->setObjectName(Nome);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setMinimumSize(1, 1);
    botao->setFont(ui::makeFont(Tahoma, 11, FontStyle::Bold));
    auto* host = new ui::WidgetHost(Painel);
    host->setParentControl(Painel);
    host->setName(Nome);
    host->setWidget(botao);
    host->setBounds(X, Y, 15, 20);
    return botao;
}

ui::Label* TQuillet::criaRotulo(ui::Rectangle* Painel, const QString& Nome, const QString& Texto, int Tamanho,
                                ui::FontStyles Estilo, double X, double Y, double Largura)
{
    auto* label = new ui::Label(Painel);
    label->setParentControl(Painel);
    label->setName(Nome);
    ConfigLabel(label, Tahoma, Texto, Tamanho, Estilo, X, Y, Largura, TextAlign::Center, false, false);
    return label;
}

// The chart fills the panel from 0,0 at the given size. The label size and separation go to
// GraficoVendas: 11 px and 20% on the detail panel, 10 px and 10% on the summary.
GraficoVendas* TQuillet::criaGrafico(ui::Rectangle* Painel, const QString& Nome, const QString& Titulo,
                                     double Largura, double Altura, double TamanhoRotulos, int Separacao)
{
    auto* grafico = new GraficoVendas(TamanhoRotulos, Separacao);
    grafico->setObjectName(Nome);
    grafico->setTitulo(Titulo);
    auto* host = new ui::WidgetHost(Painel);
    host->setParentControl(Painel);
    host->setName(Nome);
    host->setGraphicsWidget(grafico);
    host->setBounds(0, 0, Largura, Altura);
    return grafico;
}

ui::Image* TQuillet::criaLogo(ui::Rectangle* Painel, double X, double Y)
{
    auto* logo = new ui::Image(Painel);
    logo->setParentControl(Painel);
    const QPixmap figura = TImagensIcones::instance().imgLogoQZT();
    logo->setBitmap(figura);
    logo->setBounds(X, Y, figura.deviceIndependentSize().width(), figura.deviceIndependentSize().height());
    return logo;
}

// The edit sits in an 87 by 20 px host that uses the gadget's RFechar hover handlers. dateChanged
// calls OnChangeCalendEdit with the edit as Sender, and because setDataSemAviso blocks signals,
// only days the user picks get there.
EdicaoData* TQuillet::criaCalendario(ui::Rectangle* Painel, const QString& Nome, double X, double Y)
{
    auto* edicao = new EdicaoData;
    edicao->setObjectName(Nome);
    edicao->setFont(ui::makeFont(Tahoma, 11));
    auto* host = new ui::WidgetHost(Painel);
    host->setParentControl(Painel);
    host->setName(Nome);
    host->setWidget(edicao);
    host->setBounds(X, Y, 87, 20);
    host->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
    host->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };
    QObject::connect(edicao, &QDateEdit::dateChanged, edicao,
                     [this, edicao] { ui::guarded([&] { OnChangeCalendEdit(edicao); }); });
    return edicao;
}

void TQuillet::AtualizarGadget(QObject* Sender)
{
    TGadgetResDet::AtualizarGadget(Sender);
    // Read before any statement: a setting that is no whole number stops the refresh here.
    const quillet::Filtro filtro{brfmt::strToInt(Config()->HoraIni()), brfmt::strToInt(Config()->HoraFim()),
                                 brfmt::strToDate(DataAtual), Config()->Empresa()};

    // The hour read starts only inside the branch read's callback, so the branch labels are set
    // first. The day is copied into the inner callback for the weekday labels.
    Consultar<QString>(
        LerFiguras(&quillet::LeFilial, &quillet::FilialDeExemplo, filtro), [this, filtro](const QString& Filial) {
            lblNomeFilialMin->setText(Filial);
            lblNomeFilialMax->setText(Filial);
            Consultar<quillet::Figuras>(LerFiguras(&quillet::Le, &quillet::FigurasDeExemplo, filtro),
                                        [this, Dia = filtro.Dia](quillet::Figuras lido) {
                                            // Moving the new table into CdsTemp frees the table
                                            // from the last refresh.
                                            CdsTemp = std::move(lido.Horas);
                                            DesenhaGraficos(Dia);
                                        });
        });
}

void TQuillet::DesenhaGraficos(const QDate& Dia)
{
    QList<QPointF> pontos;
    QStringList rotulos;
    int i = 0;
    // Each table row becomes one point at x = i, in table order. Its label is HORA plus "h", so
    // "08" becomes "08h".
    for (CdsTemp->first(); !CdsTemp->eof(); CdsTemp->next(), ++i) {
        pontos << QPointF(i, CdsTemp->fieldByName(QStringLiteral("VALOR")).asFloat());
        rotulos << CdsTemp->fieldByName(QStringLiteral("HORA")).asString() + QStringLiteral("h");
    }
    // Each chart gets its own series with the same points, since each chart takes and frees the
    // series it shows.
    auto novaSerie = [&](const QString& nome) {
        auto* s = new QLineSeries;
        s->setObjectName(nome);
        s->setColor(QColor::fromRgba(0xFF0000FF));
        s->append(pontos);
        return s;
    };
    // The charts free the series of the last refresh as they take the new ones.
    Serie = novaSerie(QStringLiteral("LineGraf"));
    SerieMax = novaSerie(QStringLiteral("LineGrafMax"));
    ChGraficoMin->mostraSerie(Serie, rotulos);
    ChGraficoMax->mostraSerie(SerieMax, rotulos);

    // The weekday name of the day is written in capitals to both period labels.
    const QString diaDaSemana = brfmt::longDayName(Dia).toUpper();
    for (GraficoVendas* g : {ChGraficoMin, ChGraficoMax}) {
        g->setTituloVisivel(true);
        g->setTitulo(QStringLiteral("Vendas por Hora"));
        // The marks are hidden after each refresh and come back only on hover.
        g->setMarcasVisiveis(false);
    }
    lblPeriodoMin->setText(diaDaSemana);
    lblPeriodoMax->setText(diaDaSemana);
}

void TQuillet::habilitaAvanco(bool Habilitado)
{
    btnAvanMax->setEnabled(Habilitado);
    btnAvanMin->setEnabled(Habilitado);
}

// Sets the day once for both panels. Signals stay blocked, so moving one calendar does not fire
// the other calendar's handler.
void TQuillet::mudaDia(const QDate& Dia)
{
    DataAtual = brfmt::dateToStr(Dia);
    cleGrafMin->setDataSemAviso(Dia);
    cleGrafMax->setDataSemAviso(Dia);
}

void TQuillet::OnChangeCalendEdit(QObject* Sender)
{
    // A Sender named cleGrafMin picks the summary edit. Any other Sender, null included, picks the
    // detail edit.
    const bool doResumo = Sender && Sender->objectName() == QLatin1String("cleGrafMin");
    EdicaoData* escolhido = doResumo ? cleGrafMin : cleGrafMax;
    const QDate dia = escolhido->date();
    mudaDia(dia);
    IniciarGadget(Sender);
    // Forward is enabled only when the picked day is before today, so picking today disables it.
    habilitaAvanco(brfmt::Clock::today() > dia);
}

void TQuillet::OnClickBotaoVoltar(QObject* Sender)
{
    // Steps one day back from DataAtual, for example 22/04/2013 to 21/04/2013. The forward buttons
    // are enabled when the new day is before today and are otherwise left as they were.
    const QDate dia = brfmt::strToDate(DataAtual).addDays(-1);
    mudaDia(dia);
    IniciarGadget(Sender);
    if (brfmt::Clock::today() > dia)
        habilitaAvanco(true);
}

void TQuillet::OnClickBotaoAvanco(QObject* Sender)
{
    const QDate dia = brfmt::strToDate(DataAtual).addDays(1);
    mudaDia(dia);
    IniciarGadget(Sender);
    // Forward is disabled only when the new day is exactly today.
    if (dia == brfmt::Clock::today())
        habilitaAvanco(false);
}

// The gadget's own hover handling runs first, then the marks are shown on both charts.
void TQuillet::MouseEnterGrafico(QObject* Sender)
{
    RFecharMouseEnter(Sender);
    ChGraficoMin->setMarcasVisiveis(true);
    ChGraficoMax->setMarcasVisiveis(true);
}

void TQuillet::MouseLeaveGrafico(QObject* Sender)
{
    RFecharMouseLeave(Sender);
    ChGraficoMin->setMarcasVisiveis(false);
    ChGraficoMax->setMarcasVisiveis(false);
}
