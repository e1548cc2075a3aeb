#include "gadgets/finance/calendario/calendariosql.h"

#include "gadgets/finance/marcacalendario/marcacalendario.h"
#include "platform/db/query.h"

namespace calendario {

void AbreVencimentos(db::Query& Qry, Documentos Tabela, const QString& Empresa, const QDate& Mes)
{
    const QString t = Tabela == Documentos::Receber ? QStringLiteral("DocuRec") : QStringLiteral("DocuPag");
    QStringList& s = Qry.sql();
    s << QStringLiteral("Select %1.dt_vencimento").arg(t)
      << QStringLiteral("  From %1").arg(t)
      << QStringLiteral(" Where (%1.Dt_Vencimento >= :ParDataIni)").arg(t)
      << QStringLiteral("   And (%1.Dt_Vencimento <= :ParDataFim)").arg(t)
      << QStringLiteral("   And (%1.Situacao = :ParSit1 Or %1.Situacao = :ParSit2 Or %1.Situacao = :ParSit3)").arg(t);
    // The blanks before the parenthesis are the ERP's own text, kept as it sends it.
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (%1.CodEmpresa = :CodEmpresa  )").arg(t);
    s << QStringLiteral(" Group By %1.dt_vencimento").arg(t);
    Qry.paramByName(QStringLiteral("ParDataIni")).setAsDate(PrimeiroDiaDoMes(Mes));
    Qry.paramByName(QStringLiteral("ParDataFim")).setAsDate(UltimoDiaDoMes(Mes));
    Qry.paramByName(QStringLiteral("ParSit1")).setAsString(QStringLiteral("1"));
    Qry.paramByName(QStringLiteral("ParSit2")).setAsString(QStringLiteral("3"));
    Qry.paramByName(QStringLiteral("ParSit3")).setAsString(QStringLiteral("5"));
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
}

} // namespace calendario
