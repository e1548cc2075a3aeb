#include "programs/Dunmora/tfrmindinad.h"

#include "programs/Dunmora/tindiceinadimplencia.h"

TfrmIndInad* frmIndInad = nullptr;

TfrmIndInad::TfrmIndInad()
    : TGadgetHostForm(QStringLiteral("Dunmora"), {}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TIndiceInadimplencia(AOwner); })
{
}
