/*
 * Builds, binds and opens the payables day statement described in contaspagsql.h on the query it
 * is given; TContasPag hands this function to TCalendario as its day statement.
 */
#include "gadgets/finance/contaspag/contaspagsql.h"

#include "platform/db/query.h"

namespace contaspag {

void AbrePagarDoDia(db::Query& Qry, const QString& Empresa, const QDate& Dia)
{
    QStringList& s = Qry.sql();
    // The blanks inside the fragments are the ERP's own text, kept as it sends it.
    s << QStringLiteral("Select DocuPag.dt_vencimento, sum(DocuPag.ValorDocto - DocuPag.ValorDesc + DocuPag.JurosMulta) As APAGAR,")
      << QStringLiteral("       Sum(DocuPag.valorpago ) As VLRPAGO")
      << QStringLiteral("  From DocuPag")
      << QStringLiteral("  Left Join Fornece on DocuPag.codFornec = Fornece.codFornec")
      << QStringLiteral(" Where DocuPag.Dt_Vencimento  = :ParDataIni")
      << QStringLiteral("   And (DocuPag.CodMoeda =  '01' )");
    // The branch fragment and the CodEmpresa binding below rest on the same test, so the parameter
    // is bound only when it is in the text.
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (DocuPag.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group By DocuPag.dt_vencimento");
    Qry.paramByName(QStringLiteral("ParDataIni")).setAsDate(Dia);
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
}

} // namespace contaspag
