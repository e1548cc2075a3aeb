#include "gadgets/finance/indiceinadimplencia/inadimplenciasql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

namespace inadimplencia {

namespace {

// The last settlement of the document of the outer query.
const QString UltimaBaixa = QStringLiteral(
    "(Select Max(MoviRec.Dt_Movimento) "
    "From Movirec "
    "Where MoviRec.CodEmpresa = DocuRec.CodEmpresa "
    "And MoviRec.TipoDocto = DocuRec.TipoDocto "
    "And MoviRec.CodDocto = DocuRec.CodDocto "
    "And MoviRec.CodCliente = DocuRec.CodCliente "
    "And MoviRec.TipoMov = \"04\" "
    "And (MoviRec.Estornado = \"N\" or MoviRec.Estornado Is Null)");

const QString PorEmpresaLinha = QStringLiteral("And DocuRec.CodEmpresa = :CodEmpresa");

} // namespace

QStringList LinhasSqlReceber(bool PorEmpresa)
{
    // One pass over the period's documents gives both sums: each sum takes the rows whose
    // condition holds, as a WHERE of its own would, and the sum of no row is NULL as before.
    // The issue date is the period's only bound; the ERP has no index on it (see README).
    QStringList sql;
    sql << QStringLiteral("Select "
                          "Sum(Case When (DocuRec.Situacao <> \"2\" And DocuRec.Dt_Vencimento < :PDataFim) "
                          "Or (DocuRec.Situacao = \"2\" And (DocuRec.Dt_Vencimento < ")
                   + UltimaBaixa
                   + QStringLiteral("))) Then DocuRec.ValorDocto - DocuRec.ValorDesc End) As TotalEmAtraso, "
                                    "Sum(Case When (DocuRec.Situacao <> \"2\" And DocuRec.Dt_Vencimento >= :PDataFim) "
                                    "Or (DocuRec.Situacao = \"2\" And DocuRec.Dt_Vencimento >= ")
                   + UltimaBaixa
                   + QStringLiteral(")) Then DocuRec.ValorDocto - DocuRec.ValorDesc End) As TotalEmDia "
                                    "From DocuRec "
                                    "Where DocuRec.Situacao <> \"4\" "
                                    "And DocuRec.Dt_Emissao >= :PDataIni");
    if (PorEmpresa)
        sql << PorEmpresaLinha;
    return sql;
}

Totais TotaisReceber(const TConexao& Conexao, const QString& Empresa, const QDate& DataIni, const QDate& DataFim)
{
    db::Query QryVendas(Conexao.getBancoDados());
    QryVendas.setTransaction(Conexao.getTransaction());
    QryVendas.sql() = LinhasSqlReceber(!Empresa.isEmpty());
    QryVendas.paramByName(QStringLiteral("PDataIni")).setAsDate(DataIni);
    QryVendas.paramByName(QStringLiteral("PDataFim")).setAsDate(DataFim);
    if (!Empresa.isEmpty())
        QryVendas.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    QryVendas.open();
    Totais t;
    t.EmAtraso = QryVendas.fieldByName(QStringLiteral("TotalEmAtraso")).asFloat();
    t.EmDia = QryVendas.fieldByName(QStringLiteral("TotalEmDia")).asFloat();
    return t;
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    lido.Filial = FilialOuTodas(F.Empresa);
    lido.Totais = TotaisReceber(Conexao, F.Empresa, F.DataIni, F.DataFim);
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // The period's receivables: overdue and on time.
    return {FilialDeExemplo(), {18420.75, 146380.20}};
}

} // namespace inadimplencia
