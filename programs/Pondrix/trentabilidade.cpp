/*
 * Sets up the Rentabilidade gadget with its display name and version, then passes its title and
 * true to IniciarComWindows. Its three handlers do nothing.
 */
#include "programs/Pondrix/trentabilidade.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TRentabilidade::TRentabilidade(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_RENTABILIDADE, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TRentabilidade::RConfClick(QObject*) {}
void TRentabilidade::RAboutClick(QObject*) {}
void TRentabilidade::AtualizarGadget(QObject*) {}
