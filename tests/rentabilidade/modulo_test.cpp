// The profitability module's lookups on the test server, on a private copy of the fixture
// (tests/fixtures/erp/data/40-rentabilidade.sql) whose parameter rows each test sets.

#include "tests/rentabilidade/rentabilidadefixture.h"

#include "gadgets/sales/rentabilidade/apuracao.h"
#include "gadgets/sales/rentabilidade/rentabilidadesql.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <tuple>

#include <gtest/gtest.h>

using rentabilidade::LinhaPedido;

namespace {

// Runs the profitability module against the test database. Each test rewrites parameter tables
// through Sql, builds a module for a branch with Modulo (optionally with the day it treats as
// today) and checks what its lookups return. setRegistro shows a test each statement the module
// runs, and ComandosExecutados counts them, which is how the tests check that codes travel as
// bound parameters and that order data is read only once. The last test checks that a period read
// ahead gives exactly the same figures as the same lines looked up one at a time. ModuloTest adds
// nothing to RentabilidadeBanco beyond the suite's name.
class ModuloTest : public RentabilidadeBanco {};

TEST_F(ModuloTest, CustoUnitarioPorRegra)
{
    const struct {
        // The rule is spliced into the INSERT as SQL text, so "NULL" stores a null rule.
        const char* regra;   // PARARENTABILIDADE.TIPOCUSTO; "" deletes the row
        const char* produto;
        QDate venda;
        double preco;
    } casos[] = {
        {"1", "R3001", QDate(2013, 10, 10), 205},
        {"0", "R3001", QDate(2013, 10, 10), 205},
        {"6", "R3001", QDate(2013, 10, 10), 205},
        {"NULL", "R3001", QDate(2013, 10, 10), 205},
        {"", "R3001", QDate(2013, 10, 10), 205},
        {"4", "R3001", QDate(2013, 10, 10), 207},
        {"5", "R3001", QDate(2013, 10, 10), 201},
        {"2", "R3001", QDate(2013, 10, 10), 198},   // 05/10, the highest Sequencia of that day
        {"2", "R3001", QDate(2013, 10, 4), 190},
        {"2", "R3001", QDate(2013, 10, 12), 210},   // a movement on the sale day counts
        {"2", "R3001", QDate(2013, 9, 30), 205},    // no movement yet: the current cost price
        {"3", "R3001", QDate(2013, 10, 10), 199},
        {"3", "R3001", QDate(2013, 9, 30), 207},
        {"2", "R'01", QDate(2013, 10, 10), 50},     // a code with a quote finds its own rows
        {"3", "R'01", QDate(2013, 9, 30), 61},
        {"1", "R'01", QDate(2013, 10, 10), 60},
        {"1", "RXX", QDate(2013, 10, 10), 0},       // no stock record
        {"2", "RXX", QDate(2013, 10, 10), 0},
        {"5", "R'01", QDate(2013, 10, 10), 0},      // no management cost
    };
    // "-" matches no case, so the first case always writes the parameter row, and later cases
    // rewrite it only when the rule changes. The table shows R3001's 205 under rules 0, 1 and 6,
    // under a null rule and with no row, and also under rule 2 before any movement. Rule 4 gives
    // 207 and rule 5 gives 201. Rule 2 takes the last movement on or before the sale day, the
    // highest Sequencia within a day. A product with no stock record gives 0 under rules 1 and 2,
    // and one with no management cost gives 0 under rule 5.
    QString regraAtual = "-";
    for (const auto& c : casos) {
        if (regraAtual != c.regra) {
            regraAtual = c.regra;
            if (regraAtual.isEmpty())
                Sql("DELETE FROM PARARENTABILIDADE;");
            else
                Sql(QStringLiteral("DELETE FROM PARARENTABILIDADE; INSERT INTO PARARENTABILIDADE VALUES (%1, '1');")
                        .arg(regraAtual));
        }
        // A new module for each case, built after the parameter row is written, so no case reuses
        // what an earlier module read.
        auto m = Modulo("08");
        // The codes travel as parameters: no statement text ever holds one.
        m->setRegistro([&](db::Query& q) {
            // Looks for the code's first two characters (R3, R' or RX) in the text of every
            // statement the lookup runs.
            EXPECT_FALSE(q.text().contains(QString(c.produto).left(2))) << q.text().toStdString();
        });
        // The cost lookup takes the branch, the product, the moment of sale and grade 0001.
        EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", c.produto, QDateTime(c.venda, QTime(0, 0)), "0001"), c.preco)
            << "regra " << c.regra << " " << c.produto << " " << c.venda.toString("dd/MM/yyyy").toStdString();
    }
}

TEST_F(ModuloTest, ComissaoPorRegra)
{
    // cabec carries the salesperson and, case by case, the order's commission percentage; the
    // products' own percentages come from the database.
    LinhaPedido cabec;
    cabec.CodVendedor = "R05";   // 2 %
    LinhaPedido comProduto;
    comProduto.CodProd = "R3001";   // 4 %
    LinhaPedido semProduto;
    semProduto.CodProd = "R1001";   // 0 %
    const struct {
        const char* parametros;
        double comissaoPedido;
        const LinhaPedido* item;
        double esperado;
    } casos[] = {
        {"'1', 'S'", 3, &comProduto, 4},
        {"'1', 'S'", 3, &semProduto, 3},
        {"'1', 'S'", 0, &semProduto, 2},
        {"'2', 'S'", 3, &comProduto, 3},
        {"'3', 'S'", 3, &comProduto, 2},
        {"'9', 'S'", 3, &comProduto, 0},
        {"NULL, 'S'", 3, &comProduto, 0},
        {"'1', 's'", 3, &comProduto, 0},   // only a capital S counts commissions
        {"'1', NULL", 3, &comProduto, 0},
    };
    for (const auto& c : casos) {
        const QString p = c.parametros;
        // The parameter string is split at its comma into the rule and the inclusion flag, both
        // spliced as SQL text so that quotes and NULL pass through as written.
        const QString regra = p.section(',', 0, 0).trimmed();
        const QString inclui = p.section(',', 1, 1).trimmed();
        Sql(QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCOMISSAO = %1; UPDATE PARAPDV SET INCLUICOMISSAORENTABILIDADE = %2;")
                .arg(regra, inclui));
        cabec.Comissao = c.comissaoPedido;
        auto m = Modulo("08");
        // With a sale of 100, the result equals the chosen percentage. Rule 1 prefers the
        // product's 4, then the order's, then the salesperson's 2; rule 2 takes the order's 3 and
        // rule 3 the salesperson's 2. Rule 9, a null rule, a lowercase s and a null flag all give
        // 0.
        EXPECT_DOUBLE_EQ(m->FCalculaComissoesPDV(cabec, *c.item, 100), c.esperado) << c.parametros << " " << c.comissaoPedido;
    }
    // Without a PARAPDV row, commissions stay out: the result is 0 and
    // FIncluiComissaoRentabilidade reports false.
    Sql("DELETE FROM PARAPDV;");
    auto m = Modulo("08");
    EXPECT_EQ(m->FCalculaComissoesPDV(cabec, comProduto, 100), 0);
    EXPECT_FALSE(m->FIncluiComissaoRentabilidade());
}

TEST_F(ModuloTest, ValorPresentePorFormaDePagamento)
{
    // Both date flags are off, so every order's receipts count from its DataPedido, the N/N case
    // of the base-date test.
    Sql("UPDATE PARATLM SET GERARRECDATAENTREGA = 'N', GERARRECDATAFATURA = 'N';");
    // Example A's 5,998603 and 3 × 2,50 match the database-free calculation. Order 214's 7,980583
    // is the kind 4 figure of PreCalculoValorPresente, (280 - 6) × (1 - 1 / 1,03), and order 103's
    // 8,479970 is its kind F figure with an entry.
    const struct {
        const char* empresa;
        int pedido;
        const char* prazo;
        QDate data;
        double valorPresente;
        double boletos;
    } casos[] = {
        {"07", 101, "R03", QDate(2013, 10, 9), 5.998603, 7.50},   // example A: 3 boletos
        {"07", 102, "", QDate(2013, 10, 10), 9.528799, 0},        // example B: cheque, card, own instalments
        {"08", 103, "", QDate(2013, 10, 10), 8.479970, 4.50},     // example C: "Carnet" plan, 3 booklets
        {"09", 210, "R04", QDate(2013, 11, 5), 18.065413, 29.00}, // Carnet := 25.00, then 4 boletos += 4.00
        {"09", 211, "", QDate(2013, 11, 5), 6.862745, 0},         // an empty agreement code has its card
        {"09", 212, "", QDate(2013, 11, 5), 0, 0},                // an agreement without a card
        {"09", 213, "", QDate(2013, 11, 5), 0, 0},                // own instalments: the first is empty
        {"09", 214, "", QDate(2013, 11, 5), 7.980583, 0},         // kind 4 plan
        {"09", 215, "030", QDate(2013, 11, 5), 1.713886, 7.50},
        {"09", 299, "", QDate(2013, 11, 5), 0, 0},                // no closing row
    };
    for (const auto& c : casos) {
        auto m = Modulo(c.empresa);
        LinhaPedido cabec;
        cabec.CodEmpresa = c.empresa;
        cabec.TipoPedido = "51";
        cabec.CodPedido = QString::number(c.pedido);
        cabec.CodPrazo = c.prazo;
        cabec.DataPedido = QDateTime(c.data, QTime(0, 0));
        // Both outputs start at -1 so that a value left unset shows up; the instalment count is
        // not checked here.
        double boletos = -1;
        int parcelas = -1;
        const double pv = m->FTrataValorPrezenteTxEmiBoletoPed(cabec, boletos, parcelas);
        EXPECT_NEAR(pv, c.valorPresente, 5e-7) << c.pedido;
        // The module also keeps the returned value in MPreValorPresente.
        EXPECT_DOUBLE_EQ(m->MPreValorPresente, pv) << c.pedido;
        EXPECT_NEAR(boletos, c.boletos, 1e-9) << c.pedido;
    }
}

TEST_F(ModuloTest, FechamentoComTotalNulo)
{
    auto m = Modulo("09");
    LinhaPedido cabec;
    cabec.CodEmpresa = "09";
    cabec.TipoPedido = "51";
    cabec.CodPedido = "215";
    // Order 215's closing row has an amount to receive but a NULL Total, which stays empty rather
    // than becoming 0. Order 214's Total is 280, and order 299 has no row at all.
    const auto& f = m->FBuscaValoresFinanciados(cabec);
    EXPECT_EQ(f.VlrReceber, 30);
    EXPECT_FALSE(f.Total.has_value());
    cabec.CodPedido = "214";
    EXPECT_EQ(m->FBuscaValoresFinanciados(cabec).Total.value_or(-1), 280);
    cabec.CodPedido = "299";
    EXPECT_FALSE(m->FBuscaValoresFinanciados(cabec).Total.has_value());
}

TEST_F(ModuloTest, DataBaseDosRecebimentos)
{
    LinhaPedido cabec;
    cabec.DataPedido = QDateTime(QDate(2013, 11, 5), QTime(0, 0));
    LinhaPedido comEntrega = cabec;
    comEntrega.DataEntrega = QDateTime(QDate(2013, 11, 15), QTime(0, 0));
    // hoje is given to the module as its current day, which is the base when receipts follow the
    // invoice.
    const QDate hoje(2013, 11, 20);
    const struct {
        const char *entrega, *fatura;
        const LinhaPedido* pedido;
        QDate base;
    } casos[] = {
        {"N", "N", &comEntrega, QDate(2013, 11, 5)},  {"S", "N", &comEntrega, QDate(2013, 11, 15)},
        {"S", "N", &cabec, QDate(2013, 11, 5)},       {"N", "S", &comEntrega, hoje},
        {"S", "S", &comEntrega, hoje},                {"s", "N", &comEntrega, QDate(2013, 11, 5)},
    };
    // The invoice flag gives today whatever the delivery flag says. The delivery flag gives
    // DataEntrega when the order has one and DataPedido when it doesn't. Only an upper-case S
    // turns a flag on.
    for (const auto& c : casos) {
        Sql(QStringLiteral("UPDATE PARATLM SET GERARRECDATAENTREGA = '%1', GERARRECDATAFATURA = '%2';").arg(c.entrega, c.fatura));
        auto m = Modulo("09", hoje);
        EXPECT_EQ(m->FDataReceber(*c.pedido), c.base) << c.entrega << c.fatura;
    }
    // With no PARATLM row at all, the order date is the base.
    Sql("DELETE FROM PARATLM;");
    EXPECT_EQ(Modulo("09", hoje)->FDataReceber(comEntrega), QDate(2013, 11, 5));
}

// Example A's three calls: what one order needs is read once, whatever the number of its items.
TEST_F(ModuloTest, UmaLeituraPorPedido)
{
    auto m = Modulo("07");
    // This ExemploA comes from the fixture; a[0] and a[1] are passed as the lines of the two item
    // calls.
    const auto a = ExemploA();
    rentabilidade::Resultado r;
    rentabilidade::Totais t;
    m->PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo::Produto, 0, 0, 0, a[0], a[0], r, t);
    // The first call's count also includes the reads made once for the whole order.
    const auto primeiro = m->ComandosExecutados();
    m->PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo::Produto, 0, 0, 0, a[1], a[1], r, t);
    // The second item: its cost, its operating cost and its commission.
    EXPECT_EQ(m->ComandosExecutados() - primeiro, 3u);
    const auto itens = m->ComandosExecutados();
    m->PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo::Frete, 0, 0, 0, a[1], a[1], r, t);
    // The freight call runs no statement at all, since everything it uses was already read for the
    // items.
    EXPECT_EQ(m->ComandosExecutados(), itens);
    // These totals equal those that the database-free run of example A expects, so the lookups
    // feed CalculaValores the same inputs.
    EXPECT_DOUBLE_EQ(t.MTotValorDaVenda, 105.00);
    EXPECT_DOUBLE_EQ(t.MTotCustoTotVd, 104.65);
    EXPECT_DOUBLE_EQ(t.MTotMargemOpLcr, 0.35);
    EXPECT_DOUBLE_EQ(t.MTotPercLucroOpe, 0.31);
    EXPECT_DOUBLE_EQ(r.MComissao, 0.30);
    EXPECT_DOUBLE_EQ(r.MDescontoPV, 0.86);

    // A second module starts afresh.
    auto outro = Modulo("07");
    outro->PCalculaValoresRentabilidade(rentabilidade::OpcaoCalculo::Produto, 0, 0, 0, a[0], a[0], r, t);
    // The same count as the first module's first call, so nothing read by one module is shared
    // with another.
    EXPECT_EQ(outro->ComandosExecutados(), primeiro);
}

TEST_F(ModuloTest, ErroDoBancoChegaAoChamador)
{
    // Dropping a column the module reads makes its setup fail.
    Sql("ALTER TABLE PARATLM DROP GERARRECDATAFATURA;");
    // Built by hand, so that the throw can be expected at AssociaConexoes itself.
    auto m = std::make_unique<TdmRentabilidade>();
    m->AdicionaGadget({conexao->getBancoDados(), "07", QDate(2013, 10, 9)});
    EXPECT_THROW(m->AssociaConexoes(), db::DatabaseError);
    // The module is released before the column is put back.
    m.reset();
    Sql("ALTER TABLE PARATLM ADD GERARRECDATAFATURA CHAR(1);");
    // Once the column is restored a module builds again, and later tests see the usual schema.
    EXPECT_NO_THROW(Modulo("07"));
}


// The period's lookups read ahead, a statement each, give every figure the lookups one order,
// product and day at a time give: for each branch's lines and each cost rule, with lines for
// every payment kind of branch 09, a sale with a time of day (its day's movements count up to
// the day's start only), a line without a grade and products whose last movement before the
// period is months older.
TEST_F(ModuloTest, OPeriodoLidoDeUmaVezDaAsMesmasFiguras)
{
    // Adds order 104 at 15:30 with a graded and an ungraded R3001 line, a movement at 10:00 on
    // that sale day, and branch 08's R9001 history. Orders 210 to 215 of branch 09 each get an
    // R9001 line of 2 × TOTALPEDIDO / 2, so their lines add up to the order total.
    Sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, CODPRAZO, DATAPEDIDO, COMISSAO, TOTALPEDIDO, FRETE, VLRACRESCIMO)"
        "  VALUES ('08', '51', 104, 'R05', 'R03', '2013-10-11 15:30', 0, 400.00, 2.00, 0);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('08', '51', 104, 1, 'R3001', '0001', 1, 300.00, 0);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('08', '51', 104, 2, 'R3001', NULL, 1, 100.00, 0);\n"
        "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('08', '51', 104, 402.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R3001', '0001', '2013-10-11 10:00', 1, 202.00, 203.00);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, 1, 'R9001', '0000', 2, TOTALPEDIDO / 2, 0"
        "    FROM PEDIDOC WHERE CODEMPRESA = '09' AND CODPEDIDO BETWEEN 210 AND 215;\n"
        // Branch 08's R9001: grade 0002's last movement before its first sale (11/10) is
        // months older (02/05, the day's highest sequence 155.00), and its next comes after
        // that sale (20/10, 160.00, the cost of the sale of 25/10); grade 0003 moved only in
        // January (15/01, sequence 2: 30.00).
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('08', '51', 104, 3, 'R9001', '0002', 1, 50.00, 0);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('08', '51', 104, 4, 'R9001', '0003', 2, 40.00, 0);\n"
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, CODPRAZO, DATAPEDIDO, COMISSAO, TOTALPEDIDO, FRETE, VLRACRESCIMO)"
        "  VALUES ('08', '51', 105, 'R05', 'R03', '2013-10-25', 0, 50.00, 0, 0);\n"
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR)"
        "  VALUES ('08', '51', 105, 1, 'R9001', '0002', 1, 50.00, 0);\n"
        "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('08', '51', 105, 50.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0002', '2013-04-01', 9, 140.00, 141.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0002', '2013-05-02', 4, 155.00, 156.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0002', '2013-05-02', 1, 150.00, 151.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0002', '2013-10-20', 1, 160.00, 161.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0003', '2013-01-15', 1, 35.00, 36.00);\n"
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, PRECOCUSTO, PRECOMEDIO)"
        "  VALUES ('08', 'R9001', '0003', '2013-01-15', 2, 30.00, 31.00);");
    // The guard deletes every inserted row when the test ends, also when an ASSERT returns early,
    // so later tests see the fixture as it was.
    const auto desfaz = qScopeGuard([] {
        Sql("DELETE FROM PEDIDOI WHERE CODEMPRESA = '09' AND CODPEDIDO BETWEEN 210 AND 215;\n"
            "DELETE FROM PEDIDOI WHERE CODEMPRESA = '08' AND CODPEDIDO IN (104, 105);\n"
            "DELETE FROM ENCEFAT WHERE CODEMPRESA = '08' AND CODPEDIDO IN (104, 105);\n"
            "DELETE FROM PEDIDOC WHERE CODEMPRESA = '08' AND CODPEDIDO IN (104, 105);\n"
            "DELETE FROM MVGERAL WHERE CODEMPRESA = '08' AND DT_MOVIMENTO = '2013-10-11 10:00';\n"
            "DELETE FROM MVGERAL WHERE CODEMPRESA = '08' AND CODPROD = 'R9001';");
    });
    // October and November 2013, a period that takes in every order used here.
    const QDate d1(2013, 10, 1), d2(2013, 11, 30);
    // The cost rule changes which rows a line's cost comes from, so each rule and branch gets its
    // own comparison.
    for (const char* regra : {"1", "2", "3", "4", "5"}) {
        Sql(QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCUSTO = %1;").arg(QLatin1String(regra)));
        for (const char* empresa : {"07", "08", "09"}) {
            SCOPED_TRACE(std::string("regra ") + regra + ", filial " + empresa);
            db::Query itens(conexao->getBancoDados());
            rentabilidade::ConsultaItensPedidos(itens, d1, d2, empresa);
            const std::vector<LinhaPedido> linhas = rentabilidade::LeLinhasPedido(itens);
            ASSERT_FALSE(linhas.empty());

            auto umaAUma = Modulo(empresa);
            // The reference figures come from a plain module that looks everything up one order,
            // product and day at a time.
            const rentabilidade::Apuracao esperada = rentabilidade::ApuraPeriodo(*umaAUma, linhas);
            auto lidoAntes = Modulo(empresa);
            // After AntecipaPeriodo, the only statements that may still run are those on the few
            // registers shared by many orders.
            lidoAntes->AntecipaPeriodo(d1, d2, empresa);
            // What remains for the calls: the few registers shared by many orders.
            QStringList restantes;
            lidoAntes->setRegistro([&restantes](db::Query& q) { restantes << q.text().simplified(); });
            const rentabilidade::Apuracao a = rentabilidade::ApuraPeriodo(*lidoAntes, linhas);
            // A statement whose FROM names anything other than Vendend, CONDPAG, Financeira,
            // CARTCON or ParaPDV fails, since it means a lookup missed the data read ahead.
            for (const QString& t : restantes)
                EXPECT_TRUE(QRegularExpression("From (Vendend|CONDPAG|Financeira|CARTCON|ParaPDV)\\b",
                                               QRegularExpression::CaseInsensitiveOption)
                                .match(t)
                                .hasMatch())
                    << t.toStdString();

            const auto& e = esperada.Tot;
            const auto& t = a.Tot;
            // Exact equality, not a tolerance: both runs must do the same arithmetic on the same
            // inputs, so even a difference in the last bit of a total fails.
            for (const auto& [nome, x, y] :
                 {std::tuple{"CustoParcVd", e.MTotCustoParcVd, t.MTotCustoParcVd},
                  std::tuple{"ValorDaVenda", e.MTotValorDaVenda, t.MTotValorDaVenda},
                  std::tuple{"DescontoPV", e.MTotDescontoPV, t.MTotDescontoPV},
                  std::tuple{"TxEmissaoBoleto", e.MTotTxEmissaoBoleto, t.MTotTxEmissaoBoleto},
                  std::tuple{"CustoTotVd", e.MTotCustoTotVd, t.MTotCustoTotVd},
                  std::tuple{"MargemBrtLcr", e.MTotMargemBrtLcr, t.MTotMargemBrtLcr},
                  std::tuple{"MargemOpLcr", e.MTotMargemOpLcr, t.MTotMargemOpLcr},
                  std::tuple{"PercLucroBrt", e.MTotPercLucroBrt, t.MTotPercLucroBrt},
                  std::tuple{"PercLucroOpe", e.MTotPercLucroOpe, t.MTotPercLucroOpe},
                  std::tuple{"ComissaoUltima", esperada.Ultimo.MComissao, a.Ultimo.MComissao}})
                EXPECT_EQ(x, y) << nome;
            // The indicator lists built from both sets of totals must match as well.
            EXPECT_EQ(rentabilidade::IndicadoresDe(t).lista(), rentabilidade::IndicadoresDe(e).lista());
        }
    }
    // The sale of 11/10 at 15:30 under rule 2: the movement of 05/10 (198.00), not that of
    // 11/10 at 10:00; the line without a grade: the current cost price (205.00).
    Sql("UPDATE PARARENTABILIDADE SET TIPOCUSTO = 2;");
    // A new module with the period read ahead under rule 2, to check single lookups served from
    // that data.
    auto m = Modulo("08");
    m->AntecipaPeriodo(d1, d2, "08");
    int depois = 0;
    // Counts every statement from here on; the five lookups below must run none.
    m->setRegistro([&depois](db::Query&) { ++depois; });
    EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", "R3001", QDateTime(QDate(2013, 10, 11), QTime(15, 30)), "0001"), 198);
    EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", "R3001", QDateTime(QDate(2013, 10, 11), QTime(15, 30)), ""), 205);
    // The movement of 02/05 lies months before the period's start on 01/10, so the read ahead has
    // to reach back that far for this lookup to find 155,00.
    EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", "R9001", QDateTime(QDate(2013, 10, 11), QTime(15, 30)), "0002"), 155);
    // On 25/10 the movement of 20/10, inside the period, takes over.
    EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", "R9001", QDateTime(QDate(2013, 10, 25), QTime(0, 0)), "0002"), 160);
    // Grade 0003's only day has two rows, and the 30,00 of Sequencia 2 wins over the 35,00 of
    // Sequencia 1.
    EXPECT_DOUBLE_EQ(m->FPrecoCusto("08", "R9001", QDateTime(QDate(2013, 10, 11), QTime(15, 30)), "0003"), 30);
    EXPECT_EQ(depois, 0);
}

} // namespace
