#include "framework/layouts/tgadgetsimples.h"

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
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

    ArmarTimerPrincipal(FConfig->AtualizaDados());

    // As a real number: 40 % is 0.4, not the 0 an integer division would give.
    rtgPrincipal->setOpacity(OpacidadeDe(brfmt::strToInt(FConfig->Transparencia())));

    frmPrincipal->setStayOnTop(FConfig->SempreVisivel() == QLatin1String("1"));

    DestroiIcone();
    CriaIcone(frmPrincipal, getTitulo());

    if (!FIni || !FIni->IniciandoGadget())
        EscondeBarraTarefa();

    // Every gadget binds the branch to its statements: one they cannot take stops the refresh
    // here, with a message that says which setting, before any figure changes.
    cfg::VerificaEmpresa(*FConfig);
}
