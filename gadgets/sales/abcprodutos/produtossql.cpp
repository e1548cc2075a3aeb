/*
 * Runs the product ranking's statements and reads their results into values. MaisVendidos passes
 * the statement builders from Textos() and a row reader to ranking::LeMaisVendidos. EstoqueDe runs
 * the stock statement for one product and grade. Le calls both in turn, and its Estoques follow
 * Ranking.Linhas index by index. FigurasDeExemplo gives fixed figures of the same shape without
 * touching a connection.
 */
#include "gadgets/sales/abcprodutos/produtossql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "gadgets/sales/abcprodutos/rankingsql.h"

namespace abcprodutos {

ranking::Ranking<LinhaProduto> MaisVendidos(const TConexao& Conexao, const TConfig& Config)
{
    // The lambda turns a ranking row into a LinhaProduto by column name, and ranking::SomasDe
    // takes that same row's sums.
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
    // The branch condition and its CodEmpresa parameter exist only when Empresa is not empty, so
    // that parameter is bound only then. An empty Empresa sums the stock over every branch.
    Qry.sql() << Estoque(!Empresa.isEmpty());
    Qry.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    Qry.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    Qry.open();
    // The statement's COALESCE turns "no matching stock record" into 0, so this read always finds
    // a value.
    return Qry.fieldByName(QStringLiteral("ESTOQUE")).asFloat();
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    lido.Filial = FilialOuTodas(F.Config.Empresa());
    lido.Ranking = MaisVendidos(Conexao, F.Config);
    const std::vector<LinhaProduto>& linhas = lido.Ranking.Linhas;
    // Stock is looked up for at most the first seven rows, one query each in ranking order, so
    // Estoques[k] is the stock of Linhas[k]. A ranking with fewer rows gets fewer lookups.
    for (size_t k = 0; k < linhas.size() && k < 7; ++k)
        lido.Estoques.push_back(EstoqueDe(Conexao, F.Config.Empresa(), linhas[k].Codigo, linhas[k].Grade));
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // Invented products with their cost and stock, the period's company totals above their
    // sums.
    return {FilialDeExemplo(),
            {{{QStringLiteral("10452"), QStringLiteral("CAFÉ TORRADO MOÍDO 500G"), QString(), 5120.00, {640, 8960.00, 3840.00}},
              {QStringLiteral("20318"), QStringLiteral("ARROZ TIPO 1 5KG"), QString(), 9350.00, {425, 11900.00, 2550.00}},
              {QStringLiteral("10877"), QStringLiteral("AZEITE EXTRA VIRGEM 500ML"), QString(), 6210.00, {230, 8510.00, 2300.00}},
              {QStringLiteral("30145"), QStringLiteral("SABÃO EM PÓ 1KG"), QString(), 3040.00, {380, 4560.00, 1520.00}},
              {QStringLiteral("20944"), QStringLiteral("FEIJÃO CARIOCA 1KG"), QString(), 2860.00, {355, 3905.00, 1045.00}},
              {QStringLiteral("11203"), QStringLiteral("LEITE INTEGRAL 1L"), QString(), 2310.00, {540, 3240.00, 930.00}},
              {QStringLiteral("40561"), QStringLiteral("PAPEL TOALHA 2 ROLOS"), QString(), 1250.00, {260, 1950.00, 700.00}}},
             {6480, 96340.00, 27410.00}},
            {184, 96, 41, 230, 118, 305, 77}};
}

} // namespace abcprodutos
