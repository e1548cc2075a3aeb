#pragma once
// The statements of Pondrix's calculation module (tdmrentabilidade.h), each built, bound,
// opened, read into values and closed here. A missing row reads as 0 and empty texts, as a
// missing row does in the ERP's datasets. Every value goes in as a parameter.

#include "gadgets/sales/dmrent/calculoitem.h"
#include "gadgets/sales/dmrent/valorpresente.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
class Query;
} // namespace db

namespace rentabilidade {

// The module's statements: each prepared once, on first use, under its key, and kept until
// Limpa; each opening counted and shown to the observer (the benchmark replays them).
class Comandos {
public:
    void setBanco(db::Database* Banco) { FBanco = Banco; }
    void Limpa() { FPreparados.clear(); }
    // The query of `Chave`, created with `Texto` on first use.
    db::Query& Comando(const char* Chave, const QStringList& Texto);
    void Abre(db::Query& q);
    std::uint64_t Executados() const { return FExecutados; }
    void setRegistro(std::function<void(db::Query&)> Registro) { FRegistro = std::move(Registro); }

private:
    db::Database* FBanco = nullptr;
    std::function<void(db::Query&)> FRegistro;
    std::uint64_t FExecutados = 0;
    QHash<QString, std::shared_ptr<db::Query>> FPreparados;
};

// The parameter rows.
struct ParaTlm {
    QString GerarRecDataEntrega;
    QString GerarRecDataFatura;
};
ParaTlm LeParaTlm(Comandos& C);
struct ParaRentabilidade {
    int TipoCusto = 0;
    QString TipoComissao;
};
ParaRentabilidade LeParaRentabilidade(Comandos& C);
struct ParaPDV {
    bool IncluiComissao = false;   // IncluiComissaoRentabilidade is exactly "S"
    double TxJurosCh = 0;
};
ParaPDV LeParaPDV(Comandos& C);

// Unit costs. The current cost price or (Medio) average price of the product in the branch.
double PrecoAtual(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd);
// The last stock movement of the product and grade on or before `Dia`: the day exactly as the
// server gives it and that day's highest Sequencia; none without a movement.
struct MovimentoDia {
    QDateTime Dt_Movimento;
    qint64 Sequencia = 0;
};
std::optional<MovimentoDia> MovimentoDiaVenda(Comandos& C, const QString& CodEmpresa, const QString& CodProd,
                                              const QString& CodGrade, const QDate& Dia);
// The cost or (Medio) average price of that movement.
double PrecoMovimento(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd,
                      const QString& CodGrade, const MovimentoDia& Movimento);
// The management cost of the product and grade in the branch.
double PrecoGerencial(Comandos& C, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);

// The product's operating cost percentage and commission, the salesperson's commission.
double CustoOperc(Comandos& C, const QString& CodProd);
double ComissaoProduto(Comandos& C, const QString& CodProd);
double ComissaoVendedor(Comandos& C, const QString& CodVendedor);

// The order's closing row (ENCEFAT); no row reads as 0 with no Total.
struct Fechamento {
    double VlrReceber = 0;
    double VlrConvenio = 0;
    double VlrFinanc = 0;
    double VlrChPreDatado = 0;
    double VlrCheque = 0;
    double VlrDinheiro = 0;
    double VlrDesconto = 0;
    std::optional<double> Total;   // NULL when the row is missing or any component is NULL
};
Fechamento LeFechamento(Comandos& C, const LinhaPedido& Cabec);
// Sum of (PrecoUnit - DescontoVlr) x Quantidade over the order's lines; 0 when it has none.
double TotalItens(Comandos& C, const LinhaPedido& Cabec);
// The payment condition (CONDPAG); a missing one reads as all 0.
CondicaoPagamento LeCondicao(Comandos& C, const QString& CodPrazo);

// The cheques received for an order (PRETERC of the branch, by the order's type and number).
struct Cheque {
    double Valor = 0;
    QDateTime Entrada;
};
std::vector<Cheque> Cheques(Comandos& C, const QString& CodEmpresa, const QString& NumDocOrig);
// The order's financing (FINANCIAMENTO of the branch, by the order's number).
struct Financiamento {
    QString CodFinanceira;
    QString CodPlano;
    QString DescFormaPgto;
    double ValorMensalidade = 0;
};
Financiamento LeFinanciamento(Comandos& C, const QString& CodPedido, const QString& CodEmpresa);
// A finance company's plan.
struct PlanoFinanciamento {
    double DiasCompensacao = 0;
    double TaxaRetencao = 0;
    int NumParc = 0;
    QString CodPrazo;
    QString Entrada;
};
PlanoFinanciamento LePlano(Comandos& C, const QString& CodFinanceira, const QString& CodPlano,
                           const QString& DescFormaPgto);
// The receivables of the order's cards and agreements, each with its card's code.
struct DocumentoConvenio {
    QString Convenio;
    QDateTime Emissao;
    QDateTime Vencimento;
    double Valor = 0;
};
std::vector<DocumentoConvenio> Convenios(Comandos& C, const LinhaPedido& Cabec);
// A card or agreement (CARTCON).
struct Cartao {
    double PercDesc = 0;
    double TaxaMensalAntecip = 0;
    QString CodPrazo;
};
Cartao LeCartao(Comandos& C, const QString& Codigo);
// The order's own instalments (PARCPEDC), in their order up to the first that is not above 0.
struct ParcelaPedido {
    double Valor = 0;
    QDateTime Vencimento;
};
std::vector<ParcelaPedido> ParcelasPedido(Comandos& C, const LinhaPedido& Cabec);

// ---- A period's lookups, one statement each ---------------------------------------------------
// What the calls for the lines of a period (the orders of the branch `Empresa` dated from
// DataInicial to DataFinal, as the item query reads them) look up one key at a time above,
// read here for all the period's keys at once. Each row gives what the lookup of its key gives;
// an order is named by its branch, type and number only (LinhaPedido's keys).
struct Periodo {
    QDate DataInicial;
    QDate DataFinal;
    QString Empresa;        // the orders' branch
    QString EmpresaGadget;  // the configured branch, in which cheques and financing are looked up
};
// Every order of the period with its closing row (as LeFechamento) and its items total (as
// TotalItens).
void PedidosDoPeriodo(Comandos& C, const Periodo& P,
                      const std::function<void(const LinhaPedido&, const Fechamento&, double TotalItens)>& Pedido);
// The cheques (as Cheques), card documents (as Convenios), own instalments (as ParcelasPedido)
// and financing rows (as LeFinanciamento, each row of an order in the order its lookup reads
// them) of the period's orders; an order with none has no row.
void ChequesDoPeriodo(Comandos& C, const Periodo& P, const std::function<void(const LinhaPedido&, const Cheque&)>& Cheque);
void ConveniosDoPeriodo(Comandos& C, const Periodo& P,
                        const std::function<void(const LinhaPedido&, const DocumentoConvenio&)>& Documento);
void ParcelasDoPeriodo(Comandos& C, const Periodo& P,
                       const std::function<void(const LinhaPedido&, const std::vector<ParcelaPedido>&)>& Parcelas);
void FinanciamentosDoPeriodo(Comandos& C, const Periodo& P,
                             const std::function<void(const LinhaPedido&, const Financiamento&)>& Financiamento);
// The products sold in the period: operating cost and commission (as CustoOperc and
// ComissaoProduto) and, with `Preco` set, the current cost (false) or average (true) price in
// the orders' branch (as PrecoAtual).
struct ProdutoPeriodo {
    QString CodEmpresa;
    QString CodProd;
    double CustoOperc = 0;
    double Comissao = 0;
    std::optional<double> Preco;
};
void ProdutosDoPeriodo(Comandos& C, const Periodo& P, std::optional<bool> Medio,
                       const std::function<void(const ProdutoPeriodo&)>& Produto);
// Each product, grade (a missing one as blank, as its lookup binds it) and day sold in the
// period with the cost (false) or average (true) price of its last stock movement on or
// before that day (as MovimentoDiaVenda and PrecoMovimento); none without a movement. Each
// product and grade's movements are read once, in their order, up to the period's end.
struct CustoDia {
    QString CodEmpresa;
    QString CodProd;
    QString CodGrade;
    QDate Dia;
    std::optional<double> Preco;
};
void CustosDiaDoPeriodo(Comandos& C, const Periodo& P, bool Medio, const std::function<void(const CustoDia&)>& Custo);
// Each product and grade sold in the period with its management cost (as PrecoGerencial).
void CustosGerenciaisDoPeriodo(Comandos& C, const Periodo& P, const std::function<void(const CustoDia&)>& Custo);

} // namespace rentabilidade
