// Fennick's gadget on a real host form against the fixture database, read by component name
// (stock records of tests/fixtures/erp/data/10-base.sql and 40-pontocritico.sql).

#include "gadgets/sales/pontocritico/tpontocritico.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using zbtest::Linha;
using zbtest::Linhas;

// Re-exposes the protected controls and members of TPontoCritico with using declarations and
// inherits its constructors, so the tests can read the gadget's panels, labels, row count and
// query.
class PontoCritico : public TPontoCritico {
public:
    using TPontoCritico::TPontoCritico;
    using TPontoCritico::lblNomeFilialMax;
    using TPontoCritico::lblNomeFilialMin;
    using TPontoCritico::lblQtdProdMax;
    using TPontoCritico::lblQtdProdMin;
    using TPontoCritico::lblTitList;
    using TPontoCritico::lblTitRes;
    using TPontoCritico::NumLabs;
    using TPontoCritico::QryProdsCritico;
    using TPontoCritico::rrtTotList;
    using TPontoCritico::rrtTotRes;
    using TPontoCritico::rtgDetalhe;
    using TPontoCritico::rtgGadget;
    using TPontoCritico::rtgResumo;
    using TPontoCritico::ScrollListagem;
};

// The code (first column) of every list row.
QStringList Codigos(PontoCritico& g)
{
    QStringList s;
    // Rows are the "Lay<n>" layouts counted from 1. A missing row yields the single "<sem Lay n>"
    // entry, so its first column still compares rather than being out of range.
    for (int n = 1; n <= Linhas(g); ++n)
        s << Linha(g, n).value(0);
    return s;
}

// Summary row n: code, name, stock.
QStringList Resumo(PontoCritico& g, int n)
{
    QStringList s;
    for (const char* coluna : {"lblCodRes", "lblProRes", "lblEstRes"}) {
        // Summary labels are named column plus row number, e.g. "lblCodRes3". A missing label
        // reads "<sem>", so the comparison fails on that text instead of dereferencing null.
        auto* l = qobject_cast<ui::Label*>(g.rtgResumo->findComponent(coluna + QString::number(n)));
        s << (l ? l->text() : QStringLiteral("<sem>"));
    }
    return s;
}

// The list's rows at a margin of 20, five columns each: code, name, stock, minimum, stock
// minus minimum.
const QList<QStringList> Margem20{
    {"000808", "Cabo flexível 2,5 mm (rolo 100 m)", "-3,00", "10,00", "-13,00"},
    {"000804", "Broca de aço rápido 6 mm", "0,00", "4,00", "-4,00"},
    {"000301", "Registro de gaveta 3/4", "3,00", "5,00", "-2,00"},
    {"000805", "Fita veda-rosca 18 mm", "5,00", "5,00", "0,00"},
    {"000806", "Abraçadeira <b>nylon</b> 200 mm", "5,00", "8,00", "-3,00"},
    {"000809", "Luva de PVC soldável 25 mm", "5,00", "6,00", "-1,00"},
    {"000101", "Martelo de unha 27 mm", "8,00", "10,00", "-2,00"},
    {"000201", "Lâmpada LED 9 W", "10,00", "10,00", "0,00"},
    {"000102", "Chave de fenda 6 mm", "12,00", "10,00", "2,00"},
};

// GadgetTest gives the host form, connection and settings file; Cria builds the single
// PontoCritico with `config` and the shared connection.
class PontoCriticoTest : public zbtest::GadgetTest<PontoCritico> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        // NovaConfig refreshes every 5 minutes, opaque and not on top. Margin 20 here is what
        // Margem20 and the row count of 9 expect.
        config = NovaConfig("GadGetProdsCritico");
        config->setMargem("20");
    }

    // One refresh that must show nothing and leave no statement open.
    void Atualiza(PontoCritico& g)
    {
        // AtualizaLista clears the messages, probes between events that no half-built list is
        // visible, and fails on any message. The null query afterwards shows the refresh released
        // its statement.
        AtualizaLista(g);
        EXPECT_EQ(g.QryProdsCritico, nullptr);
    }
};

TEST_F(PontoCriticoTest, IsBuiltWithBothPanelsAndItsTexts)
{
    PontoCritico& g = Cria();
    EXPECT_EQ(g.Titulo(), "Produtos em Ponto Crítico");
    EXPECT_EQ(g.Equivalencia(), "Bilvor - Relatório de Produtos no Estoque Mínimo");
    EXPECT_EQ(g.rtgDetalhe->size(), QSizeF(569, 185));
    EXPECT_EQ(g.rtgResumo->pos(), QPointF(304, 0));
    EXPECT_EQ(g.rtgResumo->size(), QSizeF(266, 185));
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(602, 195));
    EXPECT_EQ(g.lblTitList->text(), "Produtos em Ponto Crítico");
    EXPECT_EQ(g.lblTitRes->text(), "Produtos em Ponto Crítico - TOP 5");
    EXPECT_EQ(g.lblTitRes->width(), 260);
    EXPECT_EQ(g.lblTitRes->styleLookup(), "lblNomeFilialMinStyle1");
    struct Rotulo {
        const char* nome;
        const char* texto;
        double x;
        ui::TextAlign alin;
    };
    // Header labels all sit at y 25. The three numeric columns align trailing and the code and
    // name columns leading.
    for (const Rotulo& r : {Rotulo{"lblCodList", "Código", 10, ui::TextAlign::Leading},
                            Rotulo{"lblProdList", "Produto", 60, ui::TextAlign::Leading},
                            Rotulo{"lblEstList", "Estoque", 309, ui::TextAlign::Trailing},
                            Rotulo{"lblEstMinList", "Est. Mín.", 365, ui::TextAlign::Trailing},
                            Rotulo{"lblEstCriList", "Est. Crítico", 433, ui::TextAlign::Trailing}}) {
        auto* l = qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent(r.nome));
        ASSERT_NE(l, nullptr) << r.nome;
        EXPECT_EQ(l->text(), QString::fromUtf8(r.texto));
        EXPECT_EQ(l->pos(), QPointF(r.x, 25)) << r.nome;
        EXPECT_EQ(l->horzAlign(), r.alin) << r.nome;
    }
    auto* linha = qobject_cast<ui::Line*>(g.rtgDetalhe->findComponent("lnDetalhe"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->width(), 543);
    EXPECT_EQ(linha->stroke().thickness(), 1.5);
    for (int n = 1; n <= 5; ++n) {
        // Summary rows are 18 apart from y 42: row 1 at 42, row 5 at 42 + 18 × 4 = 114.
        const double y = 42 + 18 * (n - 1);
        for (const auto& [coluna, x] : {std::pair{"lblCodRes", 10.0}, {"lblProRes", 53.0}, {"lblEstRes", 172.0}}) {
            auto* l = qobject_cast<ui::Label*>(g.rtgResumo->findComponent(coluna + QString::number(n)));
            ASSERT_NE(l, nullptr) << coluna << n;
            EXPECT_EQ(l->pos(), QPointF(x, y)) << coluna << n;
        }
    }
    EXPECT_EQ(g.rrtTotList->pos(), QPointF(0, 152));
    EXPECT_EQ(g.rrtTotRes->size(), QSizeF(200, 33));
    EXPECT_EQ(g.lblQtdProdMax->pos(), QPointF(56, 17));
    EXPECT_EQ(g.lblQtdProdMin->fontFamily(), "Segoe UI");
    EXPECT_EQ(g.lblNomeFilialMax->pos(), QPointF(200, 162));
    EXPECT_EQ(g.lblNomeFilialMin->pos(), QPointF(0, 133));
    // The panels are wired from the start.
    EXPECT_TRUE(g.rtgResumo->onMouseDown);
    EXPECT_TRUE(g.lblQtdProdMax->onMouseEnter);
}

TEST_F(PontoCriticoTest, ListsTheCriticalProductsLowestStockFirst)
{
    PontoCritico& g = Cria();
    Atualiza(g);
    // At margin 20 the fixture yields nine critical products, ordered by stock and then by code.
    ASSERT_EQ(Linhas(g), 9);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(Linha(g, n), Margem20[n - 1]) << n;
    // 000805, 000806 and 000809 all hold 5: the code decides, so the fifth is always 000806
    // (the server's own sort of equal keys puts 000809 there).
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Resumo(g, n), Margem20[n - 1].mid(0, 3)) << n;
    // Both count labels show the row count, and NumLabs below tracks the same nine rows.
    EXPECT_EQ(g.lblQtdProdMin->text(), "9");
    EXPECT_EQ(g.lblQtdProdMax->text(), "9");
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Todas as Filiais");
    EXPECT_EQ(g.lblNomeFilialMax->text(), "Todas as Filiais");
    EXPECT_EQ(g.NumLabs, 9);

    auto* ultima = qobject_cast<ui::Layout*>(g.ScrollListagem->findComponent("Lay9"));
    ASSERT_NE(ultima, nullptr);
    // The ninth row's y pins the row spacing in the scroll box. The visible vertical bar shows
    // nine rows overflow the list, and the viewport must start at the top.
    EXPECT_EQ(ultima->y(), 120);
    // The fifth column reaches X 543, past the row's 480: the row holds it whole.
    EXPECT_GE(ultima->width(), 543);
    EXPECT_TRUE(g.ScrollListagem->isVerticalBarVisible());
    EXPECT_EQ(g.ScrollListagem->viewportPosition(), QPointF(0, 0));

    // The renders are written to the working directory for viewing only; nothing here checks them.
    ui::renderControl(g.rtgResumo).save(QDir::current().filePath("fennick_resumo.png"));
    // RMaximizarClick is called with a null sender before the detail panel is rendered.
    g.RMaximizarClick(nullptr);
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("fennick_detalhe.png"));
}

TEST_F(PontoCriticoTest, TheMarginDecidesWhichStockRecordsCount)
{
    PontoCritico& g = Cria();
    struct Caso {
        const char* margem;
        QStringList codigos;
    };
    // Margins 0 and -5 give the same eight codes, so a negative margin narrows nothing below the
    // minimum itself. 000102 (12 on 10) only joins at 20, since 12 ≤ 10 + 20 %.
    const QStringList noMinimo{"000808", "000804", "000301", "000805", "000806", "000809", "000101", "000201"};
    const Caso casos[] = {
        {"0", noMinimo},
        {"-5", noMinimo},
        // 30 %: 000810 exactly at 6.5 on 5, 000807 at 12.5 on 10, and 000102's second record.
        {"30",
         {"000808", "000804", "000301", "000805", "000806", "000809", "000810", "000101", "000201", "000807", "000102"}},
        {"20", {"000808", "000804", "000301", "000805", "000806", "000809", "000101", "000201", "000102"}},
    };
    // The same gadget is refreshed once per case, so each list must replace the previous one
    // rather than append to it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.margem);
        config->setMargem(c.margem);
        Atualiza(g);
        EXPECT_EQ(Codigos(g), c.codigos);
        // lblQtdProdMax shows the number of rows, e.g. 11 at margin 30.
        EXPECT_EQ(g.lblQtdProdMax->text(), QString::number(c.codigos.size()));
    }
    config->setMargem("30");
    Atualiza(g);
    // Row 11 is 000102's second record: 25 on a minimum of 20, within 20 + 30 % = 26, a difference
    // of 5.
    EXPECT_EQ(Linha(g, 11), (QStringList{"000102", "Chave de fenda 6 mm", "25,00", "20,00", "5,00"}));
    EXPECT_EQ(Linha(g, 7), (QStringList{"000810", "Tinta acrílica branca 18 L", "6,50", "5,00", "1,50"}));

    // A margin that is no number: one message, and the list of the last refresh stays.
    config->setMargem("abc");
    // Roda is used rather than Atualiza because a message is expected here. The eleven rows and
    // the count from the margin-30 refresh must remain.
    mensagens.clear();
    Roda(g);
    EXPECT_EQ(mensagens.texts(), QStringList{"'abc' não é um valor inteiro válido"});
    EXPECT_EQ(Linhas(g), 11);
    EXPECT_EQ(g.lblQtdProdMin->text(), "11");
}

TEST_F(PontoCriticoTest, ABranchCountsOnlyItsOwnRecords)
{
    PontoCritico& g = Cria();
    Atualiza(g);
    ASSERT_EQ(Linhas(g), 9);
    // Branch "02" holds only two critical records, both already in the all-branch list with the
    // same figures.
    config->setEmpresa("02");
    Atualiza(g);
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Filial São José");
    EXPECT_EQ(g.lblNomeFilialMax->text(), "Filial São José");
    // No row of the longer list survives; the summary rows beyond the two are empty.
    ASSERT_EQ(Linhas(g), 2);
    EXPECT_EQ(Linha(g, 1), (QStringList{"000806", "Abraçadeira <b>nylon</b> 200 mm", "5,00", "8,00", "-3,00"}));
    EXPECT_EQ(Linha(g, 2), (QStringList{"000101", "Martelo de unha 27 mm", "8,00", "10,00", "-2,00"}));
    EXPECT_EQ(Resumo(g, 2), (QStringList{"000101", "Martelo de unha 27 mm", "8,00"}));
    // Summary rows with no product are blanked rather than keeping the previous list's text.
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(Resumo(g, n), (QStringList{"", "", ""})) << n;
    EXPECT_EQ(g.lblQtdProdMin->text(), "2");
    // Two rows fit the list box, so the vertical bar hides again.
    EXPECT_FALSE(g.ScrollListagem->isVerticalBarVisible());

    config->setEmpresa("03");
    Atualiza(g);
    // Branch "03" has no critical records: no rows, blank summary, count "0", yet its name still
    // shows.
    EXPECT_EQ(Linhas(g), 0);
    EXPECT_EQ(Resumo(g, 1), (QStringList{"", "", ""}));
    EXPECT_EQ(g.lblQtdProdMax->text(), "0");
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Filial Norte");
}

TEST_F(PontoCriticoTest, AClosedConnectionKeepsTheLastListAndIsToldAtEachRefresh)
{
    PontoCritico& g = Cria();
    Atualiza(g);
    ASSERT_EQ(Linhas(g), 9);
    // Closing the database under the connection makes every later query fail until conectarBanco
    // reconnects.
    conexao->getBancoDados()->close();
    mensagens.clear();
    // Three refreshes must give three messages, so a failure is reported each time rather than
    // only once.
    for (int tick = 0; tick < 3; ++tick)
        Roda(g);
    // A database closed here is no outage of the network: each refresh says it.
    EXPECT_EQ(mensagens.texts().size(), 3);
    EXPECT_EQ(Linhas(g), 9);
    EXPECT_EQ(Linha(g, 9), Margem20[8]);
    EXPECT_EQ(g.lblQtdProdMax->text(), "9");
    EXPECT_EQ(Resumo(g, 1), Margem20[0].mid(0, 3));
    // The statement is released even when the refresh fails.
    EXPECT_EQ(g.QryProdsCritico, nullptr);

    // After reconnecting, a normal refresh works again without rebuilding the gadget.
    ASSERT_TRUE(conexao->conectarBanco());
    Atualiza(g);
    EXPECT_EQ(Linhas(g), 9);
}

TEST_F(PontoCriticoTest, ARefreshSeesWhatAnotherAttachmentCommitted)
{
    // A fresh database copy keeps these updates out of the shared fixture the other tests read.
    const QString banco = zbtest::freshDatabase("pontocritico");
    Conecta(banco);
    PontoCritico& g = Cria();
    Atualiza(g);
    ASSERT_EQ(Linhas(g), 9);
    // runSql changes stock through another attachment. The gadget must see the committed values,
    // not a snapshot from its first refresh.
    zbtest::runSql(banco, "UPDATE COMPPROD SET ESTOQUE = 1 WHERE CODEMPRESA = '01' AND CODPROD = '000201';\n"
                          "UPDATE COMPPROD SET ESTOQUE = 40 WHERE CODEMPRESA = '01' AND CODPROD = '000808';");
    Atualiza(g);
    // 000808 at 40 leaves the list (40 > 10 + 20 %). 000201 at 1 follows 000804's 0, and 000804
    // heads the summary.
    ASSERT_EQ(Linhas(g), 8);
    EXPECT_EQ(Linha(g, 2), (QStringList{"000201", "Lâmpada LED 9 W", "1,00", "10,00", "-9,00"}));
    EXPECT_EQ(Resumo(g, 1), (QStringList{"000804", "Broca de aço rápido 6 mm", "0,00"}));
    EXPECT_EQ(g.lblQtdProdMin->text(), "8");
}

} // namespace
