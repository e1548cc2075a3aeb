#pragma once
// The statement of Fennick: the active products with a minimum stock (ESTMINIMO above 0)
// whose stock, summed over the branches or in the chosen one, is at or below their minimum,
// or within Margem percent above it; lowest stock first, the code breaking ties. Columns
// CODPROD, PRODUTO (its description), ESTOQUE, ESTMINIMO. Parameters: Margem (a whole number)
// when above 0, empresa (text) with a branch.

#include <QString>

#include <vector>

class TConexao;

namespace db {
class Query;
}

namespace pontocritico {

struct Produto {
    QString Codigo;
    QString Descricao;
    double Estoque = 0;
    double EstMinimo = 0;
};

// Writes the statement for the margin `Margem` (0 or less: at or below the minimum) and the
// branch `Empresa` (empty: all) into `Qry`, binds and opens it; LeProdutos reads its rows.
void AbreProdsCriticos(db::Query& Qry, int Margem, const QString& Empresa);
std::vector<Produto> LeProdutos(db::Query& Qry);
// The same on a statement of its own on `Conexao`, freed before it returns.
std::vector<Produto> ConsultaProdsCriticos(const TConexao& Conexao, int Margem, const QString& Empresa);

// What a refresh reads with, from the settings, and what it reads: the branch caption and the
// products.
struct Filtro {
    int Margem = 0;
    QString Empresa;
};
struct Figuras {
    QString Filial;
    std::vector<Produto> Produtos;
};
// The refresh's read (TGadget::LerFiguras), and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace pontocritico
