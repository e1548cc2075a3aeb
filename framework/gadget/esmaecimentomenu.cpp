/*
 * Drives the menu column's fade-out. Saiu starts a one-second timer whose tick runs Esmaece, which
 * lowers the menu's opacity step by step and runs pending events between steps, so an Entrou
 * arriving meanwhile can set FCancelado and stop it; Entrou and Saiu also set the panels' opacity
 * directly.
 */
#include "framework/gadget/esmaecimentomenu.h"

#include <QThread>

#include <algorithm>
#include <typeinfo>

TEsmaecimentoMenu::TEsmaecimentoMenu(ui::Rectangle* Base, ui::Rectangle* Menu) : FBase(Base), FMenu(Menu)
{
    FTimer.setInterval(1000);
    FTimer.onTimer = [this](ui::Timer*) { Esmaece(); };
}

void TEsmaecimentoMenu::Entrou()
{
    FTimer.setEnabled(false);
    // Only a running fade is cancelled; outside one, FCancelado stays as it was, and Esmaece
    // clears it at its start anyway.
    if (FEsmaecendo)
        FCancelado = true;
    FMenu->setVisible(true);
    FMenu->setOpacity(1);
    aplicaOpacidadePaineis(1);
}

void TEsmaecimentoMenu::Saiu(double OpacidadeEmRepouso, bool Arrastando)
{
    if (!Arrastando)
        FTimer.setEnabled(true);
    aplicaOpacidadePaineis(OpacidadeEmRepouso);
}

void TEsmaecimentoMenu::Esmaece()
{
    // A tick delivered during processPendingEvents reenters here and returns, leaving the running
    // fade alone.
    if (FEsmaecendo)
        return;
    FEsmaecendo = true;
    FCancelado = false;
    // Steps of 0.2 from 1 give 0.8, 0.6, 0.4, 0.2 and 0; max keeps the sixth step at zero.
    for (int passo = 0; passo < 6; ++passo) {
        FMenu->setOpacity(std::max(0.0, FMenu->opacity() - 0.2));
        ui::processPendingEvents();
        if (FCancelado)
            break;
        QThread::msleep(25);
    }
    // An enter during the fade has shown the menu again under the pointer; hiding it now
    // would leave the pointer on a gadget without its menu.
    if (!FCancelado) {
        FMenu->setVisible(false);
        // Hidden, the menu needs no more ticks until the next Saiu.
        FTimer.setEnabled(false);
    }
    FEsmaecendo = false;
}

void TEsmaecimentoMenu::Para()
{
    FCancelado = true;
    FTimer.setEnabled(false);
}

void TEsmaecimentoMenu::aplicaOpacidadePaineis(double opacidade)
{
    for (ui::Component* c : FBase->components()) {
        // An exact type match, so subclasses of ui::Rectangle keep their opacity, like the menu
        // column.
        if (typeid(*c) == typeid(ui::Rectangle) && c != FMenu)
            static_cast<ui::Rectangle*>(c)->setOpacity(opacidade);
    }
}
