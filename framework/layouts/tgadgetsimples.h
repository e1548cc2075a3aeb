#pragma once
// TGadgetSimples: the layout of the gadgets drawn on one panel (the profitability, sales
// target and default-index gadgets). It adds that panel, rtgPrincipal, to TGadget and the
// refresh head every gadget of this family runs first in its refresh.
//
//   class TMinhaGadget : public TGadgetSimples {
//   public:
//       explicit TMinhaGadget(ui::HostForm* AOwner) : TGadgetSimples(AOwner)
//       {
//           rtgPrincipal->setBounds(0, 0, 180, 129);
//           rtgPrincipal->fill().setGradient(...);
//           ...                                    // the gadget's own controls on it
//           AssociaEventosComuns(rtgPrincipal);
//           AjustaGadget(rtgPrincipal, true);      // true: no large and small view
//       }
//   protected:
//       void AtualizarGadget(QObject* Sender) override
//       {
//           TGadgetSimples::AtualizarGadget(Sender);   // the refresh head; a setting that is
//           ...                                        // no number stops the refresh there
//       }
//   };
//
// The gadget class sets the panel's size, place and fill; the panel starts shown.

#include "framework/gadget/tgadget.h"
#include "platform/ui/shapes.h"

class TGadgetSimples : public TGadget {
public:
    // The inherited constructor, then rtgPrincipal: a plain rectangle owned and parented by
    // rtgGadget, without a border. Being a plain rectangle of the base, the hover handlers
    // raise and restore its opacity with the pointer.
    explicit TGadgetSimples(ui::HostForm* AOwner);

protected:
    // The refresh head, the body's first step, in this order:
    //  1. the refresh timer runs every AtualizaDados minutes (a whole number; 0 or out of the
    //     timer's range: no periodic refresh);
    //  2. rtgPrincipal at the opacity Transparencia / 100 (a whole percentage, within 0 to 1);
    //  3. the host form stays on top exactly when SempreVisivel is "1";
    //  4. the notification-area icon removed and added again with the gadget's title;
    //  5. the window kept off the taskbar, unless the start-up object says the gadget is still
    //     starting.
    // AtualizaDados or Transparencia that is no whole number raises brfmt::ConversionError at
    // its step: the later steps and the rest of the gadget's refresh do not run.
    // Settings come from the in-memory configuration; the settings file is not read.
    void AtualizarGadget(QObject* Sender) override;

    ui::Rectangle* rtgPrincipal = nullptr;
};
