/*
 * Sets up the receivables gadget on TCalendario. The constructor passes the colour, the month and
 * day statements and the column TCalendario reads, then sets the texts and styles of the labels.
 * The two handlers only forward, one to the configuration dialog and one to TCalendario's date
 * change.
 */
#include "gadgets/finance/contasrec/tcontasrec.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "gadgets/finance/calendario/calendariosql.h"
#include "gadgets/finance/contasrec/contasrecsql.h"

TContasRec::TContasRec(ui::HostForm* AOwner)
    : TCalendario(AOwner, QColor::fromRgba(0xFF4169E1),
                  {&calendario::AbreVencimentosReceber, &contasrec::AbreReceberDoDia, "ARECEBER"})
{
    setInformacoes(NOME_GGT_CONTAS_RECEBER, VERSAO_GADGET, QStringLiteral("Tamsix - Relatório Sintético de Vencimentos"),
                   QStringLiteral("Esta gadget traz o total de contas a serem recebidas ao longo do dia mostrando quanto "
                                  "já foi pago e quanto ainda está em aberto."));
    lblTitulo->setText(QStringLiteral("Documentos a Receber"));
    lblTitulo->setStyleLookup(QStringLiteral("lblNomeFilialStyle1"));
    lblTitRect1->setText(QStringLiteral("Total do Dia"));
    lblTitRect1->setStyleLookup(QStringLiteral("Label1Style1"));
    lblTitRect2->setText(QStringLiteral("Recebido"));
    lblTitRect2->setStyleLookup(QStringLiteral("Label1Style1"));
    lblNomeFilial->setStyleLookup(QStringLiteral("lblNomeFilialStyle1"));
    lblTitTotal->setText(QStringLiteral("A Receber"));
    // Runs last, after setInformacoes and the labels, and registers the start-with-session entry
    // under getTitulo().
    IniciarComWindows(getTitulo(), true);
}

void TContasRec::RConfClick(QObject*)
{
    AbreConfiguracao(this, RDia);
}

void TContasRec::CalendarioChange(QObject*)
{
    MudaData();
}
