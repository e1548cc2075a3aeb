/*
 * Sets up the ABC groups gadget with its display name and version, then passes its title and true
 * to IniciarComWindows. Its handlers are empty.
 */
#include "programs/Wendura/tabcgrupos.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TABCGrupos::TABCGrupos(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CABC_GRUPOS, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TABCGrupos::RConfClick(QObject*) {}
void TABCGrupos::RAboutClick(QObject*) {}
void TABCGrupos::AtualizarGadget(QObject*) {}
