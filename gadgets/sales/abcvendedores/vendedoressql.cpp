#include "gadgets/sales/abcvendedores/vendedoressql.h"

#include "gadgets/sales/abcvendedores/rankingsql.h"

namespace abcvendedores {

ranking::Ranking<LinhaVendedor> MaisVendidos(const TConexao& Conexao, const TConfig& Config)
{
    return ranking::LeMaisVendidos<LinhaVendedor>(Conexao, Config, Textos(), [](const db::Query& q) {
        return LinhaVendedor{q.fieldByName(QStringLiteral("CODVENDEDOR")).asString(),
                             q.fieldByName(QStringLiteral("NOME")).asString(), ranking::SomasDe(q)};
    });
}

} // namespace abcvendedores
