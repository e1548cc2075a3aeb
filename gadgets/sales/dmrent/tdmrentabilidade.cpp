#include "gadgets/sales/dmrent/tdmrentabilidade.h"

#include "framework/format/funcoesvariaveis.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

using rentabilidade::CondicaoPagamento;
using rentabilidade::LinhaPedido;

namespace {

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

void TdmRentabilidade::AdicionaGadget(const Gadget& Gadget) { FGadget = Gadget; }

void TdmRentabilidade::AssociaConexoes()
{
    FComandosPreparados.clear();
    db::Query& q = Comando("ParaTlm", {QStringLiteral("Select GerarRecDataEntrega, GerarRecDataFatura From ParaTlm")});
    Abre(q);
    FGerarRecDataEntrega = CampoTexto(q, QStringLiteral("GerarRecDataEntrega"));
    FGerarRecDataFatura = CampoTexto(q, QStringLiteral("GerarRecDataFatura"));
    q.close();
}

db::Query& TdmRentabilidade::Comando(const char* Nome, const QStringList& Texto)
{
    const QString chave = QString::fromLatin1(Nome);
    auto it = FComandosPreparados.find(chave);
    if (it == FComandosPreparados.end()) {
        auto q = std::make_shared<db::Query>(FGadget.BancoDados);
        q->sql() = Texto;
        it = FComandosPreparados.insert(chave, q);
    }
    return **it;
}

void TdmRentabilidade::Abre(db::Query& q)
{
    q.open();
    ++FComandos;
    if (FRegistro)
        FRegistro(q);
}

double TdmRentabilidade::CampoFloat(const db::Query& q, const QString& Nome) const
{
    // A statement without rows reads as 0, as a missing row does in the ERP's datasets.
    return q.eof() ? 0.0 : q.fieldByName(Nome).asFloat();
}

QString TdmRentabilidade::CampoTexto(const db::Query& q, const QString& Nome) const
{
    return q.eof() ? QString() : q.fieldByName(Nome).asString();
}

QString TdmRentabilidade::ChavePedido(const LinhaPedido& Cabec)
{
    return Chave({Cabec.CodEmpresa, Cabec.TipoPedido, Cabec.CodPedido});
}

// ---- Parameter rows ------------------------------------------------------------------------

void TdmRentabilidade::LeParametros()
{
    if (FParametrosLidos)
        return;
    db::Query& q = Comando("ParaRentabilidade", {QStringLiteral("Select TipoCusto, TipoComissao From ParaRentabilidade")});
    Abre(q);
    FTipoCusto = q.eof() ? 0 : int(q.fieldByName(QStringLiteral("TipoCusto")).asInteger());
    FTipoComissao = CampoTexto(q, QStringLiteral("TipoComissao"));
    q.close();
    FParametrosLidos = true;
}

void TdmRentabilidade::LeParaPDV()
{
    if (FParaPDVLido)
        return;
    db::Query& q = Comando("qryParaPDV", {QStringLiteral("Select IncluiComissaoRentabilidade, TxJurosCh From ParaPDV")});
    Abre(q);
    FIncluiComissao = CampoTexto(q, QStringLiteral("IncluiComissaoRentabilidade")) == QLatin1String("S");
    FTxJurosCh = CampoFloat(q, QStringLiteral("TxJurosCh"));
    q.close();
    FParaPDVLido = true;
}

bool TdmRentabilidade::FIncluiComissaoRentabilidade()
{
    LeParaPDV();
    return FIncluiComissao;
}

// ---- Unit cost ------------------------------------------------------------------------------

double TdmRentabilidade::PrecoAtual(const char* Coluna, const QString& CodEmpresa, const QString& CodProd)
{
    const bool medio = qstrcmp(Coluna, "PrecoMedio") == 0;
    db::Query& q = Comando(medio ? "PrecoMedioAtual" : "PrecoCustoAtual",
                           {QStringLiteral("Select %1 From CompProd").arg(QLatin1String(Coluna)),
                            QStringLiteral(" Where CodProd = :CodProd And CodEmpresa = :CodEmpresa")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    Abre(q);
    const double preco = CampoFloat(q, QLatin1String(Coluna));
    q.close();
    return preco;
}

double TdmRentabilidade::PrecoGerencial(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    db::Query& q = Comando("PrecoGerencial", {QStringLiteral("Select PRECOCUSTO From CUSTOGERENCIAL"),
                                              QStringLiteral(" Where CodProd = :CodProd And CodEmpresa = :CodEmpresa"),
                                              QStringLiteral("   And CodGrade = :CodGrade")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    Abre(q);
    const double preco = CampoFloat(q, QStringLiteral("PRECOCUSTO"));
    q.close();
    return preco;
}

double TdmRentabilidade::PrecoDiaVenda(bool Medio, const QString& CodEmpresa, const QString& CodProd,
                                       const QDateTime& DataVenda, const QString& CodGrade)
{
    // The codes are parameters like every other value; the statement finds the same rows as
    // with them written into its text.
    db::Query& dia = Comando("MovimentoDiaVenda",
                             {QStringLiteral("Select Dt_Movimento, Max(Sequencia) As Sequencia From MvGeral"),
                              QStringLiteral(" Where CodEmpresa = :CodEmpresa And CodProd = :CodProd And CodGrade = :CodGrade"),
                              QStringLiteral("   And Dt_Movimento ="),
                              QStringLiteral("       (Select Max(Dt_Movimento) From MvGeral"),
                              QStringLiteral("         Where CodEmpresa = :CodEmpresa And CodProd = :CodProd"),
                              QStringLiteral("           And CodGrade = :CodGrade And Dt_Movimento <= :Dt_Movimento)"),
                              QStringLiteral("Group By Dt_Movimento")});
    dia.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    dia.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    dia.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    dia.paramByName(QStringLiteral("Dt_Movimento")).setAsDate(DataVenda.date());
    Abre(dia);
    if (dia.eof()) {
        dia.close();
        return PrecoAtual(Medio ? "PrecoMedio" : "PrecoCusto", CodEmpresa, CodProd);
    }
    const QDateTime movimento = dia.fieldByName(QStringLiteral("Dt_Movimento")).asDateTime();
    const qint64 sequencia = dia.fieldByName(QStringLiteral("Sequencia")).asInteger();
    dia.close();

    const QString coluna = Medio ? QStringLiteral("PrecoMedio") : QStringLiteral("PrecoCusto");
    db::Query& q = Comando(Medio ? "MovimentoPrecoMedio" : "MovimentoPrecoCusto",
                           {QStringLiteral("Select %1 From MvGeral").arg(coluna),
                            QStringLiteral(" Where CodEmpresa = :CodEmpresa And CodProd = :CodProd And CodGrade = :CodGrade"),
                            QStringLiteral("   And Dt_Movimento = :Dt_Movimento And Sequencia = :Sequencia")});
    q.paramByName(QStringLiteral("CodEmpresa")).setAsString(CodEmpresa);
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    q.paramByName(QStringLiteral("CodGrade")).setAsString(CodGrade);
    // The day exactly as the first statement gave it, so the equality finds that movement.
    q.paramByName(QStringLiteral("Dt_Movimento")).setAsDateTime(movimento);
    q.paramByName(QStringLiteral("Sequencia")).setAsInteger(sequencia);
    Abre(q);
    const double preco = CampoFloat(q, coluna);
    q.close();
    return preco;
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
        preco = PrecoAtual("PrecoMedio", VfCodEmpresa, VfCodProd);
        break;
    case 5:
        preco = PrecoGerencial(VfCodEmpresa, VfCodProd, VfCodGrade);
        break;
    default:
        preco = PrecoAtual("PrecoCusto", VfCodEmpresa, VfCodProd);
        break;
    }
    FCustos.insert(chave, preco);
    return preco;
}

// ---- Commission ----------------------------------------------------------------------------

TdmRentabilidade::Produto& TdmRentabilidade::ProdutoDe(const QString& CodProd)
{
    auto it = FProdutos.find(CodProd);
    if (it != FProdutos.end())
        return *it;
    db::Query& q = Comando("CustoOperc", {QStringLiteral("Select CustoOperc From Produto"),
                                          QStringLiteral(" Where CodProd = :CodProd")});
    q.paramByName(QStringLiteral("CodProd")).setAsString(CodProd);
    Abre(q);
    Produto p;
    p.CustoOperc = CampoFloat(q, QStringLiteral("CustoOperc"));
    q.close();
    return *FProdutos.insert(CodProd, p);
}

double TdmRentabilidade::ComissaoVendedor(const QString& CodVendedor)
{
    const auto it = FVendedores.constFind(CodVendedor);
    if (it != FVendedores.constEnd())
        return *it;
    db::Query& q = Comando("ComissaoVendedor", {QStringLiteral("Select Comissao From Vendend"),
                                                QStringLiteral(" Where CodVendedor = :PCodVendedor")});
    q.paramByName(QStringLiteral("PCodVendedor")).setAsString(CodVendedor);
    Abre(q);
    const double c = CampoFloat(q, QStringLiteral("Comissao"));
    q.close();
    FVendedores.insert(CodVendedor, c);
    return c;
}

rentabilidade::Comissoes TdmRentabilidade::ComissoesDe(const LinhaPedido& Cabec, const LinhaPedido& Item)
{
    LeParametros();
    rentabilidade::Comissoes c;
    c.Inclui = FIncluiComissaoRentabilidade();
    if (!c.Inclui)
        return c;
    c.Regra = FTipoComissao;
    c.Pedido = Cabec.Comissao;
    c.Vendedor = ComissaoVendedor(Cabec.CodVendedor);
    Produto& p = ProdutoDe(Item.CodProd);
    if (!p.Comissao) {
        db::Query& q = Comando("ComissaoProduto", {QStringLiteral("Select Comissao From Produto"),
                                                   QStringLiteral(" Where CodProd = :PCodProd")});
        q.paramByName(QStringLiteral("PCodProd")).setAsString(Item.CodProd);
        Abre(q);
        p.Comissao = CampoFloat(q, QStringLiteral("Comissao"));
        q.close();
    }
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
    const QString chave = ChavePedido(Cabec);
    auto it = FFechamentos.constFind(chave);
    if (it != FFechamentos.constEnd())
        return *it;
    db::Query& q = Comando(
        "qryTemp.EnceFat",
        {QStringLiteral("Select VlrReceber, VlrConvenio, VlrFinanc, VlrChPreDatado, VlrCheque, VlrDinheiro, VlrDesconto,"),
         QStringLiteral("       (VlrCheque + VlrReceber + VlrConvenio + VlrFinanc + VlrChPreDatado + (VlrDinheiro - VlrTroco))"),
         QStringLiteral("       as Total From EnceFat"), QStringLiteral(" Where CodPedido  = :PCodPedido"),
         QStringLiteral("   and TipoPedido = :PTipoPedido"), QStringLiteral("   and CodEmpresa = :PCodEmpresa")});
    q.paramByName(QStringLiteral("PCodPedido")).setAsString(Cabec.CodPedido);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    Abre(q);
    Fechamento f;
    if (!q.eof()) {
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
    }
    q.close();
    return *FFechamentos.insert(chave, f);
}

double TdmRentabilidade::FCalculaTotalItensPed(const LinhaPedido& Cabec)
{
    const QString chave = ChavePedido(Cabec);
    const auto it = FTotaisItens.constFind(chave);
    if (it != FTotaisItens.constEnd())
        return *it;
    db::Query& q = Comando(
        "TotalItens",
        {QStringLiteral(" SELECT SUM((pedidoi.precounit - pedidoi.descontovlr) * pedidoi.quantidade) AS TotalItens"),
         QStringLiteral("   FROM pedidoi"), QStringLiteral("  WHERE pedidoi.codempresa = :PCodEmpresa AND"),
         QStringLiteral("        pedidoi.codpedido  = :PCodPedido AND"),
         QStringLiteral("        Pedidoi.tipopedido = :PTipoPedido")});
    q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
    q.paramByName(QStringLiteral("PCodPedido")).setAsString(Cabec.CodPedido);
    q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
    Abre(q);
    const double total = CampoFloat(q, QStringLiteral("TotalItens"));
    q.close();
    FTotaisItens.insert(chave, total);
    return total;
}

const CondicaoPagamento& TdmRentabilidade::fbAbreDadosFinanc(const QString& VfCodPrazo)
{
    auto it = FCondicoes.constFind(VfCodPrazo);
    if (it != FCondicoes.constEnd())
        return *it;
    db::Query& q = Comando("qryAuxiliar.CondPag", {QStringLiteral("SELECT *"), QStringLiteral("  FROM CONDPAG"),
                                                   QStringLiteral("WHERE CODPRAZO = :PCODPRAZO")});
    q.paramByName(QStringLiteral("PCODPRAZO")).setAsString(VfCodPrazo);
    Abre(q);
    CondicaoPagamento c;
    if (!q.eof()) {
        c.TipoIntegracao = q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asString();
        c.TipoIntegracaoNum = int(q.fieldByName(QStringLiteral("TIPOINTEGRACAO")).asInteger());
        c.TipoVenda = int(q.fieldByName(QStringLiteral("TIPOVENDA")).asInteger());
        c.TxEmissaoBoleto = q.fieldByName(QStringLiteral("TXEMISSAOBOLETO")).asFloat();
        for (int k = 1; k <= 7; ++k) {
            c.Prazo[size_t(k - 1)] = int(q.fieldByName(QStringLiteral("PRAZO%1").arg(k)).asInteger());
            c.Percent[size_t(k - 1)] = q.fieldByName(QStringLiteral("PERCENT%1").arg(k)).asFloat();
        }
    }
    q.close();
    return *FCondicoes.insert(VfCodPrazo, c);
}

QDate TdmRentabilidade::FDataReceber(const LinhaPedido& Cabec) const
{
    QDate data = Cabec.DataPedido.date();
    if (FGerarRecDataEntrega == QLatin1String("S") && Cabec.DataEntrega.isValid())
        data = Cabec.DataEntrega.date();
    if (FGerarRecDataFatura == QLatin1String("S"))
        data = FGadget.Hoje;
    return data;
}

const TdmRentabilidade::PlanoFinanciamento& TdmRentabilidade::PlanoDe(const QString& CodFinanceira,
                                                                       const QString& CodPlano,
                                                                       const QString& DescFormaPgto)
{
    const QString chave = Chave({CodFinanceira, CodPlano, DescFormaPgto});
    auto it = FPlanos.constFind(chave);
    if (it != FPlanos.constEnd())
        return *it;
    db::Query& q = Comando(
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
    Abre(q);
    PlanoFinanciamento p;
    if (!q.eof()) {
        p.DiasCompensacao = q.fieldByName(QStringLiteral("DiasCompensacao")).asFloat();
        p.TaxaRetencao = q.fieldByName(QStringLiteral("TaxaRetencao")).asFloat();
        p.NumParc = int(q.fieldByName(QStringLiteral("NumParc")).asInteger());
        p.CodPrazo = q.fieldByName(QStringLiteral("CodPrazo")).asString();
        p.Entrada = q.fieldByName(QStringLiteral("Entrada")).asString();
    }
    q.close();
    return *FPlanos.insert(chave, p);
}

const TdmRentabilidade::Cartao& TdmRentabilidade::CartaoDe(const QString& Codigo)
{
    auto it = FCartoes.constFind(Codigo);
    if (it != FCartoes.constEnd())
        return *it;
    db::Query& q = Comando("qryTemp.CartCon",
                           {QStringLiteral("SELECT CODIGO, NOME, DIASCOMPENSACAO, PERCDESC, CODPRAZO, TAXAMENSALANTECIP"),
                            QStringLiteral("  FROM CARTCON"), QStringLiteral(" WHERE CARTCON.CODIGO = :PCODIGO")});
    q.paramByName(QStringLiteral("PCODIGO")).setAsString(Codigo);
    Abre(q);
    Cartao c;
    if (!q.eof()) {
        c.PercDesc = q.fieldByName(QStringLiteral("PERCDESC")).asFloat();
        c.TaxaMensalAntecip = q.fieldByName(QStringLiteral("TAXAMENSALANTECIP")).asFloat();
        c.CodPrazo = q.fieldByName(QStringLiteral("CODPRAZO")).asString();
    }
    q.close();
    return *FCartoes.insert(Codigo, c);
}

TdmRentabilidade::PagamentoPedido TdmRentabilidade::CalculaPagamento(const LinhaPedido& Cabec)
{
    using rentabilidade::DiasEntre;
    using rentabilidade::TaxaDiaria;
    using rentabilidade::TermoDesconto;

    PagamentoPedido pg;
    double& MPreValor = pg.ValorPresente;
    double MPVParcial = 0;
    LeParaPDV();

    // 1. Cheques received for the order, in the configured branch.
    {
        db::Query& q = Comando("qryAuxiliar.PreTerc", {QStringLiteral("Select VlrCheque, Dt_Entrada From PreTerc"),
                                                       QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                       QStringLiteral("   and NumDocOrig = :PNumDocOrig")});
        q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(FGadget.Empresa);
        q.paramByName(QStringLiteral("PNumDocOrig")).setAsString(Cabec.TipoPedido + Cabec.CodPedido);
        Abre(q);
        if (!q.eof()) {
            const double i = TaxaDiaria(FTxJurosCh);
            for (; !q.eof(); q.next()) {
                MPVParcial += TermoDesconto(q.fieldByName(QStringLiteral("VlrCheque")).asFloat(),
                                            DiasEntre(Cabec.DataPedido, q.fieldByName(QStringLiteral("Dt_Entrada")).asDateTime()),
                                            i);
            }
            MPreValor += MPVParcial;
        }
        q.close();
    }

    const Fechamento& f = FBuscaValoresFinanciados(Cabec);

    // 2. A finance company's plan.
    if (f.VlrFinanc > 0) {
        db::Query& q = Comando("qryTemp.Financiamento",
                               {QStringLiteral("Select CodPlano, DescFormaPgto, CodFinanceira, ValorMensalidade From Financiamento"),
                                QStringLiteral(" Where CodVenda   = :NumOrcamento"),
                                QStringLiteral("   and CodEmpresa = :CodEmpresa")});
        q.paramByName(QStringLiteral("NumOrcamento")).setAsString(Cabec.CodPedido);
        q.paramByName(QStringLiteral("CodEmpresa")).setAsString(FGadget.Empresa);
        Abre(q);
        const QString CodFinanceira = CampoTexto(q, QStringLiteral("CodFinanceira"));
        const QString MCodPlano = CampoTexto(q, QStringLiteral("CodPlano"));
        const QString MDescFormaPgto = CampoTexto(q, QStringLiteral("DescFormaPgto"));
        const double MVlrMensalidade = CampoFloat(q, QStringLiteral("ValorMensalidade"));
        q.close();

        const PlanoFinanciamento& plano = PlanoDe(CodFinanceira, MCodPlano, MDescFormaPgto);
        const CondicaoPagamento& condicao = fbAbreDadosFinanc(plano.CodPrazo);
        if (MDescFormaPgto == QLatin1String("Carnet"))
            pg.TxEmissaoBoleto = condicao.TxEmissaoBoleto * plano.NumParc;
        MPVParcial = rentabilidade::PreCalculoValorPresente(
            QStringLiteral("F"), condicao.TipoIntegracao, plano.Entrada, plano.NumParc, MVlrMensalidade,
            plano.DiasCompensacao, TaxaDiaria(FTxJurosCh), plano.TaxaRetencao, f.VlrFinanc, &pg.VlrTxRentencao);
        MPreValor += MPVParcial;
    }

    // 3. Cards and agreements: each document at the rate and fee of its own card.
    if (f.VlrConvenio > 0) {
        db::Query& q = Comando(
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
        Abre(q);
        // Read to the end before the card lookups run their own statements.
        struct Documento {
            QString Convenio;
            QDateTime Emissao, Vencimento;
            double Valor;
        };
        std::vector<Documento> documentos;
        for (; !q.eof(); q.next())
            documentos.push_back({q.fieldByName(QStringLiteral("Convenio")).asString(),
                                  q.fieldByName(QStringLiteral("Dt_Emissao")).asDateTime(),
                                  q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime(),
                                  q.fieldByName(QStringLiteral("ValorDocto")).asFloat()});
        q.close();
        for (const Documento& d : documentos) {
            // Also an empty first code has its card looked up: a missing card has no fee and no rate.
            const Cartao& cartao = CartaoDe(d.Convenio);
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
        MPVParcial = 0;
        const double i = TaxaDiaria(FTxJurosCh);
        if (!Cabec.CodPrazo.isEmpty()) {
            rentabilidade::TabelaParcelas tabela;
            rentabilidade::LimpaArray(tabela);
            const CondicaoPagamento& condicao = fbAbreDadosFinanc(Cabec.CodPrazo);
            rentabilidade::ColocaDadosNasParcelas(tabela, condicao, FDataReceber(Cabec), pg.NumParcelas, f.VlrReceber);
            if (condicao.TipoIntegracaoNum == 3 && condicao.TipoVenda == 1)
                pg.TxEmissaoBoleto += condicao.TxEmissaoBoleto * pg.NumParcelas;
            for (const rentabilidade::Parcela& p : tabela) {
                if (p.Valor > 0)
                    MPVParcial += TermoDesconto(p.Valor, DiasEntre(Cabec.DataPedido, QDateTime(p.Vencimento, QTime(0, 0))), i);
            }
        } else {
            db::Query& q = Comando("qryAux.ParcPedC", {QStringLiteral("Select * From"), QStringLiteral("  ParcPedC"),
                                                       QStringLiteral(" Where CodEmpresa = :PCodEmpresa"),
                                                       QStringLiteral("   and TipoPedido = :PTipoPedido"),
                                                       QStringLiteral("   and Codpedido  = :PCodpedido")});
            q.paramByName(QStringLiteral("PCodEmpresa")).setAsString(Cabec.CodEmpresa);
            q.paramByName(QStringLiteral("PTipoPedido")).setAsString(Cabec.TipoPedido);
            q.paramByName(QStringLiteral("PCodpedido")).setAsString(Cabec.CodPedido);
            Abre(q);
            for (int k = 1; k <= 24 && !q.eof(); ++k) {
                const QString n = StrZero(QString::number(k), 2);
                const double P = q.fieldByName(QStringLiteral("VlrParc") + n).asFloat();
                if (!(P > 0))
                    break;
                MPVParcial += TermoDesconto(P, DiasEntre(Cabec.DataPedido, q.fieldByName(QStringLiteral("VencParc") + n).asDateTime()), i);
            }
            q.close();
        }
        MPreValor += MPVParcial;
    }
    return pg;
}

double TdmRentabilidade::FTrataValorPrezenteTxEmiBoletoPed(const LinhaPedido& Cabec, double& MTxEmissaoBoleto,
                                                           int& MNumParelas)
{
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
    if (VfOpcaoDeCalculo == rentabilidade::OpcaoCalculo::Produto) {
        d.CustoUnitario = FPrecoCusto(qryVendasCabec.CodEmpresa, qryItem.CodProd, qryVendasCabec.DataPedido, qryItem.CodGrade);
        d.CustoOperc = ProdutoDe(qryItem.CodProd).CustoOperc;
        d.TotalItensPedido = FCalculaTotalItensPed(qryVendasCabec);
    }
    d.Comissao = ComissoesDe(qryVendasCabec, qryItem);
    MPreValorPresente = 0;
    MVlrTxRentencao = 0;
    int MNumParelas = 0;
    d.ValorPresente = FTrataValorPrezenteTxEmiBoletoPed(qryVendasCabec, d.TxEmissaoBoleto, MNumParelas);
    const Fechamento& f = FBuscaValoresFinanciados(qryVendasCabec);
    d.VlrDesconto = f.VlrDesconto;
    d.TotalFechamento = f.Total;
    rentabilidade::CalculaValores(VfOpcaoDeCalculo, VfCustoOp, VfCustoVd, VfCustoFn, qryItem, qryVendasCabec, d,
                                  Resultado, Totais);
}
