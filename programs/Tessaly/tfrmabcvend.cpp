/*
 * Defines the Tessaly host form. It gives the base both style books, StyleBook2 first, with no
 * form book and a TABCVendedores factory, then registers the form under "Tessaly".
 */
#include "programs/Tessaly/tfrmabcvend.h"

#include "gadgets/sales/abcvendedores/tabcvendedores.h"

TfrmABCVend* frmABCVend = nullptr;

TfrmABCVend::TfrmABCVend()
    : TGadgetHostForm(QStringLiteral("Tessaly"), {QStringLiteral("StyleBook2"), QStringLiteral("StyleBook1")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TABCVendedores(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Tessaly", []() -> TGadgetHostForm* { return new TfrmABCVend; });
