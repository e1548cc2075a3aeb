#pragma once
// Corvale's statements run and read into values: the ranking rows (CODPROD, DESCRICAO,
// CODGRADE, TOTCUSTO and the sums), the company total and the stock of a product and grade.
// The statements' texts are in rankingsql.h.

#include "framework/config/tconfig.h"
#include "gadgets/sales/ranking/leiturasql.h"

#include <QString>

#include <vector>

namespace abcprodutos {

// One row of the ranking statement.
struct LinhaProduto {
    QString Codigo;
    QString Descricao;
    QString Grade;
    double Custo = 0;
    ranking::Somas Somas;
};

// The refresh's two statements for the settings `Config` (its dates set), read.
ranking::Ranking<LinhaProduto> MaisVendidos(const TConexao& Conexao, const TConfig& Config);

// The stock of a product and grade, summed over every branch or in the branch `Empresa`; 0
// without a stock record. Reads nothing of a gadget, so any thread may run it.
double EstoqueDe(const TConexao& Conexao, const QString& Empresa, const QString& CodProd, const QString& CodGrade);

// What a refresh reads with, a copy of the settings (its dates set; the settings dialog may
// change the gadget's own meanwhile), and what it reads: the branch caption, the ranking and
// the stock of each of the rows shown.
struct Filtro {
    TConfig Config;
};
struct Figuras {
    QString Filial;
    ranking::Ranking<LinhaProduto> Ranking;
    std::vector<double> Estoques;
};
// The refresh's read (TGadget::LerFiguras), and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace abcprodutos
