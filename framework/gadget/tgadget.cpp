#include "framework/gadget/tgadget.h"

#include "framework/about/tfrmabout.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "framework/gadget/agendaatualizacoes.h"
#include "framework/gadget/arrastegadget.h"
#include "framework/gadget/esmaecimentomenu.h"
#include "framework/gadget/marcaprimeirosdados.h"
#include "framework/gadget/menugadget.h"
#include "framework/gadget/posicaodialogos.h"
#include "framework/gadget/transparente.h"
#include "platform/desktop/terminationsignals.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"
#include "platform/ui/uierror.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <utility>

TGadget::TGadget(ui::HostForm* AOwner) : frmPrincipal(AOwner)
{
    rtgGadget = new ui::Rectangle(AOwner);
    rtgGadget->setParentForm(AOwner);
    rtgGadget->setSize(600, 200);
    TornaTransparente(rtgGadget);
    FBase = rtgGadget;

    FMenu = std::make_unique<TMenuGadget>(rtgGadget);
    rtgMenu = FMenu->Menu();
    rtgFechar = FMenu->Fechar();
    rtgMax = FMenu->Maximizar();
    rtgMin = FMenu->Minimizar();
    rtgConfig = FMenu->Configurar();
    rtgAbout = FMenu->Sobre();
    rtgMover = FMenu->Mover();
    for (ui::Rectangle* botao : {rtgFechar, rtgMax, rtgMin, rtgConfig, rtgAbout, rtgMover}) {
        botao->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
        botao->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };
    }
    rtgFechar->onClick = [this](ui::Control* s) { RFecharClick(s); };
    rtgMax->onClick = [this](ui::Control* s) { RMaximizarClick(s); };
    rtgMin->onClick = [this](ui::Control* s) { RMinimizarClick(s); };
    rtgConfig->onClick = [this](ui::Control* s) { RConfClick(s); };
    rtgAbout->onClick = [this](ui::Control* s) { RAboutClick(s); };
    rtgMover->onMouseDown = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseDown(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };
    rtgMover->onMouseUp = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseUp(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };

    FEsmaecimento = std::make_unique<TEsmaecimentoMenu>(rtgGadget, rtgMenu);
    FArraste = std::make_unique<TArrasteGadget>(rtgGadget);
    // The cancel reads the connection on the UI thread, when it is asked for.
    FAtualizador = std::make_unique<TAtualizador>([this] {
        if (FConexao && FConexao->getBancoDados())
            FConexao->getBancoDados()->cancelOperation();
    });
    tmrPrincipal = std::make_unique<ui::Timer>();
    FAgenda = std::make_unique<TAgendaAtualizacoes>(*FAtualizador, *tmrPrincipal,
                                                    [this](QObject* s) { return executaCorpo(s); });
    FDialogos = std::make_unique<TPosicaoDialogos>(AOwner, rtgGadget);
    ui::onScreensChanged(rtgGadget, [this] {
        if (!FArraste->Capturando())
            FArraste->MantemNaTela(PaineisNaBase());
    });
}

TGadget::~TGadget()
{
    // The program's end has stopped the worker already; a gadget deleted without that end
    // (a test) has it stopped here, and the program's connection, which its owner frees after
    // this object, outlives it either way.
    EncerrarAtualizacoes();
    // The panel's handlers call into this object; they must not outlive it.
    delete FBase.data();
}

void TGadget::setInicializacao(TInicializacao* Inicializacao)
{
    FIni = Inicializacao;
}

void TGadget::setConfig(TConfig* Conf)
{
    FConfig = Conf;
}

void TGadget::setConexao(TConexao* Conex)
{
    FConexao = Conex;
}

void TGadget::setInformacoes(const QString& Titulo, const QString& Versao, const QString& RelCons,
                             const QString& Desc)
{
    FTitulo = Titulo;
    FVersao = Versao;
    FRelCons = RelCons;
    FDescricao = Desc;
}

QString TGadget::getTitulo() const
{
    return FTitulo.isEmpty() ? QStringLiteral("Brontel Gadgets") : FTitulo;
}

QString TGadget::getVersao() const
{
    return FVersao.isEmpty() ? VERSAO_GADGET : FVersao;
}

void TGadget::PosicionaGadGet()
{
    FArraste->Posiciona(FConfig, PaineisNaBase());
}

QRectF TGadget::AreaComMenu() const
{
    const QRectF menu = rtgMenu ? QRectF(rtgMenu->pos(), QSizeF(rtgMenu->width(), rtgMenu->height())) : QRectF();
    return PaineisNaBase() | menu;
}

QRectF TGadget::PaineisNaBase() const
{
    const QRectF area = AreaDosPaineis();
    // Before its panels show, the gadget is its base.
    if (area.isEmpty())
        return QRectF(0, 0, rtgGadget->width(), rtgGadget->height());
    return area.translated(-rtgGadget->scenePos());
}

// ---- Refreshes: the agenda decides when, the worker runs the statements, the box tells.

void TGadget::IniciarGadget(QObject* Sender)
{
    FAgenda->Pede(Sender);
}

ResultadoAtualizacao TGadget::executaCorpo(QObject* Sender)
{
    try {
        AtualizarGadget(Sender);
    } catch (...) {
        const ResultadoAtualizacao resultado = ResultadoAtualizacao::DeErro(std::current_exception(), FConexao);
        FAvisos.Mostra(FConexao, resultado, TextoDaFalha::Proprio);
        return resultado;
    }
    return ResultadoAtualizacao::Lida();
}

TAgendaAtualizacoes& TGadget::Agenda() const
{
    return *FAgenda;
}

bool TGadget::AtualizacaoEmAndamento() const
{
    return FAgenda->EmAndamento();
}

void TGadget::QuandoSemAtualizacao(std::function<void()> acao)
{
    FAgenda->QuandoLivre(std::move(acao));
}

void TGadget::Consultar(std::function<void()> Consulta, std::function<void()> Aplica, TextoDaFalha Texto)
{
    consultar(std::move(Consulta), std::move(Aplica), Texto, false);
}

void TGadget::consultar(std::function<void()> Consulta, std::function<void()> Aplica, TextoDaFalha Texto,
                        bool AplicaNaFalha)
{
    if (FAtualizador->Encerrado())
        return;
    if (FAtualizador->EmAndamento())
        throw ui::Error(QStringLiteral("Uma consulta já está em andamento."));
    FAgenda->MarcaEmAndamento();
    // A connection lost at an earlier refresh, or found dead now by a round trip, is made
    // again before the first statements of this refresh. The worker gets the connection by
    // value: it reads no member of the gadget.
    TConexao* reconecta = FAgenda->PrimeiraConsulta() ? FConexao : nullptr;
    FAtualizador->Iniciar(
        [reconecta, consulta = std::move(Consulta)] {
            QElapsedTimer tempo;
            tempo.start();
            if (reconecta)
                reconecta->reconectarSePerdida();
            if (consulta)
                consulta();
            marca::TempoDoTrabalhador(tempo.nsecsElapsed());
        },
        [this, aplica = std::move(Aplica), Texto, AplicaNaFalha](const TAtualizador::Fim& fim) {
            terminaConsulta(fim, aplica, Texto, AplicaNaFalha);
        });
}

void TGadget::terminaConsulta(const TAtualizador::Fim& fim, const std::function<void()>& aplica, TextoDaFalha texto,
                              bool aplicaNaFalha)
{
    ResultadoAtualizacao resultado;
    if (fim.cancelado) {
        resultado = ResultadoAtualizacao::Cancelada();
        // A cancel that came between two calls may still be pending on the attachment: the
        // next refresh opens it again on its worker before its statements.
        if (!fim.conexaoRefeita && FConexao)
            FConexao->reabrirAntesDaProximaConsulta();
    } else {
        // The read's failure, or else the writer's: one of them is the outcome, told once.
        std::exception_ptr falha = fim.erro;
        if (!falha || aplicaNaFalha) {
            try {
                if (aplica)
                    aplica();
                if (!falha)
                    FAvisos.DadosLidos(FConexao);
            } catch (...) {
                falha = std::current_exception();
                texto = TextoDaFalha::Proprio;
            }
        }
        if (falha) {
            resultado = ResultadoAtualizacao::DeErro(falha, FConexao);
            FAvisos.Mostra(FConexao, resultado, texto);
        }
    }
    // An Aplica that started the next step keeps the refresh running.
    if (!FAtualizador->EmAndamento()) {
        marca::FimDaAtualizacao(resultado.leuDados());
        FAgenda->Termina(resultado);
    }
}

void TGadget::CancelarAtualizacao()
{
    FAtualizador->Cancelar();
}

void TGadget::EncerrarAtualizacoes()
{
    paraTimers();
    // Counted from the termination signal when one came: it may have waited in the pipe while
    // the UI thread was busy.
    FAgenda->Encerra(desktop::TerminationSignals::msLeftOf(TAtualizador::EsperaNoFim));
}

void TGadget::LiberarConexao()
{
    if (!FAtualizador->EmAndamento())
        return;
    // The cancelled refresh comes back once the caller is done with the connection.
    FAgenda->PedeDeNovo();
    CancelarAtualizacao();
    // The UI thread waits here for the worker (and then for the connection) where no event loop
    // runs: a termination signal meanwhile ends the program at once, as nothing is left to write.
    const desktop::TerminationSignals::EndAtOnce semEsperar;
    if (!FAtualizador->Esperar(3000))
        throw ui::Error(QStringLiteral("A atualização em andamento não pôde ser interrompida. Tente novamente."));
    FAtualizador->MarcarConexaoRefeita();
    if (FConexao)
        FConexao->conectarBanco();
}

void TGadget::ArmarTimerPrincipal(const QString& AtualizaDados)
{
    FAgenda->Arma(AtualizaDados, FArraste->Capturando());
}

void TGadget::CabecaDaAtualizacao(std::initializer_list<ui::Control*> Paineis, bool Iniciando)
{
    ArmarTimerPrincipal(FConfig->AtualizaDados());

    // As a real number: 40 % is 0.4, not the 0 an integer division would give.
    const double opacidade = OpacidadeDe(brfmt::strToInt(FConfig->Transparencia()));
    for (ui::Control* painel : Paineis)
        painel->setOpacity(opacidade);

    frmPrincipal->setStayOnTop(FConfig->SempreVisivel() == QLatin1String("1"));

    DestroiIcone();
    CriaIcone(frmPrincipal, getTitulo());

    if (!Iniciando)
        EscondeBarraTarefa();
}

// ---- The menu column, the hover and the drag.

void TGadget::AjustaGadget(ui::Rectangle* RectBase, bool SemMaxMin)
{
    rtgGadget->setSize(RectBase->width() + rtgMenu->width() + 10, RectBase->height() + 10);
    RectBase->setPos(0, 0);
    FMenu->AoLadoDe(RectBase);
    if (SemMaxMin)
        RetiraMaxMin();
}

void TGadget::RetiraMaxMin()
{
    FMenu->RetiraMaxMin();
}

void TGadget::AssociaEventosComuns(ui::Control* Rectang)
{
    if (!Rectang)
        return;
    Rectang->onMouseDown = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseDown(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };
    Rectang->onMouseUp = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseUp(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };
    Rectang->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
    Rectang->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };

    const QList<ui::Component*> proprios = Rectang->components();
    for (ui::Component* c : proprios) {
        try {
            if (auto* controle = dynamic_cast<ui::Control*>(c))
                AssociaEventosComuns(controle);
        } catch (...) {
            // One component that cannot be wired must not leave the rest of the panel unwired.
        }
    }
}

void TGadget::RMoverMouseDown(QObject*, Qt::MouseButton, Qt::MouseButtons Shift, double, double)
{
    if (!(Shift & Qt::LeftButton))
        return;
    FArraste->Inicia();
    FAgenda->Suspende();
}

void TGadget::RMoverMouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons, double, double)
{
    FArraste->Termina();
    FAgenda->Retoma();
    if (FConfig)
        FArraste->Guarda(*FConfig);
}

void TGadget::tmrMoverTimer(QObject*)
{
    FArraste->Acompanha();
}

void TGadget::tmrEscMenuTimer(QObject*)
{
    FEsmaecimento->Esmaece();
}

double TGadget::OpacidadeDe(int percent)
{
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

void TGadget::RFecharMouseEnter(QObject*)
{
    FEsmaecimento->Entrou();
}

void TGadget::RFecharMouseLeave(QObject*)
{
    const int transparencia = FConfig ? brfmt::strToIntDef(FConfig->Transparencia(), 100) : 100;
    FEsmaecimento->Saiu(OpacidadeDe(transparencia), FArraste->Capturando());
}

void TGadget::RMaximizarClick(QObject*)
{
    FMenu->MostraVisaoGrande();
}

void TGadget::RMinimizarClick(QObject*)
{
    FMenu->MostraVisaoPequena();
}

// ---- The program's end.

void TGadget::paraTimers()
{
    FArraste->Termina();
    FAgenda->Para();
    FEsmaecimento->Para();
}

void TGadget::RFecharClick(QObject*)
{
    // Nothing may tick into the gadget once the program is on its way out.
    paraTimers();
    CancelarAtualizacao();
    // Each step on its own: a settings file that cannot be written must not keep open a
    // program whose session entry and tray icon are already gone.
    ui::guarded([&] { IniciarComWindows(getTitulo(), false); });
    ui::guarded([&] { DestroiIcone(); });
    if (FConfig) {
        FConfig->setIniWindows(QStringLiteral("0"));
        ui::guarded([&] { FConfig->SalvarIni(); });
    }
    Encerrar();
}

void TGadget::Encerrar()
{
    // A running statement stops now and its worker is joined: nothing of the refresh outlives
    // this call, and no refresh starts after it.
    EncerrarAtualizacoes();
    // The program's main block ends its event loop when the host window closes.
    frmPrincipal->window()->close();
    QCoreApplication::quit();
}

// ---- The dialogs.

void TGadget::VerificaPosForm(QWidget* Form, ui::Rectangle* rtgComp)
{
    FDialogos->SobrePainel(Form, rtgComp);
}

void TGadget::VerificaMargens(QWidget* Form)
{
    TPosicaoDialogos::DentroDaTela(Form);
}

int TGadget::MostraModal(QDialog* Form)
{
    return FDialogos->MostraModal(Form);
}

void TGadget::AbreSobre(ui::Rectangle* rtgComp, bool TopNoGadget)
{
    FDialogos->AbreSobre(InformacoesGadget{Titulo(), Versao(), Equivalencia(), Descricao()}, rtgComp, TopNoGadget);
}

namespace {

// What the visible part of an item's tree paints, in scene coordinates; children outside a
// clipping parent do not show.
QRectF areaVisivel(const QGraphicsItem* item)
{
    if (!item->isVisible())
        return {};
    QRectF area = item->sceneBoundingRect();
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        return area;
    for (const QGraphicsItem* filho : item->childItems())
        area |= areaVisivel(filho);
    return area;
}

} // namespace

QRectF TGadget::AreaDosPaineis() const
{
    QRectF area;
    if (!rtgGadget)
        return area;
    for (const QGraphicsItem* painel : rtgGadget->childItems()) {
        if (painel != rtgMenu)
            area |= areaVisivel(painel);
    }
    return area;
}
