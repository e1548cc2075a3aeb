/*
 * Builds the Fennick gadget: the constructor sets its name and version, then enters its title in
 * the Windows start; the three overrides have empty bodies.
 */
#include "programs/Fennick/tpontocritico.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"

TPontoCritico::TPontoCritico(ui::HostForm* AOwner) : TGadget(AOwner)
{
    setInformacoes(NOME_GGT_PONTO_CRITICO, VERSAO_GADGET, QString(), QString());
    IniciarComWindows(getTitulo(), true);
}

void TPontoCritico::RConfClick(QObject*) {}
void TPontoCritico::RAboutClick(QObject*) {}
void TPontoCritico::AtualizarGadget(QObject*) {}
