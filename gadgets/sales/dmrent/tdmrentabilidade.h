#pragma once
// TdmRentabilidade, the calculation module of Pondrix's profitability gadget. It turns one
// order item, or the freight of one order, into sale value, costs and margins and adds them to
// the caller's running totals (calculoitem.h holds the arithmetic, valorpresente.h the payment
// maths); this class looks up what the arithmetic needs:
//   - the unit cost by the cost rule of PARARENTABILIDADE.TipoCusto (FPrecoCusto);
//   - the commission percentages of the order, its salesperson and the product, and the rule
//     of PARARENTABILIDADE.TIPOCOMISSAO (counted when PARAPDV.IncluiComissaoRentabilidade
//     is "S");
//   - the order's closing row (ENCEFAT), its items total and the present-value cost of its
//     payment with its boleto fees: cheques, financing plan, cards, receivables.
//
// One module serves one refresh, on one database: create it, AdicionaGadget, AssociaConexoes,
// then call PCalculaValoresRentabilidade for the rows. Within that life
//   - every statement (dmrentsql.h) is prepared once, on first use, and keeps its own query
//     object;
//   - what does not change within a refresh is read once: the parameter rows, a product's and
//     a salesperson's figures, a cost per product, grade and day, a payment condition, a card,
//     a financing plan, and per order (branch, type, number) its closing row, items total,
//     present value and boleto fees.
// The figures are those of reading everything again at every call.
//
// Every value goes into the statements as a parameter. Database errors (db::DatabaseError)
// pass to the caller; everything the module holds is released by its destructor.

#include "gadgets/sales/dmrent/calculoitem.h"
#include "gadgets/sales/dmrent/dmrentsql.h"
#include "gadgets/sales/dmrent/valorpresente.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Database;
class Query;
} // namespace db

class TdmRentabilidade {
public:
    // What the module takes from its gadget.
    struct Gadget {
        db::Database* BancoDados = nullptr;  // the gadget's connection (Conexao.getBancoDados)
        QString Empresa;                     // the configured branch: cheques and financing are looked up in it
        QDate Hoje;                          // the refresh's day (base date of receivables "on the invoice date")
    };

    TdmRentabilidade();
    ~TdmRentabilidade();
    TdmRentabilidade(const TdmRentabilidade&) = delete;
    TdmRentabilidade& operator=(const TdmRentabilidade&) = delete;

    void AdicionaGadget(const Gadget& Gadget);
    // Binds the module to the gadget's database and reads PARATLM.
    void AssociaConexoes();
    // Reads, a statement each, what the calls for the lines of a period (the branch `Empresa`'s
    // orders from DataInicial to DataFinal, as the item query reads them) look up one order,
    // product or day at a time: the orders' closing rows, items totals, cheques, card
    // documents, instalments and financing, the products' figures and their costs by the cost
    // rule. The calls then find them read; the figures are the same, and a key the period did
    // not hold is looked up by itself as before.
    void AntecipaPeriodo(const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa);

    // Unit cost of a product sold on `VfDataVenda`, by the cost rule:
    //   1 current cost price (COMPPROD.PrecoCusto)      4 current average price (PrecoMedio)
    //   2 cost price of the last stock movement on or before the sale day (MVGERAL, the highest
    //     Sequencia of that day), else the current cost price
    //   3 the same with the average price               5 management cost (CUSTOGERENCIAL)
    //   any other, or no PARARENTABILIDADE row: as 1.   No price row or a NULL price: 0.
    double FPrecoCusto(const QString& VfCodEmpresa, const QString& VfCodProd, const QDateTime& VfDataVenda,
                       const QString& VfCodGrade);
    // PARAPDV.IncluiComissaoRentabilidade is exactly "S" (no row: false).
    bool FIncluiComissaoRentabilidade();
    // The commission on the sale value `MValorDaVenda` of the row (rates of its order,
    // salesperson and product, by the commission rule).
    double FCalculaComissoesPDV(const rentabilidade::LinhaPedido& Cabec, const rentabilidade::LinhaPedido& Item,
                                double MValorDaVenda);

    // The order's closing row (ENCEFAT); no row reads as 0 with no Total.
    using Fechamento = rentabilidade::Fechamento;
    const Fechamento& FBuscaValoresFinanciados(const rentabilidade::LinhaPedido& Cabec);
    // The payment condition `VfCodPrazo` (CONDPAG); a missing one reads as all 0.
    const rentabilidade::CondicaoPagamento& fbAbreDadosFinanc(const QString& VfCodPrazo);
    // Base date of the order's receivables: the order date; the delivery date when
    // PARATLM.GerarRecDataEntrega is "S" and the order has one; today when GerarRecDataFatura
    // is "S".
    QDate FDataReceber(const rentabilidade::LinhaPedido& Cabec) const;
    // The present-value cost of the order's payment, also left in MPreValorPresente; the
    // order's boleto fees go to `MTxEmissaoBoleto`, the instalments formed to `MNumParelas`.
    double FTrataValorPrezenteTxEmiBoletoPed(const rentabilidade::LinhaPedido& Cabec, double& MTxEmissaoBoleto,
                                             int& MNumParelas);
    // Sum of (PrecoUnit - DescontoVlr) x Quantidade over the order's lines; 0 when it has none.
    double FCalculaTotalItensPed(const rentabilidade::LinhaPedido& Cabec);

    // One item ("Produto") or one order's freight ("Frete") into the results and totals.
    void PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo VfOpcaoDeCalculo, double VfCustoOp,
                                      double VfCustoVd, double VfCustoFn, const rentabilidade::LinhaPedido& qryItem,
                                      const rentabilidade::LinhaPedido& qryVendasCabec,
                                      rentabilidade::Resultado& Resultado, rentabilidade::Totais& Totais);

    // Statements run so far, and an observer told of each one as it opens (the benchmark
    // replays them): the query carries the text and the bound values.
    std::uint64_t ComandosExecutados() const { return FComandos.Executados(); }
    void setRegistro(std::function<void(db::Query&)> Registro) { FComandos.setRegistro(std::move(Registro)); }

    double MPreValorPresente = 0;  // present-value cost of the last order calculated
    double MVlrTxRentencao = 0;    // retention fee of the last card or financing calculation

private:
    struct PagamentoPedido {
        double ValorPresente = 0;
        double TxEmissaoBoleto = 0;
        int NumParcelas = 0;
        double VlrTxRentencao = 0;
    };
    struct Produto {
        double CustoOperc = 0;
        std::optional<double> Comissao;   // read on the first commission that needs it
    };
    // What AntecipaPeriodo read of one order's payment.
    struct PagamentoLido {
        std::vector<rentabilidade::Cheque> Cheques;
        std::vector<rentabilidade::DocumentoConvenio> Convenios;
        std::vector<rentabilidade::ParcelaPedido> Parcelas;
        std::optional<rentabilidade::Financiamento> Financiamento;   // its first row
    };

    void LeParametros();
    void LeParaPDV();
    const QString& ChavePedido(const rentabilidade::LinhaPedido& Cabec) const;
    Produto& ProdutoDe(const QString& CodProd);
    double ComissaoVendedor(const QString& CodVendedor);
    rentabilidade::Comissoes ComissoesDe(const rentabilidade::LinhaPedido& Cabec, const rentabilidade::LinhaPedido& Item);
    double PrecoAtual(bool Medio, const QString& CodEmpresa, const QString& CodProd);
    // What AntecipaPeriodo read of the order; none when the period did not hold it.
    PagamentoLido* LidoDoPeriodo(const rentabilidade::LinhaPedido& Cabec);
    static QString ChavePrecoAtual(bool Medio, const QString& CodEmpresa, const QString& CodProd);
    double PrecoDiaVenda(bool Medio, const QString& CodEmpresa, const QString& CodProd, const QDateTime& DataVenda,
                         const QString& CodGrade);
    PagamentoPedido CalculaPagamento(const rentabilidade::LinhaPedido& Cabec);
    const rentabilidade::PlanoFinanciamento& PlanoDe(const QString& CodFinanceira, const QString& CodPlano,
                                                     const QString& DescFormaPgto);
    const rentabilidade::Cartao& CartaoDe(const QString& Codigo);

    Gadget FGadget;
    rentabilidade::Comandos FComandos;

    // Parameter rows, read once.
    bool FParametrosLidos = false;
    int FTipoCusto = 0;
    QString FTipoComissao;
    bool FParaPDVLido = false;
    bool FIncluiComissao = false;
    double FTxJurosCh = 0;
    QString FGerarRecDataEntrega;
    QString FGerarRecDataFatura;

    mutable rentabilidade::LinhaPedido FUltimoPedido;   // the order of the last key made, and its key
    mutable QString FUltimaChave;
    QHash<QString, Produto> FProdutos;
    QHash<QString, double> FVendedores;
    QHash<QString, double> FCustos;
    QHash<QString, double> FPrecosAtuais;
    QHash<QString, PagamentoLido> FLidosDoPeriodo;
    QHash<QString, rentabilidade::CondicaoPagamento> FCondicoes;
    QHash<QString, rentabilidade::Cartao> FCartoes;
    QHash<QString, rentabilidade::PlanoFinanciamento> FPlanos;
    QHash<QString, Fechamento> FFechamentos;
    QHash<QString, double> FTotaisItens;
    QHash<QString, PagamentoPedido> FPagamentos;
};
