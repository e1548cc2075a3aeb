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
    BuscaDatasDe(QStringLiteral("DocuRec"), Data);
}
