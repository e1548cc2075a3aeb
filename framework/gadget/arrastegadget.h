#pragma once
// TArrasteGadget: where a gadget lies on the screen. At the start it takes the place stored in
// its settings; a press of the left button on the move button or on a wired control starts a
// drag that follows the pointer every millisecond until the release, and the release stores
// the new place. Positions are screen coordinates (the host form's are).

#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"

#include <QPoint>
#include <QRectF>

class TConfig;

class TArrasteGadget {
public:
    explicit TArrasteGadget(ui::Rectangle* Base);

    // The stored place (PosX, PosY), or the top right of the primary screen 20 pixels down
    // when either is empty or not a whole number, or when no screen would show any part of the
    // panels there (`Paineis`: their box in the base's coordinates), as on a monitor since
    // unplugged. A place partly on a screen stays. The settings keep the stored place until
    // the user moves the gadget.
    void Posiciona(const TConfig* Conf, const QRectF& Paineis);
    // The panels back at the top right of the primary screen when no screen shows any part of
    // them any more (their screen went away or became smaller); the settings are not written.
    void MantemNaTela(const QRectF& Paineis);

    // The drag follows the pointer from where it is now.
    void Inicia();
    // The timer's tick: the base moved by what the pointer moved since Inicia.
    void Acompanha();
    // The drag ends where the base is.
    void Termina();
    bool Capturando() const { return FCapturar; }
    // The base's place into `Conf` and its file.
    void Guarda(TConfig& Conf) const;

    ui::Timer& Timer() { return FTimer; }

private:
    void PosicionaNoCanto();
    bool AlgumaTelaMostra(const QRectF& Paineis, const QPointF& Lugar) const;

    ui::Rectangle* FBase;
    ui::Timer FTimer;
    QPoint FInicioPonteiro;   // the pointer at the press
    QPoint FPonteiro;         // the pointer at the last tick
    QPoint FInicioBase;       // the base at the press
    bool FCapturar = false;
};
