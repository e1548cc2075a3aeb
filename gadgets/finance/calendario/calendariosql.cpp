#include "gadgets/finance/calendario/calendariosql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/dberror.h"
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

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    lido.Marcacao.Ano = F.Ano;
    lido.Marcacao.Mes = F.Mes;
    try {
        // Every refresh and date change connects again before its day query.
        if (F.Dia && !Conexao.conectarBanco())
            throw db::DatabaseError(Conexao.ultimoErro());
        if (F.Cabeca) {
            lido.Filial = FilialOuTodas(F.Empresa);
            lido.FilialLida = true;
        }
        if (F.Dia) {
            lido.Valores = F.LeDia(Conexao, F.Empresa, F.Data);
            lido.ValoresLidos = true;
        }
        if (F.Marca) {
            lido.Marcando = true;
            MarcacaoLida& m = lido.Marcacao;
            m.Datas = F.LeDatas(Conexao, F.Empresa, QDate(m.Ano, m.Mes, 1));
            m.Lida = true;
        }
    } catch (...) {
        lido.Erro = std::current_exception();
    }
    return lido;
}

Figuras FigurasDeExemplo(const Filtro& F)
{
    // The day and the due days of the month.
    Figuras lido;
    lido.Filial = TODAS_AS_FILIAIS;
    lido.FilialLida = F.Cabeca;
    lido.Valores = {7845.90, 2310.00};
    lido.ValoresLidos = F.Dia;
    lido.Marcacao = MarcacaoDeExemplo(F.Ano, F.Mes, {3, 8, 10, 15, 20, 22, 28}, F.Marca);
    return lido;
}

} // namespace calendario
