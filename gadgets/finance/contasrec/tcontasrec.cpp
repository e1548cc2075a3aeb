#include "gadgets/finance/contasrec/tcontasrec.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"

TContasRec::TContasRec(ui::HostForm* AOwner) : TCalendario(AOwner, QColor::fromRgba(0xFF4169E1))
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

void TContasRec::ExecQryReceber(const QDate& Data)
{
    QryVendas = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryVendas->sql();
    s << QStringLiteral("Select DocuRec.dt_vencimento, Sum(DocuRec.valordocto - DocuRec.valordesc - DocuRec.valordevol) As ARECEBER,")
      << QStringLiteral("       Sum(DocuRec.valorpago ) As VLRPAGO")
      << QStringLiteral("  From DocuRec")
      << QStringLiteral("  Left Join Cliente on DocuRec.codcliente = Cliente.codcliente")
      << QStringLiteral("  Left  Join Carteir on Carteir.CodCart   = DocuRec.CodCart")
      << QStringLiteral(" Where DocuRec.Dt_Vencimento  = :ParDataIni")
      << QStringLiteral("   And (docurec.codmoeda = '01')")
      << QStringLiteral("   And   ((Carteir.ConsideraRec = 'S') Or (Carteir.ConsideraRec is Null)) ");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group By DocuRec.dt_vencimento");
    QryVendas->paramByName(QStringLiteral("ParDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryVendas->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryVendas->open();
}

void TContasRec::BuscaDatas(const QDate& Data)
{
    QryBuscaData = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryBuscaData->sql();
    s << QStringLiteral("Select DocuRec.dt_vencimento")
      << QStringLiteral("  From DocuRec")
      << QStringLiteral(" Where (DocuRec.Dt_Vencimento >= :ParDataIni)")
      << QStringLiteral("   And (docurec.Dt_Vencimento <= :ParDataFim)")
      << QStringLiteral("   And (DocuRec.Situacao = :ParSit1 Or DocuRec.Situacao = :ParSit2 Or DocuRec.Situacao = :ParSit3)");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group By DocuRec.dt_vencimento");
    const QDate primeiro(Data.year(), Data.month(), 1);
    QryBuscaData->paramByName(QStringLiteral("ParDataIni")).setAsDate(primeiro);
    QryBuscaData->paramByName(QStringLiteral("ParDataFim")).setAsDate(primeiro.addMonths(1).addDays(-1));
    QryBuscaData->paramByName(QStringLiteral("ParSit1")).setAsString(QStringLiteral("1"));
    QryBuscaData->paramByName(QStringLiteral("ParSit2")).setAsString(QStringLiteral("3"));
    QryBuscaData->paramByName(QStringLiteral("ParSit3")).setAsString(QStringLiteral("5"));
    if (!empresa.isEmpty())
        QryBuscaData->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryBuscaData->open();
}
