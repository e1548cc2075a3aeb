// The profitability arithmetic without a database: the payment maths and one call of the
// item calculation, by tables of cases. The figures are those of the worked examples of the
// profitability notes (order O1: two items and a freight of 15,00 under a 3 x 30-day condition).

#include "gadgets/sales/dmrent/calculoitem.h"
#include "gadgets/sales/dmrent/valorpresente.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rentabilidade;

namespace {

// Checks the payment and profitability arithmetic against fixed tables of expected figures, with
// no database involved. The present-value helpers are tested first, each on its own: the daily
// rate, each instalment's discount term, day counts between dates, the split of a total into
// instalments and the cost of financing per payment kind. ComissaoSobre and CalculaValores are
// tested next, the latter fed by ExemploA, whose constructor builds the order's present value from
// those same helpers. CalculaValores writes each call's figures into a Resultado and adds them to
// a Totais carried from call to call, so the order of calls in a test matters. Dia gives midnight
// of a day for all these dates.
QDateTime Dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

TEST(ValorPresente, TaxaDiariaETermo)
{
    // The expected daily rates match (1 + monthly)^(1/30) - 1, so 1,03^(1/30) - 1 ≈ 0,000985779; a
    // monthly rate of 0, or of -100 % and below, gives 0.
    const struct {
        double mensal;
        double diaria;
    } taxas[] = {{0.03, 0.000985779}, {0.02, 0.000660305}, {0, 0}, {-1, 0}, {-2.5, 0}};
    for (const auto& t : taxas)
        EXPECT_NEAR(TaxaDiaria(t.mensal), t.diaria, 5e-10) << t.mensal;

    const double i = TaxaDiaria(0.03);
    // Each term is P - P / (1 + taxa)^dias, the part of P lost to discounting: 35 - 35 / 1,03 =
    // 1,019417 over 30 days. A negative day count gives a negative term, and a rate of 0 or of -1
    // and below gives 0.
    const struct {
        double P, dias, taxa, termo;
    } termos[] = {
        {100, -10, i, -0.990163},  // a cheque cashed before the order date
        {100, 30.5, i, 2.960439},
        {35, 30, i, 1.019417},
        {100, 30, 0, 0},
        {100, 30, -1, 0},          // no rate below -100 %
        {100, 30, -3, 0},
    };
    for (const auto& t : termos)
        EXPECT_NEAR(TermoDesconto(t.P, t.dias, t.taxa), t.termo, 5e-7) << t.P << " " << t.dias << " " << t.taxa;
}

TEST(ValorPresente, DiasEntreContaOCalendario)
{
    // Swapping the two dates flips the sign, so DiasEntre counts from its first argument to its
    // second.
    EXPECT_EQ(DiasEntre(Dia(9, 10, 2013), Dia(8, 11, 2013)), 30);
    EXPECT_EQ(DiasEntre(Dia(8, 11, 2013), Dia(9, 10, 2013)), -30);
    // Across Brazil's 2013 change to summer time: still whole days.
    EXPECT_EQ(DiasEntre(Dia(19, 10, 2013), Dia(21, 10, 2013)), 2);
    // Fractions of a day are kept, so noon to the next midnight is 0,5. A default-constructed
    // QDateTime gives 0.
    EXPECT_DOUBLE_EQ(DiasEntre(QDateTime(QDate(2013, 10, 9), QTime(12, 0)), Dia(10, 10, 2013)), 0.5);
    EXPECT_EQ(DiasEntre(QDateTime(), Dia(10, 10, 2013)), 0);
    // DiasInteirosEntre gives whole days without a sign: from 9/12 back to 10/10 is 60, and 10/10
    // at 18:00 to 12/10 is 1,5 days, cut to 1.
    EXPECT_EQ(DiasInteirosEntre(Dia(9, 12, 2013), Dia(10, 10, 2013)), 60);
    EXPECT_EQ(DiasInteirosEntre(QDateTime(QDate(2013, 10, 10), QTime(18, 0)), Dia(12, 10, 2013)), 1);
}

TEST(ValorPresente, ColocaDadosNasParcelas)
{
    const QDate base(2013, 10, 9);
    // Each case gives the total, the days of each term and the optional percentages, followed by
    // the expected count of instalments and their values and days after base.
    const struct {
        const char* caso;
        double total;
        std::array<int, 7> prazo;
        std::array<double, 7> percent;
        int n;
        std::vector<double> valores;
        std::vector<int> dias;
    } casos[] = {
        {"iguais", 1000, {30, 60, 90}, {}, 3, {333.33, 333.33, 333.34}, {30, 60, 90}},
        {"exemplo A", 105, {30, 60, 90}, {}, 3, {35, 35, 35}, {30, 60, 90}},
        {"33,3 % cada", 100, {30, 60, 90}, {33.3, 33.3, 33.3}, 3, {33.30, 33.30, 33.40}, {30, 60, 90}},
        {"o último fica com o resto", 100, {30, 60, 90}, {50, 30, 0}, 3, {50, 30, 20}, {30, 60, 90}},
        {"percentuais acima de 100", 100, {30, 60, 90}, {70, 50, 30}, 3, {70, 50, -20}, {30, 60, 90}},
        {"Prazo7 sem Prazo5", 100, {30, 0, 0, 0, 0, 0, 210}, {}, 7,
         {14.29, 14.29, 14.29, 14.29, 14.29, 14.29, 14.26}, {30, 0, 0, 0, 0, 0, 210}},
        {"sem prazos", 100, {}, {}, 1, {100}, {0}},
        {"Prazo1 nunca conta", 100, {45}, {}, 1, {100}, {45}},
    };
    // Without percentages each instalment is total / n rounded to cents and the last takes the
    // rest (1000 / 3 = 333,33, last 1000 - 666,66 = 333,34; 100 / 7 = 14,29, last 100 - 85,74 =
    // 14,26). With percentages the last also takes the total less the others, even below zero (100
    // - 70 - 50 = -20). The count follows the last nonzero term, so a zero term inside the list is
    // due on the base day, and no terms at all gives one instalment of the whole total at day 0.
    for (const auto& c : casos) {
        CondicaoPagamento cond;
        cond.Prazo = c.prazo;
        cond.Percent = c.percent;
        TabelaParcelas t;
        t[6].Valor = 99;   // slots past n keep what they hold
        int n = 0;
        ColocaDadosNasParcelas(t, cond, base, n, c.total);
        EXPECT_EQ(n, c.n) << c.caso;
        for (int k = 0; k < c.n; ++k) {
            EXPECT_NEAR(t[size_t(k)].Valor, c.valores[size_t(k)], 1e-9) << c.caso << " parcela " << k + 1;
            // Due dates are compared as days after base, which is why the zero terms of the Prazo7
            // case expect 0.
            EXPECT_EQ(base.daysTo(t[size_t(k)].Vencimento), c.dias[size_t(k)]) << c.caso << " parcela " << k + 1;
        }
        if (c.n < 7) {
            EXPECT_EQ(t[6].Valor, 99) << c.caso;
        }
    }
    TabelaParcelas t;
    t[2].Valor = 5;
    // LimpaArray clears values left in the table by an earlier use.
    LimpaArray(t);
    EXPECT_EQ(t[2].Valor, 0);
}

TEST(ValorPresente, PreCalculoValorPresente)
{
    const double i3 = TaxaDiaria(0.03);
    const double i2 = TaxaDiaria(0.02);
    // tipo, integracao and entrada are the payment-kind codes, passed as text; for kind C,
    // retencao is a percentage of valor, as the expected fees show (3 % of 100 = 3, 3 % of 50 =
    // 1,5).
    const struct {
        const char* caso;
        const char *tipo, *integracao, *entrada;
        int n;
        double parcela, dias, taxa, retencao, valor;
        double custo, fee;
    } casos[] = {
        {"F 3 com entrada", "F", "3", "S", 3, 100, 30, i3, 2, 0, 8.479970, 6},
        {"F 3 sem entrada", "F", "3", "N", 3, 100, 30, i3, 2, 0, 16.796087, 6},
        {"F 3 entrada e uma parcela", "F", "3", "S", 1, 300, 30, i3, 2, 0, 8.563107, 6},
        {"F 4", "F", "4", "", 3, 100, 30, i3, 2, 280, 7.980583, 6},
        {"F 3 sem parcelas", "F", "3", "S", 0, 100, 30, i3, 2, 0, 0, 0},
        {"F de outro tipo", "F", "5", "S", 3, 100, 30, i3, 2, 300, 0, 6},
        {"F sem retenção", "F", "3", "N", 1, 100, 30, i3, 0, 0, 2.912621, 0},
        {"C sem juros", "C", "", "", 0, 0, 30, 0, 3, 100, 3, 3},
        {"C a 2 % ao mês", "C", "", "", 0, 0, 30, i2, 3, 100, 4.901961, 3},
        {"C exemplo B", "C", "3", "", 0, 0, 60, i2, 3, 50, 3.383314, 1.5},
        {"outra letra", "X", "3", "S", 3, 100, 30, i3, 2, 300, 0, -1},
    };
    // For kind C the cost is the fee plus the discount on what remains over dias: 50 less 1,5
    // retained leaves 48,5, and 48,5 - 48,5 / 1,02^2 = 1,883314, so the total is 3,383314. With no
    // interest, only the fee of 3 remains. F with integration 5 sets the fee but costs 0, and the
    // letter X costs 0 and leaves fee at the -1 it started with. Every result must be finite.
    for (const auto& c : casos) {
        double fee = -1;
        const double custo = PreCalculoValorPresente(c.tipo, c.integracao, c.entrada, c.n, c.parcela, c.dias, c.taxa,
                                                     c.retencao, c.valor, &fee);
        EXPECT_NEAR(custo, c.custo, 5e-7) << c.caso;
        EXPECT_NEAR(fee, c.fee, 1e-9) << c.caso;
        EXPECT_TRUE(std::isfinite(custo)) << c.caso;
    }
}

TEST(CalculoItem, ComissaoSobre)
{
    // Rule 1 tries the product's, the order's and then the salesperson's percentage, and takes the
    // first share of V above 0. Rule 2 takes the order's share, with a negative percentage counted
    // as 0, and rule 3 the salesperson's: 2 % of 300 = 6. Any other rule, or an inclusion flag of
    // false, gives 0.
    const struct {
        bool inclui;
        const char* regra;
        double pedido, vendedor, produto, V, esperado;
    } casos[] = {
        {true, "1", 3, 2, 4, 100, 4},     // product first
        {true, "1", 3, 2, 0, 100, 3},     // then the order
        {true, "1", 0, 2, 0, 100, 2},     // then the salesperson
        {true, "1", 0, 0, 0, 100, 0},
        {true, "1", 3, 2, 4, -10, 0},     // a negative sale: no candidate above 0
        {true, "2", 3, 2, 4, 200, 6},
        {true, "2", 3, 2, 4, -10, -0.3},  // the order's, whatever its sign
        {true, "2", -3, 2, 4, 200, 0},    // a negative percentage counts as none
        {true, "3", 3, 2, 4, 300, 6},
        {true, "4", 3, 2, 4, 100, 0},
        {true, "", 3, 2, 4, 100, 0},
        {false, "1", 3, 2, 4, 100, 0},
    };
    for (const auto& c : casos) {
        // Comissoes is filled in field order: the inclusion flag, the rule, then the order's, the
        // salesperson's and the product's percentages.
        const Comissoes com{c.inclui, c.regra, c.pedido, c.vendedor, c.produto};
        EXPECT_NEAR(ComissaoSobre(com, c.V), c.esperado, 1e-12) << c.regra << " " << c.V;
    }
}

// Order O1 of example A: 09/10/2013, condition 003 (30/60/90 days), items 1001 and 1002.
struct ExemploA {
    // Each item line starts as a copy of cabec, so it carries the header's totals, freight and
    // date before getting its own product and price.
    LinhaPedido cabec;
    LinhaPedido item1001, item1002;
    // One set of calculation data for each call, the two items and the freight, each copied from
    // comum before its own costs are set.
    DadosCalculo d1001, d1002, dFrete;

    ExemploA()
    {
        cabec.CodEmpresa = "07";
        cabec.TipoPedido = "51";
        cabec.CodPedido = "101";
        cabec.CodPrazo = "003";
        cabec.CodVendedor = "R05";
        cabec.DataPedido = Dia(9, 10, 2013);
        cabec.TotalPedido = 100;
        cabec.Frete = 15;
        item1001 = cabec;
        item1001.CodProd = "R1001";
        // DescontoVlr is taken off each unit: 10 × (5 - 0,50) = 45,00 before the line's share of
        // the order discount, the gross value the zero-divisor test expects.
        item1001.Quantidade = 10;
        item1001.PrecoUnit = 5;
        item1001.DescontoVlr = 0.5;
        item1002 = cabec;
        item1002.CodProd = "R1002";
        item1002.Quantidade = 2;
        item1002.PrecoUnit = 27.5;

        // The order's payment: 105,00 to receive in three instalments of 35,00 at 3 % a month.
        CondicaoPagamento cond;
        cond.Prazo = {30, 60, 90};
        TabelaParcelas t;
        int n = 0;
        // 105 is the 100 of items plus the 15 of freight less the 10 of discount, split into three
        // instalments of 35,00 due at 30, 60 and 90 days.
        ColocaDadosNasParcelas(t, cond, cabec.DataPedido.date(), n, 105);
        double pv = 0;
        // The present-value cost is the sum of the three discount terms at 3 % a month, about 1,02
        // + 2,01 + 2,97 ≈ 5,9986, the figure the first call test checks before anything else.
        for (int k = 0; k < n; ++k)
            pv += TermoDesconto(t[size_t(k)].Valor, DiasEntre(cabec.DataPedido, QDateTime(t[size_t(k)].Vencimento, QTime(0, 0))),
                                TaxaDiaria(0.03));

        DadosCalculo comum;
        comum.Comissao = {true, "1", 0, 2, 0};
        comum.VlrDesconto = 10;
        comum.TotalFechamento = 105;
        comum.ValorPresente = pv;
        // A fee of 2,50 for each boleto, with one boleto per instalment: 3 × 2,50 = 7,50.
        comum.TxEmissaoBoleto = 2.5 * n;
        d1001 = comum;
        d1001.CustoUnitario = 3;
        // CustoOperc works as a percentage of the line's sale value: 10 % of 40,50 over 10 units
        // is 0,405 a unit, shown as 0,41, and the cost becomes 3 × 10 + 4,05 = 34,05.
        d1001.CustoOperc = 10;
        // TotalItensPedido is the base over which VlrDesconto is shared: 10 × 45 / 100 = 4,50
        // comes off item 1001, which leaves 40,50.
        d1001.TotalItensPedido = 100;
        d1002 = comum;
        d1002.CustoUnitario = 20;
        d1002.TotalItensPedido = 100;
        // The freight line keeps the shared data only; its sale value of 15,00 comes from the
        // line's Frete.
        dFrete = comum;
    }
};

TEST(CalculoItem, ExemploAChamadaPorChamada)
{
    ExemploA a;
    EXPECT_NEAR(a.d1001.ValorPresente, 5.998603, 5e-7);

    // Each call writes r, while t carries the running totals from one call to the next, so the
    // three rows must run in this order.
    Resultado r;
    Totais t;
    const struct {
        OpcaoCalculo opcao;
        const LinhaPedido* linha;
        const DadosCalculo* dados;
        Resultado esperado;
        Totais totais;
    } chamadas[] = {
        {OpcaoCalculo::Produto, &a.item1001, &a.d1001,
         {3.00, 40.50, 10, 0.41, 34.05, 0.81, 0, 2.31, 2.89, 0, 40.07, 6.45, 0.43, 15.93, 1.07},
         {34.05, 40.50, 0, 2.31, 2.89, 0, 40.07, 6.45, 0.43, 5.61, 0.38}},
        {OpcaoCalculo::Produto, &a.item1002, &a.d1002,
         {20.00, 49.50, 2, 0, 40.00, 0.99, 0, 2.83, 3.54, 0, 47.35, 9.50, 2.15, 19.19, 4.34},
         {74.05, 90.00, 0, 5.14, 6.43, 0, 87.42, 15.95, 2.58, 13.87, 2.24}},
        {OpcaoCalculo::Frete, &a.item1002, &a.dFrete,
         {15.00, 15.00, 1, 0, 15.00, 0.30, 0, 0.86, 1.07, 0, 17.23, 0, -2.23, 0, -14.86},
         // 0,31, not 0,30: the running percentage uses the margin before this call's rounding.
         {89.05, 105.00, 0, 6.00, 7.50, 0, 104.65, 15.95, 0.35, 13.87, 0.31}},
    };
    int n = 0;
    for (const auto& c : chamadas) {
        ++n;
        // Item 1001 traced: commission 2 % of 40,50 = 0,81; present value 5,998603 × 40,50 / 105 =
        // 2,31 and boletos 7,50 × 40,50 / 105 = 2,89; the total cost adds the unrounded parts to
        // 40,07, which leaves an operating margin of 0,43 (1,07 %). The running percentages divide
        // by TotalPedido + Frete - VlrAcrescimo = 115, so 6,45 / 115 = 5,61 %.
        CalculaValores(c.opcao, 0, 0, 0, *c.linha, *c.linha, *c.dados, r, t);
        const Resultado& e = c.esperado;
        EXPECT_DOUBLE_EQ(r.MAquisicao, e.MAquisicao) << n;
        EXPECT_DOUBLE_EQ(r.MValorDaVenda, e.MValorDaVenda) << n;
        EXPECT_DOUBLE_EQ(r.MQtdeVendida, e.MQtdeVendida) << n;
        EXPECT_DOUBLE_EQ(r.MOperacional, e.MOperacional) << n;
        EXPECT_DOUBLE_EQ(r.MCustoParcVd, e.MCustoParcVd) << n;
        EXPECT_DOUBLE_EQ(r.MComissao, e.MComissao) << n;
        EXPECT_DOUBLE_EQ(r.MDescontoPV, e.MDescontoPV) << n;
        EXPECT_DOUBLE_EQ(r.MTxEmissaoBoleto, e.MTxEmissaoBoleto) << n;
        EXPECT_DOUBLE_EQ(r.MCustoTotVd, e.MCustoTotVd) << n;
        EXPECT_DOUBLE_EQ(r.MMargemBrtLcr, e.MMargemBrtLcr) << n;
        EXPECT_DOUBLE_EQ(r.MMargemOpLcr, e.MMargemOpLcr) << n;
        EXPECT_DOUBLE_EQ(r.MPercLucroBrt, e.MPercLucroBrt) << n;
        EXPECT_DOUBLE_EQ(r.MPercLucroOpe, e.MPercLucroOpe) << n;
        const Totais& et = c.totais;
        EXPECT_DOUBLE_EQ(t.MTotCustoParcVd, et.MTotCustoParcVd) << n;
        EXPECT_DOUBLE_EQ(t.MTotValorDaVenda, et.MTotValorDaVenda) << n;
        EXPECT_DOUBLE_EQ(t.MTotDescontoPV, et.MTotDescontoPV) << n;
        EXPECT_DOUBLE_EQ(t.MTotTxEmissaoBoleto, et.MTotTxEmissaoBoleto) << n;
        EXPECT_DOUBLE_EQ(t.MTotCustoTotVd, et.MTotCustoTotVd) << n;
        EXPECT_DOUBLE_EQ(t.MTotMargemBrtLcr, et.MTotMargemBrtLcr) << n;
        EXPECT_DOUBLE_EQ(t.MTotMargemOpLcr, et.MTotMargemOpLcr) << n;
        EXPECT_DOUBLE_EQ(t.MTotPercLucroBrt, et.MTotPercLucroBrt) << n;
        EXPECT_DOUBLE_EQ(t.MTotPercLucroOpe, et.MTotPercLucroOpe) << n;
    }
}

// Zero divisors and missing values: every figure stays finite and takes its defined value.
TEST(CalculoItem, DivisoresZero)
{
    // Covers every figure of both structures, taxes and other costs included, so a NaN or infinity
    // from any zero divisor fails the case.
    auto todosFinitos = [](const Resultado& r, const Totais& t) {
        for (double v : {r.MAquisicao, r.MValorDaVenda, r.MQtdeVendida, r.MOperacional, r.MCustoParcVd, r.MComissao,
                         r.MImpostos, r.MDescontoPV, r.MTxEmissaoBoleto, r.MOutros, r.MCustoTotVd, r.MMargemBrtLcr,
                         r.MMargemOpLcr, r.MPercLucroBrt, r.MPercLucroOpe, t.MTotCustoParcVd, t.MTotValorDaVenda,
                         t.MTotImpostos, t.MTotDescontoPV, t.MTotTxEmissaoBoleto, t.MTotOutros, t.MTotCustoTotVd,
                         t.MTotMargemBrtLcr, t.MTotMargemOpLcr, t.MTotPercLucroBrt, t.MTotPercLucroOpe})
            if (!std::isfinite(v))
                return false;
        return true;
    };

    {   // An order whose lines add up to 0: no discount to share.
        ExemploA a;
        // A zero base for sharing the order's discount leaves the line at its gross 45,00 rather
        // than dividing by 0.
        a.d1001.TotalItensPedido = 0;
        Resultado r;
        Totais t;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(r.MValorDaVenda, 45.00);
        EXPECT_TRUE(todosFinitos(r, t));
    }
    {   // Quantity 0: no operating cost per unit.
        ExemploA a;
        a.item1001.Quantidade = 0;
        Resultado r;
        Totais t;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(r.MOperacional, 0);
        EXPECT_DOUBLE_EQ(r.MCustoParcVd, 0);
        EXPECT_TRUE(todosFinitos(r, t));
    }
    {   // A negative freight that cancels the order's net value: no boleto share.
        ExemploA a;
        a.cabec.TotalPedido = 10;
        a.cabec.Frete = -10;
        // With no discount to share, the freight's sale value is just the freight, -10, and the
        // order's net value of 10 - 10 = 0 would be the divisor of the boleto share.
        a.dFrete.VlrDesconto = 0;
        Resultado r;
        Totais t;
        CalculaValores(OpcaoCalculo::Frete, 0, 0, 0, a.cabec, a.cabec, a.dFrete, r, t);
        EXPECT_DOUBLE_EQ(r.MValorDaVenda, -10);
        EXPECT_DOUBLE_EQ(r.MTxEmissaoBoleto, 0);
        EXPECT_TRUE(todosFinitos(r, t));
    }
    {   // TotalPedido + Frete - VlrAcrescimo = 0 with TotalPedido + Frete > 0: the running
        // percentages keep their values; so do both when the order's total is not above 0.
        ExemploA a;
        a.item1001.TotalPedido = 5;
        a.item1001.Frete = 0;
        a.item1001.VlrAcrescimo = 5;
        Resultado r;
        Totais t;
        // Values seeded beforehand, which the call must leave as they are.
        t.MTotPercLucroBrt = 12.34;
        t.MTotPercLucroOpe = 5.67;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(t.MTotPercLucroBrt, 12.34);
        EXPECT_DOUBLE_EQ(t.MTotPercLucroOpe, 5.67);
        EXPECT_TRUE(todosFinitos(r, t));
        // A negative order total must also keep them, even though the divisor, -5 - 5 = -10, is
        // then not 0.
        a.item1001.TotalPedido = -5;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(t.MTotPercLucroBrt, 12.34);
    }
    {   // A sale value of 0 keeps the call's percentages; a closing Total that is NULL or 0
        // gives no present-value share.
        ExemploA a;
        // A price of 0,50 less the unit discount of 0,50 makes the sale value 0.
        a.item1001.PrecoUnit = 0.5;
        // reset leaves the closing total empty, the NULL case.
        a.d1001.TotalFechamento.reset();
        Resultado r;
        r.MPercLucroBrt = 7;
        r.MPercLucroOpe = 8;
        Totais t;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(r.MValorDaVenda, 0);
        EXPECT_DOUBLE_EQ(r.MPercLucroBrt, 7);
        EXPECT_DOUBLE_EQ(r.MPercLucroOpe, 8);
        EXPECT_DOUBLE_EQ(r.MDescontoPV, 0);
        a.item1001.PrecoUnit = 5;
        // A zero closing total with a nonzero sale value must also give no share.
        a.d1001.TotalFechamento = 0;
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, a.item1001, a.item1001, a.d1001, r, t);
        EXPECT_DOUBLE_EQ(r.MDescontoPV, 0);
        EXPECT_TRUE(todosFinitos(r, t));
    }
}

TEST(CalculoItem, PercentuaisGeraisEArredondamentoPorChamada)
{
    ExemploA a;
    // The general operating cost applies when the product has none; taxes and other costs are
    // percentages of the sale value.
    Resultado r;
    Totais t;
    // The three numbers after the option are the general operating, tax and other-cost
    // percentages: 10 % of 49,50 = 4,95 and 1 % of 49,50 = 0,495.
    CalculaValores(OpcaoCalculo::Produto, 5, 10, 1, a.item1002, a.item1002, a.d1002, r, t);
    EXPECT_DOUBLE_EQ(r.MOperacional, 1.24);   // 5 % of 49,50 / 2
    EXPECT_DOUBLE_EQ(r.MImpostos, 4.95);
    EXPECT_DOUBLE_EQ(r.MOutros, 0.50);        // 0,495 rounds half away from zero

    // Running totals rounded at every call: 0,004 three times stays 0,00.
    LinhaPedido pequeno = a.item1001;
    pequeno.Quantidade = 1;
    pequeno.PrecoUnit = 0.004;
    pequeno.DescontoVlr = 0;
    DadosCalculo d;
    Totais tp;
    // Each call rounds the running total, so 0,00 + 0,004 goes back to 0,00 three times, where a
    // single rounding at the end would give 0,01.
    for (int k = 0; k < 3; ++k)
        CalculaValores(OpcaoCalculo::Produto, 0, 0, 0, pequeno, pequeno, d, r, tp);
    EXPECT_DOUBLE_EQ(tp.MTotValorDaVenda, 0);
}

} // namespace
