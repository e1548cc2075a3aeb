#include "framework/gadget/tgadget.h"

#include "framework/about/glassbutton.h"
#include "framework/about/tfrmabout.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"
#include "platform/ui/uierror.h"

#include <QCoreApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>

namespace {

const QColor Transparente = QColor::fromRgba(0x00000000);

// Dialog positions round halves to the even pixel (1290.5 gives 1290, 1291.5 gives 1292), as
// every dialog placement of the suite does, the panel's included.
int arredonda(double v)
{
    return int(std::nearbyint(v));
}

void tornaTransparente(ui::Rectangle* r)
{
    r->setFillColor(Transparente);
    r->setStrokeColor(Transparente);
}

} // namespace

// One refresh's database work. The worker only reads `consulta`'s result into the state its
// lambdas share; the UI thread owns everything else.
struct TGadget::Trabalho {
    std::thread thread;
    std::function<void()> aplica;
    std::exception_ptr erro;
    std::atomic<bool> cancelado{false};
    bool reconectado = false;
    std::mutex mutex;
    std::condition_variable fim;
    bool terminado = false;

    bool estaTerminado()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return terminado;
    }
};

namespace {
constexpr int IntervaloCancelamento = 50; // ms between two cancels of one refresh
} // namespace

TGadget::TGadget(ui::HostForm* AOwner) : frmPrincipal(AOwner)
{
    rtgGadget = new ui::Rectangle(AOwner);
    rtgGadget->setParentForm(AOwner);
    rtgGadget->setSize(600, 200);
    tornaTransparente(rtgGadget);
    FBase = rtgGadget;

    rtgMenu = new ui::Rectangle(rtgGadget);
    rtgMenu->setParentControl(rtgGadget);
    rtgMenu->setName(QStringLiteral("rtgMenu"));
    rtgMenu->setBounds(570, 0, 23, 110);
    tornaTransparente(rtgMenu);
    rtgMenu->setVisible(false);

    const TImagensIcones& icones = TImagensIcones::instance();

    // Created in this order so that each button lies over the 2 pixels of the one above it.
    rtgFechar = criaBotao(0, icones.imgIcoFechar());
    rtgFechar->onClick = [this](ui::Control* s) { RFecharClick(s); };
    rtgMax = criaBotao(21, icones.imgIcoMax());
    rtgMax->onClick = [this](ui::Control* s) { RMaximizarClick(s); };
    rtgMin = criaBotao(21, icones.imgIcoMin());
    rtgMin->setVisible(false);
    rtgMin->onClick = [this](ui::Control* s) { RMinimizarClick(s); };
    rtgConfig = criaBotao(42, icones.imgIcoConfig());
    rtgConfig->onClick = [this](ui::Control* s) { RConfClick(s); };
    rtgAbout = criaBotao(63, icones.imgIcoAbout());
    rtgAbout->onClick = [this](ui::Control* s) { RAboutClick(s); };
    rtgMover = criaBotao(84, icones.imgIcoMover());
    rtgMover->onMouseDown = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseDown(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };
    rtgMover->onMouseUp = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseUp(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };

    tmrMover = std::make_unique<ui::Timer>();
    tmrMover->setInterval(1);
    tmrMover->onTimer = [this](ui::Timer* t) { tmrMoverTimer(t); };
    tmrEscMenu = std::make_unique<ui::Timer>();
    tmrEscMenu->setInterval(1000);
    tmrEscMenu->onTimer = [this](ui::Timer* t) { tmrEscMenuTimer(t); };
    tmrPrincipal = std::make_unique<ui::Timer>();
    tmrPrincipal->setInterval(1000);
    tmrPrincipal->onTimer = [this](ui::Timer* t) { IniciarGadget(t); };
}

TGadget::~TGadget()
{
    paraTimers();
    // The worker uses the program's connection, which its owner frees after this object.
    if (FTrabalho) {
        CancelarAtualizacao();
        if (!esperaTrabalho(1000)) {
            // The server takes no cancel (a network gone silent): the program is ending, and
            // freeing the connection under the worker would crash it on its way out.
            std::_Exit(0);
        }
        FTrabalho->thread.join();
        FTrabalho.reset();
    }
    // The panel's handlers call into this object; they must not outlive it.
    delete FBase.data();
}

ui::Rectangle* TGadget::criaBotao(int y, const QPixmap& figura)
{
    auto* botao = new ui::Rectangle(rtgMenu);
    botao->setParentControl(rtgMenu);
    botao->setBounds(0, y, 23, 23);
    botao->fill().setBitmap(figura, ui::WrapMode::Tile);
    botao->setStrokeColor(Transparente);
    botao->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
    botao->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };
    return botao;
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
    // A coordinate that is no whole number (a hand-edited file) counts as no stored place:
    // raising here would stop the first refresh at every start until the file is mended.
    if (FConfig && !FConfig->PosX().isEmpty() && !FConfig->PosY().isEmpty()) {
        const std::optional<int> x = brfmt::tryStrToInt(FConfig->PosX());
        const std::optional<int> y = brfmt::tryStrToInt(FConfig->PosY());
        if (x && y) {
            rtgGadget->setPos(*x, *y);
            return;
        }
    }
    const QRect tela = ui::primaryScreenGeometry();
    rtgGadget->setPos(tela.x() + tela.width() - rtgGadget->width(), tela.y() + 20);
}

void TGadget::IniciarGadget(QObject* Sender)
{
    if (FAtualizando) {
        FAtualizacaoPendente = true;
        FSenderPendente = Sender;
        return;
    }
    executaAtualizacoes(Sender);
}

void TGadget::executaAtualizacoes(QObject* Sender)
{
    QPointer<QObject> sender = Sender;
    for (;;) {
        FAtualizando = true;
        FAtualizacaoPendente = false;
        FPrimeiraConsulta = true;
        // The error box opens while the refresh still counts as running: ticks meanwhile
        // wait for it instead of opening boxes of their own.
        ui::guarded([&] { AtualizarGadget(sender.data()); });
        // A body that handed its statements to the worker ends when their rows are written.
        if (FTrabalho || !concluiAtualizacao())
            return;
        sender = FSenderPendente;
    }
}

bool TGadget::concluiAtualizacao()
{
    FAtualizando = false;
    while (!FAtualizando && !FAcoesPendentes.empty()) {
        std::function<void()> acao = std::move(FAcoesPendentes.front());
        FAcoesPendentes.erase(FAcoesPendentes.begin());
        ui::guarded(acao);
    }
    // An action may have refreshed already, taking the pending refresh with it.
    return !FAtualizando && FAtualizacaoPendente;
}

void TGadget::QuandoSemAtualizacao(std::function<void()> acao)
{
    if (!acao)
        return;
    if (FAtualizando) {
        FAcoesPendentes.push_back(std::move(acao));
        CancelarAtualizacao();
    } else {
        acao();
    }
}


void TGadget::Consultar(std::function<void()> Consulta, std::function<void()> Aplica)
{
    if (FTrabalho)
        throw ui::Error(QStringLiteral("Uma consulta já está em andamento."));
    if (!FContexto)
        FContexto = std::make_unique<QObject>();
    auto t = std::make_shared<Trabalho>();
    t->aplica = std::move(Aplica);
    FAtualizando = true;
    FTrabalho = t;
    QObject* contexto = FContexto.get();
    // A connection lost at an earlier refresh, or found dead now by a round trip, is made
    // again before the first statements of this refresh.
    TConexao* reconecta = std::exchange(FPrimeiraConsulta, false) ? FConexao : nullptr;
    // The context lives until the worker has been joined (~TGadget), so posting to it is safe.
    t->thread = std::thread([this, t, contexto, reconecta, consulta = std::move(Consulta)] {
        try {
            if (reconecta)
                reconecta->reconectarSePerdida();
            if (consulta)
                consulta();
        } catch (...) {
            t->erro = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(t->mutex);
            t->terminado = true;
        }
        t->fim.notify_all();
        QMetaObject::invokeMethod(contexto, [this, t] { terminaConsulta(t); }, Qt::QueuedConnection);
    });
}

void TGadget::terminaConsulta(const std::shared_ptr<Trabalho>& t)
{
    if (FTrabalho != t)
        return;
    if (t->thread.joinable())
        t->thread.join();
    FTrabalho.reset();
    if (t->cancelado) {
        // A cancel that came between two calls may still be pending on the attachment: the
        // next refresh opens it again on its worker before its statements.
        if (!t->reconectado && FConexao)
            FConexao->reabrirAntesDaProximaConsulta();
    } else if (t->erro) {
        mostraFalhaDaConsulta(t->erro);
    } else if (t->aplica) {
        ui::guarded(t->aplica);
    }
    // An Aplica that started the next step keeps the refresh running.
    if (FTrabalho)
        return;
    if (concluiAtualizacao())
        executaAtualizacoes(FSenderPendente);
}

void TGadget::mostraFalhaDaConsulta(const std::exception_ptr& erro)
{
    ui::guarded([&] {
        try {
            std::rethrow_exception(erro);
        } catch (const db::DatabaseError& e) {
            // One message per outage: while the server stays away, the following refreshes
            // try to connect again without a word, and show the figures once it is back.
            if (FConexao && !FConexao->registrarFalha(e))
                return;
            if (e.saysWhatFailed())
                throw;
            throw db::DatabaseError(QStringLiteral("Não foi possível ler os dados do banco de dados.\n") + e.message(), e);
        }
    });
}

void TGadget::CancelarAtualizacao()
{
    if (!FTrabalho || FTrabalho->cancelado.exchange(true))
        return;
    pedeCancelamento();
    // A cancel that reaches the server between two statements, or before the first has begun,
    // stops nothing: it is asked again until the worker has given up.
    auto* repete = new QTimer(FContexto.get());
    repete->setInterval(IntervaloCancelamento);
    std::weak_ptr<Trabalho> alvo = FTrabalho;
    QObject::connect(repete, &QTimer::timeout, repete, [this, repete, alvo] {
        const std::shared_ptr<Trabalho> t = alvo.lock();
        if (t && t == FTrabalho && !t->estaTerminado()) {
            pedeCancelamento();
            return;
        }
        repete->deleteLater();
    });
    repete->start();
}

void TGadget::pedeCancelamento()
{
    if (FConexao && FConexao->getBancoDados())
        FConexao->getBancoDados()->cancelOperation();
}

bool TGadget::esperaTrabalho(int ms)
{
    if (!FTrabalho)
        return true;
    // Waits in short steps, asking again for the cancel at each (see CancelarAtualizacao).
    for (int esperado = 0;; esperado += IntervaloCancelamento) {
        {
            std::unique_lock<std::mutex> lock(FTrabalho->mutex);
            if (FTrabalho->fim.wait_for(lock, std::chrono::milliseconds(IntervaloCancelamento),
                                        [this] { return FTrabalho->terminado; }))
                return true;
        }
        if (esperado >= ms)
            return false;
        if (FTrabalho->cancelado)
            pedeCancelamento();
    }
}

void TGadget::LiberarConexao()
{
    if (!FTrabalho)
        return;
    // The cancelled refresh comes back once the caller is done with the connection.
    FAtualizacaoPendente = true;
    CancelarAtualizacao();
    if (!esperaTrabalho(3000))
        throw ui::Error(QStringLiteral("A atualização em andamento não pôde ser interrompida. Tente novamente."));
    FTrabalho->reconectado = true;
    if (FConexao)
        FConexao->conectarBanco();
}

void TGadget::ArmarTimerPrincipal(const QString& AtualizaDados)
{
    const qint64 minutos = brfmt::strToInt(AtualizaDados);
    qint64 ms = ui::minutesToMilliseconds(minutos);
    if (ms <= 0 || ms > ui::Timer::maxInterval)
        ms = 0;
    tmrPrincipal->setInterval(ms);
    FTimerArmado = true;
    // A refresh that runs during a drag leaves the timer to the drag's end.
    if (!Capturar)
        tmrPrincipal->setEnabled(true);
}

void TGadget::AjustaGadget(ui::Rectangle* RectBase, bool SemMaxMin)
{
    rtgGadget->setSize(RectBase->width() + rtgMenu->width() + 10, RectBase->height() + 10);
    RectBase->setPos(0, 0);
    rtgMenu->setPos(RectBase->width() + 5, 0);
    if (SemMaxMin)
        RetiraMaxMin();
}

void TGadget::RetiraMaxMin()
{
    rtgMax->setVisible(false);
    rtgMin->setVisible(false);
    const double subida = rtgMax->height() - 2;
    for (ui::Rectangle* botao : {rtgConfig, rtgAbout, rtgMover})
        botao->setY(botao->y() - subida);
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
    Capturar = true;
    tmrMover->setEnabled(true);
    tmrPrincipal->setEnabled(false);
    PosIniObjeto = QPoint(int(std::trunc(rtgGadget->x())), int(std::trunc(rtgGadget->y())));
    MouseDownInic = ui::cursorPos();
}

void TGadget::RMoverMouseUp(QObject*, Qt::MouseButton, Qt::MouseButtons, double, double)
{
    Capturar = false;
    tmrMover->setEnabled(false);
    // Only what a refresh armed: after a failed first refresh a release must not start a
    // one-second stream of failing refreshes.
    if (FTimerArmado)
        tmrPrincipal->setEnabled(true);
    if (!FConfig)
        return;
    FConfig->setPosX(brfmt::positionToStr(rtgGadget->x()));
    FConfig->setPosY(brfmt::positionToStr(rtgGadget->y()));
    FConfig->SalvarIni();
}

void TGadget::tmrMoverTimer(QObject*)
{
    MouseDownAtu = ui::cursorPos();
    if (Capturar)
        rtgGadget->setPos(MouseDownAtu.x() + PosIniObjeto.x() - MouseDownInic.x(),
                          MouseDownAtu.y() + PosIniObjeto.y() - MouseDownInic.y());
}

void TGadget::tmrEscMenuTimer(QObject*)
{
    // A tick that comes while the fade lets pending events run belongs to the same fade.
    if (FEsmaecendo)
        return;
    FEsmaecendo = true;
    FEsmaecerCancelado = false;
    for (int passo = 0; passo < 6; ++passo) {
        rtgMenu->setOpacity(std::max(0.0, rtgMenu->opacity() - 0.2));
        ui::processPendingEvents();
        if (FEsmaecerCancelado)
            break;
        QThread::msleep(25);
    }
    // An enter during the fade has shown the menu again under the pointer; hiding it now
    // would leave the pointer on a gadget without its menu.
    if (!FEsmaecerCancelado) {
        rtgMenu->setVisible(false);
        tmrEscMenu->setEnabled(false);
    }
    FEsmaecendo = false;
}

double TGadget::OpacidadeDe(int percent)
{
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

void TGadget::aplicaOpacidadePaineis(double opacidade)
{
    // The layout panels: plain rectangles only, so shapes of other kinds keep their own.
    for (ui::Component* c : rtgGadget->components()) {
        if (typeid(*c) == typeid(ui::Rectangle) && c->name() != QLatin1String("rtgMenu"))
            static_cast<ui::Rectangle*>(c)->setOpacity(opacidade);
    }
}

void TGadget::RFecharMouseEnter(QObject*)
{
    tmrEscMenu->setEnabled(false);
    if (FEsmaecendo)
        FEsmaecerCancelado = true;
    rtgMenu->setVisible(true);
    rtgMenu->setOpacity(1);
    aplicaOpacidadePaineis(1);
}

void TGadget::RFecharMouseLeave(QObject*)
{
    if (!Capturar)
        tmrEscMenu->setEnabled(true);
    const int transparencia = FConfig ? brfmt::strToIntDef(FConfig->Transparencia(), 100) : 100;
    aplicaOpacidadePaineis(OpacidadeDe(transparencia));
}

void TGadget::RMaximizarClick(QObject*)
{
    rtgMin->setVisible(true);
    rtgMax->setVisible(false);
}

void TGadget::RMinimizarClick(QObject*)
{
    rtgMax->setVisible(true);
    rtgMin->setVisible(false);
}

void TGadget::paraTimers()
{
    Capturar = false;
    FTimerArmado = false;
    FEsmaecerCancelado = true;
    if (tmrMover)
        tmrMover->setEnabled(false);
    if (tmrEscMenu)
        tmrEscMenu->setEnabled(false);
    if (tmrPrincipal)
        tmrPrincipal->setEnabled(false);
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
    paraTimers();
    // A running statement stops now; the destructor waits for the worker to give up.
    CancelarAtualizacao();
    // The program's main block ends its event loop when the host window closes.
    frmPrincipal->window()->close();
    QCoreApplication::quit();
}

QPointF TGadget::naTela(ui::Control* Controle) const
{
    return frmPrincipal->mapToScreen(Controle->mapToScene(QPointF(0, 0)));
}

void TGadget::VerificaPosForm(QWidget* Form, ui::Rectangle* rtgComp)
{
    // Dialogs are top-level windows, placed in screen coordinates: the panel's place on the
    // form is taken through the host window to the screen.
    const QPointF gadget = naTela(rtgGadget);
    const QPointF painel = naTela(rtgComp);
    const double W = rtgComp->width();
    const double F = Form->width();
    double left, top;
    if (W < F) {
        left = painel.x() - (F - W) / 2;
        top = gadget.y();
    } else if (W == F) {
        left = painel.x();
        top = painel.y();
    } else {
        left = painel.x() + (W - F) / 2;
        top = gadget.y();
    }
    Form->move(arredonda(left), arredonda(top));
}

void TGadget::VerificaMargens(QWidget* Form)
{
    const QRect tela = ui::primaryScreenGeometry();
    int left = Form->x();
    int top = Form->y();
    if (left < tela.x())
        left = tela.x();
    if (left + Form->width() > tela.x() + tela.width())
        left = tela.x() + tela.width() - Form->width();
    if (top < tela.y())
        top = tela.y();
    if (top + Form->height() > tela.y() + tela.height())
        top = tela.y() + tela.height() - Form->height();
    Form->move(left, top);
}

int TGadget::MostraModal(QDialog* Form)
{
    if (!Form->property("zbTransienteGadget").toBool()) {
        ui::makeTransientFor(Form, frmPrincipal);
        Form->setProperty("zbTransienteGadget", true);
    }
    return Form->exec();
}

void TGadget::AbreSobre(ui::Rectangle* rtgComp, bool TopNoGadget)
{
    if (!frmAbout)
        frmAbout = new TfrmAbout();
    const InformacoesGadget info{Titulo(), Versao(), Equivalencia(), Descricao()};
    frmAbout->CarregaInformacoes(&info);
    VerificaPosForm(frmAbout, rtgComp);
    if (TopNoGadget)
        frmAbout->move(frmAbout->x(), arredonda(naTela(rtgGadget).y()));
    VerificaMargens(frmAbout);
    frmAbout->btnOk->setFocus();
    MostraModal(frmAbout);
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
