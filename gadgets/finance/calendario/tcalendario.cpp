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

#include <exception>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

ui::Label* rotulo(ui::Control* pai, const QString& fonte, int tamanho, ui::FontStyles estilo, double x, double y,
                  double w, double h, TextAlign alin)
{
    ui::Label* l = TGadgetResDet::CriarLabel(pai, QString(), fonte, QString(), tamanho, estilo, x, y, w, alin,
                                             false, false);
    l->setHeight(h);
    return l;
}

} // namespace

TCalendario::TCalendario(ui::HostForm* AOwner, const QColor& Tema) : TGadget(AOwner), CorTema(Tema)
{
    FPedido = std::make_unique<QObject>();
    const QList<ui::GradientStop> gradCartao{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    const QList<ui::GradientStop> gradBarra{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};

    RDia = new ui::Rectangle(rtgGadget);
    RDia->setParentControl(rtgGadget);
    RDia->setBounds(0, 0, 202, 164);
    RDia->fill().setGradient(gradCartao, PosGradIni, PosGradFim);
    RDia->stroke().setKind(ui::Stroke::Kind::None);
    RDia->setRadius(10, 10);

    lblTitulo = rotulo(RDia, SegoeUI, 15, FontStyle::Bold, 10, 0, 180, 24, TextAlign::Leading);

    auto barra = [&](double y) {
        auto* r = new ui::RoundRect(RDia);
        r->setParentControl(RDia);
        r->setBounds(0, y, 100, 17);
        r->fill().setGradient(gradBarra, PosGradIni, PosGradFim);
        r->stroke().setKind(ui::Stroke::Kind::None);
        r->setCorners(ui::Corner::TopRight);
        return r;
    };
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
    Calendario->setSelectedDate(brfmt::Clock::today());
    Calendario->onChange = [this](ui::Calendar* s) { CalendarioChange(s); };

    FMarcador = std::make_unique<MarcadorCalendario>(Calendario, CorTema);
    FMarcador->Timer().onTimer = [this](ui::Timer* s) { tmrMarcaCanlendarioTimer(s); };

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

QList<QDate> TCalendario::LeDatasDe(const TConexao& Conexao, calendario::Documentos Tabela, const QString& Empresa,
                                    const QDate& Data)
{
    const std::unique_ptr<db::Query> qry = Conexao.NovaConsulta();
    calendario::AbreVencimentos(*qry, Tabela, Empresa, Data);
    return LeVencimentos(*qry);
}

TCalendario::DiaLido TCalendario::LeDiaDe(db::Query& Qry, const QString& CampoTotal)
{
    DiaLido d;
    if (!Qry.eof()) {
        d.Total = Qry.fieldByName(CampoTotal).asFloat();
        d.Pago = Qry.fieldByName(QStringLiteral("VLRPAGO")).asFloat();
    }
    return d;
}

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
    LblDia->setText(QString::number(Data.day()));
    lblMesAno->setText(brfmt::formatDateTime(QStringLiteral("mmmm/YYYY"), Data));
}

void TCalendario::LimpaCalendario()
{
    FMarcador->Limpa();
}

void TCalendario::MarcaCalendario(bool MudaAutomatico)
{
    if (!FMarcador->Marca(MudaAutomatico))
        return;
    FPassos |= PassoMarca;
    IniciarGadget(FPedido.get());
}

void TCalendario::tmrMarcaCanlendarioTimer(QObject*)
{
    MarcaCalendario(false);
}

void TCalendario::MudaData()
{
    const QDate data = Calendario->selectedDate();
    FMarcador->Decodifica();
    MostraDia(data);
    // Restarted before the day's query, so the markers follow a change of month whatever
    // becomes of that query.
    FMarcador->Reinicia();
    FPassos |= PassoDia;
    IniciarGadget(FPedido.get());
}

void TCalendario::AtualizarGadget(QObject* Sender)
{
    calendario::Filtro filtro;
    if (Sender && Sender == FPedido.get()) {
        filtro.Dia = FPassos & PassoDia;
        filtro.Marca = FPassos & PassoMarca;
    } else {
        filtro.Cabeca = filtro.Dia = true;
    }
    FPassos = 0;
    if (!Config() || (!Conexao() && !Exemplo())) {
        if (filtro.Marca)
            FMarcador->Libera();
        return;
    }

    if (filtro.Cabeca) {
        try {
            CabecaDaAtualizacao({RDia, RCalendario}, Inic() && Inic()->IniciandoGadget());
        } catch (...) {
            FMarcador->Libera();
            throw;
        }
    }
    // The day query binds the branch too: one it cannot take stops the refresh with a message
    // that says which setting, before any figure changes.
    try {
        cfg::VerificaEmpresa(*Config());
    } catch (...) {
        FMarcador->Libera();
        throw;
    }
    if (filtro.Cabeca) {
        FMarcador->Decodifica();
        MostraDia(Calendario->selectedDate());
        // The forced marking of every refresh. Its markers go only once the connection and
        // the day query have succeeded: a refresh that fails before keeps them.
        filtro.Marca = FMarcador->Inicia(true);
    }
    filtro.Data = Calendario->selectedDate();
    filtro.Ano = FMarcador->AnoAtu;
    filtro.Mes = FMarcador->MesAtu;
    filtro.Empresa = Config()->Empresa();
    // The read reaches the gadget only for the two routines' dispatch; both are const and
    // read nothing of it.
    const TCalendario* const leitor = this;
    filtro.LeDia = [leitor](const TConexao& Conexao, const QString& Empresa, const QDate& Data) {
        return leitor->LeDia(Conexao, Empresa, Data);
    };
    filtro.LeDatas = [leitor](const TConexao& Conexao, const QString& Empresa, const QDate& Data) {
        return leitor->LeDatas(Conexao, Empresa, Data);
    };

    Consultar<calendario::Figuras>(
        LerFiguras(&calendario::Le, &calendario::FigurasDeExemplo, filtro),
        [this, cabeca = filtro.Cabeca, marca = filtro.Marca](const calendario::Figuras& lido) {
            // What was read is shown, also when a later step failed.
            if (lido.FilialLida)
                lblNomeFilial->setText(lido.Filial);
            if (lido.ValoresLidos) {
                lblValor1->setText(brfmt::money(lido.Valores.Total));
                lblValor2->setText(brfmt::money(lido.Valores.Pago));
                lblTotalFinal->setText(brfmt::money(lido.Valores.Total - lido.Valores.Pago));
            }
            if (cabeca && lido.Marcando)
                LimpaCalendario();
            FMarcador->Termina(marca, lido.Marcacao);
            // Told at each refresh it happens; a lost connection once per outage.
            if (lido.Erro)
                std::rethrow_exception(lido.Erro);
        });
}
