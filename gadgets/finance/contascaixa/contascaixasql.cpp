/*
 * Writes, binds and runs the movements statement of the cash accounts, and reads its rows.
 * AbreMovimentos joins fixed fragments with a condition shaped by the stored account list. Each
 * code becomes a numbered parameter, so the setting decides only how many parameters the text has.
 * ConsultaMovimentos and Le wrap this on a statement of their own for the worker's read.
 * FigurasDeExemplo returns sample rows in the order the statement sorts them, largest first.
 */
#include "gadgets/finance/contascaixa/contascaixasql.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/contascaixa.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

namespace contascaixa {

namespace {

// MOVIMEN.CONTACX and PCONTAS.CONTACX are VARCHAR(10) in the ERP.
constexpr int TamanhoMaximoConta = 10;

} // namespace

// Both the condition builder and the binding loop use this prefix, so the parameter names written
// and the names bound match.
QString PrefixoContas()
{
    return QStringLiteral("PCONTA");
}

void AbreMovimentos(db::Query& Qry, const QString& Contas, const QString& Empresa, const QDate& Inicio,
                    const QDate& Fim)
{
    // Closing and clearing first let a query that already holds a statement be written again from
    // scratch.
    Qry.close();
    QStringList& s = Qry.sql();
    s.clear();
    // The blanks inside and after the fragments are the ERP's own text, kept as it sends it.
    s << QStringLiteral("SELECT SUM(MOVIMEN.VALORMOV) AS VLR,      PCONTAS.DESCRICAO,      PCONTAS.DC,      "
                        "PCONTAS.CONTACX      FROM MOVIMEN      INNER JOIN PCONTAS ON (MOVIMEN.CONTACX = "
                        "PCONTAS.CONTACX)      WHERE (MOVIMEN.DT_MOVIMENTO BETWEEN :PDATAINICIAL AND :PDATAFINAL)");
    if (!Empresa.isEmpty())
        s << QStringLiteral("AND MOVIMEN.CODEMPRESA = :PCODEMPRESA                          ");
    // LeLista reads the stored list into a mode and its codes. A mode other than Algumas or
    // Nenhuma adds no account condition below.
    Lista lista = LeLista(Contas);
    // A code longer than the account column names no account, and the server would refuse it
    // as a value for that column: it is left out, as an unknown code matches nothing.
    lista.codigos.removeIf([](const QString& c) { return c.size() > TamanhoMaximoConta; });
    // Example: a list whose only code is 12 characters long loses that code to the filter above.
    // Algumas would then have no parameters, so it becomes Nenhuma, which writes AND 1 = 0 and
    // returns no rows.
    if (lista.modo == Modo::Algumas && lista.codigos.isEmpty())
        lista.modo = Modo::Nenhuma;
    if (lista.modo == Modo::Algumas)
        s << QStringLiteral("AND ")
                 + CondicaoContas(QStringLiteral("MOVIMEN.CONTACX"), int(lista.codigos.size()), PrefixoContas());
    else if (lista.modo == Modo::Nenhuma)
        s << QStringLiteral("AND 1 = 0");
    // GROUP BY 2,3,4 names DESCRICAO, DC and CONTACX by their position in the select list. A
    // column added ahead of them shifts these numbers.
    s << QStringLiteral("GROUP BY 2,3,4                                                    ")
      << QStringLiteral("ORDER BY VLR DESC                                                 ");
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("PCODEMPRESA")).setAsString(Empresa);
    Qry.paramByName(QStringLiteral("PDATAINICIAL")).setAsDate(Inicio);
    Qry.paramByName(QStringLiteral("PDATAFINAL")).setAsDate(Fim);
    if (lista.modo == Modo::Algumas) {
        // k counts from 0 but the names from 1. For example, three codes are bound to PCONTA1,
        // PCONTA2 and PCONTA3.
        for (qsizetype k = 0; k < lista.codigos.size(); ++k)
            Qry.paramByName(PrefixoContas() + QString::number(k + 1)).setAsString(lista.codigos[k]);
    }
    Qry.open();
}

std::vector<Movimento> LeMovimentos(db::Query& Qry)
{
    std::vector<Movimento> linhas;
    // The loop walks from the current row to the end. An empty result gives an empty vector.
    for (; !Qry.eof(); Qry.next()) {
        linhas.push_back({Qry.fieldByName(QStringLiteral("CONTACX")).asString(),
                          Qry.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                          Qry.fieldByName(QStringLiteral("DC")).asString(),
                          Qry.fieldByName(QStringLiteral("VLR")).asFloat()});
    }
    return linhas;
}

std::vector<Movimento> ConsultaMovimentos(const TConexao& Conexao, const QString& Contas, const QString& Empresa,
                                          const QDate& Inicio, const QDate& Fim)
{
    // The unique_ptr frees the statement on return, and also when opening or reading throws.
    const std::unique_ptr<db::Query> QrySelecContaCX = Conexao.NovaConsulta();
    AbreMovimentos(*QrySelecContaCX, Contas, Empresa, Inicio, Fim);
    return LeMovimentos(*QrySelecContaCX);
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    // The caption is taken from the branch code alone, before the statement runs.
    lido.Filial = FilialOuTodas(F.Empresa);
    lido.Linhas = ConsultaMovimentos(Conexao, F.Contas, F.Empresa, F.Inicio, F.Fim);
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // The movements of the chosen accounts, largest first.
    return {FilialDeExemplo(),
            {{QStringLiteral("1.1.01"), QStringLiteral("CAIXA GERAL"), QStringLiteral("C"), 15840.30},
             {QStringLiteral("1.1.02"), QStringLiteral("CAIXA LOJA"), QStringLiteral("C"), 9275.00},
             {QStringLiteral("1.1.05"), QStringLiteral("FUNDO FIXO"), QStringLiteral("D"), 3410.55},
             {QStringLiteral("1.1.01"), QStringLiteral("CAIXA GERAL"), QStringLiteral("D"), 2890.00},
             {QStringLiteral("1.1.02"), QStringLiteral("CAIXA LOJA"), QStringLiteral("D"), 1120.40}}};
}

} // namespace contascaixa
