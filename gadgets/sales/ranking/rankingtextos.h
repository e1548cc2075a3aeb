#pragma once
// The share column and the three totals of the salesperson and the product rankings, which
// both gadgets write alike by the ranking criterion Listar: 0 profit, 1 quantity, 2 sales
// value. Any other Listar writes none of them.

#include <QString>

#include <array>
#include <optional>

namespace ui {
class Text;
}

namespace ranking {

// Quantity, sales value and profit: one row's, the ranking's sums or the company's totals.
struct Somas {
    double Quantidade = 0;
    double Vendas = 0;
    double Lucro = 0;
};

// A row's share of the company total of the measure, "0,00%" when that total is not above 0.
std::optional<QString> Participacao(int Listar, const Somas& Linha, const Somas& Empresa);

// Captions and values of txtTotTit1..3 and lblTotValor1..3: the company total, the ranking's
// sum and the ranking's share of the company total. With both at zero they are the
// placeholders.
struct Totais {
    std::array<QString, 3> Titulo;
    std::array<QString, 3> Valor;
};
// What the ranking's share needs to be shown: the salesperson and the product rankings want a
// company total above 0; the group ranking wants a ranking sum above 0 and shows the share
// of any company total but 0 (a negative one gives a negative share).
enum class Guarda { TotalDaEmpresa, SomaDoRanking };
std::optional<Totais> TotaisDe(int Listar, const Somas& Empresa, const Somas& Ranking,
                               Guarda g = Guarda::TotalDaEmpresa);
// Writes them into the captions and the values; nothing without totals.
void EscreveTotais(const std::optional<Totais>& t, const std::array<ui::Text*, 3>& Titulos,
                   const std::array<ui::Text*, 3>& Valores);

} // namespace ranking
