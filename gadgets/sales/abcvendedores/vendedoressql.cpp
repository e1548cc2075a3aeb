/*
 * Reads the salesperson ranking into values. MaisVendidos gives the shared ranking reader the
 * statement texts and a mapping from each result row to code, name and sums. Le adds the branch
 * caption, and FigurasDeExemplo returns fixed figures for the sample run.
 */
#include "gadgets/sales/abcvendedores/vendedoressql.h"

#include "framework/branch/nomefilial.h"
#include "gadgets/sales/abcvendedores/rankingsql.h"

namespace abcvendedores {

ranking::Ranking<LinhaVendedor> MaisVendidos(const TConexao& Conexao, const TConfig& Config)
{
    return ranking::LeMaisVendidos<LinhaVendedor>(Conexao, Config, Textos(), [](const db::Query& q) {
        // Columns are read by name, so the ranking statements must return CODVENDEDOR and NOME
        // with these exact names.
        return LinhaVendedor{q.fieldByName(QStringLiteral("CODVENDEDOR")).asString(),
                             q.fieldByName(QStringLiteral("NOME")).asString(), ranking::SomasDe(q)};
    });
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    // The caption comes from the copied settings' company, so a dialog change during the refresh
    // does not alter it.
    lido.Filial = FilialOuTodas(F.Config.Empresa());
    lido.Ranking = MaisVendidos(Conexao, F.Config);
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // Invented salespeople, the period's company totals above their sums.
    return {FilialDeExemplo(),
            {{{QStringLiteral("0012"), QStringLiteral("ANA PAULA RIBEIRO"), {412, 48230.50, 12890.40}},
              {QStringLiteral("0007"), QStringLiteral("CARLOS EDUARDO LIMA"), {365, 41785.00, 10977.25}},
              {QStringLiteral("0021"), QStringLiteral("MARIANA COSTA"), {298, 35410.90, 9215.10}},
              {QStringLiteral("0003"), QStringLiteral("JOÃO PEDRO ALVES"), {251, 29870.00, 7601.85}},
              {QStringLiteral("0015"), QStringLiteral("FERNANDA SOUZA"), {204, 23145.60, 6010.00}},
              {QStringLiteral("0009"), QStringLiteral("RICARDO MENDES"), {167, 18320.75, 4655.30}},
              {QStringLiteral("0018"), QStringLiteral("LUCIANA FARIAS"), {121, 13990.00, 3420.90}}},
             {2105, 241860.35, 62310.80}}};
}

} // namespace abcvendedores
