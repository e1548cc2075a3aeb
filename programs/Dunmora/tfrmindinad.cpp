/*
 * Defines Dunmora's host form with no style books and a factory for TIndiceInadimplencia. It
 * registers the form under "Dunmora" during static initialisation.
 */
#include "programs/Dunmora/tfrmindinad.h"

#include "gadgets/finance/indiceinadimplencia/tindiceinadimplencia.h"

TfrmIndInad* frmIndInad = nullptr;

TfrmIndInad::TfrmIndInad()
    : TGadgetHostForm(QStringLiteral("Dunmora"), {}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TIndiceInadimplencia(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Dunmora", []() -> TGadgetHostForm* { return new TfrmIndInad; });
