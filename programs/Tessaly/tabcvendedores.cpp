/*
 * Sets up the ABC sellers gadget with its display name and version, then passes its title and true
 * to IniciarComWindows. Its three handlers are empty.
 */
#include "programs/Tessaly/tabcvendedores.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TABCVendedores::TABCVendedores(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CABC_VENDEDOR, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TABCVendedores::RConfClick(QObject*) {}
void TABCVendedores::RAboutClick(QObject*) {}
void TABCVendedores::AtualizarGadget(QObject*) {}
