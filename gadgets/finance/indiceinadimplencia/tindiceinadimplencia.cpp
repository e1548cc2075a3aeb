/*
 * Builds the default index gadget's single panel and refreshes it. AtualizarGadget first sets the
 * configuration's period from Periodo and today, using RetMesAno for the month arithmetic, and
 * checks the dates. It then passes the branch and the two dates to inadimplencia::Le through
 * LerFiguras. Finally it shows the overdue sum, the period caption and the overdue share of the
 * total. The labels start with placeholder texts that a refresh replaces.
 */
#include "gadgets/finance/indiceinadimplencia/tindiceinadimplencia.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "gadgets/finance/indiceinadimplencia/inadimplenciasql.h"
#include "platform/db/query.h"

#include <algorithm>
#include <cmath>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// The panel's labels are all made here in SegoeUI without word wrap, placed at (X, Y) last.
ui::Label* novoLabel(ui::Control* Parent, const QString& Texto, int Tamanho, ui::FontStyles Estilo, double X,
                     double Y, double Width, ui::TextAlign Alinhamento, bool AutoSize)
{
    auto* l = new ui::Label(Parent);
    l->setParentControl(Parent);
    l->setFontFamily(SegoeUI);
    l->setFontSize(Tamanho);
    l->setFontStyle(Estilo);
    l->setHorzAlign(Alinhamento);
    l->setText(Texto);
    l->setWidth(Width);
    l->setWordWrap(false);
    l->setAutoSize(AutoSize);
    l->setX(X);
    l->setY(Y);
    return l;
}

} // namespace

TIndiceInadimplencia::TIndiceInadimplencia(ui::HostForm* AOwner) : TGadgetSimples(AOwner)
{
    setInformacoes(NOME_GGT_INDICE_INADIM, VERSAO_GADGET, QStringLiteral("Crandel - Consulta Gráfico em Dia X Inadimplente"),
                   QStringLiteral("Este gadget exibe o valor (R$) que está em inadimplência bem como a porcentagem que "
                                  "este valor representa perante o montante esperado."));

    rtgPrincipal->setBounds(0, 0, 180, 129);
    rtgPrincipal->fill().setGradient({{0, QColor::fromRgba(0xFFB4B4B4)}, {1, QColor::fromRgba(0xFFE5E5E5)}},
                                     PosGradIni, PosGradFim);
    rtgPrincipal->stroke().setKind(ui::Stroke::Kind::None);
    // The panel has no border and rounded corners of radius 20.
    rtgPrincipal->setRadius(20, 20);

    lblTitulo = novoLabel(rtgPrincipal, QStringLiteral("Indice Inadimplência"), 15, FontStyle::Bold, 5, 9, 120,
                          TextAlign::Leading, true);
    // Placeholders until the first refresh writes the figures.
    lblReceber = novoLabel(rtgPrincipal, QStringLiteral("R$ 1.000.000.000,00"), 18, FontStyle::Bold, 0, 37, 180,
                           TextAlign::Center, false);
    lblReceber->setHeight(28);
    lblNomeFilial = novoLabel(rtgPrincipal, TODAS_AS_FILIAIS, 11, {}, 0, 67, 180, TextAlign::Center, false);
    lblPeriodo = novoLabel(rtgPrincipal, QStringLiteral("01/01/2012 a 31/01/2012"), 11, FontStyle::Bold, 0, 80, 180,
                           TextAlign::Center, false);

    rrtPercentual = new ui::RoundRect(rtgPrincipal);
    rrtPercentual->setParentControl(rtgPrincipal);
    rrtPercentual->setBounds(0, 96, 105, 33);
    // The percent box rounds only two opposite corners.
    rrtPercentual->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
    rrtPercentual->fill().setGradient({{0, QColor::fromRgba(0xFF454545)}, {1, QColor::fromRgba(0xFF828282)}},
                                      PosGradIni, PosGradFim);
    rrtPercentual->stroke().setKind(ui::Stroke::Kind::None);
    lblTitPercentual = novoLabel(rrtPercentual, QStringLiteral("Percentual:"), 11, {}, 8, 2, 89, TextAlign::Leading,
                                 false);
    lblPercentual = novoLabel(rrtPercentual, QStringLiteral("100%"), 14, FontStyle::Bold, 8, 16, 97, TextAlign::Center,
                              false);

    imgLogo = new ui::Image(rtgPrincipal);
    imgLogo->setParentControl(rtgPrincipal);
    imgLogo->setBitmap(TImagensIcones::instance().imgLogoQZT());
    // From (119, 90), the picture fitted and centred in a box that keeps it clear of the
    // period line above and inside the panel's rounded corner.
    imgLogo->setBounds(119, 90, 56, 36);

    AssociaEventosComuns(rtgPrincipal);
    AjustaGadget(rtgPrincipal, true);
    IniciarComWindows(getTitulo(), true);
}

void TIndiceInadimplencia::RConfClick(QObject*)
{
    // The configuration dialog opens over the main panel.
    AbreConfiguracao(this, rtgPrincipal);
}

void TIndiceInadimplencia::RAboutClick(QObject*)
{
    AbreSobre(rtgPrincipal, true);
}

// Months 1 to 12 are padded to two digits. Months 0 to -11 count back from December of the year
// before, unpadded: -3 gives 12 - 3 = 9, so "9/" and VFAno - 1. AtualizaDatas parses both forms
// with toInt.
QString TIndiceInadimplencia::RetMesAno(int VFMes, int VFAno)
{
    if (VFMes >= 1 && VFMes <= 12)
        return QStringLiteral("%1/%2").arg(VFMes, 2, 10, QLatin1Char('0')).arg(VFAno);
    if (VFMes <= 0 && VFMes >= -11)
        return QStringLiteral("%1/%2").arg(12 - std::abs(VFMes)).arg(VFAno - 1);
    // AtualizaDatas never reaches this: a month of 1 to 12, minus at most 12, stays within -11 to
    // 12.
    return {};
}

void TIndiceInadimplencia::AtualizaDatas()
{
    AtualizaDatas(brfmt::Clock::today());
}

void TIndiceInadimplencia::AtualizaDatas(const QDate& Hoje)
{
    if (!FConfig)
        return;
    // strToInt raises on a Periodo that is not a number, which stops the refresh before any figure
    // changes.
    const int periodo = brfmt::strToInt(FConfig->Periodo());
    if (periodo == 0) {
        FConfig->setDataInicial(RetornaPrimeiroDiaMes(Hoje));
        FConfig->setDataFinal(RetornaUltimoDiaMes(Hoje));
        return;
    }
    // Periodo 1 to 4 indexes this table as periodo - 1; 4, for example, means 12 months.
    static constexpr int Meses[] = {2, 3, 6, 12};
    if (periodo < 1 || periodo > 4)
        return;
    // Today's day number, that many months back. A day the month lacks (the 31st against a
    // 30-day month, the 29th to 31st against February) is its last day: otherwise every
    // refresh on those days would fail.
    const QStringList mesAno = RetMesAno(Hoje.month() - Meses[periodo - 1], Hoje.year()).split(QLatin1Char('/'));
    // For month 2 with Periodo 4, RetMesAno(-10, Y) gives "2/Y-1", so mes is 2 and ano is Y - 1.
    const int mes = mesAno.value(0).toInt();
    const int ano = mesAno.value(1).toInt();
    // The day is capped to the month's length: a day 30 in that example becomes 28 or 29, so the
    // QDate below is valid.
    const int dia = std::min(Hoje.day(), QDate(ano, mes, 1).daysInMonth());
    FConfig->setDataInicial(brfmt::dateToStr(QDate(ano, mes, dia)));
    // The period always ends today.
    FConfig->setDataFinal(brfmt::dateToStr(Hoje));
}

void TIndiceInadimplencia::AtualizarGadget(QObject* Sender)
{
    // The base refresh runs first; without a configuration nothing more happens.
    TGadgetSimples::AtualizarGadget(Sender);
    if (!FConfig)
        return;
    TConfig& conf = *FConfig;

    // The period is settled here: one that cannot be read stops the refresh before any
    // figure changes.
    AtualizaDatas(brfmt::Clock::today());
    // The dates are checked before being parsed into the filter.
    cfg::VerificaDatasDoPeriodo(conf);
    const inadimplencia::Filtro filtro{conf.Empresa(), brfmt::strToDate(conf.DataInicial()),
                                       brfmt::strToDate(conf.DataFinal())};
    // The caption is built now and captured by value, so it shows the same period that was read.
    const QString textoPeriodo = QStringLiteral("De ") + conf.DataInicial() + QStringLiteral(" a ") + conf.DataFinal();

    Consultar<inadimplencia::Figuras>(
        LerFiguras(&inadimplencia::Le, &inadimplencia::FigurasDeExemplo, filtro),
        [this, textoPeriodo](const inadimplencia::Figuras& lido) {
            lblNomeFilial->setText(lido.Filial);
            // TotalAReceber holds only the overdue sum, and TotalGeral holds overdue plus on time.
            TotalAReceber = lido.Totais.EmAtraso;
            TotalGeral = lido.Totais.EmAtraso + lido.Totais.EmDia;
            lblReceber->setText(brfmt::money(TotalAReceber));
            lblPeriodo->setText(textoPeriodo);
            // With the sample figures, 18420.75 * 100 / (18420.75 + 146380.20) gives about 11.18,
            // shown as "11.18%".
            const double indice = TotalGeral > 0 ? TotalAReceber * 100 / TotalGeral : 0;
            // A total of zero or less, or a result that is not finite, shows "0%".
            lblPercentual->setText(TotalGeral > 0 && std::isfinite(indice)
                                       ? brfmt::formatFloat(QStringLiteral("###0.00"), indice) + QLatin1Char('%')
                                       : QStringLiteral("0%"));
        });
}
