#include "programs/Pondrix/tfrmrentabilidade.h"

#include "programs/Pondrix/trentabilidade.h"

TfrmRentabilidade* frmRentabilidade = nullptr;

TfrmRentabilidade::TfrmRentabilidade()
    : TGadgetHostForm(QStringLiteral("Pondrix"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TRentabilidade(AOwner); })
{
}
