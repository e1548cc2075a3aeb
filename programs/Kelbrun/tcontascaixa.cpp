/*
 * Builds the Kelbrun gadget: the constructor sets its name and version, then enters its title in
 * the Windows start; the three overrides have empty bodies.
 */
#include "programs/Kelbrun/tcontascaixa.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TContasCaixa::TContasCaixa(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CONTAS_CAIXA, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TContasCaixa::RConfClick(QObject*) {}
void TContasCaixa::RAboutClick(QObject*) {}
void TContasCaixa::AtualizarGadget(QObject*) {}
