#include "gadgets/finance/contaspag/tcontaspag.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"

TContasPag::TContasPag(ui::HostForm* AOwner) : TCalendario(AOwner, QColor::fromRgba(0xFFB22222))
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

void TContasPag::ExecQryPagar(const QDate& Data)
{
    QryVendas = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryVendas->sql();
    s << QStringLiteral("Select DocuPag.dt_vencimento, sum(DocuPag.ValorDocto - DocuPag.ValorDesc + DocuPag.JurosMulta) As APAGAR,")
      << QStringLiteral("       Sum(DocuPag.valorpago ) As VLRPAGO")
      << QStringLiteral("  From DocuPag")
      << QStringLiteral("  Left Join Fornece on DocuPag.codFornec = Fornece.codFornec")
      << QStringLiteral(" Where DocuPag.Dt_Vencimento  = :ParDataIni")
      << QStringLiteral("   And (DocuPag.CodMoeda =  '01' )");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuPag.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group By DocuPag.dt_vencimento");
    QryVendas->paramByName(QStringLiteral("ParDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryVendas->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryVendas->open();
}

void TContasPag::BuscaDatas(const QDate& Data)
{
    BuscaDatasDe(QStringLiteral("DocuPag"), Data);
}
