/*
 * Marbone's host form passes its name, style books and a TFluxoCaixa factory to TGadgetHostForm; a
 * static then registers the form under "Marbone" at start-up.
 */
#include "programs/Marbone/tfrmfluxocaixa.h"

#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"

TfrmFluxoCaixa* frmFluxoCaixa = nullptr;

TfrmFluxoCaixa::TfrmFluxoCaixa()
    : TGadgetHostForm(QStringLiteral("Marbone"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TFluxoCaixa(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Marbone", []() -> TGadgetHostForm* { return new TfrmFluxoCaixa; });
