/*
 * Defines the Fennick host form: it gives TGadgetHostForm the "StyleBook1" style book and a
 * factory that makes TPontoCritico, and registers a form factory under "Fennick" during static
 * initialization.
 */
#include "programs/Fennick/tfrmpontocritico.h"

#include "gadgets/sales/pontocritico/tpontocritico.h"

TfrmPontoCritico* frmPontoCritico = nullptr;

TfrmPontoCritico::TfrmPontoCritico()
    : TGadgetHostForm(QStringLiteral("Fennick"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TPontoCritico(AOwner); })
{
}

// The static initializer forces the registration call before main runs; the bool is only there to
// hold its result.
[[maybe_unused]] static const bool registrado = registraHostForm("Fennick", []() -> TGadgetHostForm* { return new TfrmPontoCritico; });
