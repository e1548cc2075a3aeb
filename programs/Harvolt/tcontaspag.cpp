/*
 * Builds the Harvolt gadget: the constructor sets its name and version, then enters its title in
 * the Windows start; the three overrides have empty bodies.
 */
#include "programs/Harvolt/tcontaspag.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TContasPag::TContasPag(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CONTAS_PAGAR, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TContasPag::RConfClick(QObject*) {}
void TContasPag::RAboutClick(QObject*) {}
void TContasPag::AtualizarGadget(QObject*) {}
