#pragma once
// Tessaly's statements run and read into values: the ranking rows (CODVENDEDOR, NOME and the
// sums) and the company total. The statements' texts are in rankingsql.h.

#include "framework/config/tconfig.h"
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

// What a refresh reads with, a copy of the settings (its dates set; the settings dialog may
// change the gadget's own meanwhile), and what it reads: the branch caption and the ranking.
struct Filtro {
    TConfig Config;
};
struct Figuras {
    QString Filial;
    ranking::Ranking<LinhaVendedor> Ranking;
};
// The refresh's read (TGadget::LerFiguras), and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace abcvendedores
