/*
 * Builds the Corvale gadget. The constructor sets its display name and version and calls
 * IniciarComWindows with its title, and its three handlers do nothing.
 */
#include "programs/Corvale/tabcprodutos.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TABCProdutos::TABCProdutos(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CABC_PRODUTOS, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TABCProdutos::RConfClick(QObject*) {}
void TABCProdutos::RAboutClick(QObject*) {}
void TABCProdutos::AtualizarGadget(QObject*) {}
