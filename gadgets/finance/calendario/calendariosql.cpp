/*
 * Builds and runs the day calendars' database reads. One month due-dates statement serves both the
 * receivables and the payables table through a table-name argument. Le runs on the worker with
 * only its connection and filter, and fills Figuras step by step: a step that throws leaves the
 * earlier figures and their flags set for the caller to show. FigurasDeExemplo fills the same
 * structure for the sample run, with no database.
 */
#include "gadgets/finance/calendario/calendariosql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <memory>

namespace calendario {

namespace {

// `t`: the documents table, DocuRec or DocuPag as the two functions below name it, never a
// setting's text.
void AbreVencimentos(db::Query& Qry, const QString& t, const QString& Empresa, const QDate& Mes)
{
    // Lines are appended to the query's own text list, and the parameters are bound only after the
    // whole text is written, so every name bound below already appears in it.
    QStringList& s = Qry.sql();
    s << QStringLiteral("Select %1.dt_vencimento").arg(t)
      << QStringLiteral("  From %1").arg(t)
      << QStringLiteral(" Where (%1.Dt_Vencimento >= :ParDataIni)").arg(t)
      << QStringLiteral("   And (%1.Dt_Vencimento <= :ParDataFim)").arg(t)
      << QStringLiteral("   And (%1.Situacao = :ParSit1 Or %1.Situacao = :ParSit2 Or %1.Situacao = :ParSit3)").arg(t);
    // The blanks before the parenthesis are the ERP's own text, kept as it sends it.
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (%1.CodEmpresa = :CodEmpresa  )").arg(t);
    // Grouping by the due date gives one row per date that holds at least one matching document,
    // so the caller gets distinct days to mark.
    s << QStringLiteral(" Group By %1.dt_vencimento").arg(t);
    Qry.paramByName(QStringLiteral("ParDataIni")).setAsDate(PrimeiroDiaDoMes(Mes));
    Qry.paramByName(QStringLiteral("ParDataFim")).setAsDate(UltimoDiaDoMes(Mes));
    Qry.paramByName(QStringLiteral("ParSit1")).setAsString(QStringLiteral("1"));
    Qry.paramByName(QStringLiteral("ParSit2")).setAsString(QStringLiteral("3"));
    Qry.paramByName(QStringLiteral("ParSit3")).setAsString(QStringLiteral("5"));
    // This uses the same test as the condition line above: the CodEmpresa parameter exists only
    // when that line was written.
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
}

DiaLido LeDia(const TConexao& Conexao, const Documentos& Docs, const QString& Empresa, const QDate& Data)
{
    const std::unique_ptr<db::Query> qry = Conexao.NovaConsulta();
    Docs.AbreDia(*qry, Empresa, Data);
    DiaLido d;
    // A day with no row leaves both amounts at zero, the defaults of DiaLido.
    if (!qry->eof()) {
        d.Total = qry->fieldByName(QLatin1String(Docs.CampoTotal)).asFloat();
        d.Pago = qry->fieldByName(QStringLiteral("VLRPAGO")).asFloat();
    }
    return d;
}

} // namespace

void AbreVencimentosReceber(db::Query& Qry, const QString& Empresa, const QDate& Mes)
{
    AbreVencimentos(Qry, QStringLiteral("DocuRec"), Empresa, Mes);
}

void AbreVencimentosPagar(db::Query& Qry, const QString& Empresa, const QDate& Mes)
{
    AbreVencimentos(Qry, QStringLiteral("DocuPag"), Empresa, Mes);
}

void Le(TConexao& Conexao, const Filtro& F, Figuras& Lido)
{
    // Every refresh and date change connects again before its day query.
    if (F.Dia && !Conexao.conectarBanco())
        throw db::DatabaseError(Conexao.ultimoErro());
    // The branch caption is read before the day query, so a failing day query still leaves the
    // caption and FilialLida set.
    LeFilial(F, Lido);
    if (F.Dia) {
        Lido.Valores = LeDia(Conexao, F.Docs, F.Empresa, F.Data);
        Lido.ValoresLidos = true;
    }
    if (F.Marca) {
        // The flag is set before LeMarcacao runs, so it stays true even when that call throws.
        Lido.Marcando = true;
        LeMarcacao(Conexao, F.Docs.AbreDatas, F, Lido);
    }
}

Figuras FigurasDeExemplo(const Filtro& F)
{
    // The day and the due days of the month.
    Figuras lido;
    lido.Filial = FilialDeExemplo();
    lido.FilialLida = F.Cabeca;
    lido.Valores = {7845.90, 2310.00};
    // Each flag copies its step from the filter, so the sample shows only the parts a real refresh
    // with these steps would have read.
    lido.ValoresLidos = F.Dia;
    lido.Marcacao = MarcacaoDeExemplo(F.Ano, F.Mes, {3, 8, 10, 15, 20, 22, 28}, F.Marca);
    return lido;
}

} // namespace calendario
