#include "gadgets/sales/dmrent/dmrentsql.h"

#include "framework/format/funcoesvariaveis.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rentabilidade {

namespace {

double CampoFloat(const db::Query& q, const QString& Nome)
{
    return q.eof() ? 0.0 : q.fieldByName(Nome).asFloat();
}

QString CampoTexto(const db::Query& q, const QString& Nome)
{
    return q.eof() ? QString() : q.fieldByName(Nome).asString();
}

// Opens `q`, reads its first row with `Le` (nothing read without a row) and closes it.
template <class Leitor>
auto LeUma(Comandos& C, db::Query& q, Leitor Le)
{
    C.Abre(q);
    auto valor = Le(q);
    q.close();
    return valor;
}

} // namespace

db::Query& Comandos::Comando(const char* Chave, const QStringList& Texto)
{
    const QString chave = QString::fromLatin1(Chave);
    auto it = FPreparados.find(chave);
    if (it == FPreparados.end()) {
        auto q = std::make_shared<db::Query>(FBanco);
        q->sql() = Texto;
        it = FPreparados.insert(chave, q);
    }
    return **it;
}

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
        return ParaRentabilidade{q.eof() ? 0 : int(q.fieldByName(QStringLiteral("TipoCusto")).asInteger()),
                                 CampoTexto(q, QStringLiteral("TipoComissao"))};
    });
}

ParaPDV LeParaPDV(Comandos& C)
{
    db::Query& q = C.Comando("qryParaPDV", {QStringLiteral("Select IncluiComissaoRentabilidade, TxJurosCh From ParaPDV")});
    return LeUma(C, q, [](const db::Query& q) {
        return ParaPDV{CampoTexto(q, QStringLiteral("IncluiComissaoRentabilidade")) == QLatin1String("S"),
                       CampoFloat(q, QStringLiteral("TxJurosCh"))};
    });
}

// ---- Unit cost ------------------------------------------------------------------------------

double PrecoAtual(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd)
{
    const QString coluna = Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto");
    db::Query& q = C.Comando(Medio ? "PrecoMedioAtual" : "PrecoCustoAtual",
                             {QStringLiteral("Select %1 From CompProd").arg(coluna),
                              QStringLiteral(" Where CodProd = :CodProd And CodEmpresa = :CodEmpresa")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    return LeUma(C, q, [&coluna](const db::Query& q) { return CampoFloat(q, coluna); });
}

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

double PrecoMovimento(Comandos& C, bool Medio, const QString& CodEmpresa, const QString& CodProd,
                      const QString& CodGrade, const MovimentoDia& Movimento)
{
    const QString coluna = Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto");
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
    db::Query& q = C.Comando("CustoOperc", {QStringLiteral("Select CustoOperc From Produto"),
                                            QStringLiteral(" Where CodProd = :CodProd")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("CustoOperc")); });
}

double ComissaoProduto(Comandos& C, const QString& CodProd)
{
    db::Query& q = C.Comando("ComissaoProduto", {QStringLiteral("Select Comissao From Produto"),
                                                 QStringLiteral(" Where CodProd = :PCodProd")});
    q.paramByName(QStringLiteral("PCodProd")).setAsString(CodProd);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("Comissao")); });
}

double ComissaoVendedor(Comandos& C, const QString& CodVendedor)
{
    db::Query& q = C.Comando("ComissaoVendedor", {QStringLiteral("Select Comissao From Vendend"),
                                                  QStringLiteral(" Where CodVendedor = :PCodVendedor")});
    q.paramByName(QStringLiteral("PCodVendedor")).setAsString(CodVendedor);
    return LeUma(C, q, [](const db::Query& q) { return CampoFloat(q, QStringLiteral("Comissao")); });
}

// ---- Order-level values -----------------------------------------------------------------------

Fechamento LeFechamento(Comandos& C, const LinhaPedido& Cabec)
{
    db::Query& q = C.Comando(
        "qryTemp.EnceFat",
        {QStringLiteral("Select VlrReceber, VlrConvenio, VlrFinanc, VlrChPreDatado, VlrCheque, VlrDinheiro, VlrDesconto,"),
         QStringLiteral("       (VlrCheque + VlrReceber + VlrConvenio + VlrFinanc + VlrChPreDatado + (VlrDinheiro - VlrTroco))"),
         QStringLiteral("       as Total From EnceFat"), QStringLiteral(" Where CodPedido  = :PCodPedido"),
         QStringLiteral("   and TipoPedido = :PTipoPedido"), QStringLiteral("   and CodEmpresa = :PCodEmpresa")});
    q.paramByName(QStringLiteral("PCodPedido")).setAsString(Cabec.CodPedido);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    return LeUma(C, q, [](const db::Query& q) {
        Fechamento f;
        if (q.eof())
            return f;
        f.VlrReceber = q.fieldByName(QStringLiteral("VlrReceber")).asFloat();
        f.VlrConvenio = q.fieldByName(QStringLiteral("VlrConvenio")).asFloat();
        f.VlrFinanc = q.fieldByName(QStringLiteral("VlrFinanc")).asFloat();
        f.VlrChPreDatado = q.fieldByName(QStringLiteral("VlrChPreDatado")).asFloat();
        f.VlrCheque = q.fieldByName(QStringLiteral("VlrCheque")).asFloat();
        f.VlrDinheiro = q.fieldByName(QStringLiteral("VlrDinheiro")).asFloat();
        f.VlrDesconto = q.fieldByName(QStringLiteral("VlrDesconto")).asFloat();
        const db::Field& total = q.fieldByName(QStringLiteral("Total"));
        if (!total.isNull())
            f.Total = total.asFloat();
        return f;
    });
}

double TotalItens(Comandos& C, const LinhaPedido& Cabec)
{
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
    db::Query& q = C.Comando("qryAuxiliar.CondPag", {QStringLiteral("SELECT *"), QStringLiteral("  FROM CONDPAG"),
                                                     QStringLiteral("WHERE CODPRAZO = :PCODPRAZO")});
    q.paramByName(QStringLiteral("PCODPRAZO")).setAsString(CodPrazo);
    return LeUma(C, q, [](const db::Query& q) {
        CondicaoPagamento c;
        if (q.eof())
            return c;
        c.TipoIntegracao = q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asString();
        c.TipoIntegracaoNum = int(q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asInteger());
        c.TipoVenda = int(q.fieldByName(QStringLiteral("TIPOVENDA")).asInteger());
        c.TxEmissaoBoleto = q.fieldByName(QStringLiteral("TXEMISSAOBOLETO")).asFloat();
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
    db::Query& q = C.Comando("qryAuxiliar.PreTerc", {QStringLiteral("Select VlrCheque, Dt_Entrada From PreTerc"),
                                                     QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                     QStringLiteral("   and NumDocOrig = :PNumDocOrig")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("PNumDocOrig")).setAsString(NumDocOrig);
    return LeUma(C, q, [](db::Query& q) {
        std::vector<Cheque> cheques;
        for (; !q.eof(); q.next())
            cheques.push_back({q.fieldByName(QStringLiteral("VlrCheque")).asFloat(),
                               q.fieldByName(QStringLiteral("Dt_Entrada")).asDateTime()});
        return cheques;
    });
}

Financiamento LeFinanciamento(Comandos& C, const QString& CodPedido, const QString& CodEmpresa)
{
    db::Query& q = C.Comando("qryTemp.Financiamento",
                             {QStringLiteral("Select CodPlano, DescFormaPgto, CodFinanceira, ValorMensalidade From Financiamento"),
                              QStringLiteral(" Where CodVenda   = :NumOrcamento"),
                              QStringLiteral("   and CodEmpresa = :CodEmpresa")});
    q.paramByName(QStringLiteral("NumOrcamento")).setAsString(CodPedido);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    return LeUma(C, q, [](const db::Query& q) {
        return Financiamento{CampoTexto(q, QStringLiteral("CodFinanceira")), CampoTexto(q, QStringLiteral("CodPlano")),
                             CampoTexto(q, QStringLiteral("DescFormaPgto")),
                             CampoFloat(q, QStringLiteral("ValorMensalidade"))};
    });
}

PlanoFinanciamento LePlano(Comandos& C, const QString& CodFinanceira, const QString& CodPlano,
                           const QString& DescFormaPgto)
{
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
            documentos.push_back({q.fieldByName(QStringLiteral("Convenio")).asString(),
                                  q.fieldByName(QStringLiteral("Dt_Emissao")).asDateTime(),
                                  q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime(),
                                  q.fieldByName(QStringLiteral("ValorDocto")).asFloat()});
        return documentos;
    });
}

Cartao LeCartao(Comandos& C, const QString& Codigo)
{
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
    db::Query& q = C.Comando("qryAux.ParcPedC", {QStringLiteral("Select * From"), QStringLiteral("  ParcPedC"),
                                                 QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                 QStringLiteral("   and TipoPedido = :PTipoPedido"),
                                                 QStringLiteral("   and Codpedido  = :PCodpedido")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodpedido")).setAsString(Cabec.CodPedido);
    return LeUma(C, q, [](const db::Query& q) {
        std::vector<ParcelaPedido> parcelas;
        for (int k = 1; k <= 24 && !q.eof(); ++k) {
            const QString n = StrZero(QString::number(k), 2);
            const double P = q.fieldByName(QStringLiteral("VlrParc") + n).asFloat();
            if (!(P > 0))
                break;
            parcelas.push_back({P, q.fieldByName(QStringLiteral("VencParc") + n).asDateTime()});
        }
        return parcelas;
    });
}

} // namespace rentabilidade
