/*
 * Builds the Lisquet gadget: the constructor sets its name and version, then enters its title in
 * the Windows start; the three overrides have empty bodies.
 */
#include "programs/Lisquet/tcontasrec.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TContasRec::TContasRec(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_CONTAS_RECEBER, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TContasRec::RConfClick(QObject*) {}
void TContasRec::RAboutClick(QObject*) {}
void TContasRec::AtualizarGadget(QObject*) {}
