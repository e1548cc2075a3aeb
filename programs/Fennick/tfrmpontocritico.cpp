#include "programs/Fennick/tfrmpontocritico.h"

#include "programs/Fennick/tpontocritico.h"

TfrmPontoCritico* frmPontoCritico = nullptr;

TfrmPontoCritico::TfrmPontoCritico()
    : TGadgetHostForm(QStringLiteral("Fennick"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TPontoCritico(AOwner); })
{
}
