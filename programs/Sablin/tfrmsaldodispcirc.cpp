/*
 * Defines the Sablin host form. It gives the base the program name, StyleBook1 as its book and
 * form book, and a TSablin factory, then registers the form under "Sablin" at static
 * initialization.
 */
#include "programs/Sablin/tfrmsaldodispcirc.h"

#include "gadgets/finance/sablin/tsablin.h"

TfrmSaldoDispCirc* frmSaldoDispCirc = nullptr;

TfrmSaldoDispCirc::TfrmSaldoDispCirc()
    : TGadgetHostForm(QStringLiteral("Sablin"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TSablin(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Sablin", []() -> TGadgetHostForm* { return new TfrmSaldoDispCirc; });
