#pragma once
// TMenuGadget: the menu column of a gadget, a transparent 23-pixel strip on the base rectangle
// with its six buttons from the top: close, large view, small view (in the large view's place,
// hidden until the large view shows), settings, about and move. It is the column's look and
// place only; the gadget binds the buttons' clicks, hover and drag.
//
//   TMenuGadget menu(rtgGadget);
//   menu.Fechar()->onClick = [this](ui::Control* s) { RFecharClick(s); };
//   menu.AoLadoDe(painel);                  // the column 5 pixels right of the largest panel

#include "platform/ui/shapes.h"

class QPixmap;

class TMenuGadget {
public:
    // The column (named "rtgMenu", hidden) and its buttons, owned by `Base`.
    explicit TMenuGadget(ui::Rectangle* Base);

    ui::Rectangle* Menu() const { return FMenu; }
    ui::Rectangle* Fechar() const { return FFechar; }
    ui::Rectangle* Maximizar() const { return FMax; }
    ui::Rectangle* Minimizar() const { return FMin; }
    ui::Rectangle* Configurar() const { return FConfig; }
    ui::Rectangle* Sobre() const { return FAbout; }
    ui::Rectangle* Mover() const { return FMover; }

    // At the top, 5 pixels right of `Painel`.
    void AoLadoDe(const ui::Rectangle* Painel);
    // The two view buttons taken away for good; the buttons below them move up into the gap.
    void RetiraMaxMin();
    // The view buttons of a gadget in its large view (the small-view button shows) and in its
    // small view.
    void MostraVisaoGrande();
    void MostraVisaoPequena();

private:
    ui::Rectangle* criaBotao(int y, const QPixmap& figura);

    ui::Rectangle* FMenu;
    ui::Rectangle* FFechar;
    ui::Rectangle* FMax;
    ui::Rectangle* FMin;
    ui::Rectangle* FConfig;
    ui::Rectangle* FAbout;
    ui::Rectangle* FMover;
};
