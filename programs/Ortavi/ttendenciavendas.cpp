/*
 * TTendenciaVendas's constructor records NOME_GGT_TEND_VENDAS and VERSAO_GADGET, then calls
 * IniciarComWindows with the title; RConfClick, RAboutClick and AtualizarGadget are empty.
 */
#include "programs/Ortavi/ttendenciavendas.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TTendenciaVendas::TTendenciaVendas(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_TEND_VENDAS, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TTendenciaVendas::RConfClick(QObject*) {}
void TTendenciaVendas::RAboutClick(QObject*) {}
void TTendenciaVendas::AtualizarGadget(QObject*) {}
