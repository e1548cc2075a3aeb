/*
 * Defines the Wendura host form. It gives the base both style books, StyleBook1 first, with no
 * form book and a TABCGrupos factory, then registers the form under "Wendura".
 */
#include "programs/Wendura/tfrmabcgrupos.h"

#include "gadgets/sales/abcgrupos/tabcgrupos.h"

TfrmABCGrupos* frmABCGrupos = nullptr;

TfrmABCGrupos::TfrmABCGrupos()
    : TGadgetHostForm(QStringLiteral("Wendura"), {QStringLiteral("StyleBook1"), QStringLiteral("StyleBook2")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TABCGrupos(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Wendura", []() -> TGadgetHostForm* { return new TfrmABCGrupos; });
