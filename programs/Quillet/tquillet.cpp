/*
 * Sets up the Quillet gadget with its display name and version, then passes its title and true to
 * IniciarComWindows. Its handlers are empty.
 */
#include "programs/Quillet/tquillet.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TQuillet::TQuillet(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_QUILLET, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TQuillet::RConfClick(QObject*) {}
void TQuillet::RAboutClick(QObject*) {}
void TQuillet::AtualizarGadget(QObject*) {}
