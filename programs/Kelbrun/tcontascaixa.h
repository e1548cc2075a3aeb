#pragma once
// Stand-in for the gadget class until its own module lands: the bare panel with its menu,
// titled and entered in the session start as every gadget's constructor does.

#include "framework/gadget/tgadget.h"

class TContasCaixa : public TGadget {
public:
    explicit TContasCaixa(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

protected:
    void AtualizarGadget(QObject* Sender) override;
};
