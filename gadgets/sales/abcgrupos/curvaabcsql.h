#pragma once
// Wendura's statements (gruposql.h) bound, run and read into the table of the ranked groups.

#include "framework/config/tconfig.h"
#include "platform/data/memtable.h"

#include <QString>

#include <memory>

class TConexao;

namespace abcgrupos {

// What the statements of a refresh found: the first seven ranked rows and the company totals.
struct Figuras {
    std::unique_ptr<data::MemTable> Tabela;
    double TotQuantidade = 0;
    double TotVendas = 0;
    double TotLucro = 0;
};

// The table of the ranked groups, empty: CODGRUPO, DESCRICAO, QUANTIDADE, TOTCUSTO, TOTVENDA
// and TOTLUCRO, all text fields.
std::unique_ptr<data::MemTable> CriarClientDataSet();

// What a refresh reads with: a copy of the settings (its dates set; the settings dialog may
// change the gadget's own meanwhile) and its TipoDeLucro and Listar, read as whole numbers
// before any statement.
struct Filtro {
    TConfig Conf;
    int TipoDeLucro = 0;
    int Listar = 0;
};

// The refresh's second step, after the branch caption (LeFilial, nomefilial.h), with the sample
// run's figures beside it (TGadget::LerFiguras): the ranking on `Conexao`: the statements of TipoDeLucro 0 to 3, none for any other
// number (an empty table, zero totals). The company totals add every row; the first seven go
// into the table; for today's prices the returns statement is then subtracted from those
// seven alone.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace abcgrupos
