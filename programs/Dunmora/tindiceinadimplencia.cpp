/*
 * Builds the Dunmora gadget. The constructor sets its display name and version and calls
 * IniciarComWindows with its title, and its three handlers do nothing.
 */
#include "programs/Dunmora/tindiceinadimplencia.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TIndiceInadimplencia::TIndiceInadimplencia(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_INDICE_INADIM, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TIndiceInadimplencia::RConfClick(QObject*) {}
void TIndiceInadimplencia::RAboutClick(QObject*) {}
void TIndiceInadimplencia::AtualizarGadget(QObject*) {}
