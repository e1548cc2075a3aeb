#pragma once
// The reading of the two statements MaisVendidos (rankingsql.h) opens for the salesperson and
// the product rankings: the ranked rows, each by the gadget's own row reader, and the company
// total, both read into values; the queries are freed before the reading returns, also when it
// fails.

#include "gadgets/sales/ranking/rankingsql.h"
#include "gadgets/sales/ranking/rankingtextos.h"
#include "platform/db/query.h"

#include <memory>
#include <vector>

namespace ranking {

// QUANTIDADE, TOTVENDA and TOTLUCRO of the current row.
Somas SomasDe(const db::Query& Qry);

// What the statements found.
template <class Linha>
struct Ranking {
    std::vector<Linha> Linhas;   // every row of the ranking statement (at most seven)
    Somas Empresa;               // the company total
};

// MaisVendidos with `Textos`, every ranking row read by `LeLinha(const db::Query&)`, then the
// company total.
template <class Linha, class Leitor>
Ranking<Linha> LeMaisVendidos(const TConexao& Conexao, const TConfig& Config, const Construtores& Textos,
                              Leitor LeLinha)
{
    std::unique_ptr<db::Query> QryMVd, QryTotMVd;
    MaisVendidos(Conexao, Config, Textos, QryMVd, QryTotMVd);
    Ranking<Linha> r;
    for (; !QryMVd->eof(); QryMVd->next())
        r.Linhas.push_back(LeLinha(*QryMVd));
    r.Empresa = SomasDe(*QryTotMVd);
    return r;
}

} // namespace ranking
