#pragma once
// Wendura's statements (gruposql.h) bound, run and read into the table of the ranked groups.

#include "platform/data/memtable.h"

#include <memory>

class TConexao;
class TConfig;

namespace abcgrupos {

// What the statements of a refresh found: the first seven ranked rows and the company totals.
struct Ranking {
    std::unique_ptr<data::MemTable> Tabela;
    double TotQuantidade = 0;
    double TotVendas = 0;
    double TotLucro = 0;
};

// The table of the ranked groups, empty: CODGRUPO, DESCRICAO, QUANTIDADE, TOTCUSTO, TOTVENDA
// and TOTLUCRO, all text fields.
std::unique_ptr<data::MemTable> CriarClientDataSet();

// The ranking of the settings in `Conf` (its dates set), on `Conexao`: the statements of
// TipoDeLucro 0 to 3, none for any other number (an empty table, zero totals). The company
// totals add every row; the first seven go into the table; for today's prices the returns
// statement is then subtracted from those seven alone.
Ranking MaisVendidos(const TConexao& Conexao, const TConfig& Conf, int TipoDeLucro, int Listar);

} // namespace abcgrupos
