#pragma once
// TGadget: the base of every gadget. It draws nothing of the indicator: it owns the transparent
// base rectangle on the host form and composes the pieces that make a gadget behave as one,
// each with one job:
//
//   TMenuGadget          the menu column and its six buttons;
//   TEsmaecimentoMenu    the hover: the menu shown and the panels opaque under the pointer,
//                        the menu faded out a second after it left;
//   TArrasteGadget       the gadget's place: the stored one at the start, the drag, the new
//                        place stored at its end;
//   TAgendaAtualizacoes  when refreshes run: the refresh timer, one refresh at a time, work
//                        that waits for the running one;
//   TAtualizador         the refresh worker thread, its cancels and its stop at the end;
//   TAvisoErros          the error box of a failed refresh, once per outage for a lost
//                        connection;
//   TPosicaoDialogos     where the settings and about dialogs open, modal over the gadget.
//
// TGadget binds them: the buttons and the wired controls call its handlers, which a layout or
// a gadget overrides, and it ends the program (the close button, a signal) in the order that
// frees nothing a worker still reads.
//
// Refreshing, one at a time. IniciarGadget is the one entry of a refresh: the host form, the
// refresh timer, the settings dialog's save and the gadgets' own date handlers all call it.
// It is not virtual. It runs the virtual body AtualizarGadget, and while that runs (a body that
// lets pending events run, its statements on the worker) a further IniciarGadget does not start
// inside it: it is remembered and runs once when the running one has ended, however many came due.
// An error of a refresh is shown in a box that leaves the event loop running (one box at a
// time): the refreshes go on behind it, so the figures come back as soon as the server does,
// and one that reads them again closes the box of a lost connection. A lost connection is told
// once per outage; every other failure each time it happens.
//
// How a layout or gadget overrides the refresh:
//
//   class TGadgetSimples : public TGadget {
//   protected:
//       void AtualizarGadget(QObject* Sender) override;   // the layout's refresh head:
//   };                                                   //   CabecaDaAtualizacao({rtgPrincipal}, ...); ...
//   class TMinhaGadget : public TGadgetSimples {
//   protected:
//       void AtualizarGadget(QObject* Sender) override
//       {
//           TGadgetSimples::AtualizarGadget(Sender);     // the head first, then this gadget's part
//           ...
//       }
//   };
//
// How each refresh ended (figures read, cancelled, or how it failed) is decided here alone, at
// the end of the body or of the worker's hand-back, and handed to the agenda, which signals it
// (Agenda().Terminada).
//
// A body hands its database work to Consultar: the statements run on a worker thread while
// the panel keeps answering (hover, fade, drag, the menu), and the refresh ends when the
// controls have been written on the UI thread. Nothing processes events inside a refresh.
//
// A refresh's worker belongs to a TAtualizador. The program's end stops it (cancel and join)
// before anything of the gadget is freed: Encerrar does, and the main block calls
// EncerrarAtualizacoes before it deletes the gadget; no refresh starts after that.
//
// Work that must not run inside a refresh (the settings dialog's save, which reconnects the
// database the refresh reads from) goes through QuandoSemAtualizacao, which cancels the running
// refresh's statement so that the work waits a moment, not the whole statement.
//
// Every override of the hover and view handlers (RFecharMouseEnter, RFecharMouseLeave,
// RMaximizarClick, RMinimizarClick) runs the inherited body first. The buttons and the wired
// controls call the handlers at event time, so the most derived override answers.

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

#include <Qt>

#include "framework/gadget/agendaatualizacoes.h"
#include "framework/gadget/avisoerros.h"
#include "framework/gadget/resultadoatualizacao.h"
#include "framework/gadget/tatualizador.h"
#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"

class QWidget;
class QDialog;
class QPixmap;

class TConfig;
class TConexao;
class TInicializacao;
class TArrasteGadget;
class TEsmaecimentoMenu;
class TMenuGadget;
class TPosicaoDialogos;

namespace ui {
class HostForm;
} // namespace ui

class TGadget {
public:
    // Builds the base rectangle on `AOwner`, the menu column and the three timers (all off).
    // Needs neither settings nor connection; they are set afterwards.
    explicit TGadget(ui::HostForm* AOwner);
    virtual ~TGadget();
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    void setInicializacao(TInicializacao* Inicializacao);
    void setConfig(TConfig* Conf);
    void setConexao(TConexao* Conex);
    void setInformacoes(const QString& Titulo, const QString& Versao, const QString& RelCons,
                        const QString& Desc);

    TConexao* Conexao() const { return FConexao; }
    TConfig* Config() const { return FConfig; }
    TInicializacao* Inic() const { return FIni; }
    // "Brontel Gadgets" while no title is set.
    QString getTitulo() const;
    // "17.04bb" while no version is set.
    QString getVersao() const;
    QString getRelCons() const { return FRelCons; }
    QString getDescricao() const { return FDescricao; }
    QString Titulo() const { return getTitulo(); }
    QString Versao() const { return getVersao(); }
    QString Equivalencia() const { return getRelCons(); }
    QString Descricao() const { return getDescricao(); }

    // The stored place (PosX, PosY), or the top right of the primary screen 20 pixels down
    // when either is empty or not a whole number, or when no screen would show any part of the
    // panels there. Positions are screen coordinates (the host form's are), so a place partly
    // off the screen comes back as it was stored. A gadget whose screen goes away while it
    // runs goes to that top right too; the stored place stays in the file until a drag.
    void PosicionaGadGet();

    // The handler of the refresh timer: one refresh, never two at once (see the top).
    void IniciarGadget(QObject* Sender);
    // Runs `acao` now when no refresh is running (its error then reaches the caller), otherwise
    // right after the running one, before a refresh that came due meanwhile (its error then
    // shown by the ui layer's handler).
    void QuandoSemAtualizacao(std::function<void()> acao);
    bool AtualizacaoEmAndamento() const;
    // When the refreshes run, and the signals of their start and end.
    TAgendaAtualizacoes& Agenda() const;

    // Stops the statement of a running refresh (the Firebird client's cancel on the program's
    // attachment): the refresh ends without touching the controls, the previous figures stay.
    // Does nothing when no database work runs. The close, the settings save and the program's
    // end call it.
    void CancelarAtualizacao();
    // For statements of the UI thread on the program's connection outside a refresh (the
    // settings dialog's branch list): a running refresh's statement is cancelled, its worker
    // waited for and the connection opened again, and that refresh runs again afterwards.
    // Raises ui::Error when the worker does not stop within a few seconds.
    void LiberarConexao();
    // The end of the refreshes, for the program's end before the gadget is freed: the timers
    // stopped, a running statement cancelled and its worker joined (a worker that takes no
    // cancel within a second ends the process with 0), and no refresh started afterwards.
    void EncerrarAtualizacoes();

    // Sizes the base rectangle around `RectBase` (the largest panel) and the menu column
    // beside it; `SemMaxMin` takes the two view buttons away for good.
    void AjustaGadget(ui::Rectangle* RectBase, bool SemMaxMin);
    void RetiraMaxMin();
    // Makes `Rectang` and every control it owns, at any depth, drag the gadget and keep the
    // menu shown. A component that is no control, or fails to wire, is skipped.
    void AssociaEventosComuns(ui::Control* Rectang);

    // Not virtual: gadgets also wire their own controls to these two.
    void RMoverMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::MouseButtons Shift, double X,
                         double Y);
    void RMoverMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::MouseButtons Shift, double X,
                       double Y);
    void tmrMoverTimer(QObject* Sender);
    void tmrEscMenuTimer(QObject* Sender);

    // The dialog centred over the panel `rtgComp`, its top at the gadget's top edge, in
    // screen coordinates.
    void VerificaPosForm(QWidget* Form, ui::Rectangle* rtgComp);
    // The dialog pulled back inside the primary screen, wherever that screen lies.
    void VerificaMargens(QWidget* Form);
    // The last step of the settings and about buttons: the dialog shown modally and transient
    // for the host window, so an always-on-top gadget never covers it. Returns its result.
    // A gadget's RConfClick: create the dialog once, AdicionaGadget(this), its first tab,
    // VerificaPosForm(dialog, panel), VerificaMargens(dialog), MostraModal(dialog).
    int MostraModal(QDialog* Form);
    // The about button's whole protocol: the about box, created once, filled from this gadget,
    // placed over `rtgComp` (its top then on the gadget's top edge when `TopNoGadget`), kept
    // on the screen, the focus on its OK button, shown modally.
    void AbreSobre(ui::Rectangle* rtgComp, bool TopNoGadget = false);

    // The end of the program that the close button takes after its own steps: nothing more
    // ticks into the gadget, a running refresh's statement is cancelled, the host window
    // closes and the event loop ends, so the main block frees the gadget, the form and the
    // connection in order. A signal (logout,
    // shutdown, kill) ends the program here directly: the gadget stays in the session start
    // and IniWindows as it was, so it comes back with the next session.
    void Encerrar();

    // The handlers of the menu buttons (close, hover, large and small view, settings, about);
    // the hover ones also of the wired controls.
    virtual void RFecharClick(QObject* Sender);
    virtual void RFecharMouseEnter(QObject* Sender);
    virtual void RFecharMouseLeave(QObject* Sender);
    virtual void RMaximizarClick(QObject* Sender);
    virtual void RMinimizarClick(QObject* Sender);
    virtual void RConfClick(QObject* Sender) = 0;
    virtual void RAboutClick(QObject* Sender) = 0;

    // The opacity of a panel at rest for a Transparencia of `percent`: within 0 to 1.
    static double OpacidadeDe(int percent);

    // The sample run that makes the gadget's picture for the panel's list: there is no
    // connection, and each Consulta of a refresh takes the gadget's fixed sample figures in
    // place of its statements, so the gadget's own writers fill its panels as a refresh does.
    bool Exemplo() const { return FExemplo; }
    void setExemplo(bool v) { FExemplo = v; }
    // The box that the shown panels paint, in form coordinates; the menu column is left out.
    QRectF AreaDosPaineis() const;
    // The box the gadget draws at most, in the base's coordinates: the shown panels and the
    // menu column beside them, which shows while the pointer is over the gadget.
    QRectF AreaComMenu() const;

protected:
    // The body of a refresh: a layout's refresh head, then the gadget's own part. Call it only
    // through IniciarGadget.
    virtual void AtualizarGadget(QObject* Sender) = 0;

    // Whether a refresh has what its read needs: the settings, and the connection unless this
    // is the sample run. A gadget's own part of the refresh ends at once without.
    bool PodeLer() const { return Config() && (Conexao() || Exemplo()); }

    // The database half of a refresh. `Consulta` runs on the gadget's refresh worker thread: it
    // opens statements on the connection, reads their rows into values of its own (captured
    // state, e.g. a std::shared_ptr shared with `Aplica`) and touches no control and no member
    // of the gadget: what it reads (the connection, a copy of the settings, Exemplo()) is
    // captured by value before, since the UI thread goes on with the gadget meanwhile. `Aplica` then runs on
    // the UI thread and writes the controls. The refresh counts as running from IniciarGadget
    // until `Aplica` has returned. An error thrown by `Consulta` reaches the ui layer's handler
    // on the UI thread, worded as `Texto` says (TextoDaFalha: the caller's choice, by name), and
    // `Aplica` does not run; a refresh cancelled by a close, a settings save or a signal shows
    // nothing and leaves the controls as they were. `Aplica` may call Consultar again for a
    // next step of the same refresh. Call it from AtualizarGadget (or from an `Aplica`) only.
    void Consultar(std::function<void()> Consulta, std::function<void()> Aplica,
                   TextoDaFalha Texto = TextoDaFalha::SobFraseDeLeitura);
    // The same with the result handed back by value: `Consulta` returns what it read and
    // `Aplica` receives it, so the worker needs no state shared with the gadget.
    //
    //   Consultar<Leitura>([conexao, empresa] { return Le(*conexao, empresa); },
    //                      [this](Leitura lido) { Mostra(lido); });
    template <class T>
    void Consultar(std::function<T()> Consulta, std::function<void(T)> Aplica,
                   TextoDaFalha Texto = TextoDaFalha::SobFraseDeLeitura)
    {
        auto lido = std::make_shared<std::optional<T>>();
        Consultar([lido, Consulta = std::move(Consulta)] { lido->emplace(Consulta()); },
                  [lido, Aplica = std::move(Aplica)] { Aplica(std::move(**lido)); }, Texto);
    }
    // A read in steps whose figures are shown as far as it got. `Le`, the statements module's
    // read, fills the figures step by step on the gadget's connection (in the sample run the
    // module's sample figures `DeExemplo` take its place, as in LerFiguras), and a step that
    // fails ends it with its error. `Aplica` then writes what was read, after a failure too,
    // and the failure is told once it has: worded as `Texto` says, as any failure of the read.
    // A cancelled read writes nothing.
    //
    //   ConsultarEmPassos(&modulo::Le, &modulo::FigurasDeExemplo, filtro,
    //                     [this](const modulo::Figuras& lido) { ... each step read ... },
    //                     TextoDaFalha::Proprio);
    template <class Figuras, class Filtro>
    void ConsultarEmPassos(void (*Le)(TConexao&, const Filtro&, Figuras&), Figuras (*DeExemplo)(const Filtro&),
                           Filtro filtro, std::type_identity_t<std::function<void(const Figuras&)>> Aplica,
                           TextoDaFalha Texto)
    {
        auto lido = std::make_shared<Figuras>();
        std::function<void()> le;
        if (Exemplo())
            le = [lido, DeExemplo, filtro = std::move(filtro)] { *lido = DeExemplo(filtro); };
        else
            le = [lido, Le, conexao = Conexao(), filtro = std::move(filtro)] { Le(*conexao, filtro, *lido); };
        consultar(std::move(le), [lido, Aplica = std::move(Aplica)] { Aplica(*lido); }, Texto, true);
    }

    // The read of a refresh as one call, for Consultar: `Le`, the gadget's statements module's
    // read (the connection and the settings it reads in, the figures out), on the gadget's
    // connection, or in the sample run (Exemplo) the module's sample figures `DeExemplo` for the
    // same settings. Which of the two is chosen here, on the UI thread; `filtro` is copied, so
    // the worker reads nothing of the gadget.
    //
    //   Consultar<modulo::Figuras>(LerFiguras(&modulo::Le, &modulo::FigurasDeExemplo, filtro),
    //                              [this](modulo::Figuras lido) { Mostra(lido); });
    template <class Figuras, class Filtro>
    std::function<Figuras()> LerFiguras(Figuras (*Le)(TConexao&, const Filtro&),
                                     Figuras (*DeExemplo)(const Filtro&), Filtro filtro) const
    {
        if (Exemplo())
            return [DeExemplo, filtro = std::move(filtro)] { return DeExemplo(filtro); };
        return [Le, conexao = Conexao(), filtro = std::move(filtro)] { return Le(*conexao, filtro); };
    }

    // For the refresh heads: the refresh timer's period becomes `AtualizaDados` minutes (read
    // as a whole number; a text that is none raises brfmt::ConversionError before anything
    // changes) and the timer is switched on. 0, a negative count or one beyond the timer's
    // range leave it on without a period: no periodic refresh. A drag's end switches the
    // timer on again only once a head has armed it.
    void ArmarTimerPrincipal(const QString& AtualizaDados);
    // The refresh head every layout runs first: the refresh timer armed from the settings
    // (ArmarTimerPrincipal), `Paineis` at the settings' opacity, the window always on top or
    // not, the tray icon made again and, unless the program is still `Iniciando`, the taskbar
    // entry hidden. A setting that is no whole number raises brfmt::ConversionError.
    void CabecaDaAtualizacao(std::initializer_list<ui::Control*> Paineis, bool Iniciando);

    QString FTitulo;
    QString FVersao;
    QString FRelCons;
    QString FDescricao;
    ui::Rectangle* rtgGadget = nullptr;
    ui::Rectangle* rtgMenu = nullptr;
    ui::Rectangle* rtgFechar = nullptr;
    ui::Rectangle* rtgMax = nullptr;
    ui::Rectangle* rtgMin = nullptr;
    ui::Rectangle* rtgConfig = nullptr;
    ui::Rectangle* rtgAbout = nullptr;
    ui::Rectangle* rtgMover = nullptr;
    TConfig* FConfig = nullptr;
    TConexao* FConexao = nullptr;
    TInicializacao* FIni = nullptr;
    std::unique_ptr<ui::Timer> tmrPrincipal;   // the refresh timer, which the agenda runs
    ui::HostForm* frmPrincipal = nullptr;

private:
    friend class TGadgetPeer; // the tests' window on the drag and fade state

    ResultadoAtualizacao executaCorpo(QObject* Sender);
    // Consultar; `AplicaNaFalha`: `Aplica` runs after a failed read too, before its failure
    // is told (ConsultarEmPassos).
    void consultar(std::function<void()> Consulta, std::function<void()> Aplica, TextoDaFalha Texto,
                   bool AplicaNaFalha);
    void terminaConsulta(const TAtualizador::Fim& fim, const std::function<void()>& aplica, TextoDaFalha texto,
                         bool aplicaNaFalha);
    void paraTimers();
    // The panels' box in the base's coordinates (the base's own box before any shows).
    QRectF PaineisNaBase() const;

    QPointer<ui::Rectangle> FBase; // rtgGadget while it lives

    // Declared in the order they are made; the agenda holds the worker, so it goes first.
    std::unique_ptr<TMenuGadget> FMenu;
    std::unique_ptr<TEsmaecimentoMenu> FEsmaecimento;
    std::unique_ptr<TArrasteGadget> FArraste;
    std::unique_ptr<TAtualizador> FAtualizador;
    std::unique_ptr<TAgendaAtualizacoes> FAgenda;
    std::unique_ptr<TPosicaoDialogos> FDialogos;
    TAvisoErros FAvisos;
    bool FExemplo = false;
};
