/*
 * Builds, binds and opens the receivables day statement described in contasrecsql.h on the query
 * it is given; TContasRec hands this function to TCalendario as its day statement.
 */
#include "gadgets/finance/contasrec/contasrecsql.h"

#include "platform/db/query.h"

namespace contasrec {

void AbreReceberDoDia(db::Query& Qry, const QString& Empresa, const QDate& Dia)
{
    QStringList& s = Qry.sql();
    // The blanks inside and after the fragments are the ERP's own text, kept as it sends it.
    s << QStringLiteral("Select DocuRec.dt_vencimento, Sum(DocuRec.valordocto - DocuRec.valordesc - DocuRec.valordevol) As ARECEBER,")
      << QStringLiteral("       Sum(DocuRec.valorpago ) As VLRPAGO")
      << QStringLiteral("  From DocuRec")
      << QStringLiteral("  Left Join Cliente on DocuRec.codcliente = Cliente.codcliente")
      << QStringLiteral("  Left  Join Carteir on Carteir.CodCart   = DocuRec.CodCart")
      << QStringLiteral(" Where DocuRec.Dt_Vencimento  = :ParDataIni")
      << QStringLiteral("   And (docurec.codmoeda = '01')")
      << QStringLiteral("   And   ((Carteir.ConsideraRec = 'S') Or (Carteir.ConsideraRec is Null)) ");
    // The branch fragment and the CodEmpresa binding below rest on the same test, so the parameter
    // is bound only when it is in the text.
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group By DocuRec.dt_vencimento");
    Qry.paramByName(QStringLiteral("ParDataIni")).setAsDate(Dia);
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
}

} // namespace contasrec
