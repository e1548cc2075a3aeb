/*
 * Sets up the Sablin gadget with its display name and version, then passes its title and true to
 * IniciarComWindows. Its handlers are empty.
 */
#include "programs/Sablin/tsablin.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TSablin::TSablin(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_SALDO_DISPCIRC, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TSablin::RConfClick(QObject*) {}
void TSablin::RAboutClick(QObject*) {}
void TSablin::AtualizarGadget(QObject*) {}
