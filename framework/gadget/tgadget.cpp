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
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <exception>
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

    FAtualizador = std::make_unique<TAtualizador>([this] {
        if (FConexao && FConexao->getBancoDados())
            FConexao->getBancoDados()->cancelOperation();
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
    // A program on its way out starts nothing more in a gadget about to be freed.
    if (FAtualizador->Encerrado())
        return;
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
    while (!FAtualizador->Encerrado()) {
        FAtualizando = true;
        FAtualizacaoPendente = false;
        FPrimeiraConsulta = true;
        try {
            AtualizarGadget(sender.data());
        } catch (...) {
            mostraErroDaAtualizacao(std::current_exception(), false);
        }
        // A body that handed its statements to the worker ends when their rows are written.
        if (FAtualizador->EmAndamento() || !concluiAtualizacao())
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
    if (FAtualizador->Encerrado())
        return;
    if (FAtualizador->EmAndamento())
        throw ui::Error(QStringLiteral("Uma consulta já está em andamento."));
    FAtualizando = true;
    // A connection lost at an earlier refresh, or found dead now by a round trip, is made
    // again before the first statements of this refresh.
    TConexao* reconecta = std::exchange(FPrimeiraConsulta, false) ? FConexao : nullptr;
    FAtualizador->Iniciar(
        [reconecta, consulta = std::move(Consulta)] {
            if (reconecta)
                reconecta->reconectarSePerdida();
            if (consulta)
                consulta();
        },
        [this, aplica = std::move(Aplica)](const TAtualizador::Fim& fim) { terminaConsulta(fim, aplica); });
}

void TGadget::terminaConsulta(const TAtualizador::Fim& fim, const std::function<void()>& aplica)
{
    if (fim.cancelado) {
        // A cancel that came between two calls may still be pending on the attachment: the
        // next refresh opens it again on its worker before its statements.
        if (!fim.conexaoRefeita && FConexao)
            FConexao->reabrirAntesDaProximaConsulta();
    } else if (fim.erro) {
        mostraErroDaAtualizacao(fim.erro, true);
    } else {
        try {
            if (aplica)
                aplica();
            // The figures are read again: the box of the outage has nothing left to say.
            if (!FConexao || !FConexao->conexaoPerdida())
                ui::closeMessage(std::exchange(FAvisoDeQueda, 0));
        } catch (...) {
            mostraErroDaAtualizacao(std::current_exception(), false);
        }
    }
    // An Aplica that started the next step keeps the refresh running.
    if (FAtualizador->EmAndamento())
        return;
    if (concluiAtualizacao())
        executaAtualizacoes(FSenderPendente);
}

void TGadget::mostraErroDaAtualizacao(const std::exception_ptr& erro, bool daConsulta)
{
    QString texto;
    bool queda = false;
    try {
        std::rethrow_exception(erro);
    } catch (const db::DatabaseError& e) {
        // One message per outage: while the server stays away, the following refreshes
        // try to connect again without a word, and show the figures once it is back. Any
        // other failure is told each time it happens.
        if (FConexao && !FConexao->registrarFalha(e))
            return;
        queda = e.connectionLost();
        texto = !daConsulta || e.saysWhatFailed()
                    ? e.message()
                    : QStringLiteral("Não foi possível ler os dados do banco de dados.\n") + e.message();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        texto = QStringLiteral("Ocorreu um erro inesperado.");
    }
    // The box leaves the event loop running: the refreshes go on behind it, and one that reads
    // the figures again closes the box of an outage.
    try {
        const int aviso = ui::showMessageAndContinue(ui::MessageKind::Error, texto);
        if (queda && aviso != 0)
            FAvisoDeQueda = aviso;
    } catch (...) {
        // Nothing may leave: the message itself failed, there is no one left to tell.
    }
}

void TGadget::CancelarAtualizacao()
{
    FAtualizador->Cancelar();
}

void TGadget::EncerrarAtualizacoes()
{
    paraTimers();
    FAtualizador->Encerrar();
}

void TGadget::LiberarConexao()
{
    if (!FAtualizador->EmAndamento())
        return;
    // The cancelled refresh comes back once the caller is done with the connection.
    FAtualizacaoPendente = true;
    CancelarAtualizacao();
    if (!FAtualizador->Esperar(3000))
        throw ui::Error(QStringLiteral("A atualização em andamento não pôde ser interrompida. Tente novamente."));
    FAtualizador->MarcarConexaoRefeita();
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
    // A running statement stops now and its worker is joined: nothing of the refresh outlives
    // this call, and no refresh starts after it.
    EncerrarAtualizacoes();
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
