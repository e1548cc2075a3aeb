/*
 * Pondrix's host form passes its name, style books and a TRentabilidade factory to
 * TGadgetHostForm; a static registers it under "Pondrix" during static initialisation.
 */
#include "programs/Pondrix/tfrmrentabilidade.h"

#include "gadgets/sales/rentabilidade/trentabilidade.h"

TfrmRentabilidade* frmRentabilidade = nullptr;

TfrmRentabilidade::TfrmRentabilidade()
    : TGadgetHostForm(QStringLiteral("Pondrix"), {QStringLiteral("StyleBook1")}, QStringLiteral("StyleBook1"),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TRentabilidade(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Pondrix", []() -> TGadgetHostForm* { return new TfrmRentabilidade; });
