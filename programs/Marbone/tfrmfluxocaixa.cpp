#include "programs/Marbone/tfrmfluxocaixa.h"

#include "programs/Marbone/tfluxocaixa.h"

TfrmFluxoCaixa* frmFluxoCaixa = nullptr;

TfrmFluxoCaixa::TfrmFluxoCaixa()
    : TGadgetHostForm(QStringLiteral("Marbone"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TFluxoCaixa(AOwner); })
{
}
