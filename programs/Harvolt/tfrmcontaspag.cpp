/*
 * Defines the Harvolt host form: it gives TGadgetHostForm the "stbLabel" style book, an empty
 * third argument and a factory for TContasPag, and registers a form factory under "Harvolt".
 */
#include "programs/Harvolt/tfrmcontaspag.h"

#include "gadgets/finance/contaspag/tcontaspag.h"

TfrmContasPag* frmContasPag = nullptr;

TfrmContasPag::TfrmContasPag()
    : TGadgetHostForm(QStringLiteral("Harvolt"), {QStringLiteral("stbLabel")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TContasPag(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Harvolt", []() -> TGadgetHostForm* { return new TfrmContasPag; });
