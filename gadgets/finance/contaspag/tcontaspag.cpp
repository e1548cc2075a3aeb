/*
 * Sets up the payables gadget on TCalendario. The constructor passes the colour, the month and day
 * statements and the column TCalendario reads, then sets the texts and styles of the labels. The
 * two handlers only forward, one to the configuration dialog and one to TCalendario's date change.
 */
#include "gadgets/finance/contaspag/tcontaspag.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "gadgets/finance/calendario/calendariosql.h"
#include "gadgets/finance/contaspag/contaspagsql.h"

TContasPag::TContasPag(ui::HostForm* AOwner)
    : TCalendario(AOwner, QColor::fromRgba(0xFFB22222),
                  {&calendario::AbreVencimentosPagar, &contaspag::AbrePagarDoDia, "APAGAR"})
{
    setInformacoes(NOME_GGT_CONTAS_PAGAR, VERSAO_GADGET, QStringLiteral("Ordwel - Relatório Contas a Pagar Sintético"),
                   QStringLiteral("Esta gadget traz o total de contas a serem pagas ao longo do dia mostrando quanto "
                                  "já foi pago e quanto ainda esta em aberto."));
    lblTitulo->setText(QStringLiteral("Documentos a Pagar"));
    lblTitulo->setStyleLookup(QStringLiteral("lblNomeFilialStyle1"));
    lblTitRect1->setText(QStringLiteral("Total do Dia"));
    lblTitRect1->setStyleLookup(QStringLiteral("Label1Style1"));
    lblTitRect2->setText(QStringLiteral("Pagos"));
    lblTitRect2->setStyleLookup(QStringLiteral("Label1Style1"));
    lblNomeFilial->setStyleLookup(QStringLiteral("lblNomeFilialStyle1"));
    lblTitTotal->setText(QStringLiteral("A Pagar"));
    // Runs last, after setInformacoes and the labels, and registers the start-with-session entry
    // under getTitulo().
    IniciarComWindows(getTitulo(), true);
}

void TContasPag::RConfClick(QObject*)
{
    AbreConfiguracao(this, RDia);
}

void TContasPag::CalendarioChange(QObject*)
{
    MudaData();
}
