/*
 * Defines the Quillet host form. It gives the base the program name, StyleBook1 as its only book
 * and form book, and a TQuillet factory, then registers it under "Quillet".
 */
#include "programs/Quillet/tfrmquillet.h"

#include "gadgets/sales/quillet/tquillet.h"

TfrmQuillet* frmQuillet = nullptr;

TfrmQuillet::TfrmQuillet()
    : TGadgetHostForm(QStringLiteral("Quillet"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TQuillet(AOwner); })
{
}

// The flag is never read; it exists so that registraHostForm runs during static initialization.
[[maybe_unused]] static const bool registrado = registraHostForm("Quillet", []() -> TGadgetHostForm* { return new TfrmQuillet; });
