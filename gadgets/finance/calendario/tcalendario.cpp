/*
 * Builds the shared gadget of the day calendars and runs its refresh. The constructor lays out the
 * day card and a hidden month-calendar panel, and hands the calendar to a MarcadorCalendario,
 * whose callback is IniciarGadget. AtualizarGadget asks the marker for the steps of its sender,
 * does the head and the branch check on the UI thread, and then passes a filter to
 * ConsultarEmPassos. That call's completion writes only the labels whose step was read, and ends
 * the marking. Maximizing shows the month calendar and minimizing hides it.
 */
#include "gadgets/finance/calendario/tcalendario.h"

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "framework/layouts/tgadgetresdet.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/finance/calendario/calendariosql.h"
#include "platform/ui/hostform.h"

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// Wraps CriarLabel with an empty name and text. The height is set afterwards because that call
// takes no height.
ui::Label* rotulo(ui::Control* pai, const QString& fonte, int tamanho, ui::FontStyles estilo, double x, double y,
                  double w, double h, TextAlign alin)
{
    ui::Label* l = TGadgetResDet::CriarLabel(pai, QString(), fonte, QString(), tamanho, estilo, x, y, w, alin,
                                             false, false);
    l->setHeight(h);
    return l;
}

} // namespace

TCalendario::TCalendario(ui::HostForm* AOwner, const QColor& Tema, const calendario::Documentos& Documentos)
    : TGadget(AOwner), CorTema(Tema), FDocumentos(Documentos)
{
    const QList<ui::GradientStop> gradCartao{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    const QList<ui::GradientStop> gradBarra{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};

    // The card and the calendar panel are both children of rtgGadget. The panel starts at y 162,
    // two units above the card's bottom at 164.
    RDia = new ui::Rectangle(rtgGadget);
    RDia->setParentControl(rtgGadget);
    RDia->setBounds(0, 0, 202, 164);
    RDia->fill().setGradient(gradCartao, PosGradIni, PosGradFim);
    RDia->stroke().setKind(ui::Stroke::Kind::None);
    RDia->setRadius(10, 10);

    lblTitulo = rotulo(RDia, SegoeUI, 15, FontStyle::Bold, 10, 0, 180, 24, TextAlign::Leading);

    // Each title bar is 100 wide, the same width as the amount label under it at x 0, and only its
    // top-right corner is rounded.
    auto barra = [&](double y) {
        auto* r = new ui::RoundRect(RDia);
        r->setParentControl(RDia);
        r->setBounds(0, y, 100, 17);
        r->fill().setGradient(gradBarra, PosGradIni, PosGradFim);
        r->stroke().setKind(ui::Stroke::Kind::None);
        r->setCorners(ui::Corner::TopRight);
        return r;
    };
    // The bars at y 42 and 77 sit 15 units above the amount labels at 57 and 92.
    rrtTitulo1 = barra(42);
    rrtTitulo2 = barra(77);

    rtgTotal = new ui::Rectangle(RDia);
    rtgTotal->setParentControl(RDia);
    rtgTotal->setBounds(0, 128, 138, 36);
    rtgTotal->setFillColor(CorTema);
    rtgTotal->stroke().setKind(ui::Stroke::Kind::None);
    rtgTotal->setRadius(10, 10);
    rtgTotal->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);

    LblDia = rotulo(RDia, QStringLiteral("Century Gothic"), 50, FontStyle::Bold, 100, 31, 100, 65, TextAlign::Center);
    lblMesAno = rotulo(RDia, SegoeUI, 11, FontStyle::Bold, 100, 91, 100, 15, TextAlign::Center);
    lblTitRect1 = rotulo(rrtTitulo1, SegoeUI, 10, FontStyle::Bold, 5, 0, 90, 17, TextAlign::Leading);
    lblTitRect2 = rotulo(rrtTitulo2, SegoeUI, 10, FontStyle::Bold, 5, 0, 90, 17, TextAlign::Leading);
    lblTitTotal = rotulo(rtgTotal, SegoeUI, 10, FontStyle::Bold, 5, 0, 90, 17, TextAlign::Leading);
    lblValor1 = rotulo(RDia, SegoeUI, 12, {}, 0, 57, 100, 17, TextAlign::Trailing);
    lblValor2 = rotulo(RDia, SegoeUI, 12, {}, 0, 92, 100, 17, TextAlign::Trailing);
    lblNomeFilial = rotulo(RDia, SegoeUI, 11, {}, 0, 113, 202, 15, TextAlign::Center);
    lblTotalFinal = rotulo(rtgTotal, SegoeUI, 15, FontStyle::Bold, 0, 12, 133, 21, TextAlign::Trailing);

    imgLogo = new ui::Image(RDia);
    imgLogo->setParentControl(RDia);
    imgLogo->setBounds(145, 141, 53, 17);
    imgLogo->setBitmap(TImagensIcones::instance().imgLogoQZT());

    // This panel stays hidden until RMaximizarClick shows it; RMinimizarClick hides it again.
    RCalendario = new ui::Rectangle(rtgGadget);
    RCalendario->setParentControl(rtgGadget);
    RCalendario->setBounds(0, 162, 202, 169);
    RCalendario->fill().setGradient({{0, cor(0xFFE5E5E5)}, {1, cor(0xFFB4B4B4)}}, PosGradIni, PosGradFim);
    RCalendario->stroke().setKind(ui::Stroke::Kind::None);
    RCalendario->setRadius(10, 10);
    RCalendario->setVisible(false);

    Calendario = new ui::Calendar(RCalendario);
    Calendario->setParentControl(RCalendario);
    Calendario->setBounds(5, 3, 190, 164);
    // The calendar starts on today, so the first MostraDia shows today's day and month.
    Calendario->setSelectedDate(brfmt::Clock::today());
    Calendario->onChange = [this](ui::Calendar* s) { CalendarioChange(s); };

    // The marker receives the calendar and the theme colour for its markers, and it starts its
    // refreshes through IniciarGadget.
    FMarcador = std::make_unique<MarcadorCalendario>(Calendario, CorTema, [this](QObject* s) { IniciarGadget(s); });

    // The gadget is sized to the card alone. Both panels are given the common events.
    AjustaGadget(RDia, false);
    AssociaEventosComuns(RDia);
    AssociaEventosComuns(RCalendario);
}

TCalendario::~TCalendario()
{
    // The program's end has joined the worker already; a gadget freed without it has it
    // joined here, before the members the refresh's dispatch and completion reach go.
    EncerrarAtualizacoes();
}

// The base's action runs first, then the month calendar appears.
void TCalendario::RMaximizarClick(QObject* Sender)
{
    TGadget::RMaximizarClick(Sender);
    RCalendario->setVisible(true);
}

void TCalendario::RMinimizarClick(QObject* Sender)
{
    TGadget::RMinimizarClick(Sender);
    RCalendario->setVisible(false);
}

void TCalendario::RAboutClick(QObject*)
{
    AbreSobre(RDia);
}

void TCalendario::MostraDia(const QDate& Data)
{
    // QString::number writes the day with no leading zero: the fifth shows as "5".
    LblDia->setText(QString::number(Data.day()));
    lblMesAno->setText(brfmt::formatDateTime(QStringLiteral("mmmm/YYYY"), Data));
}

void TCalendario::MudaData()
{
    // The labels change first, before anything is read. The marker is then given only the day
    // step.
    MostraDia(Calendario->selectedDate());
    FMarcador->MudaData(MarcadorCalendario::PassoDia);
}

void TCalendario::AtualizarGadget(QObject* Sender)
{
    // The Liberacao is created before anything can return. Its destructor therefore runs on every
    // exit: the early return when PodeLer fails, and an exception from VerificaEmpresa or from the
    // head.
    MarcadorCalendario::Liberacao liberacao(*FMarcador);
    calendario::Filtro filtro{FMarcador->Passos(Sender), FDocumentos};
    if (!PodeLer())
        return;
    if (filtro.Cabeca)
        CabecaDaAtualizacao({RDia, RCalendario}, Inic() && Inic()->IniciandoGadget());
    // The day query binds the branch too: one it cannot take stops the refresh with a message
    // that says which setting, before any figure changes.
    cfg::VerificaEmpresa(*Config());
    if (filtro.Cabeca) {
        FMarcador->Decodifica();
        MostraDia(Calendario->selectedDate());
        // The forced marking of every refresh. Its markers go only once the connection and
        // the day query have succeeded: a refresh that fails before keeps them.
        filtro.Marca = FMarcador->Inicia(true);
    }
    // Situa runs after Marca is settled, so it sees the filter's final steps, together with the
    // branch setting.
    FMarcador->Situa(filtro, Config()->Empresa());

    ConsultarEmPassos(
        &calendario::Le, &calendario::FigurasDeExemplo, filtro,
        [this, cabeca = filtro.Cabeca, marca = filtro.Marca](const calendario::Figuras& lido) {
            // What was read is shown, also when a later step failed.
            if (lido.FilialLida)
                lblNomeFilial->setText(lido.Filial);
            if (lido.ValoresLidos) {
                lblValor1->setText(brfmt::money(lido.Valores.Total));
                lblValor2->setText(brfmt::money(lido.Valores.Pago));
                // The remainder is total minus paid. For example, the sample's 7845.90 and 2310.00
                // give 5535.90.
                lblTotalFinal->setText(brfmt::money(lido.Valores.Total - lido.Valores.Pago));
            }
            // Old markers are cleared only on a full refresh whose read reached the dates query.
            // Termina runs in every case, and marca tells it whether this refresh was a marking
            // one.
            if (cabeca && lido.Marcando)
                FMarcador->Limpa();
            FMarcador->Termina(marca, lido.Marcacao);
        },
        // Told at each refresh it happens (a lost connection once per outage), in the
        // server's words as the calendars always have.
        TextoDaFalha::Proprio);
    // This line is reached only after ConsultarEmPassos has returned; on an exception before it,
    // the Liberacao is left to its destructor.
    liberacao.Entregue();
}
