#include "framework/layouts/tgadgetsimples.h"

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/hostform.h"

TGadgetSimples::TGadgetSimples(ui::HostForm* AOwner) : TGadget(AOwner)
{
    rtgPrincipal = new ui::Rectangle(rtgGadget);
    rtgPrincipal->setParentControl(rtgGadget);
    rtgPrincipal->stroke().setKind(ui::Stroke::Kind::None);
}

void TGadgetSimples::AtualizarGadget(QObject* /*Sender*/)
{
    if (!FConfig)
        return;

    CabecaDaAtualizacao({rtgPrincipal}, FIni && FIni->IniciandoGadget());

    // Every gadget binds the branch to its statements: one they cannot take stops the refresh
    // here, with a message that says which setting, before any figure changes.
    cfg::VerificaEmpresa(*FConfig);
}
