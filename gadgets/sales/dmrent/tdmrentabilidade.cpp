/*
 * Works out the cost, commission and payment figures that one order line needs, and keeps each
 * figure for the rest of the refresh. The figures are held in QHash caches keyed by strings that
 * Chave builds. Each public lookup first checks its cache, and only on a miss runs one statement
 * through FComandos and stores the result, including results that read as 0. AntecipaPeriodo can
 * fill the same caches ahead of time, using the same keys, with one statement per kind for a whole
 * period, so later calls find them already read. AdicionaGadget must run before any statement,
 * because it hands the database to FComandos.
 */
#include "gadgets/sales/dmrent/tdmrentabilidade.h"

#include "gadgets/sales/dmrent/dmrentsql.h"

using rentabilidade::CondicaoPagamento;
using rentabilidade::LinhaPedido;

namespace {

// Each part is followed by the 0x1f separator, so {"A","BC"} gives "A␟BC␟" and {"AB","C"} gives
// "AB␟C␟", and the two keys differ. Empty parts still add their separator, so a four-part key with
// a blank grade and day is never equal to a three-part key.
QString Chave(std::initializer_list<QString> partes)
{
    QString k;
    for (const QString& p : partes) {
        k += p;
        k += QChar(0x1f);
    }
    return k;
}

} // namespace

TdmRentabilidade::TdmRentabilidade() = default;
TdmRentabilidade::~TdmRentabilidade() = default;

void TdmRentabilidade::AdicionaGadget(const Gadget& Gadget)
{
    FGadget = Gadget;
    // FComandos keeps only the pointer and prepares every statement on this database.
    FComandos.setBanco(Gadget.BancoDados);
}

void TdmRentabilidade::AssociaConexoes()
{
    // Dropping the prepared statements makes the next use of each one prepare it again on the
    // current database. The parameter, cost and order caches are not cleared here.
    FComandos.Limpa();
    const rentabilidade::ParaTlm p = rentabilidade::LeParaTlm(FComandos);
    FGerarRecDataEntrega = p.GerarRecDataEntrega;
    FGerarRecDataFatura = p.GerarRecDataFatura;
}

void TdmRentabilidade::AntecipaPeriodo(const QDate& DataInicial, const QDate& DataFinal, const QString& Empresa)
{
    using namespace rentabilidade;
    // Comes first, because the cost rule FTipoCusto decides which price lookups run below.
    LeParametros();
    const Periodo p{DataInicial, DataFinal, Empresa, FGadget.Empresa};

    // Only this step adds orders to FLidosDoPeriodo, so it must run before the four payment reads.
    // Those reads drop rows of orders it did not list. A listed order with no cheques keeps an
    // empty vector, and CalculaPagamento then uses that instead of querying again.
    PedidosDoPeriodo(FComandos, p, [this](const LinhaPedido& Pedido, const Fechamento& f, double TotalItens) {
        const QString chave = ChavePedido(Pedido);
        FFechamentos.insert(chave, f);
        FTotaisItens.insert(chave, TotalItens);
        FLidosDoPeriodo.insert(chave, {});
    });
    ChequesDoPeriodo(FComandos, p, [this](const LinhaPedido& Pedido, const Cheque& c) {
        if (PagamentoLido* l = LidoDoPeriodo(Pedido))
            l->Cheques.push_back(c);
    });
    ConveniosDoPeriodo(FComandos, p, [this](const LinhaPedido& Pedido, const DocumentoConvenio& d) {
        if (PagamentoLido* l = LidoDoPeriodo(Pedido))
            l->Convenios.push_back(d);
    });
    ParcelasDoPeriodo(FComandos, p, [this](const LinhaPedido& Pedido, const std::vector<ParcelaPedido>& Parcelas) {
        if (PagamentoLido* l = LidoDoPeriodo(Pedido))
            l->Parcelas = Parcelas;
    });
    // Only the order's first financing row is kept; later rows for the same order are ignored.
    FinanciamentosDoPeriodo(FComandos, p, [this](const LinhaPedido& Pedido, const Financiamento& f) {
        PagamentoLido* l = LidoDoPeriodo(Pedido);
        if (l && !l->Financiamento)
            l->Financiamento = f;
    });

    // The products, with the current price the cost rule reads or falls back on.
    std::optional<bool> medio;
    // Rules 3 and 4 read the average price, and every rule other than 5 (1, 2, 0 or unknown) reads
    // the cost price. Rule 5 alone leaves medio empty, so no current price is read and x.Preco
    // stays empty; the dereferences below are therefore never reached without a value.
    if (FTipoCusto == 3 || FTipoCusto == 4)
        medio = true;
    else if (FTipoCusto != 5)
        medio = false;
    const bool doDia = FTipoCusto == 2 || FTipoCusto == 3;
    ProdutosDoPeriodo(FComandos, p, medio, [this, &medio, doDia](const ProdutoPeriodo& x) {
        Produto& produto = FProdutos[x.CodProd];
        produto.CustoOperc = x.CustoOperc;
        produto.Comissao = x.Comissao;
        if (!x.Preco)
            return;
        // Uses the same key as PrecoAtual, so the fallback of the day rules and any later
        // PrecoAtual call find it cached.
        FPrecosAtuais.insert(ChavePrecoAtual(*medio, x.CodEmpresa, x.CodProd), *x.Preco);
        // For rules that do not depend on the day, the cost is the current price. It is stored
        // under FPrecoCusto's key with a blank grade and day: for rule 4, product P in branch E is
        // keyed {E, P, "", ""}.
        if (!doDia)
            FCustos.insert(Chave({x.CodEmpresa, x.CodProd, QString(), QString()}), *x.Preco);
    });
    if (doDia) {
        CustosDiaDoPeriodo(FComandos, p, *medio, [this, &medio](const CustoDia& c) {
            // A product and grade with no movement on or before the day falls back to the current
            // price, as PrecoDiaVenda does. The ISO date in the key matches the one FPrecoCusto
            // builds from the sale date.
            const double preco = c.Preco ? *c.Preco : PrecoAtual(*medio, c.CodEmpresa, c.CodProd);
            FCustos.insert(Chave({c.CodEmpresa, c.CodProd, c.CodGrade, c.Dia.toString(Qt::ISODate)}), preco);
        });
    } else if (FTipoCusto == 5) {
        CustosGerenciaisDoPeriodo(FComandos, p, [this](const CustoDia& c) {
            // A missing management cost is stored as 0, the value PrecoGerencial yields for no
            // row.
            FCustos.insert(Chave({c.CodEmpresa, c.CodProd, c.CodGrade, QString()}), c.Preco.value_or(0));
        });
    }
}

// The pointer points into FLidosDoPeriodo and stays valid only while that hash is not changed.
TdmRentabilidade::PagamentoLido* TdmRentabilidade::LidoDoPeriodo(const LinhaPedido& Cabec)
{
    const auto it = FLidosDoPeriodo.find(ChavePedido(Cabec));
    return it == FLidosDoPeriodo.end() ? nullptr : &*it;
}

QString TdmRentabilidade::ChavePrecoAtual(bool Medio, const QString& CodEmpresa, const QString& CodProd)
{
    return Chave({CodEmpresa, CodProd, Medio ? QStringLiteral("M") : QStringLiteral("C")});
}

// Returns a reference to FUltimaChave, which the next call for another order overwrites, so
// callers that keep the key copy it. Chave never yields an empty string here, so isEmpty is true
// only before the first key is built.
const QString& TdmRentabilidade::ChavePedido(const LinhaPedido& Cabec) const
{
    // The lines come order by order: the last order's key serves all its lines.
    if (Cabec.CodPedido != FUltimoPedido.CodPedido || Cabec.TipoPedido != FUltimoPedido.TipoPedido ||
        Cabec.CodEmpresa != FUltimoPedido.CodEmpresa || FUltimaChave.isEmpty()) {
        FUltimoPedido.CodEmpresa = Cabec.CodEmpresa;
        FUltimoPedido.TipoPedido = Cabec.TipoPedido;
        FUltimoPedido.CodPedido = Cabec.CodPedido;
        FUltimaChave = Chave({Cabec.CodEmpresa, Cabec.TipoPedido, Cabec.CodPedido});
    }
    return FUltimaChave;
}

// ---- Parameter rows ------------------------------------------------------------------------

void TdmRentabilidade::LeParametros()
{
    // Read once per module, even across another AssociaConexoes.
    if (FParametrosLidos)
        return;
    const rentabilidade::ParaRentabilidade p = rentabilidade::LeParaRentabilidade(FComandos);
    FTipoCusto = p.TipoCusto;
    FTipoComissao = p.TipoComissao;
    FParametrosLidos = true;
}

void TdmRentabilidade::LeParaPDV()
{
    if (FParaPDVLido)
        return;
    const rentabilidade::ParaPDV p = rentabilidade::LeParaPDV(FComandos);
    FIncluiComissao = p.IncluiComissao;
    FTxJurosCh = p.TxJurosCh;
    FParaPDVLido = true;
}

// Reads PARAPDV on its first call only.
bool TdmRentabilidade::FIncluiComissaoRentabilidade()
{
    LeParaPDV();
    return FIncluiComissao;
}

// ---- Unit cost ------------------------------------------------------------------------------

double TdmRentabilidade::PrecoAtual(bool Medio, const QString& CodEmpresa, const QString& CodProd)
{
    // The "M"/"C" part keeps a product's average price and cost price apart under the same branch
    // and product.
    const QString chave = ChavePrecoAtual(Medio, CodEmpresa, CodProd);
    const auto it = FPrecosAtuais.constFind(chave);
    if (it != FPrecosAtuais.constEnd())
        return *it;
    const double preco = rentabilidade::PrecoAtual(FComandos, Medio, CodEmpresa, CodProd);
    FPrecosAtuais.insert(chave, preco);
    return preco;
}

double TdmRentabilidade::PrecoDiaVenda(bool Medio, const QString& CodEmpresa, const QString& CodProd,
                                       const QDateTime& DataVenda, const QString& CodGrade)
{
    // Only the date part of the sale date is used. With no movement, the price falls back to the
    // current price of the same kind.
    const std::optional<rentabilidade::MovimentoDia> movimento =
        rentabilidade::MovimentoDiaVenda(FComandos, CodEmpresa, CodProd, CodGrade, DataVenda.date());
    if (!movimento)
        return PrecoAtual(Medio, CodEmpresa, CodProd);
    return rentabilidade::PrecoMovimento(FComandos, Medio, CodEmpresa, CodProd, CodGrade, *movimento);
}

double TdmRentabilidade::FPrecoCusto(const QString& VfCodEmpresa, const QString& VfCodProd,
                                     const QDateTime& VfDataVenda, const QString& VfCodGrade)
{
    LeParametros();
    // Only the rules of the sale day depend on the day, and only rules 2, 3 and 5 on the grade.
    const bool doDia = FTipoCusto == 2 || FTipoCusto == 3;
    const bool daGrade = doDia || FTipoCusto == 5;
    const QString chave = Chave({VfCodEmpresa, VfCodProd, daGrade ? VfCodGrade : QString(),
                                 doDia ? VfDataVenda.date().toString(Qt::ISODate) : QString()});
    const auto it = FCustos.constFind(chave);
    if (it != FCustos.constEnd())
        return *it;
    double preco = 0;
    switch (FTipoCusto) {
    case 2:
        preco = PrecoDiaVenda(false, VfCodEmpresa, VfCodProd, VfDataVenda, VfCodGrade);
        break;
    case 3:
        preco = PrecoDiaVenda(true, VfCodEmpresa, VfCodProd, VfDataVenda, VfCodGrade);
        break;
    case 4:
        preco = PrecoAtual(true, VfCodEmpresa, VfCodProd);
        break;
    case 5:
        preco = rentabilidade::PrecoGerencial(FComandos, VfCodEmpresa, VfCodProd, VfCodGrade);
        break;
    // Covers rule 1, rule 0 (no PARARENTABILIDADE row) and any unknown rule.
    default:
        preco = PrecoAtual(false, VfCodEmpresa, VfCodProd);
        break;
    }
    // A 0 is cached too, so a product with no price row is not looked up again.
    FCustos.insert(chave, preco);
    return preco;
}

// ---- Commission ----------------------------------------------------------------------------

TdmRentabilidade::Produto& TdmRentabilidade::ProdutoDe(const QString& CodProd)
{
    auto it = FProdutos.find(CodProd);
    if (it != FProdutos.end())
        return *it;
    // Only the operating cost is read here. Comissao stays empty until ComissoesDe needs it,
    // unless AntecipaPeriodo already set it.
    Produto p;
    p.CustoOperc = rentabilidade::CustoOperc(FComandos, CodProd);
    return *FProdutos.insert(CodProd, p);
}

double TdmRentabilidade::ComissaoVendedor(const QString& CodVendedor)
{
    const auto it = FVendedores.constFind(CodVendedor);
    if (it != FVendedores.constEnd())
        return *it;
    const double c = rentabilidade::ComissaoVendedor(FComandos, CodVendedor);
    FVendedores.insert(CodVendedor, c);
    return c;
}

rentabilidade::Comissoes TdmRentabilidade::ComissoesDe(const LinhaPedido& Cabec, const LinhaPedido& Item)
{
    LeParametros();
    rentabilidade::Comissoes c;
    c.Inclui = FIncluiComissaoRentabilidade();
    // When commissions are not included, the other fields keep their defaults and no salesperson
    // or product lookup runs.
    if (!c.Inclui)
        return c;
    c.Regra = FTipoComissao;
    c.Pedido = Cabec.Comissao;
    c.Vendedor = ComissaoVendedor(Cabec.CodVendedor);
    Produto& p = ProdutoDe(Item.CodProd);
    if (!p.Comissao)
        p.Comissao = rentabilidade::ComissaoProduto(FComandos, Item.CodProd);
    c.Produto = *p.Comissao;
    return c;
}

double TdmRentabilidade::FCalculaComissoesPDV(const LinhaPedido& Cabec, const LinhaPedido& Item, double MValorDaVenda)
{
    return rentabilidade::ComissaoSobre(ComissoesDe(Cabec, Item), MValorDaVenda);
}

// ---- Order-level values -----------------------------------------------------------------------

const TdmRentabilidade::Fechamento& TdmRentabilidade::FBuscaValoresFinanciados(const LinhaPedido& Cabec)
{
    // Copied, because the reference ChavePedido returns changes with the next order. The reference
    // returned below points into FFechamentos and stays valid only until that hash is next
    // changed.
    const QString chave = ChavePedido(Cabec);
    auto it = FFechamentos.constFind(chave);
    if (it != FFechamentos.constEnd())
        return *it;
    return *FFechamentos.insert(chave, rentabilidade::LeFechamento(FComandos, Cabec));
}

double TdmRentabilidade::FCalculaTotalItensPed(const LinhaPedido& Cabec)
{
    const QString chave = ChavePedido(Cabec);
    const auto it = FTotaisItens.constFind(chave);
    if (it != FTotaisItens.constEnd())
        return *it;
    const double total = rentabilidade::TotalItens(FComandos, Cabec);
    FTotaisItens.insert(chave, total);
    return total;
}

const CondicaoPagamento& TdmRentabilidade::fbAbreDadosFinanc(const QString& VfCodPrazo)
{
    auto it = FCondicoes.constFind(VfCodPrazo);
    if (it != FCondicoes.constEnd())
        return *it;
    // A missing condition is cached as its all-zero row, so it is not queried again.
    return *FCondicoes.insert(VfCodPrazo, rentabilidade::LeCondicao(FComandos, VfCodPrazo));
}

QDate TdmRentabilidade::FDataReceber(const LinhaPedido& Cabec) const
{
    // The invoice-date setting is applied last and wins. With both settings "S", the date is
    // FGadget.Hoje even when the order has a delivery date.
    QDate data = Cabec.DataPedido.date();
    if (FGerarRecDataEntrega == QLatin1String("S") && Cabec.DataEntrega.isValid())
        data = Cabec.DataEntrega.date();
    if (FGerarRecDataFatura == QLatin1String("S"))
        data = FGadget.Hoje;
    return data;
}

const rentabilidade::PlanoFinanciamento& TdmRentabilidade::PlanoDe(const QString& CodFinanceira,
                                                                    const QString& CodPlano,
                                                                    const QString& DescFormaPgto)
{
    const QString chave = Chave({CodFinanceira, CodPlano, DescFormaPgto});
    auto it = FPlanos.constFind(chave);
    if (it != FPlanos.constEnd())
        return *it;
    return *FPlanos.insert(chave, rentabilidade::LePlano(FComandos, CodFinanceira, CodPlano, DescFormaPgto));
}

const rentabilidade::Cartao& TdmRentabilidade::CartaoDe(const QString& Codigo)
{
    auto it = FCartoes.constFind(Codigo);
    if (it != FCartoes.constEnd())
        return *it;
    return *FCartoes.insert(Codigo, rentabilidade::LeCartao(FComandos, Codigo));
}

TdmRentabilidade::PagamentoPedido TdmRentabilidade::CalculaPagamento(const LinhaPedido& Cabec)
{
    using rentabilidade::DiasEntre;
    using rentabilidade::TaxaDiaria;
    using rentabilidade::TermoDesconto;

    // ValorPresente adds up four parts in turn: cheques, financing, cards and receivables.
    // MPVParcial holds the part being built.
    PagamentoPedido pg;
    double& MPreValor = pg.ValorPresente;
    double MPVParcial = 0;
    LeParaPDV();

    // When the period read the order, its lists are used even when empty; otherwise each part is
    // queried by itself.
    const PagamentoLido* lido = LidoDoPeriodo(Cabec);

    // 1. Cheques received for the order, in the configured branch.
    const std::vector<rentabilidade::Cheque> cheques =
        lido ? lido->Cheques : rentabilidade::Cheques(FComandos, FGadget.Empresa, Cabec.TipoPedido + Cabec.CodPedido);
    if (!cheques.empty()) {
        // The cheque part does not depend on the closing row, so it counts even when the order has
        // no ENCEFAT row.
        const double i = TaxaDiaria(FTxJurosCh);
        for (const rentabilidade::Cheque& ch : cheques)
            MPVParcial += TermoDesconto(ch.Valor, DiasEntre(Cabec.DataPedido, ch.Entrada), i);
        MPreValor += MPVParcial;
    }

    const Fechamento& f = FBuscaValoresFinanciados(Cabec);

    // 2. A finance company's plan.
    if (f.VlrFinanc > 0) {
        // An order of the period with no financing row gets a default Financiamento, whose blank
        // codes are then looked up as a plan.
        const rentabilidade::Financiamento fin =
            lido ? lido->Financiamento.value_or(rentabilidade::Financiamento{})
                 : rentabilidade::LeFinanciamento(FComandos, Cabec.CodPedido, FGadget.Empresa);
        const rentabilidade::PlanoFinanciamento& plano = PlanoDe(fin.CodFinanceira, fin.CodPlano, fin.DescFormaPgto);
        const CondicaoPagamento& condicao = fbAbreDadosFinanc(plano.CodPrazo);
        if (fin.DescFormaPgto == QLatin1String("Carnet"))
            pg.TxEmissaoBoleto = condicao.TxEmissaoBoleto * plano.NumParc;
        MPVParcial = rentabilidade::PreCalculoValorPresente(
            QStringLiteral("F"), condicao.TipoIntegracao, plano.Entrada, plano.NumParc, fin.ValorMensalidade,
            plano.DiasCompensacao, TaxaDiaria(FTxJurosCh), plano.TaxaRetencao, f.VlrFinanc, &pg.VlrTxRentencao);
        MPreValor += MPVParcial;
    }

    // 3. Cards and agreements: each document at the rate and fee of its own card.
    if (f.VlrConvenio > 0) {
        const std::vector<rentabilidade::DocumentoConvenio> documentos =
            lido ? lido->Convenios : rentabilidade::Convenios(FComandos, Cabec);
        for (const rentabilidade::DocumentoConvenio& d : documentos) {
            // Also an empty first code has its card looked up: a missing card has no fee and no rate.
            const rentabilidade::Cartao& cartao = CartaoDe(d.Convenio);
            const CondicaoPagamento& condicao = fbAbreDadosFinanc(cartao.CodPrazo);
            MPVParcial = rentabilidade::PreCalculoValorPresente(
                QStringLiteral("C"), condicao.TipoIntegracao, QString(), 0, 0,
                rentabilidade::DiasInteirosEntre(d.Emissao, d.Vencimento), TaxaDiaria(cartao.TaxaMensalAntecip),
                cartao.PercDesc, d.Valor, &pg.VlrTxRentencao);
            MPreValor += MPVParcial;
        }
    }

    // 4. Receivables: split by the order's payment condition, or the order's own instalments.
    if (f.VlrReceber > 0) {
        // Reset, because MPVParcial still holds the last financing or card value; without this the
        // receivables would start from it.
        MPVParcial = 0;
        const double i = TaxaDiaria(FTxJurosCh);
        if (!Cabec.CodPrazo.isEmpty()) {
            rentabilidade::TabelaParcelas tabela;
            rentabilidade::LimpaArray(tabela);
            const CondicaoPagamento& condicao = fbAbreDadosFinanc(Cabec.CodPrazo);
            // Instalments are laid out from FDataReceber's base date. pg.NumParcelas is passed in
            // here, and the boleto fee below multiplies it.
            rentabilidade::ColocaDadosNasParcelas(tabela, condicao, FDataReceber(Cabec), pg.NumParcelas, f.VlrReceber);
            if (condicao.TipoIntegracaoNum == 3 && condicao.TipoVenda == 1)
                pg.TxEmissaoBoleto += condicao.TxEmissaoBoleto * pg.NumParcelas;
            for (const rentabilidade::Parcela& p : tabela) {
                if (p.Valor > 0)
                    MPVParcial += TermoDesconto(p.Valor, DiasEntre(Cabec.DataPedido, QDateTime(p.Vencimento, QTime(0, 0))), i);
            }
        } else {
            const std::vector<rentabilidade::ParcelaPedido> parcelas =
                lido ? lido->Parcelas : rentabilidade::ParcelasPedido(FComandos, Cabec);
            for (const rentabilidade::ParcelaPedido& p : parcelas)
                MPVParcial += TermoDesconto(p.Valor, DiasEntre(Cabec.DataPedido, p.Vencimento), i);
        }
        MPreValor += MPVParcial;
    }
    return pg;
}

double TdmRentabilidade::FTrataValorPrezenteTxEmiBoletoPed(const LinhaPedido& Cabec, double& MTxEmissaoBoleto,
                                                           int& MNumParelas)
{
    // The payment is calculated once per order. Every line of that order then gets the same
    // present value, fee and instalment count, copied from the cache into the members and
    // out-parameters.
    const QString chave = ChavePedido(Cabec);
    auto it = FPagamentos.constFind(chave);
    if (it == FPagamentos.constEnd())
        it = FPagamentos.insert(chave, CalculaPagamento(Cabec));
    MPreValorPresente = it->ValorPresente;
    MVlrTxRentencao = it->VlrTxRentencao;
    MTxEmissaoBoleto = it->TxEmissaoBoleto;
    MNumParelas = it->NumParcelas;
    return MPreValorPresente;
}

// ---- One call ------------------------------------------------------------------------------

void TdmRentabilidade::PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo VfOpcaoDeCalculo, double VfCustoOp,
                                                    double VfCustoVd, double VfCustoFn, const LinhaPedido& qryItem,
                                                    const LinhaPedido& qryVendasCabec,
                                                    rentabilidade::Resultado& Resultado, rentabilidade::Totais& Totais)
{
    rentabilidade::DadosCalculo d;
    // For freight, the unit cost, operating cost and items total keep their DadosCalculo defaults.
    if (VfOpcaoDeCalculo == rentabilidade::OpcaoCalculo::Produto) {
        d.CustoUnitario = FPrecoCusto(qryVendasCabec.CodEmpresa, qryItem.CodProd, qryVendasCabec.DataPedido, qryItem.CodGrade);
        d.CustoOperc = ProdutoDe(qryItem.CodProd).CustoOperc;
        d.TotalItensPedido = FCalculaTotalItensPed(qryVendasCabec);
    }
    d.Comissao = ComissoesDe(qryVendasCabec, qryItem);
    MPreValorPresente = 0;
    MVlrTxRentencao = 0;
    int MNumParelas = 0;
    // The instalment count is received here but not used further.
    d.ValorPresente = FTrataValorPrezenteTxEmiBoletoPed(qryVendasCabec, d.TxEmissaoBoleto, MNumParelas);
    const Fechamento& f = FBuscaValoresFinanciados(qryVendasCabec);
    d.VlrDesconto = f.VlrDesconto;
    d.TotalFechamento = f.Total;
    rentabilidade::CalculaValores(VfOpcaoDeCalculo, VfCustoOp, VfCustoVd, VfCustoFn, qryItem, qryVendasCabec, d,
                                  Resultado, Totais);
}
