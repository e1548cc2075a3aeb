/*
 * Defines the Lisquet host form: it gives TGadgetHostForm the "StyleBook1" style book, an empty
 * third argument and a factory for TContasRec, and registers a form factory under "Lisquet".
 */
#include "programs/Lisquet/tfrmcontasrec.h"

#include "gadgets/finance/contasrec/tcontasrec.h"

TfrmContasRec* frmContasRec = nullptr;

TfrmContasRec::TfrmContasRec()
    : TGadgetHostForm(QStringLiteral("Lisquet"), {QStringLiteral("StyleBook1")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TContasRec(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Lisquet", []() -> TGadgetHostForm* { return new TfrmContasRec; });
