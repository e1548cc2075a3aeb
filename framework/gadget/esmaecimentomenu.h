#pragma once
// TEsmaecimentoMenu: what the pointer does to a gadget's look. While it is over the gadget the
// menu column shows and the panels are opaque; a second after it has left, the menu fades out
// in six steps of 25 ms and the panels go back to their rest opacity at once. An enter during
// the fade stops it and shows the menu again under the pointer.
//
// The panels are the base's plain rectangles other than the menu column: shapes of other kinds
// keep their own opacity.

#include "platform/ui/shapes.h"
#include "platform/ui/timer.h"

class TEsmaecimentoMenu {
public:
    TEsmaecimentoMenu(ui::Rectangle* Base, ui::Rectangle* Menu);

    // The pointer came onto the gadget.
    void Entrou();
    // The pointer left it: the panels at `OpacidadeEmRepouso`, and the fade due in a second
    // unless a drag holds the pointer (the drag's own leave would hide the menu under it).
    void Saiu(double OpacidadeEmRepouso, bool Arrastando);
    // The fade itself, the timer's tick: runs the pending events between its steps, so a tick
    // that comes meanwhile belongs to the same fade.
    void Esmaece();
    // The program's end: nothing more ticks, and a running fade stops at its next step.
    void Para();

    ui::Timer& Timer() { return FTimer; }

private:
    void aplicaOpacidadePaineis(double opacidade);

    ui::Rectangle* FBase;
    ui::Rectangle* FMenu;
    ui::Timer FTimer;
    bool FEsmaecendo = false;    // the fade-out is running
    bool FCancelado = false;     // an enter or the end stopped it
};
