#pragma once
// Tessaly's statements run and read into values: the ranking rows (CODVENDEDOR, NOME and the
// sums) and the company total. The statements' texts are in rankingsql.h.

#include "gadgets/sales/ranking/leiturasql.h"

#include <QString>

namespace abcvendedores {

// One row of the ranking statement.
struct LinhaVendedor {
    QString Codigo;
    QString Nome;
    ranking::Somas Somas;
};

// The refresh's two statements for the settings `Config` (its dates set), read.
ranking::Ranking<LinhaVendedor> MaisVendidos(const TConexao& Conexao, const TConfig& Config);

} // namespace abcvendedores
