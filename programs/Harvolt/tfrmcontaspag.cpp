#include "programs/Harvolt/tfrmcontaspag.h"

#include "programs/Harvolt/tcontaspag.h"

TfrmContasPag* frmContasPag = nullptr;

TfrmContasPag::TfrmContasPag()
    : TGadgetHostForm(QStringLiteral("Harvolt"), {QStringLiteral("stbLabel")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TContasPag(AOwner); })
{
}
