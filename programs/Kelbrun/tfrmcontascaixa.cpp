/*
 * Defines the Kelbrun host form: it gives TGadgetHostForm no style books, an empty third argument
 * and a factory for TContasCaixa, and registers a form factory under "Kelbrun".
 */
#include "programs/Kelbrun/tfrmcontascaixa.h"

#include "gadgets/finance/contascaixa/tcontascaixa.h"

TfrmContasCaixa* frmContasCaixa = nullptr;

TfrmContasCaixa::TfrmContasCaixa()
    : TGadgetHostForm(QStringLiteral("Kelbrun"), {}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TContasCaixa(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Kelbrun", []() -> TGadgetHostForm* { return new TfrmContasCaixa; });
