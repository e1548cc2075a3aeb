#pragma once
// What the salesperson ranking (Tessaly) and the product ranking (Corvale) do alike with their
// two statements: which builder a price type runs, the cost expressions, the joins to the
// sale's movement and to the management cost, the order line, the parameters, and the making
// and opening of both queries.
//
// Settings only choose among fixed fragments; the period and the branch always go in as
// parameters, so no text of the settings file ever becomes part of a statement.

#include <QString>
#include <QStringList>

#include <memory>

class TConexao;
class TConfig;

namespace db {
class Query;
}

namespace ranking {

// The builder of a price type (TipoDeLucro): today's prices (0, 1, 4) or the prices of the
// day of the sale (2, 3, 5). Any other number builds no statement.
enum class Construtor { CustoAtual, CustoDia, Nenhum };
Construtor ConstrutorDe(int TipoDeLucro);

// Unit cost of an item sold with a CustoAtual price type: 0 the stock record's average price
// (its cost price where that is 0 or NULL), 1 its cost price, 4 the last entry price.
QString CustoAtual(int TipoDeLucro);
// Unit cost with a CustoDia price type: 2 the average price of the sale's movement, 3 its
// cost price, each falling back to the stock record's; 5 the management cost of the day.
// With price type 2 the company total falls back one step further than the ranking: to the
// stock record's cost price where its average price is 0.
QString CustoDia(int TipoDeLucro, bool NoTotal);
// Its parts for price types 2 and 3: the movement's price column (PRECOMEDIO, PRECOCUSTO)
// and the stock record's price that stands in where the movement's is 0 or NULL.
QString ColunaDoMovimento(int TipoDeLucro);
QString CustoDoEstoque(int TipoDeLucro, bool NoTotal);

// The join to the sale's own stock movement (price types 2 and 3), "INNER" or "LEFT". An
// order that sells one product and grade on two lines has one movement per line and nothing
// tells which is whose, so every line takes the order's last movement for its product and
// grade: joining them all would count each line once per movement.
QStringList JuncaoMovimento(const QString& Tipo);
// The same last movement's price (ColunaDoMovimento) as a column MOVIMENTO of the item's row:
// 0 where the movement's price is 0 or NULL (the stock record's stands in), NULL without a
// movement. One look at the movements' key per item, where the join looks twice (the
// movements of the day, then the greatest sequence among them). PEDIDOC and PEDIDOI in scope.
QStringList PrecoDoMovimento(int TipoDeLucro);
// The items' rows with MOVIMENTO (a derived table ITEM with QTDEUNIDPADRAO, TOTALRATEADO and
// MOVIMENTO) summed per stock record without it: QUANTIDADE and TOTVENDA; CUSTO_MOV and
// LUCRO_MOV of the items valued at their movement; QTD_EST of the others, and QTD_LUCRO_EST
// and VENDA_LUCRO_EST of those that have both figures. The stock record is then looked up
// once per sum: CustoDasSomas and LucroDasSomas give a sum's cost and profit with the stock
// record's price DoEstoque (CustoDoEstoque) for the items without their movement's, the same
// figures as the items valued one by one (Somas: the sums' table name).
QStringList SomasDoMovimento();
QString CustoDasSomas(const QString& Somas, const QString& DoEstoque);
QString LucroDasSomas(const QString& Somas, const QString& DoEstoque);
// The join to the management cost of the order's day (price type 5).
QStringList JuncaoCustoGerencial();
// The management cost is one per branch, product, grade and day: the rankings sum the items
// per that key first (a derived table ITENS with CODEMPRESA, DATAPEDIDO, CODPROD and CODGRADE)
// and look the stock record and the cost up once per sum. SomasDosItens: the sums' columns
// QUANTIDADE and TOTVENDA, and QTD_LUCRO and VENDA_LUCRO of the items that have both, which
// the profit is figured from, as the profit summed item by item leaves out an item without
// one of them. JuncoesDosItens: the joins of ITENS to the stock record and the cost.
// CustoDosItens, LucroDosItens: a sum's cost and profit at the management cost.
QStringList SomasDosItens();
// The head of the select list of ITENS: its key columns CODEMPRESA, CODPROD, CODGRADE and
// DATAPEDIDO in the order of the cost's primary key (and of the stock record's), then the
// columns Mais (a list of PEDIDOC's columns, or none) that a sum is also kept per. Grouped by
// them in that order, the sums come out of the grouping's sort in the keys' order, so the
// lookups of the stock record and the cost walk their indexes and tables forward instead of
// jumping about a cache that cannot hold them.
QStringList ChaveDosItens(const QString& Mais = {});
QStringList JuncoesDosItens();
QString CustoDosItens();
QString LucroDosItens();

// The joins of a ranking statement, in the order that lets the server do the least work: the
// tables of the order itself (its operation, its customer, and in the salesperson ranking its
// salespeople) are joined to PEDIDOC before PEDIDOI, so that each is looked up once per order
// instead of once per item; the product and the stock record, which belong to the item, come
// after the items. Joining them in another order gives the same rows.
//
// The order's operation, joined "INNER" or "LEFT".
QString JuncaoOperacao(const QString& Tipo);
// The condition that the order's operation counts in the sales map (MAPAVENDA not "N").
QString MapaDeVendas();
// The operation, only where it counts in the sales map, and, when ClienteObrigatorio, the
// customer's record, which an order must have to count.
QStringList JuncoesDoPedido(bool ClienteObrigatorio);
// The items of the order, on its branch, type and number and, when ComCliente, its customer.
QStringList JuncaoItens(bool ComCliente);
// The item's product, which it may lack.
QString JuncaoProduto();
// The item's stock record, joined "INNER" or "LEFT", of the item's own grade or, when
// GradeDoProduto, of the grade "0000" for a product kept without grades (PRODUTO.GRADE 2;
// needs JuncaoProduto before it).
QStringList JuncaoEstoque(bool GradeDoProduto, const QString& Tipo = QStringLiteral("INNER"));
// The PRDNCAD row of the item's order and product.
QStringList JuncaoPrdncad();

// The product codes that PRDNCAD can record: those beginning with "P". STARTING WITH gives
// the rows that the ERP's SUBSTR(PEDIDOI.CODPROD,1,1) = "P" gives, without a function call
// per item.
QString CodigoPorPedido();
// For the first half of a CustoAtual union: leaves out the items that the PRDNCAD half counts
// (code beginning with "P" and a PRDNCAD row), so that no item is counted twice. The code is
// tested first, so only "P" items look for their PRDNCAD row.
QString ForaDaMetadePrdncad();

// The company total read in the ranking statement's own pass. SomaDaPassada is the sum of an
// aggregate of a grouped statement (e.g. "SUM(TOTVENDA)") over all of its groups, computed
// before FIRST 7 keeps the first rows; ColunaDoTotal names an expression of such sums as the
// total's column <Coluna> (EMPRESA_<Coluna>), which MaisVendidos hands over as QryTotMVd.
QString SomaDaPassada(const QString& Agregado);
QString ColunaDoTotal(const QString& Expressao, const QString& Coluna);

// The ranking's order line by Listar: 0 profit, 1 quantity, 2 sales value; empty for any
// other number (the server's order).
QString LinhaOrdem(int Listar);

// PDATA1 = DataInicial and PDATA2 = DataFinal as dates, and with a non-empty Empresa the
// branch parameter `NomeEmpresa` as text. A date that does not convert raises
// brfmt::ConversionError; a parameter that the statement lacks, db::DatabaseError.
void VinculaParametros(db::Query& Qry, const TConfig& Config, const QString& NomeEmpresa);

// The texts of one gadget's statements. A ranking statement may carry the company total in
// EMPRESA_<column> columns (ColunaDoTotal); then the total statement is only run when the
// ranking has no row to carry it.
struct Construtores {
    QStringList (*RankingCustoAtual)(int TipoDeLucro, int Listar, bool ComEmpresa);
    QStringList (*TotalCustoAtual)(int TipoDeLucro, bool ComEmpresa);
    QStringList (*RankingCustoDia)(int TipoDeLucro, int Listar, bool ComEmpresa);
    QStringList (*TotalCustoDia)(int TipoDeLucro, bool ComEmpresa);
    QString ParametroEmpresa;
};

// One refresh's two statements from the settings: TipoDeLucro picks the builder, which
// writes the ranking statement into a new QryMVd and makes QryTotMVd, the company total; then
// QryMVd is bound and opened, and QryTotMVd opened with the one row of the company total.
// Where the ranking statement carries that total (EMPRESA_ columns) and found a row,
// QryTotMVd hands the values of that row back as its own one row, so that no second pass
// over the period is made; otherwise it runs the company-total statement. A TipoDeLucro or
// Listar that is no whole number raises brfmt::ConversionError; a whole TipoDeLucro outside 0
// to 5 builds nothing, so binding PDATA1 fails with db::DatabaseError and no company total is
// made. On return both queries are open, QryMVd on its first row. The caller owns them;
// whatever was made before a failure is in the two pointers, for the caller to free.
void MaisVendidos(const TConexao& Conexao, const TConfig& Config, const Construtores& Textos,
                  std::unique_ptr<db::Query>& QryMVd, std::unique_ptr<db::Query>& QryTotMVd);

// The columns <column> of the company total that a ranking statement carries as
// EMPRESA_<column>, in their order; none where it carries no total.
QStringList ColunasDoTotal(const QStringList& Ranking);
// The statement that returns the values bound to its parameters <column> (as doubles) as its
// one row of columns <column>: how QryTotMVd hands over the total read in the ranking's pass.
QStringList TotalDaPassada(const QStringList& Colunas);

} // namespace ranking
