/*
 * Ortavi's host form passes its name, one style book, no form book and a TTendenciaVendas factory
 * to TGadgetHostForm; a static registers it under "Ortavi".
 */
#include "programs/Ortavi/tfrmtendvendas.h"

#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"

TfrmTendVendas* frmTendVendas = nullptr;

TfrmTendVendas::TfrmTendVendas()
    : TGadgetHostForm(QStringLiteral("Ortavi"), {QStringLiteral("StyleBook1")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TTendenciaVendas(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Ortavi", []() -> TGadgetHostForm* { return new TfrmTendVendas; });
