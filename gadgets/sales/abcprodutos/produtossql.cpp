#include "gadgets/sales/abcprodutos/produtossql.h"

#include "framework/connection/tconexao.h"
#include "gadgets/sales/abcprodutos/rankingsql.h"

namespace abcprodutos {

ranking::Ranking<LinhaProduto> MaisVendidos(const TConexao& Conexao, const TConfig& Config)
{
    return ranking::LeMaisVendidos<LinhaProduto>(Conexao, Config, Textos(), [](const db::Query& q) {
        return LinhaProduto{q.fieldByName(QStringLiteral("CODPROD")).asString(),
                            q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            q.fieldByName(QStringLiteral("CODGRADE")).asString(),
                            q.fieldByName(QStringLiteral("TOTCUSTO")).asFloat(), ranking::SomasDe(q)};
    });
}

double EstoqueDe(const TConexao& Conexao, const QString& Empresa, const QString& CodProd, const QString& CodGrade)
{
    db::Query Qry(Conexao.getBancoDados());
    Qry.sql() << Estoque(!Empresa.isEmpty());
    Qry.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    Qry.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
    return Qry.fieldByName(QStringLiteral("ESTOQUE")).asFloat();
}

} // namespace abcprodutos
