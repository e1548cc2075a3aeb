// Marbone's cash-flow calendar and the grid binding, on a real host form against the
// fixture database, "today" fixed on Tuesday 05/03/2030 (60-calendarios.sql).

#include "framework/format/clock.h"
#include "framework/grid/ligastringgrid.h"
#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QCalendarWidget>
#include <QDir>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Re-exports TFluxoCaixa's protected members so the tests can reach the calendar, labels, panels
// and grid. It adds no behaviour, so everything exercised is the gadget's own code.
class FluxoCaixa : public TFluxoCaixa {
public:
    using TFluxoCaixa::TFluxoCaixa;
    using TFluxoCaixa::Calendario;
    using TFluxoCaixa::CdsTemp;
    using TFluxoCaixa::FMarcador;
    using TFluxoCaixa::lblNomeFilialMin;
    using TFluxoCaixa::lblPagar;
    using TFluxoCaixa::lblPagar2;
    using TFluxoCaixa::lblPagos;
    using TFluxoCaixa::lblReceber;
    using TFluxoCaixa::lblReceber2;
    using TFluxoCaixa::lblRecebidos;
    using TFluxoCaixa::lblTitRes;
    using TFluxoCaixa::rrtTotRes;
    using TFluxoCaixa::rtgDetalhe;
    using TFluxoCaixa::rtgGadget;
    using TFluxoCaixa::rtgResumo;
    using TFluxoCaixa::stgDetalhes;
};

// QSet iteration order is unspecified, so the set is copied and sorted. For example, {22, 1, 5}
// becomes [1, 5, 22], which can be compared against a fixed list.
QList<int> Ordenados(const QSet<int>& s)
{
    QList<int> l(s.begin(), s.end());
    std::sort(l.begin(), l.end());
    return l;
}

// Reads each column through the model's display data, so the strings are the formatted texts shown
// in the grid, such as "R$ 100,00".
QStringList Linha(QTableView* grade, int r)
{
    QStringList s;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        s << grade->model()->index(r, c).data().toString();
    return s;
}

// The grid's rows by document number (column "Documento").
QMap<QString, QStringList> Linhas(QTableView* grade)
{
    QMap<QString, QStringList> m;
    // With no model bound (nothing filled yet) this returns an empty map instead of dereferencing
    // null.
    if (!grade->model())
        return m;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        m.insert(grade->model()->index(r, 3).data().toString(), Linha(grade, r));
    return m;
}

// Each test builds the gadget with Cria on a host form, and Roda runs one refresh. Fixture members
// live for the whole test.
class FluxoCaixaTest : public zbtest::GadgetTest<FluxoCaixa> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        // A new settings object per test, so one test's choices never reach the next.
        config = NovaConfig("GadGetFluxoCaixa");
    }
    static void Maximiza(FluxoCaixa& g)
    {
        // Calls the maximise handler with a null sender, then waits for the refresh it starts
        // before anything is read.
        g.RMaximizarClick(nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(g));
    }
    static void Escolhe(FluxoCaixa& g, const QDate& d)
    {
        // Changing the selected date is enough to start a refresh. Waiting lets the next
        // assertions see the new day's figures.
        g.Calendario->setSelectedDate(d);
        EXPECT_TRUE(uitest::waitForRefresh(g));
    }
    static QStringList Seis(FluxoCaixa& g)
    {
        // Receive, receive, received, pay, pay, paid: the order of every six-item expected list
        // below.
        return {g.lblReceber->text(), g.lblReceber2->text(), g.lblRecebidos->text(),
                g.lblPagar->text(),   g.lblPagar2->text(),   g.lblPagos->text()};
    }

    // Held for the whole test, so the calendar's first selection and the day's totals always fall
    // on 05/03/2030.
    brfmt::FixedClock relogio{QDate(2030, 3, 5)};
};

TEST_F(FluxoCaixaTest, IsBuiltWithTheCalendarBesideTheWideDetailPanel)
{
    FluxoCaixa& g = Cria();
    EXPECT_EQ(g.Titulo(), "Fluxo de Caixa");
    EXPECT_EQ(g.Equivalencia(), "Crandel - Consulta de Fluxo de Caixa");
    EXPECT_EQ(g.Descricao(), "É exibido o valor do fluxo de caixa do dia selecionado gerado pelas movimentações de "
                             "recebimento e pagamento.");
    // The summary starts at x 424 and is 225 wide, so it ends at 649, the detail panel's right
    // edge.
    EXPECT_EQ(g.rtgDetalhe->size(), QSizeF(649, 231));
    EXPECT_EQ(g.rtgResumo->pos(), QPointF(424, 0));
    EXPECT_EQ(g.rtgResumo->size(), QSizeF(225, 231));
    EXPECT_EQ(g.Calendario->pos(), QPointF(21, 20));
    EXPECT_EQ(g.Calendario->size(), QSizeF(182, 164));
    // The calendar opens on the pinned today.
    EXPECT_EQ(g.Calendario->selectedDate(), QDate(2030, 3, 5));
    EXPECT_EQ(g.lblTitRes->text(), "Fluxo de Caixa");
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Todas as Filiais");
    EXPECT_FALSE(g.rtgDetalhe->isVisibleTo(g.rtgGadget));
    EXPECT_EQ(g.lblPagar->styleLookup(), "lblPagarStyle1");
}

TEST_F(FluxoCaixaTest, DayTotalsAndMarkersOfBothTables)
{
    FluxoCaixa& g = Cria();
    Roda(g);
    // Any message raised during the refresh counts as a failure. Streaming the texts prints them
    // when it fails.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    // Receivables: inner join, ConsideraRec <> "N", currency 01: (100-10-40) + 50.
    // Payables: 100 - 105 + 5 in currency 01; the currency 02 one is left out.
    EXPECT_EQ(Seis(g), QStringList({"R$ 100,00", "R$ 100,00", "R$ 40,00", "R$ 0,00", "R$ 0,00", "R$ 105,00"}));
    // Days of March 2030 that carry a marker, sorted because the widget returns a set.
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({1, 5, 10, 20, 22, 31}));
    EXPECT_EQ(g.Calendario->markerColor(), QColor::fromRgba(0xFF000000));
    EXPECT_EQ(g.CdsTemp, nullptr);   // the small view leaves the grid alone

    // A NULL portfolio does not count here (it does in Lisquet): 12/03 shows nothing to receive.
    Escolhe(g, QDate(2030, 3, 12));
    // All six labels read zero for that day.
    EXPECT_EQ(Seis(g), QStringList({"R$ 0,00", "R$ 0,00", "R$ 0,00", "R$ 0,00", "R$ 0,00", "R$ 0,00"}));
    Escolhe(g, QDate(2030, 3, 15));   // a settled payable: paid, nothing to pay
    EXPECT_EQ(g.lblPagos->text(), "R$ 100,00");
    EXPECT_EQ(g.lblPagar->text(), "R$ 0,00");
    EXPECT_EQ(g.CdsTemp, nullptr);
}

TEST_F(FluxoCaixaTest, TheLargeViewListsTheDaysOpenDocumentsCutTo20Characters)
{
    FluxoCaixa& g = Cria();
    Roda(g);
    Maximiza(g);
    EXPECT_TRUE(g.rtgDetalhe->isVisibleTo(g.rtgGadget));
    EXPECT_TRUE(g.rtgResumo->isVisibleTo(g.rtgGadget));
    // In the large view the summary's total box is hidden. Minimising shows it again.
    EXPECT_FALSE(g.rrtTotRes->isVisibleTo(g.rtgGadget));
    QTableView* grade = g.stgDetalhes;
    // ASSERT, because the header loop below would dereference the model.
    ASSERT_NE(grade->model(), nullptr);
    QStringList cabecalhos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        cabecalhos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabecalhos, QStringList({"Tipo", "Código", "Nome", "Documento", "Vencimento", "Vlr. Documento",
                                       "Vlr. Desconto", "Vlr. Pago", "Vlr. Juros/Multa", "Vlr. Juros/Multa (Boleto)",
                                       "Valor Total"}));
    const auto linhas = Linhas(grade);
    // Receivables first (the 'N' portfolio one absent, currency 02 present), then payables.
    EXPECT_EQ(linhas.keys(), QStringList({"CL-P01", "CL-P02", "CL-R01", "CL-R02", "CL-R04"}));
    // Grid order, as opposed to the map's alphabetical keys: row 0 is a receivable and the last of
    // the five rows is a payable.
    EXPECT_EQ(Linha(grade, 0).first(), "Receber");
    EXPECT_EQ(Linha(grade, 4).first(), "Pagar");
    // Worked: 100,00 document − 10,00 discount − 40,00 paid = 50,00 total. The interest columns
    // show "R$ -" for this row.
    EXPECT_EQ(linhas["CL-R01"], QStringList({"Receber", "60", "Comercial Atacadista", "CL-R01", "05/03/2030",
                                             "R$ 100,00", "R$ 10,00", "R$ 40,00", "R$ -", "R$ -", "R$ 50,00"}));
    EXPECT_EQ(linhas["CL-R04"].last(), "R$ 80,00");
    // Database text as plain text, cut like any other.
    EXPECT_EQ(linhas["CL-P01"], QStringList({"Pagar", "60", "<b>Fornecedor</b> & ", "CL-P01", "05/03/2030",
                                             "R$ 100,00", "R$ 0,00", "R$ 105,00", "R$ 5,00", "R$ 0,00", "R$ 0,00"}));
    // Column 9 is the boleto interest.
    EXPECT_EQ(linhas["CL-P02"][9], "R$ 3,00");

    // A date change in the large view fills the grid again: a day with many documents.
    Escolhe(g, QDate(2030, 3, 22));
    // On the 22nd only payables are open, and the grid holds those five alone.
    EXPECT_EQ(Linhas(grade).keys(), QStringList({"CL-P05", "CL-P06", "CL-P07", "CL-P08", "CL-P09"}));
    EXPECT_EQ(g.lblPagar2->text(), "R$ 65,00");

    // Back to the small view: the total box returns and the detail panel hides.
    g.RMinimizarClick(nullptr);
    EXPECT_TRUE(g.rrtTotRes->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.rtgDetalhe->isVisibleTo(g.rtgGadget));
}

// Binding the same grid and table three times must leave one live instance of each binding class,
// as counted by Vivos. Each rebind therefore replaces the objects of the last one.
TEST(LigaStringGrid, RebindingLeavesOneSetOfBindingObjects)
{
    data::MemTable t;
    t.addTextField("A", 20, "Coluna A");
    t.createDataSet();
    t.append();
    t.fieldByName("A").setAsString("x");
    t.post();
    QTableView grade;
    QTableView* est = &grade;
    LigaStringGrid(est, &t);
    LigaStringGrid(est, &t);
    LigaStringGrid(est, &t);
    EXPECT_EQ(TDataSource::Vivos(), 1);
    EXPECT_EQ(TBindScopeDB::Vivos(), 1);
    EXPECT_EQ(TBindingsList::Vivos(), 1);
    EXPECT_EQ(TLinkGridToDataSource::Vivos(), 1);
    // ASSERT, because the lines below read through DBLinkStringGrid11.
    ASSERT_EQ(grade.model(), DBLinkStringGrid11);
    EXPECT_EQ(DBLinkStringGrid11->Category, "DB Links");
    EXPECT_EQ(grade.model()->rowCount(), 1);
    EXPECT_EQ(grade.model()->headerData(0, Qt::Horizontal).toString(), "Coluna A");
    EXPECT_EQ(grade.model()->index(0, 0).data().toString(), "x");
}

TEST_F(FluxoCaixaTest, ASupplierSituationColumnDoesNotBreakThePayablesDetail)
{
    // A settled payable of a supplier whose own SITUACAO is "5": only the document's
    // situation may decide.
    Conecta(zbtest::freshDatabase(
        "fluxo", "ALTER TABLE FORNECE ADD SITUACAO CHAR(1);\n"
                 "COMMIT;\n"
                 "UPDATE FORNECE SET SITUACAO = '5' WHERE CODFORNEC = 12;\n"
                 "INSERT INTO DOCUPAG (CODEMPRESA, CODFORNEC, CODDOCTO, CODMOEDA, SITUACAO, DT_VENCIMENTO, VALORDOCTO)"
                 " VALUES ('01', 12, 'CL-P11', '01', '2', '2030-03-05', 10);\n"));
    FluxoCaixa& g = Cria();
    Roda(g);
    Maximiza(g);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    // The detail still lists CL-P01 with the extra column present, but CL-P11, whose own situation
    // is '2', stays out.
    EXPECT_TRUE(Linhas(g.stgDetalhes).contains("CL-P01"));
    EXPECT_FALSE(Linhas(g.stgDetalhes).contains("CL-P11"));
}

TEST_F(FluxoCaixaTest, Pictures)
{
    FluxoCaixa& g = Cria();
    Roda(g);
    host->show();
    ui::renderControl(g.rtgResumo).save(QDir::current().filePath("fluxocaixa_resumo.png"));
    Maximiza(g);
    // The calendar's inner table, found as a child, so the test clicks a day cell the way a user
    // would.
    auto* tabela = g.Calendario->calendarWidget()->findChild<QTableView*>();
    ASSERT_NE(tabela, nullptr);
    // Cell index of day 22: the position of "1" in the month's cell texts plus 21. For example, if
    // "1" sat at index 5, i = 26, giving model row 1 + 3 = 4 and column 5. The +1 skips the
    // model's first row.
    const int i = int(ui::Calendar::cellTexts(2030, 3).indexOf("1")) + 22 - 1;
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(1 + i / 7, i % 7)).center());
    // The click itself must select the date and start the refresh that the wait below covers.
    EXPECT_EQ(g.Calendario->selectedDate(), QDate(2030, 3, 22));
    EXPECT_TRUE(uitest::waitForRefresh(g));
    ui::renderControl(g.rtgGadget).save(QDir::current().filePath("fluxocaixa_detalhe_dia22.png"));
}

} // namespace
