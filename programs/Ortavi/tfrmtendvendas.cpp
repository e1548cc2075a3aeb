#include "programs/Ortavi/tfrmtendvendas.h"

#include "programs/Ortavi/ttendenciavendas.h"

TfrmTendVendas* frmTendVendas = nullptr;

TfrmTendVendas::TfrmTendVendas()
    : TGadgetHostForm(QStringLiteral("Ortavi"), {QStringLiteral("StyleBook1")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TTendenciaVendas(AOwner); })
{
}
