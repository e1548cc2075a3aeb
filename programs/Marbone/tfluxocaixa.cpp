/*
 * TFluxoCaixa's constructor records NOME_GGT_FLUXO_CAIXA and VERSAO_GADGET, then calls
 * IniciarComWindows with the title; RConfClick, RAboutClick and AtualizarGadget are empty.
 */
#include "programs/Marbone/tfluxocaixa.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TFluxoCaixa::TFluxoCaixa(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_FLUXO_CAIXA, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TFluxoCaixa::RConfClick(QObject*) {}
void TFluxoCaixa::RAboutClick(QObject*) {}
void TFluxoCaixa::AtualizarGadget(QObject*) {}
