// Tessaly's and Corvale's gadgets on a real host form against the fixture database, read by
// component name, with "today" fixed on Friday 20/06/2025 (tests/fixtures/erp/data/20-rankings.sql).

#include "framework/format/clock.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <QScopeGuard>

namespace {

using zbtest::Texto;

// The gadget with its protected controls in reach, counting its refreshes and how deeply
// they nest.
template <class G>
class Exposto : public G {
public:
    using G::G;
    using G::lblFilialMax;
    using G::lblFilialMin;
    using G::lblPeriodMax;
    using G::lblPeriodMin;
    using G::lblTitDesc;
    using G::lblTitPriVal;
    using G::lblTitQuaVal;
    using G::lblTitQuiVal;
    using G::lblTitResumo;
    using G::lblTitSegVal;
    using G::lblTitTerVal;
    using G::lblTotValor1;
    using G::lblTotValor2;
    using G::lblTotValor3;
    using G::lnSepar2;
    using G::lnSepar3;
    using G::lnSepar4;
    using G::lnSepar5;
    using G::QryMVd;
    using G::QryTotMVd;
    using G::rtgDetalhe;
    using G::rtgMenu;
    using G::rtgResumo;
    using G::txtTotTit1;
    using G::txtTotTit2;
    using G::txtTotTit3;

    // Atualizacoes counts every call to AtualizarGadget, nested ones included. Profundidade is the
    // current nesting level and MaiorProfundidade its peak. Together they let a test tell a
    // refresh started inside another one (peak 2) from one queued until the first ends (peak 1).
    int Atualizacoes = 0;
    int Profundidade = 0;
    int MaiorProfundidade = 0;

protected:
    // Counts and measures depth, then delegates to the gadget's own refresh. The scope guard
    // lowers Profundidade on every way out of G::AtualizarGadget, an exception included, so the
    // level is back at 0 between refreshes.
    void AtualizarGadget(QObject* Sender) override
    {
        ++Atualizacoes;
        // The pre-increment happens before the comparison. Entering a first refresh gives depth 1
        // and peak 1; a refresh entered from inside it would reach depth 2 and raise the peak to
        // 2.
        MaiorProfundidade = std::max(MaiorProfundidade, ++Profundidade);
        const auto sai = qScopeGuard([this] { --Profundidade; });
        G::AtualizarGadget(Sender);
    }
};

using Vendedores = Exposto<TABCVendedores>;
using Produtos = Exposto<TABCProdutos>;

// Reads detail row n as six texts in column order: description, then the first to fifth value. It
// builds component names such as lblPriValor3 and lets Texto find each one by name in rtgDetalhe.
// Rows are numbered from 1; the tests read rows 1 to 7.
template <class G>
QStringList Linha(G& g, int n)
{
    QStringList s;
    for (const char* coluna : {"lblDesc", "lblPriValor", "lblSegValor", "lblTerValor", "lblQuaValor", "lblQuiValor"})
        s << Texto(g.rtgDetalhe, coluna + QString::number(n));
    return s;
}

// The five names of the summary band, lblDescRes1 to lblDescRes5, in rank order.
template <class G>
QStringList Resumo(G& g)
{
    QStringList s;
    for (int n = 1; n <= 5; ++n)
        s << Texto(g.rtgResumo, "lblDescRes" + QString::number(n));
    return s;
}

// Three title/value pairs in this order: company total, ranking total, ranking share. Tests
// compare the whole list or pick one entry by index, so the order is part of their expectations.
template <class G>
QStringList Totais(G& g)
{
    return {g.txtTotTit1->text(), g.lblTotValor1->text(), g.txtTotTit2->text(),
            g.lblTotValor2->text(), g.txtTotTit3->text(), g.lblTotValor3->text()};
}

// Each test builds its gadgets through CriaVendedores/CriaProdutos. It then changes settings on
// the kept config and calls Atualiza or AtualizaSemValor to run one complete refresh and check its
// messages.
class GadgetTest : public zbtest::FormularioTest {
protected:
    // The gadgets are destroyed here, before the base fixture tears down. Their configs are
    // members that outlive them, because Cria receives only a raw pointer to each config.
    void TearDown() override
    {
        vendedores.reset();
        produtos.reset();
        FormularioTest::TearDown();
    }

    // The base's settings of `secao`, with the period, the listing criterion and the price
    // type 0.
    static std::unique_ptr<TConfig> NovaConfig(const QString& secao)
    {
        // Pins three keys so every test starts from period 0, criterion 0 and price type 0. A test
        // then changes single keys on the returned object between refreshes.
        auto c = FormularioTest::NovaConfig(secao);
        c->setPeriodo("0");
        c->setListar("0");
        c->setTipoDeLucro("0");
        return c;
    }

    Vendedores& CriaVendedores()
    {
        // The config stays owned by the fixture and the gadget gets .get(). A test can therefore
        // call setters on configVendedores and refresh the same gadget again without rebuilding
        // it.
        configVendedores = NovaConfig("GadGetABCVendedores");
        return Cria(vendedores, configVendedores.get());
    }

    Produtos& CriaProdutos()
    {
        configProdutos = NovaConfig("GadGetMaisVend");
        return Cria(produtos, configProdutos.get());
    }

    // A refresh that the setting `chave` = `valor` stops before any statement, with the one
    // message that names them.
    template <class G>
    void AtualizaSemValor(G& g, const TConfig& config, const char* chave, const char* valor)
    {
        // Only this refresh's messages are compared.
        mensagens.clear();
        g.IniciarGadget(nullptr);
        // The ASSERT returns from this helper, not from the test, if the refresh never finishes.
        ASSERT_TRUE(uitest::waitForRefresh(g));
        // arg fills %1 to %3 with key, section and value. For example, TipoDeLucro "6" on the
        // salesperson section yields the same text the failing-refresh test spells out by hand.
        EXPECT_EQ(mensagens.texts(),
                  QStringList{QStringLiteral("Valor inválido para a chave \"%1\" da seção \"%2\" do arquivo de "
                                             "configurações: \"%3\".")
                                  .arg(chave, config.Secao(), valor)});
        // Even a refresh stopped before its statements leaves the main query released.
        EXPECT_EQ(g.QryMVd, nullptr);
    }

    template <class G>
    void Atualiza(G& g)
    {
        // A successful refresh must produce no message; on failure the messages are printed joined
        // by newlines.
        mensagens.clear();
        g.IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(g));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        // Both queries must be released once the refresh ends, so none stays open between
        // refreshes.
        EXPECT_EQ(g.QryMVd, nullptr);
        EXPECT_EQ(g.QryTotMVd, nullptr);
    }

    // Every date in the expectations is derived from this fixed day. For example, period 0 gives
    // 01/06/2025 to 30/06/2025 and period 2 gives 21/05/2025 to 20/06/2025.
    brfmt::FixedClock relogio{QDate(2025, 6, 20)};
    std::unique_ptr<TConfig> configVendedores;
    std::unique_ptr<TConfig> configProdutos;
    std::unique_ptr<Vendedores> vendedores;
    std::unique_ptr<Produtos> produtos;
};

// What an unfilled row shows: a dash, a zero-filled code (four digits for salespeople, six for
// products) and zero figures. The product row has two percentage columns where the salesperson row
// has two currency columns.
const QStringList VendedorVazio{" - ", "0000", "0", "R$ 0,00", "R$ 0,00", "0,00%"};
const QStringList ProdutoVazio{" - ", "000000", "0", "R$ 0,00", "0,00%", "0,00%"};

// ---- Tessaly ----------------------------------------------------------------------------------

TEST_F(GadgetTest, SalespersonGadgetIsBuiltWithItsFifthColumn)
{
    // A freshly built gadget, before any refresh: its titles, headers and the geometry of its
    // columns.
    Vendedores& g = CriaVendedores();
    EXPECT_EQ(g.Titulo(), "Ranking de Vendedores");
    EXPECT_EQ(g.Equivalencia(), "Bilvor - Relatório de Faturamento por Pedido");
    const QStringList titulos{g.lblTitResumo->text(), g.lblTitDesc->text(),   g.lblTitPriVal->text(),
                              g.lblTitSegVal->text(), g.lblTitTerVal->text(), g.lblTitQuaVal->text(),
                              g.lblTitQuiVal->text()};
    EXPECT_EQ(titulos, (QStringList{"Vendedores Top 5", "Vendedor", "Código", "Qtd. Vend.", "Venda Bruta", "Lucro",
                                    "% Geral"}));
    // The fifth header and its separator line, lnSepar5 at x 495, sit to the right of the fourth
    // column.
    EXPECT_EQ(g.lblTitQuiVal->pos(), QPointF(499, 12));
    EXPECT_EQ((QList<double>{g.lblTitSegVal->x(), g.lblTitTerVal->x(), g.lblTitQuaVal->x()}),
              (QList<double>{287, 355, 442}));
    EXPECT_EQ((QList<double>{g.lnSepar2->x(), g.lnSepar3->x(), g.lnSepar4->x(), g.lnSepar5->x()}),
              (QList<double>{284, 346, 423, 495}));
    // Each sampled cell names a different row and column, so the x, width and alignment checks
    // cover several rows of the detail grid.
    struct Coluna {
        const char* nome;
        double x, w;
        ui::TextAlign alin;
    };
    for (const Coluna& c : {Coluna{"lblPriValor7", 249, 35, ui::TextAlign::Center},
                            Coluna{"lblSegValor1", 284, 59, ui::TextAlign::Trailing},
                            Coluna{"lblTerValor4", 348, 71, ui::TextAlign::Trailing},
                            Coluna{"lblQuaValor2", 428, 65, ui::TextAlign::Trailing},
                            Coluna{"lblQuiValor7", 497, 55, ui::TextAlign::Trailing}}) {
        auto* l = qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent(c.nome));
        ASSERT_NE(l, nullptr) << c.nome;
        EXPECT_EQ(l->x(), c.x) << c.nome;
        EXPECT_EQ(l->width(), c.w) << c.nome;
        EXPECT_EQ(l->horzAlign(), c.alin) << c.nome;
    }
    // Row 7's position is checked apart, as the lowest row of the grid.
    EXPECT_EQ(qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent("lblQuiValor7"))->y(), 133);
}

TEST_F(GadgetTest, SalespersonTopSevenOfTheMonth)
{
    Vendedores& g = CriaVendedores();
    // Period 0, criterion 0 and price type 0, so the rows are ranked by profit over the current
    // month.
    Atualiza(g);
    // 0008 (profit 50) is the eighth; 0001 is credited with order 25006 as its second
    // salesperson, which the company total counts once, hence more than 100 %.
    const QStringList linhas[] = {
        {"Márcia Gonçalves", "0003", "21,00", "R$ 790,00", "R$ 345,50", "23,98%"},
        {"Roberto de Assunção Figueiredo Albuquerque", "0004", "40,00", "R$ 720,00", "R$ 320,00", "22,21%"},
        {"Ana Paula Ribeiro", "0001", "6,00", "R$ 750,00", "R$ 285,00", "19,78%"},
        {"João Carlos Conceição", "0002", "8,00", "R$ 740,00", "R$ 226,00", "15,69%"},
        {"Célio Ramos", "0006", "3,00", "R$ 300,00", "R$ 165,00", "11,45%"},
        {"Diego Moura", "0007", "11,00", "R$ 360,00", "R$ 128,00", "8,89%"},
        {"Bruna Tavares", "0005", "7,00", "R$ 310,00", "R$ 86,00", "5,97%"},
    };
    // The ranking total is the sum of these seven profits: 345,50 + 320 + 285 + 226 + 165 + 128 +
    // 86 = 1.555,50.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Linha(g, n), linhas[n - 1]) << n;
    // The second summary name is shorter than its detail row. Both shortened summary names in this
    // file are 30 characters long.
    EXPECT_EQ(Resumo(g), (QStringList{"Márcia Gonçalves", "Roberto de Assunção Figueiredo", "Ana Paula Ribeiro",
                                      "João Carlos Conceição", "Célio Ramos"}));
    // The share is ranking over company: 1.555,50 / 1.440,50 = 107,98%. Each row's share uses the
    // same denominator, for example 345,50 / 1.440,50 = 23,98%.
    EXPECT_EQ(Totais(g), (QStringList{"Total Lucro (Empresa)", "R$ 1.440,50", "Total Lucro (Ranking)", "R$ 1.555,50",
                                      "% Total (Ranking)", "107,98%"}));
    // The maximized label carries a "Período: " prefix; the minimized one holds the dates alone.
    EXPECT_EQ(g.lblPeriodMax->text(), "Período: 01/06/2025 a 30/06/2025");
    EXPECT_EQ(g.lblPeriodMin->text(), "01/06/2025 a 30/06/2025");
    EXPECT_EQ(g.lblFilialMax->text(), "Todas as Filiais");
    EXPECT_EQ(g.lblFilialMin->text(), "Todas as Filiais");

    // Switches to the maximized view and saves a render of the detail band in the working
    // directory for inspection. Nothing is asserted about the image.
    g.RMaximizarClick(nullptr);
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("tessaly_detalhe.png"));
}

TEST_F(GadgetTest, SalespersonByEachCriterion)
{
    Vendedores& g = CriaVendedores();
    struct Caso {
        const char* Listar;
        QStringList primeira;
        QStringList setima;
        QStringList totais;
    };
    // Criterion 1 ranks by quantity: 40 / 95 = 42,11% and the ranking total 96 / 95 = 101,05%.
    // Criterion 2 ranks by gross sales: 790 / 3.820 = 20,68% and 3.970 / 3.820 = 103,93%.
    const Caso casos[] = {
        {"1",
         {"Roberto de Assunção Figueiredo Albuquerque", "0004", "40,00", "R$ 720,00", "R$ 320,00", "42,11%"},
         {"Célio Ramos", "0006", "3,00", "R$ 300,00", "R$ 165,00", "3,16%"},
         {"Quantidade Total (Empresa)", "95,00", "Quantidade Total (Ranking)", "96,00", "% Total (Ranking)", "101,05%"}},
        {"2",
         {"Márcia Gonçalves", "0003", "21,00", "R$ 790,00", "R$ 345,50", "20,68%"},
         {"Célio Ramos", "0006", "3,00", "R$ 300,00", "R$ 165,00", "7,85%"},
         {"Venda Bruta Total (Empresa)", "R$ 3.820,00", "Venda Bruta Total (Ranking)", "R$ 3.970,00",
          "% Total (Ranking)", "103,93%"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Listar);
        // Only Listar changes; the same gadget and config are reused for every case.
        configVendedores->setListar(c.Listar);
        Atualiza(g);
        EXPECT_EQ(Linha(g, 1), c.primeira);
        EXPECT_EQ(Linha(g, 7), c.setima);
        EXPECT_EQ(Totais(g), c.totais);
    }
    // Listar 3, set by hand: the server's order, no share and the totals of the last refresh.
    configVendedores->setListar("3");
    Atualiza(g);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_NE(Linha(g, n)[0], " - ") << n;
        EXPECT_EQ(Linha(g, n)[5], "0,00%") << n;
    }
    // casos[1] is the criterion 2 case, the last one the loop ran. This expectation holds only
    // while that case stays last.
    EXPECT_EQ(Totais(g), casos[1].totais);
}

TEST_F(GadgetTest, SalespersonByEachPriceType)
{
    Vendedores& g = CriaVendedores();
    struct Caso {
        const char* TipoDeLucro;
        QStringList primeira;
        QString lucroEmpresa;
        QString setimo;
    };
    // The cases run in the order 1, 4, 2, 3, 5, each from the previous one's state. Only
    // TipoDeLucro changes, so criterion stays 0 and column five is profit over the company profit,
    // for example 386 / 1.567 = 24,63%.
    const Caso casos[] = {
        {"1", {"Márcia Gonçalves", "0003", "21,00", "R$ 790,00", "R$ 386,00", "24,63%"}, "R$ 1.567,00", "Bruna Tavares"},
        {"4", {"Márcia Gonçalves", "0003", "21,00", "R$ 790,00", "R$ 425,00", "22,90%"}, "R$ 1.856,00", "Bruna Tavares"},
        {"2", {"João Carlos Conceição", "0002", "8,00", "R$ 740,00", "R$ 629,00", "54,29%"}, "R$ 1.158,60", "Diego Moura"},
        {"3", {"Roberto de Assunção Figueiredo Albuquerque", "0004", "40,00", "R$ 720,00", "R$ 340,00", "27,10%"},
         "R$ 1.254,80", "Diego Moura"},
        {"5", {"Roberto de Assunção Figueiredo Albuquerque", "0004", "40,00", "R$ 720,00", "R$ 360,00", "29,41%"},
         "R$ 1.223,90", "Diego Moura"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        configVendedores->setTipoDeLucro(c.TipoDeLucro);
        Atualiza(g);
        EXPECT_EQ(Linha(g, 1), c.primeira);
        EXPECT_EQ(g.lblTotValor1->text(), c.lucroEmpresa);
        // The seventh place changes with the price type, so the ranking is recomputed per type,
        // not only the figures.
        EXPECT_EQ(Linha(g, 7)[0], c.setimo);
    }
}

TEST_F(GadgetTest, SalespersonByEachPeriod)
{
    Vendedores& g = CriaVendedores();
    // With criterion 2, lblTotValor1 holds the company's gross sales, so each period shows its
    // sales amount.
    configVendedores->setListar("2");
    struct Caso {
        const char* Periodo;
        const char* datas;
        const char* vendaEmpresa;
    };
    // Period 0 is the calendar month. The others end on the fixed day and reach back further as
    // the number grows, and the company sales grow with them.
    const Caso casos[] = {
        {"0", "01/06/2025 a 30/06/2025", "R$ 3.820,00"},
        {"1", "13/06/2025 a 20/06/2025", "R$ 140,00"},
        {"2", "21/05/2025 a 20/06/2025", "R$ 3.860,00"},
        {"3", "21/04/2025 a 20/06/2025", "R$ 3.920,00"},
        {"4", "22/03/2025 a 20/06/2025", "R$ 3.970,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Periodo);
        configVendedores->setPeriodo(c.Periodo);
        Atualiza(g);
        EXPECT_EQ(g.lblPeriodMin->text(), c.datas);
        EXPECT_EQ(g.lblTotValor1->text(), c.vendaEmpresa);
    }
    // The last seven days hold one order, not invoiced: one row, placeholders below it.
    configVendedores->setPeriodo("1");
    Atualiza(g);
    // The only row carries the whole total, hence 100,00%.
    EXPECT_EQ(Linha(g, 1), (QStringList{"João Carlos Conceição", "0002", "3,00", "R$ 140,00", "R$ 26,00", "100,00%"}));
    for (int n = 2; n <= 7; ++n)
        EXPECT_EQ(Linha(g, n), VendedorVazio) << n;
    // The summary shows a dash for every place that has no row.
    EXPECT_EQ(Resumo(g), (QStringList{"João Carlos Conceição", " - ", " - ", " - ", " - "}));
}

TEST_F(GadgetTest, SalespersonOfOneBranch)
{
    Vendedores& g = CriaVendedores();
    // Empresa names one branch, and the branch label shows its name.
    configVendedores->setEmpresa("02");
    Atualiza(g);
    EXPECT_EQ(g.lblFilialMax->text(), "Filial São José");
    EXPECT_EQ(g.lblFilialMin->text(), "Filial São José");
    EXPECT_EQ(Linha(g, 1), (QStringList{"Diego Moura", "0007", "11,00", "R$ 360,00", "R$ 128,00", "100,00%"}));
    for (int n = 2; n <= 7; ++n)
        EXPECT_EQ(Linha(g, n), VendedorVazio) << n;
    // With a single salesperson, company and ranking totals match and the share is 100,00%.
    EXPECT_EQ(Totais(g), (QStringList{"Total Lucro (Empresa)", "R$ 128,00", "Total Lucro (Ranking)", "R$ 128,00",
                                      "% Total (Ranking)", "100,00%"}));

    configVendedores->setEmpresa("01");
    Atualiza(g);
    EXPECT_EQ(g.lblFilialMin->text(), "Filial Centro");
    // Branch 01's 1.312,50 plus branch 02's 128,00 gives 1.440,50, the all-branch profit of the
    // month.
    EXPECT_EQ(g.lblTotValor1->text(), "R$ 1.312,50");
}

TEST_F(GadgetTest, SalespersonRefreshThatFailsShowsItsErrorAndFreesItsQueries)
{
    Vendedores& g = CriaVendedores();
    struct Caso {
        const char* TipoDeLucro;
        const char* Listar;
        QString mensagem;
    };
    // Every case sets both keys, so a case does not inherit the previous case's bad value.
    const Caso casos[] = {
        // A price type with no statement is told as the setting it is, not as the parameter
        // its empty statement lacks.
        {"6", "0", "Valor inválido para a chave \"TipoDeLucro\" da seção \"GadGetABCVendedores\" do arquivo de "
                   "configurações: \"6\"."},
        {"0", "x", "'x' não é um valor inteiro válido"},
        {"", "0", "'' não é um valor inteiro válido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        configVendedores->setTipoDeLucro(c.TipoDeLucro);
        configVendedores->setListar(c.Listar);
        mensagens.clear();
        g.IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(g));
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        // Both queries are released after a failed refresh too.
        EXPECT_EQ(g.QryMVd, nullptr);
        EXPECT_EQ(g.QryTotMVd, nullptr);
        // What the refresh wrote before its statements stays.
        EXPECT_EQ(g.lblPeriodMin->text(), "01/06/2025 a 30/06/2025");
    }
}

// A setting edited by hand to a value the gadget gives no meaning to (a branch code longer
// than the ERP's two characters, a price type beyond its list) stops the refresh with one
// message naming the key, the section and the value, before any figure changes.
TEST_F(GadgetTest, ASettingWithoutMeaningIsToldByKeyAndValueAndNoFigureChanges)
{
    Vendedores& v = CriaVendedores();
    Produtos& p = CriaProdutos();
    // Everything a refresh could change on screen: row 1, summary, totals, period and branch.
    const auto figuras = [](auto& g) {
        QStringList f = Linha(g, 1) + Resumo(g) + Totais(g);
        return f << g.lblPeriodMin->text() << g.lblFilialMin->text();
    };
    using Setter = void (TConfig::*)(const QString&);
    const struct {
        const char* chave;
        Setter muda;
        const char* valor;
    } casos[] = {
        {"Empresa", &TConfig::setEmpresa, "ABC"},  {"Empresa", &TConfig::setEmpresa, "001"},
        {"TipoDeLucro", &TConfig::setTipoDeLucro, "-5"}, {"TipoDeLucro", &TConfig::setTipoDeLucro, "6"},
    };
    // A good refresh first records the baseline. Each bad value must then leave every figure
    // exactly as it was.
    const auto verifica = [&](auto& g, TConfig& config) {
        Atualiza(g);
        const QStringList antes = figuras(g);
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
            (config.*c.muda)(QString::fromUtf8(c.valor));
            AtualizaSemValor(g, config, c.chave, c.valor);
            EXPECT_EQ(figuras(g), antes);
            (config.*c.muda)(QString::fromUtf8(c.chave) == "Empresa" ? "" : "0");
        }
        // The values the lists offer still refresh, the branch of two characters included.
        config.setEmpresa("02");
        config.setTipoDeLucro("5");
        config.setPeriodo("4");
        Atualiza(g);
    };
    // Each gadget has its own config, so changing one never touches the other's settings.
    verifica(v, *configVendedores);
    verifica(p, *configProdutos);
}

// A whole number beyond the period list leaves the dates as the last refresh set them, and the
// refresh goes on with them and with the branch the settings now name. Only a refresh that
// has no dates yet cannot go on: told by key and value.
TEST_F(GadgetTest, APeriodBeyondTheListKeepsTheDatesOfTheLastRefresh)
{
    const auto verifica = [&](auto& g, TConfig& config) {
        const auto figuras = [&] { return Linha(g, 1) + Linha(g, 2) + Resumo(g) + Totais(g); };
        // One value above the list and one below it.
        for (const char* valor : {"9", "-5"}) {
            SCOPED_TRACE(valor);
            // The first refresh of a fresh start: no dates to keep.
            config.setPeriodo(valor);
            AtualizaSemValor(g, config, "Periodo", valor);

            // The last 90 days of all branches, then the same days of branch 01 through the
            // unlisted period: the figures are those of the 90 days of branch 01.
            config.setPeriodo("4");
            config.setEmpresa("01");
            Atualiza(g);
            // The 90 days of branch 01, kept to compare with the refresh through the unlisted
            // period.
            const QStringList noventaDiasCentro = figuras();
            config.setEmpresa("");
            Atualiza(g);
            const QString periodo = g.lblPeriodMin->text();
            ASSERT_EQ(periodo, "22/03/2025 a 20/06/2025");
            // The all-branch figures must differ. Otherwise the later equality would not prove
            // that the branch setting was applied.
            ASSERT_NE(figuras(), noventaDiasCentro);
            config.setPeriodo(valor);
            config.setEmpresa("01");
            Atualiza(g);
            // The dates left in the config by the period 4 refresh are still there after the
            // unlisted-period refresh.
            EXPECT_EQ(config.DataInicial(), "22/03/2025");
            EXPECT_EQ(config.DataFinal(), "20/06/2025");
            EXPECT_EQ(g.lblPeriodMin->text(), periodo);
            EXPECT_EQ(g.lblFilialMin->text(), "Filial Centro");
            EXPECT_EQ(figuras(), noventaDiasCentro);
            // Clearing dates and branch returns the config to its fresh state. The second value's
            // first refresh then fails like a fresh start again.
            config.setDataInicial("");
            config.setDataFinal("");
            config.setEmpresa("");
        }
    };
    Vendedores& v = CriaVendedores();
    verifica(v, *configVendedores);
    // The product gadget is built only after the salesperson run, with its own fresh config and
    // therefore no dates yet.
    Produtos& p = CriaProdutos();
    verifica(p, *configProdutos);
}

TEST_F(GadgetTest, RefreshDueDuringARefreshRunsAfterIt)
{
    Vendedores& g = CriaVendedores();
    // Comes due while the refresh lets pending events run.
    QTimer::singleShot(0, [&] { g.IniciarGadget(nullptr); });
    Atualiza(g);
    // Two refreshes in total but a peak depth of 1: the second ran after the first had finished,
    // not nested inside it.
    EXPECT_EQ(g.Atualizacoes, 2);
    EXPECT_EQ(g.MaiorProfundidade, 1);
    // Sums start again at each refresh.
    EXPECT_EQ(g.lblTotValor2->text(), "R$ 1.555,50");
}

// ---- Corvale ----------------------------------------------------------------------------------

TEST_F(GadgetTest, ProductGadgetIsBuiltWithItsFifthColumn)
{
    Produtos& g = CriaProdutos();
    EXPECT_EQ(g.Titulo(), "Produtos mais Vendidos");
    EXPECT_EQ(g.Equivalencia(), "Bilvor - Produtos Mais Vendidos");
    const QStringList titulos{g.lblTitResumo->text(), g.lblTitDesc->text(),   g.lblTitPriVal->text(),
                              g.lblTitSegVal->text(), g.lblTitTerVal->text(), g.lblTitQuaVal->text(),
                              g.lblTitQuiVal->text()};
    // The third value header is empty at build time. The refresh fills it according to the
    // criterion: "Lucro Total", "Venda Bruta" or "Qtd. Vend.".
    EXPECT_EQ(titulos, (QStringList{"Produtos Top 5", "Descrição", "Código", "Estoque", "", "Markup", "%Geral"}));
    // The fifth column's separator line is checked by its full position.
    EXPECT_EQ(g.lnSepar5->pos(), QPointF(495, 30));
    // The layout's columns stay where the layout put them.
    EXPECT_EQ(g.lblTitSegVal->x(), 295);
    EXPECT_EQ(qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent("lblPriValor1"))->width(), 45);
    EXPECT_EQ(qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent("lblQuiValor3"))->pos(), QPointF(497, 65));
}

TEST_F(GadgetTest, ProductTopSevenOfTheMonth)
{
    Produtos& g = CriaProdutos();
    // Defaults: current month, ranked by profit, price type 0.
    Atualiza(g);
    // Stock over every branch; 250003 sold in grade 0001 is kept under 0000, so its own
    // grade has none. P25901 (profit 50) is the eighth.
    const QStringList linhas[] = {
        {"Luva de vaqueta", "250004", "120,00", "R$ 400,00", "76,92%", "28,28%"},
        {"Jaleco de brim", "250003", "0,00", "R$ 260,00", "59,09%", "18,38%"},
        {"Serra tico-tico 500 W", "250002", "4,00", "R$ 200,00", "50,00%", "14,14%"},
        {"Furadeira de impacto 650 W", "250001", "10,00", "R$ 168,00", "38,01%", "11,88%"},
        {"Capacete de segurança", "250006", "15,00", "R$ 165,00", "122,22%", "11,66%"},
        {"Disco de corte 4 1/2 pol. (caixa com 10 unidades)", "250005", "40,00", "R$ 86,00", "38,39%", "6,08%"},
        {"Protetor auricular", "250008", "200,00", "R$ 85,50", "1900,00%", "6,04%"},
    };
    // Shares use the company profit, for example 400 / 1.414,50 = 28,28%.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Linha(g, n), linhas[n - 1]) << n;
    EXPECT_EQ(g.lblTitTerVal->text(), "Lucro Total");
    EXPECT_EQ(Resumo(g), (QStringList{"Luva de vaqueta", "Jaleco de brim", "Serra tico-tico 500 W",
                                      "Furadeira de impacto 650 W", "Capacete de segurança"}));
    // The ranking total is the seven profits summed, 1.364,50. It stays below the company's
    // 1.414,50 because the eighth product is left out: 1.364,50 / 1.414,50 = 96,47%.
    EXPECT_EQ(Totais(g), (QStringList{"Total Lucro (Empresa)", "R$ 1.414,50", "Total Lucro (Ranking)", "R$ 1.364,50",
                                      "% Total (Ranking)", "96,47%"}));
    EXPECT_EQ(g.lblFilialMax->text(), "Todas as Filiais");

    g.RMaximizarClick(nullptr);
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("corvale_detalhe.png"));
}

TEST_F(GadgetTest, ProductByEachCriterion)
{
    Produtos& g = CriaProdutos();
    // By gross sales, a code without a product record reaches seventh place.
    configProdutos->setListar("2");
    Atualiza(g);
    EXPECT_EQ(g.lblTitTerVal->text(), "Venda Bruta");
    // P25901 has no product record: an empty description, and no stock record either.
    EXPECT_EQ(Linha(g, 7), (QStringList{"", "P25901", "0,00", "R$ 150,00", "50,00%", "4,08%"}));
    // The fifth summary name is cut at 30 characters; the detail row shows it whole.
    EXPECT_EQ(Resumo(g)[4], "Disco de corte 4 1/2 pol. (cai");
    // 3.590 / 3.680 = 97,55%.
    EXPECT_EQ(Totais(g), (QStringList{"Venda Bruta Total (Empresa)", "R$ 3.680,00", "Venda Bruta Total (Ranking)",
                                      "R$ 3.590,00", "% Total (Ranking)", "97,55%"}));

    configProdutos->setListar("1");
    Atualiza(g);
    // By quantity, the third column shows a plain number with no currency. For example, 50 / 92 =
    // 54,35% and 91 / 92 = 98,91%.
    EXPECT_EQ(g.lblTitTerVal->text(), "Qtd. Vend.");
    EXPECT_EQ(Linha(g, 1), (QStringList{"Luva de vaqueta", "250004", "120,00", "50,00", "76,92%", "54,35%"}));
    EXPECT_EQ(Totais(g), (QStringList{"Quantidade Total (Empresa)", "92,00", "Quantidade Total (Ranking)", "91,00",
                                      "% Total (Ranking)", "98,91%"}));

    // Listar 3, set by hand: the third column, its header, the shares and the totals keep what
    // they showed; the markup is still written.
    configProdutos->setListar("3");
    Atualiza(g);
    EXPECT_EQ(g.lblTitTerVal->text(), "Qtd. Vend.");
    for (int n = 1; n <= 7; ++n) {
        const QStringList l = Linha(g, n);
        EXPECT_NE(l[0], " - ") << n;
        EXPECT_TRUE(l[4].endsWith('%') && l[4] != "0,00%") << n;
    }
    // The company total keeps the 92,00 of the criterion 1 refresh.
    EXPECT_EQ(Totais(g)[1], "92,00");
}

TEST_F(GadgetTest, ProductByEachPriceType)
{
    Produtos& g = CriaProdutos();
    struct Caso {
        const char* TipoDeLucro;
        QStringList primeira;
        QString lucroEmpresa;
    };
    // The cases run in the order 1, 4, 2, 3, 5, each changing only the price type. For example,
    // 410 / 1.532 = 26,76%.
    const Caso casos[] = {
        {"1", {"Luva de vaqueta", "250004", "120,00", "R$ 410,00", "80,39%", "26,76%"}, "R$ 1.532,00"},
        {"4", {"Luva de vaqueta", "250004", "120,00", "R$ 520,00", "130,00%", "28,32%"}, "R$ 1.836,00"},
        // A cost of 0 shows the markup 0,00%.
        {"2", {"Serra tico-tico 500 W", "250002", "4,00", "R$ 600,00", "0,00%", "53,12%"}, "R$ 1.129,60"},
        {"3", {"Luva de vaqueta", "250004", "120,00", "R$ 430,00", "87,76%", "35,17%"}, "R$ 1.222,80"},
        {"5", {"Luva de vaqueta", "250004", "120,00", "R$ 360,00", "100,00%", "30,36%"}, "R$ 1.185,90"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        configProdutos->setTipoDeLucro(c.TipoDeLucro);
        Atualiza(g);
        EXPECT_EQ(Linha(g, 1), c.primeira);
        EXPECT_EQ(g.lblTotValor1->text(), c.lucroEmpresa);
    }
}

TEST_F(GadgetTest, ProductPeriodWithoutInvoicedSalesAndABranch)
{
    Produtos& g = CriaProdutos();
    // The last seven days hold only an order that is not invoiced.
    configProdutos->setPeriodo("1");
    // No invoiced sales means an empty ranking.
    Atualiza(g);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Linha(g, n), ProdutoVazio) << n;
    EXPECT_EQ(Resumo(g), (QStringList{" - ", " - ", " - ", " - ", " - "}));
    // With a company total of zero, the share is shown as 0,00%.
    EXPECT_EQ(Totais(g), (QStringList{"Total Lucro (Empresa)", "R$ 0,00", "Total Lucro (Ranking)", "R$ 0,00",
                                      "% Total (Ranking)", "0,00%"}));

    // A branch: its own sales and its own stock.
    configProdutos->setPeriodo("0");
    // Period 0 is restored alongside the branch, so only the branch differs from the month's full
    // run.
    configProdutos->setEmpresa("02");
    Atualiza(g);
    EXPECT_EQ(g.lblFilialMin->text(), "Filial São José");
    // The two rows share the branch total: 80 / 128 = 62,50% and 48 / 128 = 37,50%.
    EXPECT_EQ(Linha(g, 1), (QStringList{"Luva de vaqueta", "250004", "20,00", "R$ 80,00", "66,67%", "62,50%"}));
    EXPECT_EQ(Linha(g, 2), (QStringList{"Furadeira de impacto 650 W", "250001", "3,00", "R$ 48,00", "42,86%", "37,50%"}));
    // The branch has only two products, so row 3 is a placeholder.
    EXPECT_EQ(Linha(g, 3), ProdutoVazio);
}

// ---- Both -------------------------------------------------------------------------------------

TEST_F(GadgetTest, RefreshSeesAnOrderCommittedSinceTheLastOne)
{
    // A separate copy of the database, so the inserts below do not change the data the other tests
    // read. Conecta points the fixture at it before the gadgets are built.
    const QString banco = zbtest::freshDatabase("rankings");
    Conecta(banco);
    Vendedores& v = CriaVendedores();
    Produtos& p = CriaProdutos();
    Atualiza(v);
    Atualiza(p);
    EXPECT_EQ(Linha(v, 1)[1], "0003");
    EXPECT_EQ(Linha(p, 1)[1], "250004");

    // An invoiced order (FATURADO 'S') of branch 01, dated 18/06/2025 inside the month, for
    // salesperson 0008: ten units of 250007 at 100,00, total 1.000,00.
    zbtest::runSql(banco, "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER,"
                          " DATAPEDIDO, HORA, FATURADO, TOTALPEDIDO)"
                          " VALUES ('01', '51', 25020, 1, '0008', '5102', '2025-06-18', '10:00:00', 'S', 1000.00);\n"
                          "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODCLIENTE, CODPROD,"
                          " CODGRADE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, TOTALRATEADO)"
                          " VALUES ('01', '51', 25020, 1, 1, '250007', '0000', 10, 10, 100.00, 1000.00);");
    // The same gadgets refresh again and must read the committed rows, not the figures of their
    // first refresh.
    Atualiza(v);
    Atualiza(p);
    // 10 x 38.00 at the average price: profit 620.00, on top of 0008's 50.00.
    EXPECT_EQ(Linha(v, 1), (QStringList{"Elisa Pacheco", "0008", "12,00", "R$ 1.150,00", "R$ 670,00", "32,52%"}));
    // The new profit also raises the company totals. The salesperson share becomes 670 / (1.440,50
    // + 620) = 32,52%, and the product share 620 / (1.414,50 + 620) = 30,47%.
    EXPECT_EQ(Linha(p, 1), (QStringList{"Botina de couro", "250007", "12,00", "R$ 620,00", "163,16%", "30,47%"}));
}

} // namespace
