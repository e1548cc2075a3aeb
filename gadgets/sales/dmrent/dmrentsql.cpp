/*
 * Reads, through named and cached statements, the parameter rows, costs, commissions and order,
 * payment and instalment values that the profitability figures are built from. Comandos keeps one
 * query per key, created with its text on first use, and every open goes through Comandos::Abre,
 * which counts it and hands it to the optional registry callback. Single-order lookups bind their
 * parameters, open, read the first row or walk all rows inside LeUma, and close before returning,
 * so the next call can rebind the same cached query. Period lookups run one statement over all
 * orders of a branch between two dates and hand each row to a callback. They share the SQL
 * fragments, LigaPeriodo and PedidoDaLinha below, so their keys and column aliases must stay in
 * step.
 */
#include "gadgets/sales/dmrent/dmrentsql.h"

#include "framework/format/funcoesvariaveis.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rentabilidade {

namespace {

// Reads a numeric column of the current row, or 0 when the statement returned no row, so readers
// of optional rows need no eof check of their own.
double CampoFloat(const db::Query& q, const QString& Nome)
{
    return q.eof() ? 0.0 : q.fieldByName(Nome).asFloat();
}

// Reads a text column of the current row, or an empty string when there is no row;
// LinhaFinanciamento and the parameter readers rely on this.
QString CampoTexto(const db::Query& q, const QString& Nome)
{
    return q.eof() ? QString() : q.fieldByName(Nome).asString();
}

// Opens `q`, reads its first row with `Le` (nothing read without a row) and closes it.
template <class Leitor>
auto LeUma(Comandos& C, db::Query& q, Leitor Le)
{
    // Opened through Comandos so the execution count and the registry callback see every
    // statement.
    C.Abre(q);
    // `Le` gets the query at its first row or at eof; readers that do not go through CampoFloat or
    // CampoTexto must check eof themselves, as LeFechamento and LeCondicao do.
    auto valor = Le(q);
    // Closed before returning because the query is the cached one for its key, and the next call
    // must reopen it with new parameters.
    q.close();
    return valor;
}

// Opens `q`, hands each row to `Le` and closes it.
template <class Leitor>
void LeTodas(Comandos& C, db::Query& q, Leitor Le)
{
    C.Abre(q);
    // The loop advances the rows, so `Le` must only read the current row and never call next
    // itself.
    for (; !q.eof(); q.next())
        Le(q);
    q.close();
}

// Maps the closing columns of one row; both LeFechamento and PedidosDoPeriodo select them under
// these names. The caller must make sure a row exists.
Fechamento LinhaFechamento(const db::Query& q)
{
    Fechamento f;
    f.VlrReceber = q.fieldByName(QStringLiteral("VlrReceber")).asFloat();
    f.VlrConvenio = q.fieldByName(QStringLiteral("VlrConvenio")).asFloat();
    f.VlrFinanc = q.fieldByName(QStringLiteral("VlrFinanc")).asFloat();
    f.VlrChPreDatado = q.fieldByName(QStringLiteral("VlrChPreDatado")).asFloat();
    f.VlrCheque = q.fieldByName(QStringLiteral("VlrCheque")).asFloat();
    f.VlrDinheiro = q.fieldByName(QStringLiteral("VlrDinheiro")).asFloat();
    f.VlrDesconto = q.fieldByName(QStringLiteral("VlrDesconto")).asFloat();
    // Total is a sum computed in SQL, so it is NULL when any of its terms is NULL; f.Total then
    // keeps the default from Fechamento.
    const db::Field& total = q.fieldByName(QStringLiteral("Total"));
    if (!total.isNull())
        f.Total = total.asFloat();
    return f;
}

// Value and entry date of one cheque, in the order of Cheque's members; assumes a current row.
Cheque LinhaCheque(const db::Query& q)
{
    return {q.fieldByName(QStringLiteral("VlrCheque")).asFloat(), q.fieldByName(QStringLiteral("Dt_Entrada")).asDateTime()};
}

// Safe on eof: with no row it yields empty codes and a monthly value of 0, which is why
// LeFinanciamento passes it to LeUma without a check.
Financiamento LinhaFinanciamento(const db::Query& q)
{
    return Financiamento{CampoTexto(q, QStringLiteral("CodFinanceira")), CampoTexto(q, QStringLiteral("CodPlano")),
                         CampoTexto(q, QStringLiteral("DescFormaPgto")), CampoFloat(q, QStringLiteral("ValorMensalidade"))};
}

// Reads only the agreement code, the two dates and the document value, which both Convenios and
// ConveniosDoPeriodo select under these names.
DocumentoConvenio LinhaConvenio(const db::Query& q)
{
    return {q.fieldByName(QStringLiteral("Convenio")).asString(), q.fieldByName(QStringLiteral("Dt_Emissao")).asDateTime(),
            q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime(), q.fieldByName(QStringLiteral("ValorDocto")).asFloat()};
}

// The row's instalments, in their order up to the first that is not above 0.
std::vector<ParcelaPedido> LinhaParcelas(const db::Query& q)
{
    // Columns VlrParcNN and VencParcNN for k from 1 to 24; ParcelasDoPeriodo builds its column
    // list with the same StrZero call, so the names agree.
    std::vector<ParcelaPedido> parcelas;
    for (int k = 1; k <= 24; ++k) {
        const QString n = StrZero(QString::number(k), 2);
        const double P = q.fieldByName(QStringLiteral("VlrParc") + n).asFloat();
        // For values 100, 100, 0, 50 the loop keeps two instalments and stops at the 0, so the 50
        // after it is never read; a negative value also stops it.
        if (!(P > 0))
            break;
        parcelas.push_back({P, q.fieldByName(QStringLiteral("VencParc") + n).asDateTime()});
    }
    return parcelas;
}

// ---- The period's statements ----------------------------------------------------------------

// The orders of the period, as the item query finds them: the branch's orders of those days.
const QString OrdensDoPeriodo = QStringLiteral(" WHERE C.DATAPEDIDO BETWEEN :Data1 AND :Data2 AND C.CODEMPRESA = :Empresa");
// The items of the period, as the item query reads them.
const QStringList ItensDoPeriodo = {
    QStringLiteral("  FROM PEDIDOI I"),
    QStringLiteral(" INNER JOIN PEDIDOC C ON (I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO"),
    QStringLiteral("                      AND I.CODPEDIDO = C.CODPEDIDO)"),
    QStringLiteral(" INNER JOIN PRODUTO P ON (I.CODPROD = P.CODPROD)"),
    QStringLiteral(" WHERE C.DATAPEDIDO BETWEEN :Data1 AND :Data2 AND I.CODEMPRESA = :Empresa")};
// The order's keys, first in every statement that names an order.
const QString ChavesDoPedido = QStringLiteral("SELECT C.CODEMPRESA AS PED_EMPRESA, C.TIPOPEDIDO AS PED_TIPO, C.CODPEDIDO AS PED_NUMERO,");

// Binds the three parameters in OrdensDoPeriodo and ItensDoPeriodo. Only statements whose joins
// name :EmpresaGadget pass true: the cheque and financing lookups, which match those tables
// against P.EmpresaGadget rather than the order's branch.
void LigaPeriodo(db::Query& q, const Periodo& P, bool EmpresaGadget = false)
{
    q.paramByName(QStringLiteral("Data1")).setAsDate(P.DataInicial);
    q.paramByName(QStringLiteral("Data2")).setAsDate(P.DataFinal);
    q.paramByName(QStringLiteral("Empresa")).setAsString(P.Empresa);
    if (EmpresaGadget)
        q.paramByName(QStringLiteral("EmpresaGadget")).setAsString(P.EmpresaGadget);
}

// Reads the aliases that ChavesDoPedido defines, so any statement that starts with ChavesDoPedido
// can be read with it.
LinhaPedido PedidoDaLinha(const db::Query& q)
{
    LinhaPedido l;
    l.CodEmpresa = q.fieldByName(QStringLiteral("PED_EMPRESA")).asString();
    l.TipoPedido = q.fieldByName(QStringLiteral("PED_TIPO")).asString();
    l.CodPedido = q.fieldByName(QStringLiteral("PED_NUMERO")).asString();
    return l;
}

} // namespace

// The first call with a key builds the query from `Texto`; later calls return that same query and
// ignore `Texto`. Each key must therefore stand for one text, which is why callers that vary the
// SQL (Medio or not) also vary the key.
db::Query& Comandos::Comando(const char* Chave, const QStringList& Texto)
{
    const QString chave = QString::fromLatin1(Chave);
    auto it = FPreparados.find(chave);
    if (it == FPreparados.end()) {
        // The query lives on the heap behind a shared pointer, so the reference returned below
        // stays valid while the map holds it, even as the map grows.
        auto q = std::make_shared<db::Query>(FBanco);
        q->sql() = Texto;
        it = FPreparados.insert(chave, q);
    }
    return **it;
}

// Every statement in this file is opened here; FExecutados counts the opens and FRegistro, when
// set, is called after the open with the opened query.
void Comandos::Abre(db::Query& q)
{
    q.open();
    ++FExecutados;
    if (FRegistro)
        FRegistro(q);
}

// ---- Parameter rows ------------------------------------------------------------------------

ParaTlm LeParaTlm(Comandos& C)
{
    // Reads the first row of ParaTlm; with no row both flags come back as empty strings.
    db::Query& q = C.Comando("ParaTlm", {QStringLiteral("Select GerarRecDataEntrega, GerarRecDataFatura From ParaTlm")});
    return LeUma(C, q, [](const db::Query& q) {
        return ParaTlm{CampoTexto(q, QStringLiteral("GerarRecDataEntrega")),
                       CampoTexto(q, QStringLiteral("GerarRecDataFatura"))};
    });
}

ParaRentabilidade LeParaRentabilidade(Comandos& C)
{
    db::Query& q = C.Comando("ParaRentabilidade", {QStringLiteral("Select TipoCusto, TipoComissao From ParaRentabilidade")});
    return LeUma(C, q, [](const db::Query& q) {
        // No integer helper exists, so eof is checked inline: TipoCusto is 0 when the table has no
        // row.
        return ParaRentabilidade{q.eof() ? 0 : int(q.fieldByName(QStringLiteral("TipoCusto")).asInteger()),
                                 CampoTexto(q, QStringLiteral("TipoComissao"))};
    });
}

ParaPDV LeParaPDV(Comandos& C)
{
    db::Query& q = C.Comando("qryParaPDV", {QStringLiteral("Select IncluiComissaoRentabilidade, TxJurosCh From ParaPDV")});
    return LeUma(C, q, [](const db::Query& q) {
        // The commission flag is true only for the exact text "S"; with no row it is false and the
        // cheque interest rate is 0.
        return ParaPDV{CampoTexto(q, QStringLiteral("IncluiComissaoRentabilidade")) == QLatin1String("S"),
                       CampoFloat(q, QStringLiteral("TxJurosCh"))};
    });
}

// ---- Unit cost ------------------------------------------------------------------------------

double PrecoAtual(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd)
{
    // The column is chosen before building the text, and the key below follows it, since a key
    // keeps the text it was first built with.
    const QString coluna = Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto");
    db::Query& q = C.Comando(Medio ? "PrecoMedioAtual" : "PrecoCustoAtual",
                             {QStringLiteral("Select %1 From CompProd").arg(coluna),
                              QStringLiteral(" Where CodProd = :CodProd And CodEmpresa = :CodEmpresa")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    // `coluna` is captured by reference; this holds because LeUma runs the reader before
    // returning. No row gives 0.
    return LeUma(C, q, [&coluna](const db::Query& q) { return CampoFloat(q, coluna); });
}

// Finds the latest movement day of the product and grade not after `Dia`, with that day's highest
// Sequencia. With movements on day 3 (sequences 1 and 2) and day 5, a `Dia` of day 4 gives day 3
// and sequence 2; nullopt means no movement on or before `Dia`.
std::optional<MovimentoDia> MovimentoDiaVenda(Comandos& C, const QString& CodEmpresa, const QString& CodProd,
                                              const QString& CodGrade, const QDate& Dia)
{
    // The codes are parameters like every other value; the statement finds the same rows as
    // with them written into its text.
    db::Query& q = C.Comando("MovimentoDiaVenda",
                             {QStringLiteral("Select Dt_Movimento, Max(Sequencia) As Sequencia From MvGeral"),
                              QStringLiteral(" Where CodEmpresa = :CodEmpresa And CodProd = :CodProd And CodGrade = :CodGrade"),
                              QStringLiteral("   And Dt_Movimento ="),
                              QStringLiteral("       (Select Max(Dt_Movimento) From MvGeral"),
                              QStringLiteral("         Where CodEmpresa = :CodEmpresa And CodProd = :CodProd"),
                              QStringLiteral("           And CodGrade = :CodGrade And Dt_Movimento <= :Dt_Movimento)"),
                              QStringLiteral("Group By Dt_Movimento")});
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    q.paramByName(QStringLiteral("Dt_Movimento")).setAsDate(Dia);
    return LeUma(C, q, [](const db::Query& q) -> std::optional<MovimentoDia> {
        if (q.eof())
            return std::nullopt;
        return MovimentoDia{q.fieldByName(QStringLiteral("Dt_Movimento")).asDateTime(),
                            q.fieldByName(QStringLiteral("Sequencia")).asInteger()};
    });
}

// Reads the price of the exact movement MovimentoDiaVenda picked; the two are meant to be called
// in that order. No matching row gives 0.
double PrecoMovimento(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd,
                      const QString& CodGrade, const MovimentoDia& Movimento)
{
    const QString coluna = Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto");
    // Separate keys for the average and the cost column, as in PrecoAtual.
    db::Query& q = C.Comando(Medio ? "MovimentoPrecoMedio" : "MovimentoPrecoCusto",
                             {QStringLiteral("Select %1 From MvGeral").arg(coluna),
                              QStringLiteral(" Where CodEmpresa = :CodEmpresa And CodProd = :CodProd And CodGrade = :CodGrade"),
                              QStringLiteral("   And Dt_Movimento = :Dt_Movimento And Sequencia = :Sequencia")});
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    // The day exactly as the first statement gave it, so the equality finds that movement.
    q.paramByName(QStringLiteral("Dt_Movimento")).setAsDateTime(Movimento.Dt_Movimento);
    q.paramByName(QStringLiteral("Sequencia")).setAsInteger(Movimento.Sequencia);
    return LeUma(C, q, [&coluna](const db::Query& q) { return CampoFloat(q, coluna); });
}

double PrecoGerencial(Comandos& C, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    // The management cost of a product, branch and grade; 0 when the table has no such row.
    db::Query& q = C.Comando("PrecoGerencial", {QStringLiteral("Select PRECOCUSTO From CUSTOGERENCIAL"),
                                                QStringLiteral(" Where CodProd = :CodProd And CodEmpresa = :CodEmpresa"),
                                                QStringLiteral("   And CodGrade = :CodGrade")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("PRECOCUSTO")); });
}

// ---- Commission ----------------------------------------------------------------------------

double CustoOperc(Comandos& C, const QString& CodProd)
{
    // The product's operating cost, 0 when the product is not found.
    db::Query& q = C.Comando("CustoOperc", {QStringLiteral("Select CustoOperc From Produto"),
                                            QStringLiteral(" Where CodProd = :CodProd")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("CustoOperc")); });
}

double ComissaoProduto(Comandos& C, const QString& CodProd)
{
    // The product's commission; the parameter is :PCodProd here, not :CodProd as in CustoOperc.
    db::Query& q = C.Comando("ComissaoProduto", {QStringLiteral("Select Comissao From Produto"),
                                                 QStringLiteral(" Where CodProd = :PCodProd")});
    q.paramByName(QStringLiteral("PCodProd")).setAsString(CodProd);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("Comissao")); });
}

double ComissaoVendedor(Comandos& C, const QString& CodVendedor)
{
    // The seller's commission, 0 when the seller is not found.
    db::Query& q = C.Comando("ComissaoVendedor", {QStringLiteral("Select Comissao From Vendend"),
                                                  QStringLiteral(" Where CodVendedor = :PCodVendedor")});
    q.paramByName(QStringLiteral("PCodVendedor")).setAsString(CodVendedor);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("Comissao")); });
}

// ---- Order-level values -----------------------------------------------------------------------

Fechamento LeFechamento(Comandos& C, const LinhaPedido& Cabec)
{
    // Total is cheque + receivable + agreement + financed + post-dated + (cash − change): cash 120
    // with change 20 and a cheque of 50 gives 150.
    db::Query& q = C.Comando(
        "qryTemp.EnceFat",
        {QStringLiteral("Select VlrReceber, VlrConvenio, VlrFinanc, VlrChPreDatado, VlrCheque, VlrDinheiro, VlrDesconto,"),
         QStringLiteral("       (VlrCheque + VlrReceber + VlrConvenio + VlrFinanc + VlrChPreDatado + (VlrDinheiro - VlrTroco))"),
         QStringLiteral("       as Total From EnceFat"), QStringLiteral(" Where CodPedido  = :PCodPedido"),
         QStringLiteral("   and TipoPedido = :PTipoPedido"), QStringLiteral("   and CodEmpresa = :PCodEmpresa")});
    q.paramByName(QStringLiteral("PCodPedido")).setAsString(Cabec.CodPedido);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    // An order with no EnceFat row gives an empty Fechamento, the same as PedidosDoPeriodo gives
    // for an order without closing.
    return LeUma(C, q, [](const db::Query& q) { return q.eof() ? Fechamento{} : LinhaFechamento(q); });
}

double TotalItens(Comandos& C, const LinhaPedido& Cabec)
{
    // Sums (unit price − discount value) × quantity over the order's items: items of 10 − 1 times
    // 3 and 5 − 0 times 2 give 27 + 10 = 37. PedidosDoPeriodo computes the same sum as a subquery.
    db::Query& q = C.Comando(
        "TotalItens",
        {QStringLiteral(" SELECT SUM((pedidoi.precounit - pedidoi.descontovlr) * pedidoi.quantidade) AS TotalItens"),
         QStringLiteral("   FROM pedidoi"), QStringLiteral("  WHERE pedidoi.codempresa = :PCodEmpresa AND"),
         QStringLiteral("        pedidoi.codpedido  = :PCodPedido AND"),
         QStringLiteral("        Pedidoi.tipopedido = :PTipoPedido")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    q.paramByName(QStringLiteral("PCodPedido")).setAsString(Cabec.CodPedido);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("TotalItens")); });
}

CondicaoPagamento LeCondicao(Comandos& C, const QString& CodPrazo)
{
    // Reads the payment condition by its code; with no row the default CondicaoPagamento is
    // returned untouched.
    db::Query& q = C.Comando("qryAuxiliar.CondPag", {QStringLiteral("SELECT *"), QStringLiteral("  FROM CONDPAG"),
                                                     QStringLiteral("WHERE CODPRAZO = :PCODPRAZO")});
    q.paramByName(QStringLiteral("PCODPRAZO")).setAsString(CodPrazo);
    return LeUma(C, q, [](const db::Query& q) {
        CondicaoPagamento c;
        if (q.eof())
            return c;
        c.TipoIntegracao = q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asString();
        // TIPOINTEGRACAO is read twice, once as text and once as a number, into two members.
        c.TipoIntegracaoNum = int(q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asInteger());
        c.TipoVenda = int(q.fieldByName(QStringLiteral("TIPOVENDA")).asInteger());
        c.TxEmissaoBoleto = q.fieldByName(QStringLiteral("TXEMISSAOBOLETO")).asFloat();
        // Columns PRAZO1..PRAZO7 and PERCENT1..PERCENT7 go to indexes 0..6: PRAZO3 lands in
        // Prazo[2].
        for (int k = 1; k <= 7; ++k) {
            c.Prazo[size_t(k - 1)] = int(q.fieldByName(QStringLiteral("PRAZO%1").arg(k)).asInteger());
            c.Percent[size_t(k - 1)] = q.fieldByName(QStringLiteral("PERCENT%1").arg(k)).asFloat();
        }
        return c;
    });
}

// ---- Payment ---------------------------------------------------------------------------------

std::vector<Cheque> Cheques(Comandos& C, const QString& CodEmpresa, const QString& NumDocOrig)
{
    // All cheques of the branch whose NumDocOrig equals the given document, in the order the
    // database returns them, as there is no ORDER BY.
    db::Query& q = C.Comando("qryAuxiliar.PreTerc", {QStringLiteral("Select VlrCheque, Dt_Entrada From PreTerc"),
                                                     QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                     QStringLiteral("   and NumDocOrig = :PNumDocOrig")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("PNumDocOrig")).setAsString(NumDocOrig);
    // The reader walks every row itself, so it takes a non-const query to call next; LeUma still
    // opens and closes it.
    return LeUma(C, q, [](db::Query& q) {
        std::vector<Cheque> cheques;
        for (; !q.eof(); q.next())
            cheques.push_back(LinhaCheque(q));
        return cheques;
    });
}

Financiamento LeFinanciamento(Comandos& C, const QString& CodPedido, const QString& CodEmpresa)
{
    // The financing row is matched on CodVenda against the order number only, not its type;
    // FinanciamentosDoPeriodo joins the same way.
    db::Query& q = C.Comando("qryTemp.Financiamento",
                             {QStringLiteral("Select CodPlano, DescFormaPgto, CodFinanceira, ValorMensalidade From Financiamento"),
                              QStringLiteral(" Where CodVenda   = :NumOrcamento"),
                              QStringLiteral("   and CodEmpresa = :CodEmpresa")});
    q.paramByName(QStringLiteral("NumOrcamento")).setAsString(CodPedido);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    return LeUma(C, q, LinhaFinanciamento);
}

PlanoFinanciamento LePlano(Comandos& C, const QString& CodFinanceira, const QString& CodPlano,
                           const QString& DescFormaPgto)
{
    // The financier's compensation days and prazo code joined to the plan's retention rate,
    // instalment count and entry flag; only the first row is read.
    db::Query& q = C.Comando(
        "qryTemp.PlanosFinanc",
        {QStringLiteral("Select Financeira.DiasCompensacao, PlanosFinanc.TaxaRetencao, PlanosFinanc.NumParc, Financeira.CodPrazo,"),
         QStringLiteral("       Planosfinanc.Entrada"),
         QStringLiteral("  From Financeira inner join PlanosFinanc on (Financeira.CodFinanceira = PlanosFinanc.CodFinanceira)"),
         QStringLiteral(" Where Financeira.CodFinanceira   = :CodFinanceira"),
         QStringLiteral("   and PlanosFinanc.CodPlano      = :CodPlano"),
         QStringLiteral("   and PlanosFinanc.DescFormaPgto = :DescFormaPgto")});
    q.paramByName(QStringLiteral("CodFinanceira")).setAsString(CodFinanceira);
    q.paramByName(QStringLiteral("CodPlano")).setAsString(CodPlano);
    q.paramByName(QStringLiteral("DescFormaPgto")).setAsString(DescFormaPgto);
    return LeUma(C, q, [](const db::Query& q) {
        PlanoFinanciamento p;
        // No matching plan leaves every member of PlanoFinanciamento at its default.
        if (q.eof())
            return p;
        p.DiasCompensacao = q.fieldByName(QStringLiteral("DiasCompensacao")).asFloat();
        p.TaxaRetencao = q.fieldByName(QStringLiteral("TaxaRetencao")).asFloat();
        p.NumParc = int(q.fieldByName(QStringLiteral("NumParc")).asInteger());
        p.CodPrazo = q.fieldByName(QStringLiteral("CodPrazo")).asString();
        p.Entrada = q.fieldByName(QStringLiteral("Entrada")).asString();
        return p;
    });
}

std::vector<DocumentoConvenio> Convenios(Comandos& C, const LinhaPedido& Cabec)
{
    // Each agreement row of the order joined to its receivable documents, which are found by
    // NumDocOrig equal to the order's type followed by its number.
    db::Query& q = C.Comando(
        "qryAux.Convenios",
        {QStringLiteral(" Select ConvEnceFat.Convenio, Docurec.Dt_Emissao, DocuRec.Dt_Vencimento,"),
         QStringLiteral("        DocuRec.ValorDocto,   DocuRec.ValorDesc,  DocuRec.ValorPago"),
         QStringLiteral(" From ConvEnceFat"),
         QStringLiteral(" Inner join DocuRec on (DocuRec.CodEmpresa = ConvEnceFat.CodEmpresa And"),
         QStringLiteral("                        DocuRec.NumDocOrig = ConvEnceFat.TipoPedido||ConvEnceFat.CodPedido)"),
         QStringLiteral(" Where ConvEnceFat.CodEmpresa = :PCodEmpresa"),
         QStringLiteral("   And ConvEnceFat.TipoPedido = :PTipoPedido"),
         QStringLiteral("   And ConvEnceFat.Codpedido  = :PCodpedido")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodpedido")).setAsString(Cabec.CodPedido);
    // Read to the end before the card lookups run their own statements.
    return LeUma(C, q, [](db::Query& q) {
        std::vector<DocumentoConvenio> documentos;
        for (; !q.eof(); q.next())
            documentos.push_back(LinhaConvenio(q));
        return documentos;
    });
}

Cartao LeCartao(Comandos& C, const QString& Codigo)
{
    // Reads the card or agreement by its code; only the discount percent, monthly advance rate and
    // prazo code are kept, and a missing code gives the default Cartao.
    db::Query& q = C.Comando("qryTemp.CartCon",
                             {QStringLiteral("SELECT CODIGO, NOME, DIASCOMPENSACAO, PERCDESC, CODPRAZO, TAXAMENSALANTECIP"),
                              QStringLiteral("  FROM CARTCON"), QStringLiteral(" WHERE CARTCON.CODIGO = :PCODIGO")});
    q.paramByName(QStringLiteral("PCODIGO")).setAsString(Codigo);
    return LeUma(C, q, [](const db::Query& q) {
        Cartao c;
        if (q.eof())
            return c;
        c.PercDesc = q.fieldByName(QStringLiteral("PERCDESC")).asFloat();
        c.TaxaMensalAntecip = q.fieldByName(QStringLiteral("TAXAMENSALANTECIP")).asFloat();
        c.CodPrazo = q.fieldByName(QStringLiteral("CODPRAZO")).asString();
        return c;
    });
}

std::vector<ParcelaPedido> ParcelasPedido(Comandos& C, const LinhaPedido& Cabec)
{
    // One ParcPedC row per order is expected; only its first row is read, through LinhaParcelas.
    db::Query& q = C.Comando("qryAux.ParcPedC", {QStringLiteral("Select * From"), QStringLiteral("  ParcPedC"),
                                                 QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                 QStringLiteral("   and TipoPedido = :PTipoPedido"),
                                                 QStringLiteral("   and Codpedido  = :PCodpedido")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodpedido")).setAsString(Cabec.CodPedido);
    return LeUma(C, q, [](const db::Query& q) { return q.eof() ? std::vector<ParcelaPedido>{} : LinhaParcelas(q); });
}

// ---- A period's lookups ------------------------------------------------------------------------

void PedidosDoPeriodo(Comandos& C, const Periodo& P,
                      const std::function<void(const LinhaPedido&, const Fechamento&, double TotalItens)>& Pedido)
{
    // One row per order of the period. The LEFT JOIN keeps orders with no EnceFat row, whose
    // closing columns then come back NULL, and the correlated subquery gives the same item total
    // as TotalItens.
    db::Query& q = C.Comando(
        "Periodo.Pedidos",
        {ChavesDoPedido,
         QStringLiteral("       E.CODPEDIDO AS FECHADO, E.VlrReceber, E.VlrConvenio, E.VlrFinanc, E.VlrChPreDatado,"),
         QStringLiteral("       E.VlrCheque, E.VlrDinheiro, E.VlrDesconto,"),
         QStringLiteral("       (E.VlrCheque + E.VlrReceber + E.VlrConvenio + E.VlrFinanc + E.VlrChPreDatado +"),
         QStringLiteral("        (E.VlrDinheiro - E.VlrTroco)) AS Total,"),
         QStringLiteral("       (SELECT SUM((I.PRECOUNIT - I.DESCONTOVLR) * I.QUANTIDADE) FROM PEDIDOI I"),
         QStringLiteral("         WHERE I.CODEMPRESA = C.CODEMPRESA AND I.CODPEDIDO = C.CODPEDIDO"),
         QStringLiteral("           AND I.TIPOPEDIDO = C.TIPOPEDIDO) AS TotalItens"),
         QStringLiteral("  FROM PEDIDOC C"),
         QStringLiteral("  LEFT JOIN ENCEFAT E ON (E.CODPEDIDO = C.CODPEDIDO AND E.TIPOPEDIDO = C.TIPOPEDIDO"),
         QStringLiteral("                      AND E.CODEMPRESA = C.CODEMPRESA)"),
         OrdensDoPeriodo});
    LigaPeriodo(q, P);
    LeTodas(C, q, [&Pedido](const db::Query& q) {
        // FECHADO is EnceFat's order number, so it is NULL only when the order has no closing row;
        // such orders get an empty Fechamento, as LeFechamento would return.
        const bool fechado = !q.fieldByName(QStringLiteral("FECHADO")).isNull();
        Pedido(PedidoDaLinha(q), fechado ? LinhaFechamento(q) : Fechamento{},
               q.fieldByName(QStringLiteral("TotalItens")).asFloat());
    });
}

namespace {

// A statement over the period's orders: each order's keys, `Colunas` of the tables `Juncoes`
// join to it, each row read by `Le` and handed with its order to `Entrega`.
template <class Leitor, class Destino>
void PorPedido(Comandos& C, const Periodo& P, const char* Chave, const QString& Colunas, const QStringList& Juncoes,
               bool EmpresaGadget, Leitor Le, const Destino& Entrega)
{
    // The text is assembled on every call but only used the first time for `Chave`. The joins are
    // inner joins, so orders with no matching row produce no callback and orders with several
    // produce one per row.
    db::Query& q = C.Comando(Chave, QStringList{ChavesDoPedido, QStringLiteral("       ") + Colunas,
                                                QStringLiteral("  FROM PEDIDOC C")}
                                        + Juncoes + QStringList{OrdensDoPeriodo});
    LigaPeriodo(q, P, EmpresaGadget);
    LeTodas(C, q, [&Le, &Entrega](const db::Query& q) { Entrega(PedidoDaLinha(q), Le(q)); });
}

} // namespace

// Calls `Cheque` once for each cheque row of each order of the period.
void ChequesDoPeriodo(Comandos& C, const Periodo& P, const std::function<void(const LinhaPedido&, const Cheque&)>& Cheque)
{
    // The cheque's document is the order's type and number as the order's lookup writes them.
    PorPedido(C, P, "Periodo.PreTerc", QStringLiteral("P.VlrCheque, P.Dt_Entrada"),
              {QStringLiteral(" INNER JOIN PreTerc P ON (P.CodEmpresa = :EmpresaGadget"),
               QStringLiteral("   AND P.NumDocOrig = TRIM(TRAILING FROM C.TIPOPEDIDO) || C.CODPEDIDO)")},
              true, LinhaCheque, Cheque);
}

void ConveniosDoPeriodo(Comandos& C, const Periodo& P,
                        const std::function<void(const LinhaPedido&, const DocumentoConvenio&)>& Documento)
{
    // The same joins as Convenios, spread over all orders of the period; the branch comes from the
    // order, so no :EmpresaGadget is bound.
    PorPedido(C, P, "Periodo.Convenios",
              QStringLiteral("ConvEnceFat.Convenio, DocuRec.Dt_Emissao, DocuRec.Dt_Vencimento, DocuRec.ValorDocto"),
              {QStringLiteral(" INNER JOIN ConvEnceFat ON (ConvEnceFat.CodEmpresa = C.CODEMPRESA AND ConvEnceFat.TipoPedido = C.TIPOPEDIDO"),
               QStringLiteral("                        AND ConvEnceFat.CodPedido = C.CODPEDIDO)"),
               QStringLiteral(" INNER JOIN DocuRec ON (DocuRec.CodEmpresa = ConvEnceFat.CodEmpresa And"),
               QStringLiteral("                        DocuRec.NumDocOrig = ConvEnceFat.TipoPedido||ConvEnceFat.CodPedido)")},
              false, LinhaConvenio, Documento);
}

void ParcelasDoPeriodo(Comandos& C, const Periodo& P,
                       const std::function<void(const LinhaPedido&, const std::vector<ParcelaPedido>&)>& Parcelas)
{
    // Builds the 24 pairs of instalment columns; each arg fills both %1 with the same number, so
    // value and due date always go together.
    QStringList colunas;
    for (int k = 1; k <= 24; ++k) {
        const QString n = StrZero(QString::number(k), 2);
        colunas << QStringLiteral("ParcPedC.VlrParc%1, ParcPedC.VencParc%1").arg(n);
    }
    // The selected columns match LinhaParcelas's names, which reads each row until its first value
    // that is not above 0.
    PorPedido(C, P, "Periodo.ParcPedC", colunas.join(QStringLiteral(", ")),
              {QStringLiteral(" INNER JOIN ParcPedC ON (ParcPedC.CodEmpresa = C.CODEMPRESA"),
               QStringLiteral("   AND ParcPedC.TipoPedido = C.TIPOPEDIDO AND ParcPedC.Codpedido = C.CODPEDIDO)")},
              false, LinhaParcelas, Parcelas);
}

void FinanciamentosDoPeriodo(Comandos& C, const Periodo& P,
                             const std::function<void(const LinhaPedido&, const Financiamento&)>& Financiamento)
{
    // Financing is matched on CodVenda against the order number, with the branch taken from
    // :EmpresaGadget, so the flag below must be true.
    PorPedido(C, P, "Periodo.Financiamento", QStringLiteral("F.CodPlano, F.DescFormaPgto, F.CodFinanceira, F.ValorMensalidade"),
              {QStringLiteral(" INNER JOIN Financiamento F ON (F.CodVenda = C.CODPEDIDO AND F.CodEmpresa = :EmpresaGadget)")},
              true, LinhaFinanciamento, Financiamento);
}

void ProdutosDoPeriodo(Comandos& C, const Periodo& P, std::optional<bool> Medio,
                       const std::function<void(const ProdutoPeriodo&)>& Produto)
{
    // With no `Medio` the price column is NULL and Preco is left at its default; true reads
    // PrecoMedio and false PrecoCusto, from the first CompProd row of the product and branch.
    const QString preco = !Medio ? QStringLiteral("NULL")
                                 : QStringLiteral("(SELECT FIRST 1 K.%1 FROM CompProd K"
                                                  " WHERE K.CodProd = X.CODPROD And K.CodEmpresa = X.CODEMPRESA)")
                                       .arg(*Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto"));
    // Three texts, three keys, so each form of the statement is cached on its own.
    db::Query& q = C.Comando(!Medio ? "Periodo.Produtos" : *Medio ? "Periodo.ProdutosMedio" : "Periodo.ProdutosCusto",
                             QStringList{QStringLiteral("SELECT X.CODEMPRESA, X.CODPROD, X.CUSTOOPERC, X.COMISSAO,"),
                                         QStringLiteral("       %1 AS PRECO").arg(preco),
                                         QStringLiteral("  FROM (SELECT DISTINCT C.CODEMPRESA, I.CODPROD, P.CUSTOOPERC, P.COMISSAO")}
                                 + ItensDoPeriodo + QStringList{QStringLiteral(") X")});
    LigaPeriodo(q, P);
    // One callback per distinct branch and product sold in the period, with the product's
    // operating cost and commission.
    LeTodas(C, q, [&Produto, &Medio](const db::Query& q) {
        ProdutoPeriodo p;
        p.CodEmpresa = q.fieldByName(QStringLiteral("CODEMPRESA")).asString();
        p.CodProd = q.fieldByName(QStringLiteral("CODPROD")).asString();
        p.CustoOperc = q.fieldByName(QStringLiteral("CUSTOOPERC")).asFloat();
        p.Comissao = q.fieldByName(QStringLiteral("COMISSAO")).asFloat();
        if (Medio)
            p.Preco = q.fieldByName(QStringLiteral("PRECO")).asFloat();
        Produto(p);
    });
}

namespace {

// The period's products, grades (a missing one as blank) and days, in that order.
QStringList VendasDoPeriodo()
{
    return QStringList{QStringLiteral("SELECT DISTINCT C.CODEMPRESA, I.CODPROD, COALESCE(I.CODGRADE, ''),"),
                       // The order's day: its date without the time of day.
                       QStringLiteral("       CAST(SUBSTRING(CAST(C.DATAPEDIDO AS VARCHAR(30)) FROM 1 FOR 11) AS TIMESTAMP)")}
           + ItensDoPeriodo;
}

// The days before a product's first day in the period whose movements the reading of the
// sale-day costs starts with.
constexpr int JanelaMovimentos = 31;

// With `ComDia` the row is a sale day from CustosDiaDoPeriodo: the day is read, and the price only
// when ACHOU says a movement was found, so a day with no known movement keeps CustoDia's default
// price. Without it the row has no DIA or ACHOU and the price is always read.
CustoDia LinhaCusto(const db::Query& q, bool ComDia)
{
    CustoDia c;
    c.CodEmpresa = q.fieldByName(QStringLiteral("CODEMPRESA")).asString();
    c.CodProd = q.fieldByName(QStringLiteral("CODPROD")).asString();
    c.CodGrade = q.fieldByName(QStringLiteral("CODGRADE")).asString();
    if (ComDia)
        c.Dia = q.fieldByName(QStringLiteral("DIA")).asDateTime().date();
    if (!ComDia || q.fieldByName(QStringLiteral("ACHOU")).asInteger() != 0)
        c.Preco = q.fieldByName(QStringLiteral("PRECO")).asFloat();
    return c;
}

} // namespace

void CustosDiaDoPeriodo(Comandos& C, const Periodo& P, bool Medio, const std::function<void(const CustoDia&)>& Custo)
{
    // For each product and grade its movements are read in their order (day, then sequence
    // within the day) once, beside its days in the period: the last movement not after a day
    // is that day's last movement on or before it, and of that movement's day the highest
    // sequence. The reading starts a few weeks before the product's first day in the period,
    // not at its first movement ever: only when those weeks hold no movement on or before that
    // day is the newest older one looked up, through the history before them.
    const QString coluna = Medio ? QStringLiteral("PRECOMEDIO") : QStringLiteral("PRECOCUSTO");
    // The block's inputs are bound by LigaPeriodo. M walks one product's movements from INICIO to
    // the end of the period, and its :CODEMPRESA, :CODPROD, :CODGRADE and :INICIO are the block's
    // variables, taken at each OPEN. Rows arrive ordered by day and then sequence, so the last
    // price seen is the latest movement so far.
    QStringList texto{
        QStringLiteral("EXECUTE BLOCK (DATA1 TIMESTAMP = :Data1, DATA2 TIMESTAMP = :Data2,"),
        QStringLiteral("               EMPRESA TYPE OF COLUMN PEDIDOC.CODEMPRESA = :Empresa)"),
        QStringLiteral("RETURNS (CODEMPRESA TYPE OF COLUMN PEDIDOC.CODEMPRESA, CODPROD TYPE OF COLUMN PEDIDOI.CODPROD,"),
        QStringLiteral("         CODGRADE TYPE OF COLUMN PEDIDOI.CODGRADE, DIA TIMESTAMP, ACHOU SMALLINT,"),
        QStringLiteral("         PRECO TYPE OF COLUMN MVGERAL.%1)").arg(coluna),
        QStringLiteral("AS"),
        QStringLiteral("  DECLARE ABERTO SMALLINT = 0;"),
        QStringLiteral("  DECLARE FIM SMALLINT = 0;"),
        QStringLiteral("  DECLARE PP TYPE OF COLUMN PEDIDOI.CODPROD;"),
        QStringLiteral("  DECLARE PG TYPE OF COLUMN PEDIDOI.CODGRADE;"),
        QStringLiteral("  DECLARE MDT TIMESTAMP;"),
        QStringLiteral("  DECLARE INICIO TIMESTAMP;"),
        QStringLiteral("  DECLARE ANTERIOR TIMESTAMP;"),
        QStringLiteral("  DECLARE MPRECO TYPE OF COLUMN MVGERAL.%1;").arg(coluna),
        QStringLiteral("  DECLARE M CURSOR FOR ("),
        QStringLiteral("    SELECT M.DT_MOVIMENTO, M.%1 FROM MVGERAL M").arg(coluna),
        QStringLiteral("     WHERE M.CODEMPRESA = :CODEMPRESA AND M.CODPROD = :CODPROD AND M.CODGRADE = :CODGRADE"),
        QStringLiteral("       AND M.DT_MOVIMENTO >= :INICIO AND M.DT_MOVIMENTO <= :DATA2"),
        QStringLiteral("     ORDER BY M.CODEMPRESA, M.CODPROD, M.CODGRADE, M.DT_MOVIMENTO, M.SEQUENCIA);"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  FOR")};
    // The block's own DATA1, DATA2 and EMPRESA: the names are the parameters'.
    for (const QString& l : VendasDoPeriodo())
        texto << QStringLiteral("  ") + l;
    // The ORDER BY keeps each product and grade's days together and ascending, so M only moves
    // forward and is reopened once per product. PRECO and ACHOU carry over between days: with
    // movements on day 2 at 5 and day 11 at 7, days 10 and 12 get 5 and 7. A missing grade, read
    // as '', matches movements whose grade is blank.
    texto << QStringLiteral("  ORDER BY 1, 2, 3, 4")
          << QStringLiteral("  INTO CODEMPRESA, CODPROD, CODGRADE, DIA DO")
          << QStringLiteral("  BEGIN")
          << QStringLiteral("    IF (ABERTO = 0 OR PP IS DISTINCT FROM CODPROD OR PG IS DISTINCT FROM CODGRADE) THEN")
          << QStringLiteral("    BEGIN")
          << QStringLiteral("      IF (ABERTO = 1) THEN CLOSE M;")
          << QStringLiteral("      INICIO = DIA - %1;").arg(JanelaMovimentos)
          << QStringLiteral("      OPEN M;")
          << QStringLiteral("      ABERTO = 1; PP = CODPROD; PG = CODGRADE; ACHOU = 0; PRECO = NULL;")
          << QStringLiteral("      FETCH M INTO MDT, MPRECO;")
          << QStringLiteral("      FIM = IIF(ROW_COUNT = 0, 1, 0);")
          // Nothing in the window on or before the first day: the newest movement before the
          // window, if any, and of its day the highest sequence.
          << QStringLiteral("      IF (FIM = 1 OR MDT > DIA) THEN")
          << QStringLiteral("      BEGIN")
          << QStringLiteral("        ANTERIOR = NULL;")
          << QStringLiteral("        SELECT MAX(A.DT_MOVIMENTO) FROM MVGERAL A")
          << QStringLiteral("         WHERE A.CODEMPRESA = :CODEMPRESA AND A.CODPROD = :CODPROD AND A.CODGRADE = :CODGRADE")
          << QStringLiteral("           AND A.DT_MOVIMENTO < :INICIO INTO ANTERIOR;")
          << QStringLiteral("        IF (ANTERIOR IS NOT NULL) THEN")
          << QStringLiteral("        BEGIN")
          << QStringLiteral("          ACHOU = 1;")
          << QStringLiteral("          SELECT FIRST 1 A.%1 FROM MVGERAL A").arg(coluna)
          << QStringLiteral("           WHERE A.CODEMPRESA = :CODEMPRESA AND A.CODPROD = :CODPROD AND A.CODGRADE = :CODGRADE")
          << QStringLiteral("             AND A.DT_MOVIMENTO = :ANTERIOR ORDER BY A.SEQUENCIA DESC INTO PRECO;")
          << QStringLiteral("        END")
          << QStringLiteral("      END")
          << QStringLiteral("    END")
          << QStringLiteral("    WHILE (FIM = 0 AND MDT <= DIA) DO")
          << QStringLiteral("    BEGIN")
          << QStringLiteral("      ACHOU = 1; PRECO = MPRECO;")
          << QStringLiteral("      FETCH M INTO MDT, MPRECO;")
          << QStringLiteral("      FIM = IIF(ROW_COUNT = 0, 1, 0);")
          << QStringLiteral("    END")
          << QStringLiteral("    SUSPEND;")
          << QStringLiteral("  END")
          << QStringLiteral("  IF (ABERTO = 1) THEN CLOSE M;")
          << QStringLiteral("END");
    // Key follows the column, as the block text differs between the average and the cost.
    db::Query& q = C.Comando(Medio ? "Periodo.MovimentosMedio" : "Periodo.MovimentosCusto", texto);
    // Data1, Data2 and Empresa are the block's input parameters; EXECUTE BLOCK takes no
    // :EmpresaGadget, so the flag stays false.
    LigaPeriodo(q, P);
    // One callback per product, grade and sale day, in the block's order.
    LeTodas(C, q, [&Custo](const db::Query& q) { Custo(LinhaCusto(q, true)); });
}

// One callback per distinct branch, product and grade sold in the period, with the first
// management cost found for it; a missing grade is matched as blank, as in the sale-day costs.
void CustosGerenciaisDoPeriodo(Comandos& C, const Periodo& P, const std::function<void(const CustoDia&)>& Custo)
{
    db::Query& q = C.Comando(
        "Periodo.Gerencial",
        QStringList{QStringLiteral("SELECT X.CODEMPRESA, X.CODPROD, X.CODGRADE,"),
                    QStringLiteral("       (SELECT FIRST 1 G.PRECOCUSTO FROM CUSTOGERENCIAL G WHERE G.CodProd = X.CODPROD"),
                    QStringLiteral("           And G.CodEmpresa = X.CODEMPRESA And G.CodGrade = X.CODGRADE) AS PRECO"),
                    QStringLiteral("  FROM (SELECT DISTINCT C.CODEMPRESA, I.CODPROD, COALESCE(I.CODGRADE, '') AS CODGRADE")}
            + ItensDoPeriodo + QStringList{QStringLiteral(") X")});
    LigaPeriodo(q, P);
    LeTodas(C, q, [&Custo](const db::Query& q) { Custo(LinhaCusto(q, false)); });
}

} // namespace rentabilidade
