/*
 * Defines Corvale's host form, passing its program name, two style books and a factory for
 * TABCProdutos. It also registers the form under "Corvale" during static initialisation.
 */
#include "programs/Corvale/tfrmabcprodutos.h"

#include "gadgets/sales/abcprodutos/tabcprodutos.h"

TfrmAbcProdutos* frmAbcProdutos = nullptr;

TfrmAbcProdutos::TfrmAbcProdutos()
    : TGadgetHostForm(QStringLiteral("Corvale"), {QStringLiteral("StyleBook2"), QStringLiteral("StyleBook1")}, QString(),
                      [](ui::HostForm* AOwner) -> TGadget* { return new TABCProdutos(AOwner); })
{
}

[[maybe_unused]] static const bool registrado = registraHostForm("Corvale", []() -> TGadgetHostForm* { return new TfrmAbcProdutos; });
