/*
 * Builds and refreshes the sales-trend gadget, which has two sides: a speedometer (the dial
 * imgGauge beside the panel rtgPrincipal) and a thermometer (imgTermometro beside rtgSecundario).
 * The constructor builds both sides, and Figura and Painel pick the pair to show by FTermometro.
 * AtualizarGadget reads every setting first and writes the period's dates into the configuration
 * through AtualizaDatas. It then builds the query filter and hands it to Consultar, whose callback
 * stores the sales, derives the trend and the target percentage, and writes both sides' labels
 * alike. MostraPorcentagem turns that percentage into the needle's angle, through AngDoValor, and
 * into the column's height. The mouse, maximize and minimize handlers share AtivDesDetTerm: while
 * it is set the chosen panel stays shown, otherwise it shows only between mouse enter and leave.
 */
#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "framework/layouts/tgadgetresdet.h"
#include "platform/db/query.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

const QString TextoTitulo = QStringLiteral("Tendência de Vendas");
constexpr double AlturaLabel = 17;   // the label's own height where only a width is given

// Where the thermometer's column starts, and the mark and the label at 0 %.
constexpr double BaseColuna = 113;
constexpr double BaseRotulo = 105;

// The month's last day: the first of the next month less one day, so December rolls into January
// of the next year before stepping back, and February gets 28 or 29 by the year.
QDate ultimoDia(int ano, int mes)
{
    return QDate(ano, mes, 1).addMonths(1).addDays(-1);
}

// Whole units of the distance between two moments, without sign, as the report counts them.
qint64 horasEntre(const QTime& a, const QTime& b)
{
    // msecsTo is signed; the absolute value divided by 3600000 drops the partial hour, so 5 h 30
    // min counts as 5.
    return std::llabs(a.msecsTo(b)) / 3600000;
}

qint64 diasEntre(const QDate& a, const QDate& b)
{
    return std::llabs(a.daysTo(b));
}

QString percentual(double p)
{
    // Two decimal places then a percent sign, with no thousands grouping, unlike the money labels'
    // "#,###0.00".
    return brfmt::formatFloat(QStringLiteral("##0.00"), p) + QLatin1Char('%');
}

} // namespace

TTendenciaVendas::TTendenciaVendas(ui::HostForm* AOwner) : TGadgetSimples(AOwner)
{
    setInformacoes(NOME_GGT_TEND_VENDAS, VERSAO_GADGET, QStringLiteral("Bilvor - Relatório de Faturamento por Pedido"),
                   QStringLiteral("Esta gadget permite acompanhar o andamento das vendas com base numa meta estipulada "
                                  "pelo usuário. É realizado também, uma projeção do montante que será vendido ao final "
                                  "de um determinado período."));
    const TImagensIcones& icones = TImagensIcones::instance();

    // ---- The speedometer: its panel, then the dial over it.
    rtgPrincipal->setBounds(0, 0, 281, 241);
    // The speedometer's panel gets a title width of 150; its labels come back through the
    // reference arguments into the *Gauge members.
    MontaPainel(rtgPrincipal, rrtMetaGauge, 150, lblVendasGauge, lblTendenciaGauge, lblPeriodoGauge, lblPeriodoGauge2,
                lblMetaGauge, lblNomeFilialGau);

    // The dial lies on the base rtgGadget, so NovaFigura wires the drag and menu events to it; the
    // grey logo on the dial does not get them.
    imgGauge = NovaFigura(rtgGadget, icones.imgGauge(), 118, 36, 151, 151);
    NovaFigura(imgGauge, icones.imgLogoCinza(), 50, 44, 50, 16);

    lnPonteiro = new ui::Line(imgGauge);
    lnPonteiro->setParentControl(imgGauge);
    lnPonteiro->setLineType(ui::Line::Type::Left);
    lnPonteiro->setBounds(74, 15, 20, 61);
    lnPonteiro->setStrokeColor(cor(0xFFFF0000));
    lnPonteiro->stroke().setThickness(2);
    // Turning about its bottom end, the dial's hub.
    lnPonteiro->setRotationCenter(QPointF(0, 1));

    // Spans X -20 to 169 of the dial, so its centred text sits near the hub's X 74.
    lblPorcGauge = CriarLabel(imgGauge, QString(), Tahoma, QString(), 17, FontStyle::Bold, -20, 92, 189, AlturaLabel,
                              TextAlign::Center, false, false);
    lblPorcGauge->setStyleLookup(QStringLiteral("lblPorcGaugeStyle1"));

    NovaFigura(rtgPrincipal, icones.imgLogoQZT(), 216, 218, 52, 17);

    // ---- The thermometer: its panel, then the picture with the column over it.
    rtgSecundario = new ui::Rectangle(rtgGadget);
    rtgSecundario->setParentControl(rtgGadget);
    rtgSecundario->stroke().setKind(ui::Stroke::Kind::None);
    rtgSecundario->setBounds(60, 0, 221, 241);
    MontaPainel(rtgSecundario, rrtMetaTermo, 151, lblValorVenda, lblTendencia, lblPeriodo, lblPeriodo2, lblMeta,
                lblNomeFilialTer);
    // The thermometer side starts hidden; each refresh chooses which side shows.
    rtgSecundario->setVisible(false);

    imgTermometro = NovaFigura(rtgGadget, icones.imgTermometro(), 98, 36, 274, 180);
    imgTermometro->setVisible(false);

    rtgTerm = new ui::Rectangle(imgTermometro);
    rtgTerm->setParentControl(imgTermometro);
    // Zero width: the column starts empty, at 0 %.
    rtgTerm->setBounds(143.5, 103, 0, 10);
    rtgTerm->setFillColor(cor(0xFF9D1717));
    rtgTerm->setStrokeColor(cor(0xFF9D1717));
    // Its width is the column's height: turned about its bottom-left corner it rises from
    // Y 113 between X 133.5 and 143.5.
    rtgTerm->setRotationCenter(QPointF(0, 1));
    rtgTerm->setRotationAngle(270);

    lnTerm = new ui::Line(imgTermometro);
    lnTerm->setParentControl(imgTermometro);
    lnTerm->setLineType(ui::Line::Type::Top);
    // MostraPorcentagem moves this mark's Y to follow the column's top.
    lnTerm->setBounds(127, BaseColuna, 17, 10);
    lnTerm->setStrokeColor(cor(0xFF9D1717));

    lblPorcTerm = CriarLabel(imgTermometro, QString(), Tahoma, QStringLiteral("0%"), 11, {}, -4, BaseRotulo, 128,
                             AlturaLabel, TextAlign::Trailing, false, false);

    NovaFigura(rtgSecundario, icones.imgLogoQZT(), 156, 218, 52, 17);

    // Raises the menu above the panels and pictures made here, which were added after it.
    rtgMenu->bringToFront();
    AjustaGadget(rtgPrincipal, false);
    AssociaEventosComuns(rtgPrincipal);
    AssociaEventosComuns(rtgSecundario);
    AssociaEventosComuns(imgTermometro);
    AssociaEventosComuns(imgGauge);
    IniciarComWindows(getTitulo(), true);
}

void TTendenciaVendas::MontaPainel(ui::Rectangle* Painel, ui::RoundRect*& Meta, double LarguraTitulo,
                                   ui::Label*& Vendas, ui::Label*& Tend, ui::Label*& Per, ui::Label*& Per2,
                                   ui::Label*& ValorMeta, ui::Label*& Filial)
{
    // Shading runs from the darker grey at PosGradIni to the lighter at PosGradFim.
    Painel->fill().setGradient({{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}}, PosGradIni, PosGradFim);
    Painel->stroke().setKind(ui::Stroke::Kind::None);
    Painel->setRadius(20, 20);

    Meta = new ui::RoundRect(Painel);
    Meta->setParentControl(Painel);
    // The target box sits at the panel's bottom left (209 + 32 = 241), rounded on two corners
    // only.
    Meta->setBounds(0, 209, 121, 32);
    Meta->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
    Meta->fill().setGradient({{0, cor(0xFF454545)}, {1, cor(0xFF828282)}}, PosGradIni, PosGradFim);
    Meta->stroke().setKind(ui::Stroke::Kind::None);

    CriarLabel(Painel, QString(), Tahoma, TextoTitulo, 15, FontStyle::Bold, 10, 0, LarguraTitulo, 15, TextAlign::Leading,
               false, true);
    CriarLabel(Painel, QString(), Tahoma, QStringLiteral("Valor total das vendas:"), 11, FontStyle::Bold, 8, 48, 100, 23,
               TextAlign::Leading, true, false);
    CriarLabel(Painel, QString(), Tahoma, QStringLiteral("Tendência de venda:"), 11, FontStyle::Bold, 8, 104, 100, 23,
               TextAlign::Leading, true, false);
    CriarLabel(Meta, QString(), Tahoma, QStringLiteral("Meta (R$):"), 11, FontStyle::Bold, 8, 2, 110, 15,
               TextAlign::Leading, false, true);
    Vendas = CriarLabel(Painel, QString(), Tahoma, QString(), 12, {}, 8, 72, 100, AlturaLabel, TextAlign::Trailing,
                        false, false);
    Tend = CriarLabel(Painel, QString(), Tahoma, QString(), 12, {}, 8, 128, 100, AlturaLabel, TextAlign::Trailing,
                      false, false);
    Per = CriarLabel(Painel, QString(), Tahoma, QString(), 11, FontStyle::Bold, 8, 156, 111, AlturaLabel,
                     TextAlign::Leading, false, false);
    Per2 = CriarLabel(Painel, QString(), Tahoma, QString(), 11, {}, 8, 171, 128, AlturaLabel, TextAlign::Leading, false,
                      false);
    ValorMeta = CriarLabel(Meta, QString(), Tahoma, QString(), 11, {}, 0, 16, 115, AlturaLabel, TextAlign::Trailing,
                           false, false);
    // Shows TODAS_AS_FILIAIS until a refresh writes the branch name it read.
    Filial = CriarLabel(Painel, QString(), Tahoma, TODAS_AS_FILIAIS, 11, FontStyle::Bold, 8, 190, 170, AlturaLabel,
                        TextAlign::Leading, false, false);
}

ui::Image* TTendenciaVendas::NovaFigura(ui::Control* Parent, const QPixmap& Figura, double X, double Y, double W,
                                        double H)
{
    auto* img = new ui::Image(Parent);
    img->setParentControl(Parent);
    img->setBitmap(Figura);
    img->setBounds(X, Y, W, H);
    if (Parent == rtgGadget) {
        // The two pictures lie on the base itself: they keep the menu shown and drag the gadget.
        img->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
        img->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };
        img->onMouseDown = [this](ui::Control* s, const ui::MouseEvent& e) {
            RMoverMouseDown(s, e.button, e.buttons, e.pos.x(), e.pos.y());
        };
        img->onMouseUp = [this](ui::Control* s, const ui::MouseEvent& e) {
            RMoverMouseUp(s, e.button, e.buttons, e.pos.x(), e.pos.y());
        };
    } else {
        // Any other parent: the picture becomes imgDiversas, so after the constructor this holds
        // the last such one, the thermometer side's logo.
        imgDiversas = img;
    }
    return img;
}

ui::Label* TTendenciaVendas::CriarLabel(ui::Control* Parent, const QString& NomeLabel, const QString& Fonte,
                                        const QString& Texto, int Tamanho, ui::FontStyles Estilo, double X, double Y,
                                        double Width, double Height, ui::TextAlign Alinhamento, bool WordWrap,
                                        bool AutoSize)
{
    // Held by unique_ptr only while it is configured; release returns the raw pointer, and the
    // Parent passed to the constructor keeps the label.
    auto label = std::make_unique<ui::Label>(Parent);
    label->setParentControl(Parent);
    label->setName(NomeLabel);
    label->setFontFamily(Fonte);
    label->setFontSize(Tamanho);
    label->setFontStyle(Estilo);
    label->setHorzAlign(Alinhamento);
    label->setText(Texto);
    label->setWidth(Width);
    label->setHeight(Height);
    label->setWordWrap(WordWrap);
    label->setAutoSize(AutoSize);
    label->setX(X);
    label->setY(Y);
    return label.release();
}

void TTendenciaVendas::ConfigLabel(ui::Label* ALabel, const QString& Fonte, const QString& Texto, int Tamanho,
                                   ui::FontStyles Estilo, double X, double Y, double Width, ui::TextAlign Alinhamento,
                                   bool WordWrap, bool AutoSize)
{
    // The detail layout's steps, in its order.
    TGadgetResDet::ConfigLabel(ALabel, Fonte, Texto, Tamanho, Estilo, X, Y, Width, Alinhamento, WordWrap, AutoSize);
}

ui::Image* TTendenciaVendas::Figura() const
{
    // FTermometro is set only by AtualizarGadget, so before the first refresh both selectors
    // return the speedometer side.
    return FTermometro ? imgTermometro : imgGauge;
}

ui::Rectangle* TTendenciaVendas::Painel() const
{
    return FTermometro ? rtgSecundario : rtgPrincipal;
}

void TTendenciaVendas::RFecharMouseEnter(QObject* Sender)
{
    TGadgetSimples::RFecharMouseEnter(Sender);
    // Hovering makes the shown side fully opaque; leaving brings back the configured transparency.
    Figura()->setOpacity(1);
    Painel()->setOpacity(1);
    // In the small view the panel appears only while the pointer is over the gadget; in the large
    // view it is already shown.
    if (!AtivDesDetTerm)
        Painel()->setVisible(true);
}

void TTendenciaVendas::RFecharMouseLeave(QObject* Sender)
{
    TGadgetSimples::RFecharMouseLeave(Sender);
    // With no configuration, or a Transparencia that is no number, the opacity falls back to that
    // of 100.
    const int transparencia = Config() ? brfmt::strToIntDef(Config()->Transparencia(), 100) : 100;
    Figura()->setOpacity(OpacidadeDe(transparencia));
    Painel()->setOpacity(OpacidadeDe(transparencia));
    if (!AtivDesDetTerm)
        Painel()->setVisible(false);
}

void TTendenciaVendas::RMaximizarClick(QObject* Sender)
{
    TGadgetSimples::RMaximizarClick(Sender);
    Painel()->setVisible(true);
    // Large view: from now on, mouse leave no longer hides the panel.
    AtivDesDetTerm = true;
}

void TTendenciaVendas::RMinimizarClick(QObject* Sender)
{
    TGadgetSimples::RMinimizarClick(Sender);
    Painel()->setVisible(false);
    AtivDesDetTerm = false;
}

void TTendenciaVendas::RConfClick(QObject*)
{
    AbreConfiguracao(this, rtgPrincipal);
}

void TTendenciaVendas::RAboutClick(QObject*)
{
    AbreSobre(rtgPrincipal);
}

double TTendenciaVendas::AngDoValor(double Porcentagem)
{
    // Example: 75 % gives 2 * 75 - 100 = 50 degrees; 0 % gives -100, the needle's left stop.
    if (Porcentagem < 0)
        return -100;
    if (Porcentagem > 100)
        return 100;
    return 2 * Porcentagem - 100;
}

void TTendenciaVendas::AtualizaDatas()
{
    AtualizaDatas(brfmt::Clock::today());
}

void TTendenciaVendas::AtualizaDatas(const QDate& hoje)
{
    if (!FConfig)
        return;
    // Parsed before any date is written, so a Periodo that is no number leaves both dates
    // unchanged.
    const int periodo = brfmt::strToInt(FConfig->Periodo());
    const int ano = hoje.year();
    const int mes = hoje.month();
    QDate inicial, final_;
    switch (periodo) {
    case 0:
        inicial = final_ = hoje;
        break;
    case 1: {
        // Example: a Wednesday is 4, so the week runs from hoje - 3 (Sunday) to hoje + 3
        // (Saturday).
        const int semana = brfmt::dayOfWeek(hoje);   // Sunday 1 .. Saturday 7
        inicial = hoje.addDays(1 - semana);
        final_ = hoje.addDays(7 - semana);
        break;
    }
    case 2:
        // From day 16 on, the half ends on the month's last day, whatever it is from 28 to 31.
        if (hoje.day() < 16) {
            inicial = QDate(ano, mes, 1);
            final_ = QDate(ano, mes, 15);
        } else {
            inicial = QDate(ano, mes, 16);
            final_ = ultimoDia(ano, mes);
        }
        break;
    case 3:
        inicial = QDate(ano, mes, 1);
        final_ = ultimoDia(ano, mes);
        break;
    case 4:
        // An odd month opens a pair: month 3 and month 4 both give March to April. mes + 1 is at
        // most 12 because an odd month is at most 11.
        if (mes % 2 == 1) {
            inicial = QDate(ano, mes, 1);
            final_ = ultimoDia(ano, mes + 1);
        } else {
            inicial = QDate(ano, mes - 1, 1);
            final_ = ultimoDia(ano, mes);
        }
        break;
    case 5: {
        // The quarter's first month: month 8 gives 7 / 3 * 3 + 1 = 7, so July to September.
        const int primeiro = (mes - 1) / 3 * 3 + 1;
        inicial = QDate(ano, primeiro, 1);
        final_ = ultimoDia(ano, primeiro + 2);
        break;
    }
    case 6:
        if (mes > 6) {
            inicial = QDate(ano, 7, 1);
            final_ = QDate(ano, 12, 31);
        } else {
            inicial = QDate(ano, 1, 1);
            final_ = QDate(ano, 6, 30);
        }
        break;
    case 7:
        inicial = QDate(ano, 1, 1);
        final_ = QDate(ano, 12, 31);
        break;
    default:
        // A period outside 0..7 returns before writing, so the previous dates stay.
        return;
    }
    FConfig->setDataInicial(brfmt::dateToStr(inicial));
    FConfig->setDataFinal(brfmt::dateToStr(final_));
}

double TTendenciaVendas::CalculaTendencia(const QString& Periodo, double Vendas, const QDate& Hoje,
                                          const QTime& Agora, const QDate& DataIni, const QDate& DataFim,
                                          const QTime& HoraIni, const QTime& HoraFim)
{
    qint64 decorrido = 0;
    qint64 duracao = 0;
    // Periodo is compared as text, so only exactly "0" counts as daily.
    if (Periodo == QLatin1String("0")) {
        // Example: opening at 08:00, closing at 18:00 and now 13:30 give 5 elapsed of 10 hours;
        // 1000 sold projects 10 * 1000 / 5 = 2000.
        decorrido = horasEntre(Agora, HoraIni);
        duracao = horasEntre(HoraFim, HoraIni);
        // Past the closing the day is over: counting on would project less than was sold.
        if (Agora >= HoraIni)
            decorrido = std::min(decorrido, duracao);
    } else {
        // Counting from the day before DataIni includes both ends. Example: a period from the 1st
        // to the 15th, on the 10th, gives 10 elapsed of 15 days, and 3000 sold projects 4500.
        const QDate vespera = DataIni.addDays(-1);
        decorrido = diasEntre(Hoje, vespera);
        duracao = diasEntre(DataFim, vespera);
    }
    // A zero count, say before the first whole hour, gives no pace; returning 0 also keeps the
    // division from dividing by zero.
    if (decorrido <= 0)
        return 0;
    return double(duracao) * (Vendas / double(decorrido));
}

void TTendenciaVendas::MostraPorcentagem(double p, bool ComMeta)
{
    // With no target, or a percentage that is infinite or NaN, both sides go back to the 0 %
    // picture.
    if (!ComMeta || !std::isfinite(p)) {
        lnPonteiro->setRotationAngle(-100);
        lblPorcGauge->setText(QStringLiteral("0,00%"));
        rtgTerm->setWidth(0);
        lnTerm->setY(BaseColuna);
        lblPorcTerm->setY(BaseRotulo);
        lblPorcTerm->setText(QStringLiteral("0,00%"));
        return;
    }
    lnPonteiro->setRotationAngle(AngDoValor(p));
    // The column rises one unit per percent: none below 0 %, and never taller than the screen,
    // which a tiny target would otherwise ask for by the million.
    const double altura = std::clamp(p, 0.0, double(ui::primaryScreenSize().height()));
    rtgTerm->setWidth(altura);
    // Example: 37.5 % makes the column 37.5 high, with the mark at Y 75.5 and the label at 67.5.
    lnTerm->setY(BaseColuna - altura);
    lblPorcTerm->setY(BaseRotulo - altura);
    // The labels show p as it is, say -12 % or 250 %, even where the needle and the column stop.
    lblPorcGauge->setText(percentual(p));
    lblPorcTerm->setText(percentual(p));
}

void TTendenciaVendas::AtualizarGadget(QObject* Sender)
{
    // Runs the base refresh first; without a configuration nothing else is read or shown.
    TGadgetSimples::AtualizarGadget(Sender);
    if (!FConfig)
        return;
    TConfig& conf = *FConfig;

    // Transparencia is read with strToInt, which has no fallback, unlike the hover handler's
    // strToIntDef.
    const double opacidade = OpacidadeDe(brfmt::strToInt(conf.Transparencia()));
    for (ui::Control* c : std::initializer_list<ui::Control*>{imgTermometro, rtgSecundario, imgGauge, rtgPrincipal})
        c->setOpacity(opacidade);

    // The side Modo chooses, in the large view: every refresh returns to it.
    FTermometro = conf.Modo() == QLatin1String("T");
    // All four controls are hidden, then only the chosen side is shown, in the large view: rtgMax
    // hidden, rtgMin shown and AtivDesDetTerm set.
    for (ui::Control* c : std::initializer_list<ui::Control*>{imgGauge, imgTermometro, rtgSecundario, rtgPrincipal})
        c->setVisible(false);
    Figura()->setVisible(true);
    Painel()->setVisible(true);
    rtgMax->setVisible(false);
    rtgMin->setVisible(true);
    AtivDesDetTerm = true;

    // Every setting is read here, once: one that is no number stops the refresh before any
    // figure changes. "Now" is read once, so the period and the trend see the same moment.
    const QDateTime agora = brfmt::Clock::now();
    // The period's dates are written into the configuration first, so the period text, the filter
    // and the trend all read the dates just set.
    AtualizaDatas(agora.date());
    cfg::VerificaDatasDoPeriodo(conf);
    const QString textoPeriodo = conf.DataInicial() + QStringLiteral(" a ") + conf.DataFinal();
    const QDate dataIni = brfmt::strToDate(conf.DataInicial());
    const QDate dataFim = brfmt::strToDate(conf.DataFinal());
    const QString periodo = conf.Periodo();
    // nPeriodo only picks the period's name; the trend compares the text periodo.
    const int nPeriodo = brfmt::strToInt(periodo);

    tendvendas::Filtro filtro;
    filtro.Vendas.Trocas = conf.Trocas() == QLatin1String("1");
    filtro.Vendas.Devolucoes = conf.Devolucoes() == QLatin1String("1");
    // Empty until the settings dialog first saves: all orders, as the dialog shows it.
    filtro.Vendas.Pedidos = conf.Pedidos().isEmpty() ? 2 : brfmt::strToInt(conf.Pedidos());
    filtro.Vendas.TiposPedido = conf.TiposPedido();
    filtro.Empresa = conf.Empresa();
    // An empty Empresa turns the per-company filter off.
    filtro.Vendas.PorEmpresa = !filtro.Empresa.isEmpty();
    filtro.DataIni = dataIni;
    filtro.DataFim = dataFim;

    QTime horaIni, horaFim;
    // Business hours matter only for the daily trend; for other periods they stay null.
    if (periodo == QLatin1String("0")) {
        horaIni = brfmt::strToTime(conf.HoraIniExp());
        horaFim = brfmt::strToTime(conf.HoraFimExp());
    }
    // The dialog's clear button leaves the target empty: no target.
    const double meta = conf.Meta().isEmpty() ? 0 : brfmt::strToFloat(conf.Meta());

    // The callback copies every value it uses, so it works with this refresh's settings and
    // moment.
    Consultar<tendvendas::Figuras>(
        LerFiguras(&tendvendas::Le, &tendvendas::FigurasDeExemplo, filtro),
        [this, agora, periodo, nPeriodo, textoPeriodo, dataIni, dataFim, horaIni, horaFim,
         meta](const tendvendas::Figuras& lido) {
            lblNomeFilialTer->setText(lido.Filial);
            lblNomeFilialGau->setText(lido.Filial);

            // ValorQry keeps the last sales read; Tendencia and Porcentagem are derived from it.
            ValorQry = lido.Vendas;
            Tendencia = CalculaTendencia(periodo, ValorQry, agora.date(), agora.time(), dataIni, dataFim, horaIni,
                                         horaFim);

            const QString textoMeta = brfmt::formatFloat(QStringLiteral("#,###0.00"), meta);
            lblMeta->setText(textoMeta);
            lblMetaGauge->setText(textoMeta);
            const QString textoTendencia = brfmt::formatFloat(QStringLiteral("#,###0.00"), Tendencia);
            lblTendencia->setText(textoTendencia);
            lblTendenciaGauge->setText(textoTendencia);

            static const char* const nomes[] = {"Diária", "Semanal", "Quinzenal", "Mensal",
                                                "Bimestral", "Trimestral", "Semestral", "Anual"};
            // An nPeriodo outside 0..7 leaves the period's name as it was, yet the dates line is
            // still written.
            if (nPeriodo >= 0 && nPeriodo < 8)
                lblPeriodo->setText(QStringLiteral("Período (%1)").arg(QString::fromUtf8(nomes[nPeriodo])));
            lblPeriodo2->setText(textoPeriodo);
            // The speedometer side copies the thermometer side's texts, so both show the same
            // period.
            lblPeriodoGauge->setText(lblPeriodo->text());
            lblPeriodoGauge2->setText(lblPeriodo2->text());

            // Example: 7500 sold against a target of 10000 gives 75, and the needle stands at 50
            // degrees; a target of 0 or below gives 0 and the reset picture.
            Porcentagem = meta > 0 ? ValorQry * 100 / meta : 0;
            MostraPorcentagem(Porcentagem, meta > 0);

            const QString textoVendas = brfmt::formatFloat(QStringLiteral("#,###0.00"), ValorQry);
            lblValorVenda->setText(textoVendas);
            lblVendasGauge->setText(textoVendas);
        });
}
