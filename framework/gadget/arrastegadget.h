#pragma once
// TArrasteGadget: where a gadget lies on the screen. At the start it takes the place stored in
// its settings; a press of the left button on the move button or on a wired control starts a
// drag that follows the pointer every millisecond until the release, and the release stores
// the new place. Positions are screen coordinates (the host form's are).

#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"

#include <QPoint>

class TConfig;

class TArrasteGadget {
public:
    explicit TArrasteGadget(ui::Rectangle* Base);

    // The stored place (PosX, PosY), or the top right of the primary screen 20 pixels down
    // when either is empty or not a whole number; not checked against the screen.
    void Posiciona(const TConfig* Conf);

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
    ui::Rectangle* FBase;
    ui::Timer FTimer;
    QPoint FInicioPonteiro;   // the pointer at the press
    QPoint FPonteiro;         // the pointer at the last tick
    QPoint FInicioBase;       // the base at the press
    bool FCapturar = false;
};
