// Wendura's gadget on a real host form against the fixture database
// (tests/fixtures/erp/data/40-wendura.sql), "today" fixed on Wednesday 20/09/2023: the top
// seven groups, their totals and shares in their exact texts for each price type and listing
// criterion, the returns, the branch, and the failures.

#include "framework/format/clock.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using zbtest::Texto;

class Grupos : public TABCGrupos {
public:
    using TABCGrupos::TABCGrupos;
    using TABCGrupos::CdsTemp;
    using TABCGrupos::lblFilialMax;
    using TABCGrupos::lblFilialMin;
    using TABCGrupos::lblPeriodMax;
    using TABCGrupos::lblPeriodMin;
    using TABCGrupos::lblTitDesc;
    using TABCGrupos::lblTitPriVal;
    using TABCGrupos::lblTitQuaVal;
    using TABCGrupos::lblTitResumo;
    using TABCGrupos::lblTitSegVal;
    using TABCGrupos::lblTitTerVal;
    using TABCGrupos::lblTotValor1;
    using TABCGrupos::lblTotValor2;
    using TABCGrupos::lblTotValor3;
    using TABCGrupos::lnSepar1;
    using TABCGrupos::lnSepar2;
    using TABCGrupos::lnSepar3;
    using TABCGrupos::lnSepar4;
    using TABCGrupos::rtgDetalhe;
    using TABCGrupos::rtgMenu;
    using TABCGrupos::rtgResumo;
    using TABCGrupos::txtTotTit1;
    using TABCGrupos::txtTotTit2;
    using TABCGrupos::txtTotTit3;
};

QStringList Linha(Grupos& g, int n)
{
    QStringList s;
    for (const char* coluna : {"lblDesc", "lblPriValor", "lblSegValor", "lblTerValor", "lblQuaValor"})
        s << Texto(g.rtgDetalhe, coluna + QString::number(n));
    return s;
}

QStringList Resumo(Grupos& g)
{
    QStringList s;
    for (int n = 1; n <= 5; ++n)
        s << Texto(g.rtgResumo, "lblDescRes" + QString::number(n));
    return s;
}

QStringList Totais(Grupos& g)
{
    return {g.txtTotTit1->text(), g.lblTotValor1->text(), g.txtTotTit2->text(),
            g.lblTotValor2->text(), g.txtTotTit3->text(), g.lblTotValor3->text()};
}

class GruposTest : public zbtest::GadgetTest<Grupos> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        if (HasFatalFailure())
            return;
        config = NovaConfig("GadGetGrupMaisVend");
        config->setPeriodo("0");
        config->setListar("1");
        config->setTipoDeLucro("1");
        config->setFaturados("1");
        g = &Cria();
    }

    void Atualiza()
    {
        mensagens.clear();
        g->IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*g));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    }

    brfmt::FixedClock relogio{QDate(2023, 9, 20)};
    Grupos* g = nullptr;   // the gadget SetUp made
};

QStringList Vazia(const char* terceira)
{
    return {" - ", "000000", "0", terceira, "0,00%"};
}

TEST_F(GruposTest, IsBuiltWithItsTitlesAndColumns)
{
    EXPECT_EQ(g->Titulo(), "Ranking de Grupos");
    EXPECT_EQ(g->Equivalencia(), "Bilvor - Relatório Curva ABC por Grupo");
    EXPECT_EQ((QStringList{g->lblTitResumo->text(), g->lblTitDesc->text(), g->lblTitPriVal->text(),
                           g->lblTitSegVal->text(), g->lblTitTerVal->text(), g->lblTitQuaVal->text()}),
              (QStringList{"Grupos Top 5", "Descrição", "Custo Total", "", "Markup", "% Geral"}));
    EXPECT_EQ((QList<double>{g->lblTitPriVal->x(), g->lblTitSegVal->x(), g->lblTitTerVal->x(), g->lblTitQuaVal->x()}),
              (QList<double>{280, 390, 442, 502}));
    EXPECT_EQ(g->lblTitPriVal->width(), 80);
    EXPECT_EQ(g->lblTitPriVal->horzAlign(), ui::TextAlign::Trailing);
    EXPECT_EQ(g->lblTitSegVal->width(), 64);
    EXPECT_EQ((QList<double>{g->lnSepar1->x(), g->lnSepar2->x(), g->lnSepar3->x(), g->lnSepar4->x()}),
              (QList<double>{270, 367, 460, 510}));
    struct Coluna {
        const char* nome;
        double x, w;
    };
    for (const Coluna& c : {Coluna{"lblPriValor1", 275, 84}, Coluna{"lblSegValor7", 395, 59},
                            Coluna{"lblTerValor4", 435, 71}, Coluna{"lblQuaValor2", 498, 55}}) {
        auto* l = qobject_cast<ui::Label*>(g->rtgDetalhe->findComponent(c.nome));
        ASSERT_NE(l, nullptr) << c.nome;
        EXPECT_EQ(l->x(), c.x) << c.nome;
        EXPECT_EQ(l->width(), c.w) << c.nome;
        EXPECT_EQ(l->horzAlign(), ui::TextAlign::Trailing) << c.nome;
    }
    EXPECT_EQ(g->rtgDetalhe->pos(), QPointF(0, 0));
}

// The row of the products without a group, where a tiny cost gives a huge markup: the markup
// stays between its column's lines and the profit beside it reads whole.
TEST_F(GruposTest, AFigureWiderThanItsColumnStaysBetweenTheColumnsLines)
{
    g->RMaximizarClick(nullptr);
    ASSERT_TRUE(g->rtgDetalhe->isVisible());
    auto* lucro = qobject_cast<ui::Label*>(g->rtgDetalhe->findComponent("lblSegValor1"));
    auto* markup = qobject_cast<ui::Label*>(g->rtgDetalhe->findComponent("lblTerValor1"));
    ASSERT_TRUE(lucro && markup);
    lucro->setText("R$ 264,00");
    const QPointF origem = g->rtgDetalhe->scenePos();
    const QRectF linha(origem + QPointF(0, markup->y()), QSizeF(g->rtgDetalhe->width(), markup->height()));
    const QImage semMarkup = ui::renderForm(g->rtgDetalhe->form(), linha);
    markup->setText("26400,00%");
    const QImage comMarkup = ui::renderForm(g->rtgDetalhe->form(), linha);
    ASSERT_EQ(semMarkup.size(), comMarkup.size());
    const uitest::Difference markupDesenhado = uitest::difference(comMarkup, semMarkup);
    // Column lines at 460 and 510; the markup's box ends at 506.
    EXPECT_GE(markupDesenhado.box.left(), 460) << "the markup is drawn left of its column";
    EXPECT_LT(markupDesenhado.box.right(), 506) << "the markup is drawn right of its box";
    EXPECT_GT(markupDesenhado.pixels, 20);
}

TEST_F(GruposTest, TopSevenBySalesValueWithTheReturnsOfTheRankedGroups)
{
    Atualiza();
    // 232 and 238 lose their returns and keep their places (238 now sells less than 236
    // below it); 233 and 237 are left out; the
    // company totals count every group before returns.
    const QStringList linhas[] = {
        {"Ferramentas elétrica", "R$ 380,00", "R$ 620,00", "63,16%", "34,87%"},
        {"Pintura", "R$ 72,00", "R$ 140,00", "94,44%", "7,87%"},
        {"Hidráulica predial", "R$ 104,00", "R$ 200,00", "92,31%", "11,25%"},
        {"", "R$ 70,00", "R$ 180,00", "157,14%", "10,12%"},
        {"Iluminação", "R$ 70,00", "R$ 120,00", "71,43%", "6,75%"},
        {"Limpeza", "R$ 36,00", "R$ 84,00", "133,33%", "4,72%"},
        {"Fixação", "R$ 42,00", "R$ 90,00", "114,29%", "5,06%"},
    };
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Linha(*g, n), linhas[n - 1]) << n;
    EXPECT_EQ(Resumo(*g), (QStringList{"Ferramentas elétrica", "Pintura", "Hidráulica predial", "", "Iluminação"}));
    EXPECT_EQ(g->lblTitSegVal->text(), "Venda Bruta");
    EXPECT_EQ(Totais(*g), (QStringList{"Venda Bruta Total (Empresa)", "R$ 1.778,00", "Venda Bruta Total (Ranking)",
                                       "R$ 1.434,00", "% Total (Ranking)", "80,65%"}));
    EXPECT_EQ(g->lblPeriodMax->text(), "Período: 01/09/2023 a 30/09/2023");
    EXPECT_EQ(g->lblPeriodMin->text(), "01/09/2023 a 30/09/2023");
    EXPECT_EQ(g->lblFilialMin->text(), "Todas as Filiais");
    EXPECT_EQ(g->lblFilialMax->text(), "Todas as Filiais");
    // The in-memory table holds the seven rows as the statement gave them, texts of 20
    // characters at most and numbers as their text.
    ASSERT_EQ(g->CdsTemp->recordCount(), 7);
    g->CdsTemp->first();
    EXPECT_EQ(g->CdsTemp->fieldByName("CODGRUPO").asString(), "231");
    EXPECT_EQ(g->CdsTemp->fieldByName("TOTVENDA").asString(), "620");

    // Two refreshes in a row show the same figures.
    Atualiza();
    EXPECT_EQ(Linha(*g, 2), linhas[1]);
    EXPECT_EQ(g->lblTotValor2->text(), "R$ 1.434,00");

    g->RMaximizarClick(nullptr);
    ui::renderControl(g->rtgDetalhe).save(QDir::current().filePath("wendura_detalhe.png"));
    g->RMinimizarClick(nullptr);
    ui::renderControl(g->rtgResumo).save(QDir::current().filePath("wendura_resumo.png"));
}

TEST_F(GruposTest, ByGroupCodeAndByQuantity)
{
    struct Caso {
        const char* Listar;
        const char* titulo;
        std::vector<QStringList> linhas;
        QStringList totais;
    };
    const Caso casos[] = {
        // By code: the group without a code first; 238, not ranked, keeps its return off.
        {"0",
         "Lucro Total",
         {{"", "R$ 70,00", "R$ 110,00", "157,14%", "13,33%"},
          {"Ferramentas elétrica", "R$ 380,00", "R$ 240,00", "63,16%", "29,09%"},
          {"Pintura", "R$ 72,00", "R$ 68,00", "94,44%", "8,24%"},
          {"Jardim", "R$ 45,00", "R$ 35,00", "77,78%", "4,24%"},
          {"Iluminação", "R$ 70,00", "R$ 50,00", "71,43%", "6,06%"},
          {"Hidráulica predial", "R$ 104,00", "R$ 96,00", "92,31%", "11,64%"},
          {"Fixação", "R$ 42,00", "R$ 48,00", "114,29%", "5,82%"}},
         {"Total Lucro (Empresa)", "R$ 825,00", "Total Lucro (Ranking)", "R$ 647,00", "% Total (Ranking)", "78,42%"}},
        // By quantity: 232 falls below 238 and 231 after their returns, in place.
        {"2",
         "Qtd. Vend.",
         {{"Fixação", "R$ 42,00", "100,00", "114,29%", "63,69%"},
          {"Iluminação", "R$ 70,00", "20,00", "71,43%", "12,74%"},
          {"Pintura", "R$ 72,00", "4,00", "94,44%", "2,55%"},
          {"Limpeza", "R$ 36,00", "6,00", "133,33%", "3,82%"},
          {"Ferramentas elétrica", "R$ 380,00", "6,00", "63,16%", "3,82%"},
          {"Jardim", "R$ 45,00", "5,00", "77,78%", "3,18%"},
          {"Hidráulica predial", "R$ 104,00", "4,00", "92,31%", "2,55%"}},
         {"Quantidade Total (Empresa)", "157,00", "Quantidade Total (Ranking)", "145,00", "% Total (Ranking)",
          "92,36%"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Listar);
        config->setListar(c.Listar);
        Atualiza();
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(Linha(*g, n), c.linhas[size_t(n - 1)]) << n;
        EXPECT_EQ(g->lblTitSegVal->text(), c.titulo);
        EXPECT_EQ(Totais(*g), c.totais);
    }
}

TEST_F(GruposTest, EachPriceType)
{
    config->setListar("0");
    struct Caso {
        const char* TipoDeLucro;
        QStringList semGrupo;       // row 1, the group without a code
        QStringList segunda;        // row 2, 231
        QString lucroEmpresa;
    };
    const Caso casos[] = {
        // The average price: 230102 has none, so its sales count with no cost.
        {"0", {"", "R$ 80,00", "R$ 100,00", "125,00%", "11,00%"},
         {"Ferramentas elétrica", "R$ 200,00", "R$ 420,00", "210,00%", "46,20%"}, "R$ 909,00"},
        {"2", {"", "R$ 76,00", "R$ 104,00", "136,84%", "13,86%"},
         {"Ferramentas elétrica", "R$ 410,00", "R$ 210,00", "51,22%", "27,98%"}, "R$ 750,50"},
        // The management cost: the newest on or before the day (80, not 85 or 70); 230102's
        // two lines both take the order's newest movement (52); no returns, and neither the
        // return order nor the order without an operation record counts.
        {"3", {"", "R$ 60,00", "R$ 60,00", "100,00%", "7,24%"},
         {"Ferramentas elétrica", "R$ 368,00", "R$ 252,00", "68,48%", "30,40%"}, "R$ 829,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        config->setTipoDeLucro(c.TipoDeLucro);
        Atualiza();
        EXPECT_EQ(Linha(*g, 1), c.semGrupo);
        EXPECT_EQ(Linha(*g, 2), c.segunda);
        EXPECT_EQ(g->lblTotValor1->text(), c.lucroEmpresa);
    }
    // Management cost 0 and a cost dated after the sale both fall back to the movement.
    EXPECT_EQ(Linha(*g, 3), (QStringList{"Pintura", "R$ 170,00", "R$ 180,00", "105,88%", "21,71%"}));
    EXPECT_EQ(Linha(*g, 4), (QStringList{"Jardim", "R$ 40,00", "R$ 40,00", "100,00%", "4,83%"}));

    // December: the newest management costs of both products sold are months older than the
    // sale (230101 6 x 70 of 10/09, 230701 9 of 01/09); the return does not count.
    brfmt::FixedClock dezembro(QDate(2023, 12, 20));
    Atualiza();
    EXPECT_EQ(Linha(*g, 1).mid(0, 4), (QStringList{"Ferramentas elétrica", "R$ 420,00", "R$ -341,50", "-81,31%"}));
    EXPECT_EQ(Linha(*g, 2).mid(0, 4), (QStringList{"Segurança", "R$ 9,00", "R$ 103,00", "1144,44%"}));
}

TEST_F(GruposTest, NotOnlyInvoicedABranchAPeriodAndAPriceTypeWithoutStatement)
{
    // Orders not invoiced count too; those with no flag or excluded never do.
    config->setFaturados("0");
    Atualiza();
    EXPECT_EQ(g->lblTotValor1->text(), "R$ 1.878,00");
    EXPECT_EQ(Linha(*g, 5), (QStringList{"Segurança", "R$ 70,00", "R$ 140,00", "100,00%", "7,45%"}));
    EXPECT_EQ(Linha(*g, 7)[0], "Limpeza");

    config->setFaturados("1");
    config->setEmpresa("02");
    Atualiza();
    EXPECT_EQ(g->lblFilialMin->text(), "Filial São José");
    EXPECT_EQ(g->lblFilialMax->text(), "Filial São José");
    EXPECT_EQ(Linha(*g, 1), (QStringList{"Hidráulica predial", "R$ 104,00", "R$ 200,00", "92,31%", "68,97%"}));
    EXPECT_EQ(Linha(*g, 2), (QStringList{"Fixação", "R$ 42,00", "R$ 90,00", "114,29%", "31,03%"}));
    for (int n = 3; n <= 7; ++n)
        EXPECT_EQ(Linha(*g, n), Vazia("0,00")) << n;
    EXPECT_EQ(Resumo(*g), (QStringList{"Hidráulica predial", "Fixação", " - ", " - ", " - "}));
    EXPECT_EQ(Totais(*g), (QStringList{"Venda Bruta Total (Empresa)", "R$ 290,00", "Venda Bruta Total (Ranking)",
                                       "R$ 290,00", "% Total (Ranking)", "100,00%"}));

    config->setEmpresa("");
    config->setPeriodo("4");
    Atualiza();
    EXPECT_EQ(g->lblPeriodMin->text(), "22/06/2023 a 20/09/2023");
    EXPECT_EQ(Linha(*g, 1), (QStringList{"Ferramentas elétrica", "R$ 470,00", "R$ 770,00", "63,83%", "39,94%"}));
    EXPECT_EQ(g->lblTotValor1->text(), "R$ 1.928,00");

    // A price type that has no statement: placeholders and zero totals, no error.
    config->setTipoDeLucro("4");
    Atualiza();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Linha(*g, n), Vazia("0,00")) << n;
    EXPECT_EQ(Totais(*g), (QStringList{"Venda Bruta Total (Empresa)", "R$ 0,00", "Venda Bruta Total (Ranking)",
                                       "R$ 0,00", "% Total (Ranking)", "0,00%"}));
    EXPECT_EQ(g->CdsTemp->recordCount(), 0);
}

TEST_F(GruposTest, TheRankingsShareNeedsAProfitInTheRankingAndACompanyTotalOtherThanZero)
{
    // Returns lower or raise the ranked groups only, so the ranking's profit and the company's
    // part ways: the third total needs a ranking profit above 0, takes a negative company
    // total as it is and only a company total of 0 gives no share. The rows' shares need a
    // company total above 0.
    config->setListar("0");
    struct Caso {
        QDate hoje;
        std::vector<QStringList> linhas;
        QStringList totais;
    };
    const Caso casos[] = {
        // November: sold at cost, returned below it; the ranked group's 6,00 in a company 0.
        {QDate(2023, 11, 20),
         {{"Jardim", "R$ 81,00", "R$ 6,00", "7,41%", "0,00%"}, Vazia("R$ 0,00")},
         {"Total Lucro (Empresa)", "R$ 0,00", "Total Lucro (Ranking)", "R$ 6,00", "% Total (Ranking)", "0,00%"}},
        // October: a loss ranked, a profitable sale returned in full.
        {QDate(2023, 10, 20),
         {{"Segurança", "R$ 20,00", "R$ -13,00", "-65,00%", "-15,95%"},
          {"Limpeza", "R$ 0,00", "R$ 0,00", "0,00%", "0,00%"},
          Vazia("R$ 0,00")},
         {"Total Lucro (Empresa)", "R$ 81,50", "Total Lucro (Ranking)", "R$ -13,00", "% Total (Ranking)", "0,00%"}},
        // December: a clearance sale at a loss returned in full, a profit ranked.
        {QDate(2023, 12, 20),
         {{"Ferramentas elétrica", "R$ 0,00", "R$ 0,00", "0,00%", "0,00%"},
          {"Segurança", "R$ 10,00", "R$ 102,00", "1020,00%", "0,00%"},
          Vazia("R$ 0,00")},
         {"Total Lucro (Empresa)", "R$ -359,50", "Total Lucro (Ranking)", "R$ 102,00", "% Total (Ranking)",
          "-28,37%"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString());
        brfmt::FixedClock hoje(c.hoje);
        Atualiza();
        for (size_t n = 0; n < c.linhas.size(); ++n)
            EXPECT_EQ(Linha(*g, int(n) + 1), c.linhas[n]) << n + 1;
        EXPECT_EQ(Totais(*g), c.totais);
    }
}

TEST_F(GruposTest, ASettingThatIsNoNumberOrAServerErrorStopsTheRefreshWithOneMessage)
{
    Atualiza();
    struct Caso {
        const char* TipoDeLucro;
        const char* Listar;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"x", "1", "'x' não é um valor inteiro válido"},
                          Caso{"1", "", "'' não é um valor inteiro válido"}}) {
        SCOPED_TRACE(c.mensagem);
        config->setTipoDeLucro(c.TipoDeLucro);
        config->setListar(c.Listar);
        mensagens.clear();
        g->IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*g));
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_EQ(Linha(*g, 1)[0], "Ferramentas elétrica");   // the last figures stay
    }
    config->setTipoDeLucro("1");
    config->setListar("1");
    conexao->setConfiguracao("L", "", "", zbtest::databaseName() + ".nada", zbtest::user(), zbtest::password());
    conexao->conectarBanco();
    mensagens.clear();
    g->IniciarGadget(nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(*g));
    EXPECT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(Linha(*g, 1)[0], "Ferramentas elétrica");
}

TEST(GruposTextos, RemoveCaracterLeavesTheNumberOfAShownValue)
{
    struct Caso {
        const char* de;
        const char* para;
    };
    for (const Caso& c : {Caso{"R$ 1.234,56", "1234,56"}, Caso{"R$ -250,50", " -250,50"}, Caso{"12,50%", "12,50"},
                          Caso{"1.234.567,00", "1234567,00"}, Caso{"0", "0"}, Caso{"d'água/R", "dágua"}}) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(TABCGrupos::RemoveCaracter(c.de), c.para);
    }
}

TEST(GruposTextos, StatementsReadTheOperationBeforeTheItemsAndTakeOneMovementPerLine)
{
    for (const QStringList& s : {abcgrupos::MontaCurvaABCCustoAtual(1, 1, true, true, false), abcgrupos::CustoDia(0, false, false)}) {
        const QString sql = s.join('\n');
        EXPECT_LT(sql.indexOf("JOIN CDOPERC"), sql.indexOf("JOIN PEDIDOI"));
        EXPECT_LT(sql.indexOf("JOIN PEDIDOI"), sql.indexOf("JOIN PRODUTO"));
    }
    const QString dia = abcgrupos::CustoDia(0, false, false).join('\n');
    EXPECT_TRUE(dia.contains("SELECT FIRST 1 PRECOCUSTO FROM MVGERAL"));
    EXPECT_TRUE(dia.contains("ORDER BY SEQUENCIA DESC"));
    EXPECT_TRUE(abcgrupos::MontaCurvaABCCustoAtual(0, 3, false, false, true).join('\n').endsWith("GROUP BY GRUPROD.CODGRUPO, GRUPROD.DESCRICAO"));
}

} // namespace
