// Pondrix's gadget on a real host form against a private copy of the fixture database
// (tests/fixtures/erp/data/40-rentabilidade.sql), read by component name, with "today" fixed
// in October and November 2013. The expected texts are the worked examples of the
// profitability notes, with the period's profitability as margin over sales.

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "gadgets/sales/rentabilidade/apuracao.h"
#include "gadgets/sales/rentabilidade/rentabilidadesql.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"
#include "platform/db/query.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/render.h"
#include "platform/ui/screen.h"
#include "platform/ui/stylebook.h"
#include "tests/rentabilidade/rentabilidadefixture.h"
#include "tests/ui/uitest.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

// Exposes TRentabilidade's protected labels, rectangles, Resultado and Totais through
// using-declarations, and inherits its constructors, so the tests can read the gadget's state
// without other changes.
class Exposto : public TRentabilidade {
public:
    using TRentabilidade::TRentabilidade;
    using TRentabilidade::lblNomeFilial;
    using TRentabilidade::lblPeriodo;
    using TRentabilidade::lblTitFat;
    using TRentabilidade::lblTitGadget;
    using TRentabilidade::lblValorAquisCusto;
    using TRentabilidade::lblValorVendaCusto;
    using TRentabilidade::lblValorVendaFat;
    using TRentabilidade::imgLogo;
    using TRentabilidade::lnSeparador2;
    using TRentabilidade::Resultado;
    using TRentabilidade::rrtFatTit;
    using TRentabilidade::rrtFatVal;
    using TRentabilidade::rtgGadget;
    using TRentabilidade::rtgMenu;
    using TRentabilidade::rtgPrincipal;
    using TRentabilidade::rtgTotais;
    using TRentabilidade::Totais;
};

// The eight value labels in panel order: sales, cost under billing, acquisition and sale cost
// percentages, gross and operating margins, gross and operating profitability. Painel reads them
// in this order, so every expected list follows it.
const QStringList Valores{"lblValorVendaFat", "lblValorCustoFat", "lblValorAquisCusto", "lblValorVendaCusto",
                          "lblValorMrgBruta", "lblValorMrgOper", "lblValorRtbBruta", "lblValorRtbOper"};
// What Painel gives for a period with no orders: each of the eight values formatted as "0,00".
const QStringList Zeros{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};

// Each test gets the base fixture's database copy, a fixed screen size, a settings file, a host
// form and a "GadGetRent" section set to a daily period for branch "07". The gadget itself is
// built later by Cria.
class PondrixTest : public RentabilidadeBanco {
protected:
    void SetUp() override
    {
        RentabilidadeBanco::SetUp();
        // If the base fixture failed fatally, the rest is skipped. telaAntiga then stays empty, so
        // TearDown restores nothing.
        if (HasFatalFailure())
            return;
        // A fixed 1920x1080 screen keeps positions the same on any machine. The previous provider
        // is kept to be restored in TearDown.
        telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
        // Writes a settings file pointing at the fixture database into the temporary XDG home.
        xdg.writeIni(zbtest::configuracoesFor(Banco()));
        host = std::make_unique<ui::HostForm>();
        config = std::make_unique<TConfig>("GadGetRent");
        // Settings are strings, as in the file. Tests change Periodo and Empresa before or between
        // refreshes. "0" gives the daily period line, and "07" is the branch shown as "Loja
        // Centro".
        config->setAtualizaDados("5");
        config->setTransparencia("100");
        config->setSempreVisivel("0");
        config->setPeriodo("0");
        config->setEmpresa("07");
    }

    void TearDown() override
    {
        // The gadget is released before the host form it was built on, so it never outlives that
        // form.
        gadget.reset();
        host.reset();
        DestroiIcone();
        // Restores only a provider that SetUp actually replaced.
        if (telaAntiga)
            ui::setPrimaryScreenSizeProvider(telaAntiga);
    }

    // The config and connection must both be set before Atualiza calls IniciarGadget. The config
    // is held by pointer, so settings changed after Cria still reach the next refresh, as
    // ErrosParamARefresh relies on.
    Exposto& Cria()
    {
        gadget = std::make_unique<Exposto>(host.get());
        gadget->setConfig(config.get());
        gadget->setConexao(conexao.get());
        return *gadget;
    }

    // One refresh on `dia`, to its end; the messages it showed.
    QStringList Atualiza(const QDate& dia)
    {
        // Cleared first so the returned list holds only this refresh's messages; an empty list
        // means none were shown.
        mensagens.clear();
        // The clock lives until the return, so "today" is `dia` for the whole refresh, including
        // the wait for it to finish.
        brfmt::FixedClock relogio(dia);
        gadget->IniciarGadget(nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*gadget));
        return mensagens.texts();
    }

    QString Texto(const QString& nome) const
    {
        // A missing label becomes "<sem name>", so it shows up in the failing comparison instead
        // of a null dereference.
        auto* l = gadget->rtgPrincipal->findChild<ui::Label*>(nome);
        return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
    }
    QStringList Painel() const
    {
        QStringList s;
        for (const QString& n : Valores)
            s << Texto(n);
        return s;
    }

    zbtest::TempXdg xdg;
    ui::MessageCapture mensagens;
    std::unique_ptr<ui::HostForm> host;
    std::unique_ptr<TConfig> config;
    std::unique_ptr<Exposto> gadget;
    ui::ScreenSizeProvider telaAntiga;
};

TEST_F(PondrixTest, OPainelEOsTextosFixos)
{
    Exposto& g = Cria();
    EXPECT_EQ(g.Titulo(), "Rentabilidade");
    EXPECT_EQ(g.Equivalencia(), "Bilvor - Rotina PDV: Consulta da Rentabilidade de Pedidos");
    EXPECT_FALSE(g.Descricao().isEmpty());
    EXPECT_EQ(g.rtgPrincipal->size(), QSizeF(355, 221));
    // The outer rectangle is the principal one plus 23 and 10 in width and 10 in height: 388 by
    // 231.
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(355 + 23 + 10, 221 + 10));
    EXPECT_EQ(g.rtgMenu->x(), 360);
    EXPECT_EQ(g.rrtFatTit->corners(), ui::Corner::TopRight | ui::Corner::BottomLeft);
    EXPECT_EQ(g.rrtFatVal->corners(), ui::Corners(ui::Corner::BottomLeft));
    EXPECT_EQ(g.rrtFatTit->fill().gradientStops().size(), 14);
    EXPECT_EQ(g.rrtFatTit->fill().gradientStart(), QPointF(0.5, 1));
    EXPECT_EQ(QRectF(g.rtgTotais->pos(), g.rtgTotais->size()), QRectF(0, 176, 355, 45));
    EXPECT_EQ(QRectF(g.lnSeparador2->pos(), g.lnSeparador2->size()), QRectF(181, 0, 4, 45));
    EXPECT_EQ(g.imgLogo->pos(), QPointF(288, -12));

    // One row per label: name, text before any refresh, font, size, bold, position within its
    // parent, and alignment. lblPeriodo and the two value rows start empty.
    const struct {
        const char* nome;
        const char* texto;
        const char* fonte;
        int tamanho;
        bool negrito;
        QPointF pos;
        ui::TextAlign alin;
    } rotulos[] = {
        {"lblTitGadget", "Rentabilidade", "Segoe UI", 15, true, {10, 2}, ui::TextAlign::Leading},
        {"lblTitFat", "Faturamento", "Segoe UI", 15, true, {210, 0}, ui::TextAlign::Trailing},
        {"lblTitVendaFat", "Venda (R$)", "Tahoma", 11, false, {16, 0}, ui::TextAlign::Leading},
        {"lblTitCustoFat", "Custo (R$)", "Tahoma", 11, false, {202, 0}, ui::TextAlign::Leading},
        {"lblValorVendaFat", "Venda", "Tahoma", 17, true, {16, 20}, ui::TextAlign::Trailing},
        {"lblValorCustoFat", "Custo", "Tahoma", 17, true, {197, 20}, ui::TextAlign::Trailing},
        {"lblTitCusto", "Custos", "Segoe UI", 15, true, {210, 0}, ui::TextAlign::Trailing},
        {"lblTitAquisCusto", "Aquisição (%)", "Tahoma", 11, false, {16, 0}, ui::TextAlign::Leading},
        {"lblTitVendaCusto", "Venda (%)", "Tahoma", 11, false, {202, 0}, ui::TextAlign::Leading},
        {"lblValorAquisCusto", "Aquisição", "Tahoma", 17, true, {16, 20}, ui::TextAlign::Trailing},
        {"lblValorVendaCusto", "Venda", "Segoe UI", 17, true, {197, 20}, ui::TextAlign::Trailing},
        {"lblNomeFilial", "Todas as Filiais", "Tahoma", 12, false, {0, 147}, ui::TextAlign::Center},
        {"lblPeriodo", "", "Tahoma", 12, false, {0, 161}, ui::TextAlign::Center},
        {"lblTitMrgBruta", "Mrg. Bruta (R$)", "Tahoma", 11, false, {6, 2}, ui::TextAlign::Leading},
        {"lblTitMrgOper", "Mrg. Oper. (R$)", "Tahoma", 11, false, {95, 2}, ui::TextAlign::Leading},
        {"lblTitRtbBruta", "Rtb. Bruta (%)", "Tahoma", 11, false, {186, 2}, ui::TextAlign::Leading},
        {"lblTitRtbOper", "Rtb. Oper. (%)", "Tahoma", 11, false, {271, 2}, ui::TextAlign::Leading},
        {"lblValorMrgBruta", "", "Tahoma", 12, true, {1, 26}, ui::TextAlign::Trailing},
        {"lblValorRtbOper", "", "Tahoma", 12, true, {266, 26}, ui::TextAlign::Trailing},
    };
    for (const auto& r : rotulos) {
        auto* l = g.rtgPrincipal->findChild<ui::Label*>(r.nome);
        // Stops the test here, because the checks below dereference the label.
        ASSERT_NE(l, nullptr) << r.nome;
        EXPECT_EQ(l->text(), QString::fromUtf8(r.texto)) << r.nome;
        EXPECT_EQ(l->fontFamily(), r.fonte) << r.nome;
        EXPECT_EQ(l->fontSize(), r.tamanho) << r.nome;
        EXPECT_EQ(l->fontStyle().testFlag(ui::FontStyle::Bold), r.negrito) << r.nome;
        EXPECT_EQ(l->pos(), r.pos) << r.nome;
        EXPECT_EQ(l->horzAlign(), r.alin) << r.nome;
        EXPECT_FALSE(l->wordWrap()) << r.nome;
    }
    EXPECT_EQ(g.lblTitGadget->styleLookup(), "lblTituloStyle1");
    EXPECT_EQ(g.lblPeriodo->styleLookup(), "lblTituloStyle1");
    EXPECT_TRUE(g.lblTitGadget->autoSize());
    EXPECT_FALSE(g.lblTitFat->autoSize());
    EXPECT_EQ(g.lblNomeFilial->width(), 359);
}

// Example A: one order, two items and a freight, on its own day.
TEST_F(PondrixTest, ExemploA)
{
    Exposto& g = Cria();
    // On 09/10/2013, period "0" and branch "07". Profitability is margin over sales: 15,95 /
    // 105,00 = 15,19% and 0,35 / 105,00 = 0,33%.
    EXPECT_EQ(Atualiza(QDate(2013, 10, 9)), QStringList());
    EXPECT_EQ(g.lblNomeFilial->text(), "Loja Centro");
    EXPECT_EQ(g.lblPeriodo->text(), "Período: Diário (09/10/2013)");
    EXPECT_EQ(Painel(), (QStringList{"105,00", "104,65", "84,81", "14,86", "15,95", "0,35", "15,19", "0,33"}));
    // The last call is the order's freight.
    const rentabilidade::Resultado& r = g.Resultado;
    EXPECT_EQ((QList<double>{r.MAquisicao, r.MValorDaVenda, r.MQtdeVendida, r.MOperacional, r.MCustoParcVd,
                             r.MComissao, r.MDescontoPV, r.MTxEmissaoBoleto, r.MCustoTotVd, r.MMargemBrtLcr,
                             r.MMargemOpLcr, r.MPercLucroBrt, r.MPercLucroOpe}),
              (QList<double>{15, 15, 1, 0, 15, 0.30, 0.86, 1.07, 17.23, 0, -2.23, 0, -14.86}));
    // Totais accumulate over the whole period, so the billing slip fee totals 7,50 while the last
    // call alone gives 1,07.
    EXPECT_EQ(g.Totais.MTotTxEmissaoBoleto, 7.50);
    EXPECT_EQ(g.Totais.MTotDescontoPV, 6.00);
    // The refresh writes the period's bounds back into the settings as dd/MM/yyyy.
    EXPECT_EQ(config->DataInicial(), "09/10/2013");
    EXPECT_EQ(config->DataFinal(), "09/10/2013");
}

// Example B: example A's order and a second one paid by cheque, card and its own instalments.
// "24,25" and "14,11": the month's margins over its sales, not over the last order's total
// (which would show 64,30 and 37,44).
TEST_F(PondrixTest, ExemploBComRentabilidadeDoPeriodo)
{
    // Monthly, set before Cria. On the 15th the period runs from the 1st to the 31st.
    config->setPeriodo("2");
    Exposto& g = Cria();
    EXPECT_EQ(Atualiza(QDate(2013, 10, 15)), QStringList());
    EXPECT_EQ(g.lblPeriodo->text(), "Período: Mensal (01/10/2013 a 31/10/2013)");
    // 73,95 / 305,00 = 24,25% and 43,05 / 305,00 = 14,11%.
    EXPECT_EQ(Painel(), (QStringList{"305,00", "261,95", "75,75", "10,13", "73,95", "43,05", "24,25", "14,11"}));
    EXPECT_EQ(g.Totais.MTotDescontoPV, 15.30);
    // Only a picture for a person to look at; nothing is asserted on it.
    ui::renderControl(g.rtgPrincipal).save(QDir::current().filePath("pondrix_exemplo_b.png"));
}

// Example C: a "Carnet" financing plan, the cost of the sale day, the salesperson's commission.
TEST_F(PondrixTest, ExemploC)
{
    // Changes the cost and commission types in the parameters table of the database copy before
    // the gadget reads them.
    Sql("UPDATE PARARENTABILIDADE SET TIPOCUSTO = 2, TIPOCOMISSAO = '3';");
    config->setEmpresa("08");
    Exposto& g = Cria();
    EXPECT_EQ(Atualiza(QDate(2013, 10, 10)), QStringList());
    EXPECT_EQ(g.lblNomeFilial->text(), "Loja Sul");
    // 102,00 / 300,00 = 34,00% and 83,02 / 300,00 = 27,67%.
    EXPECT_EQ(Painel(), (QStringList{"300,00", "216,98", "66,00", "6,33", "102,00", "83,02", "34,00", "27,67"}));
    EXPECT_EQ(g.Resultado.MAquisicao, 198.00);
    EXPECT_EQ(g.Resultado.MComissao, 6.00);
    EXPECT_EQ(g.Totais.MTotTxEmissaoBoleto, 4.50);
}

TEST_F(PondrixTest, LinhasDoPedidoEFretesPorPedido)
{
    // Branch "09" holds the order lines and freights of November 2013.
    config->setEmpresa("09");
    Exposto& g = Cria();
    // Two lines of one product and grade, 1 x 10,00 each, are 20,00 of sales.
    EXPECT_EQ(Atualiza(QDate(2013, 11, 1)), QStringList());
    EXPECT_EQ(g.lblValorVendaFat->text(), "20,00");
    EXPECT_EQ(g.lblValorAquisCusto->text(), "40,00");
    // One number under two order types: each order's freight counts (10 + 10 + 5 + 7).
    EXPECT_EQ(Atualiza(QDate(2013, 11, 4)), QStringList());
    EXPECT_EQ(g.lblValorVendaFat->text(), "32,00");
    // The parts are written out: 8 + 5 + 7 = 20.
    EXPECT_EQ(g.Totais.MTotCustoParcVd, 8 + 5 + 7);
}

TEST_F(PondrixTest, PeriodoSemPedidos)
{
    config->setEmpresa("09");
    Exposto& g = Cria();
    EXPECT_EQ(Atualiza(QDate(2013, 11, 1)), QStringList());
    // ASSERT, so the zero check below shows a reset on a period with no orders rather than a
    // gadget that never showed figures.
    ASSERT_EQ(g.lblValorVendaFat->text(), "20,00");
    EXPECT_EQ(Atualiza(QDate(2013, 11, 2)), QStringList());
    EXPECT_EQ(Painel(), Zeros);
    EXPECT_EQ(g.lblNomeFilial->text(), "Loja Norte");
    EXPECT_EQ(g.lblPeriodo->text(), "Período: Diário (02/11/2013)");
    EXPECT_EQ(g.Totais.MTotValorDaVenda, 0);

    // An empty branch setting: "Todas as Filiais", and the statement finds no branch "".
    config->setEmpresa("");
    EXPECT_EQ(Atualiza(QDate(2013, 10, 9)), QStringList());
    EXPECT_EQ(g.lblNomeFilial->text(), "Todas as Filiais");
    EXPECT_EQ(Painel(), Zeros);
}

TEST_F(PondrixTest, LinhasDoPeriodo)
{
    Exposto& g = Cria();
    // Each row gives the Periodo setting, today, the expected line and the bounds written back.
    // 09/10/2013 is a Wednesday, and its week runs Sunday 06/10 to Saturday 12/10; a Sunday starts
    // its own week. February 2013 ends on the 28th. "7" and "-1" give the daily period.
    const struct {
        const char* periodo;
        QDate hoje;
        const char* linha;
        const char *inicial, *final;
    } casos[] = {
        {"0", QDate(2013, 10, 9), "Período: Diário (09/10/2013)", "09/10/2013", "09/10/2013"},
        {"1", QDate(2013, 10, 9), "Período: Semanal (06/10/2013 a 12/10/2013)", "06/10/2013", "12/10/2013"},
        {"1", QDate(2013, 10, 6), "Período: Semanal (06/10/2013 a 12/10/2013)", "06/10/2013", "12/10/2013"},
        {"2", QDate(2013, 2, 9), "Período: Mensal (01/02/2013 a 28/02/2013)", "01/02/2013", "28/02/2013"},
        {"3", QDate(2013, 10, 9), "Período: Anual (01/01/2013 a 31/12/2013)", "01/01/2013", "31/12/2013"},
        {"7", QDate(2013, 10, 9), "Período: Diário (09/10/2013)", "09/10/2013", "09/10/2013"},
        {"-1", QDate(2013, 10, 9), "Período: Diário (09/10/2013)", "09/10/2013", "09/10/2013"},
    };
    // One gadget serves every case, and each refresh rereads the period.
    for (const auto& c : casos) {
        config->setPeriodo(c.periodo);
        EXPECT_EQ(Atualiza(c.hoje), QStringList()) << c.periodo;
        EXPECT_EQ(g.lblPeriodo->text(), c.linha) << c.periodo;
        EXPECT_EQ(config->DataInicial(), c.inicial) << c.periodo;
        EXPECT_EQ(config->DataFinal(), c.final) << c.periodo;
    }
    // "7" read as a day: example A's figures.
    EXPECT_EQ(g.lblValorVendaFat->text(), "105,00");
}

// A setting that is no number or a database error stops the refresh with one message; the
// value labels keep what they showed and the next refresh recovers.
TEST_F(PondrixTest, ErrosParamARefresh)
{
    // The baseline that failed refreshes must leave untouched.
    Exposto& g = Cria();
    ASSERT_EQ(Atualiza(QDate(2013, 10, 9)), QStringList());
    const QStringList antes = Painel();

    // The branch line comes before the period: it shows the new branch, the period line and
    // the values stay.
    config->setPeriodo("x");
    config->setEmpresa("08");
    // Exactly one message, with its text, and the values stay as before.
    EXPECT_EQ(Atualiza(QDate(2013, 10, 10)), QStringList{"'x' não é um valor inteiro válido"});
    EXPECT_EQ(Painel(), antes);
    EXPECT_EQ(g.lblNomeFilial->text(), "Loja Sul");
    EXPECT_EQ(g.lblPeriodo->text(), "Período: Diário (09/10/2013)");
    // Restored, so the following cases fail for one reason only.
    config->setPeriodo("0");
    config->setEmpresa("07");

    config->setTransparencia("muito");
    // A non-numeric transparency also stops the refresh with a single message.
    EXPECT_EQ(Atualiza(QDate(2013, 10, 10)).size(), 1);
    EXPECT_EQ(Painel(), antes);
    config->setTransparencia("100");

    // Dropping a column the statement reads makes the refresh fail with a database error.
    Sql("ALTER TABLE PARATLM DROP GERARRECDATAFATURA;");
    const QStringList erro = Atualiza(QDate(2013, 11, 2));
    // Put back before any ASSERT, so a failure here cannot leave the table changed for the later
    // refresh.
    Sql("ALTER TABLE PARATLM ADD GERARRECDATAFATURA CHAR(1);");
    ASSERT_EQ(erro.size(), 1);
    EXPECT_TRUE(erro.first().contains("GERARRECDATAFATURA", Qt::CaseInsensitive)) << erro.first().toStdString();
    EXPECT_EQ(Painel(), antes);

    // 02/11/2013 has no orders for branch "07", so recovery shows zeros.
    EXPECT_EQ(Atualiza(QDate(2013, 11, 2)), QStringList());
    EXPECT_EQ(Painel(), Zeros);
}

// An order committed by another attachment after the gadget started shows at its next refresh.
TEST_F(PondrixTest, PedidoNovoApareceNaProximaAtualizacao)
{
    config->setEmpresa("09");
    Exposto& g = Cria();
    ASSERT_EQ(Atualiza(QDate(2013, 11, 3)), QStringList());
    ASSERT_EQ(g.lblValorVendaFat->text(), "0,00");
    // Written through the fixture's own statement path, not through the gadget's connection, while
    // the gadget is running.
    Sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, DATAPEDIDO, TOTALPEDIDO, FRETE)"
        "  VALUES ('09', '51', 301, 'R05', '2013-11-03', 30.00, 0);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('09', '51', 301, 1, 'R9001', '0000', 3, 10.00, 0);");
    const QStringList msgs = Atualiza(QDate(2013, 11, 3));
    // Deleted before the checks, so a failing expectation never leaves the order in the copy.
    Sql("DELETE FROM PEDIDOI WHERE CODPEDIDO = 301; DELETE FROM PEDIDOC WHERE CODPEDIDO = 301;");
    EXPECT_EQ(msgs, QStringList());
    EXPECT_EQ(g.lblValorVendaFat->text(), "30,00");
}

// The period's totals do not depend on the order of the rows.
TEST_F(PondrixTest, MesmosTotaisEmQualquerOrdem)
{
    // Bypasses the gadget: the query, the row reader and the calculation are called directly on
    // October for branch "07".
    db::Query q(conexao->getBancoDados());
    rentabilidade::ConsultaItensPedidos(q, QDate(2013, 10, 1), QDate(2013, 10, 31), "07");
    std::vector<rentabilidade::LinhaPedido> linhas = rentabilidade::LeLinhasPedido(q);
    // Closed before the calculation runs; all rows are already in `linhas`.
    q.close();
    ASSERT_EQ(linhas.size(), 3u);
    // A fresh Modulo for each run, so the reversed run does not start from the direct run's state.
    auto apura = [this](const std::vector<rentabilidade::LinhaPedido>& l) {
        auto m = Modulo("07");
        return rentabilidade::ApuraPeriodo(*m, l);
    };
    const rentabilidade::Apuracao direta = apura(linhas);
    EXPECT_EQ(direta.ChamadasProduto, 3);
    EXPECT_EQ(direta.ChamadasFrete, 1);
    std::reverse(linhas.begin(), linhas.end());
    const rentabilidade::Apuracao inversa = apura(linhas);
    // Compared as formatted indicators, which are what the panel shows.
    EXPECT_EQ(rentabilidade::IndicadoresDe(inversa.Tot).lista(), rentabilidade::IndicadoresDe(direta.Tot).lista());
    EXPECT_EQ(inversa.Tot.MTotDescontoPV, direta.Tot.MTotDescontoPV);
    EXPECT_EQ(inversa.Tot.MTotTxEmissaoBoleto, direta.Tot.MTotTxEmissaoBoleto);
}

TEST(Indicadores, VendasZeroENumerosGrandes)
{
    // Sales stay zero. The costs show in the list, and every percentage is "0,00" instead of a
    // division by zero.
    rentabilidade::Totais t;
    t.MTotCustoParcVd = 12.5;
    t.MTotCustoTotVd = 20;
    EXPECT_EQ(rentabilidade::IndicadoresDe(t).lista(),
              (QStringList{"0,00", "20,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    t.MTotValorDaVenda = 1234567.5;
    t.MTotMargemOpLcr = -1000.25;
    t.MTotPercLucroOpe = -0.004;
    const auto i = rentabilidade::IndicadoresDe(t);
    // Thousands are grouped with "." and the decimals follow ",".
    EXPECT_EQ(i.Venda, "1.234.567,50");
    EXPECT_EQ(i.MargemOper, "-1.000,25");
    // -0,004% rounds to "0,00", with no minus sign.
    EXPECT_EQ(i.RentOper, "0,00");
    for (const QString& s : i.lista())
        EXPECT_FALSE(s.contains("NAN") || s.contains("INF")) << s.toStdString();
}

} // namespace
