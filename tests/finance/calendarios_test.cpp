// The day marking rule, the month calendar control, and the receivables and payables
// calendars (Lisquet, Harvolt) on a real host form against the fixture database, with
// "today" fixed on Tuesday 05/03/2030 (tests/fixtures/erp/data/60-calendarios.sql).

#include "framework/format/clock.h"
#include "gadgets/finance/calendario/calendariosql.h"
#include "gadgets/finance/contaspag/tcontaspag.h"
#include "gadgets/finance/contasrec/contasrecsql.h"
#include "gadgets/finance/contasrec/tcontasrec.h"
#include "gadgets/finance/marcacalendario/marcacalendario.h"
#include "platform/db/dberror.h"
#include "platform/ui/calendar.h"
#include "platform/ui/render.h"
#include "platform/ui/timer.h"
#include "tests/support/gadgettest.h"

#include <QCalendarWidget>
#include <QDir>
#include <QTableView>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

QList<int> Ordenados(const QSet<int>& s)
{
    QList<int> l(s.begin(), s.end());
    std::sort(l.begin(), l.end());
    return l;
}

// ---- The rule, as a table.

TEST(DiasAMarcar, MarksExactlyTheShownMonthsDueDays)
{
    struct Caso {
        const char* nome;
        int ano, mes;
        QList<QDate> vencimentos;
        QList<int> marcados;
    };
    const Caso casos[] = {
        {"1st in the first column", 2030, 9, {QDate(2030, 9, 1), QDate(2030, 9, 30), QDate(2030, 10, 1)}, {1, 30}},
        {"February of a common year", 2030, 2, {QDate(2030, 2, 28), QDate(2030, 3, 1)}, {28}},
        {"1st and 31st", 2030, 3, {QDate(2030, 3, 1), QDate(2030, 3, 31)}, {1, 31}},
        {"leading days of the previous month", 2030, 3, {QDate(2030, 2, 24), QDate(2030, 2, 28)}, {}},
        {"trailing days of the next month", 2030, 3, {QDate(2030, 4, 1), QDate(2030, 4, 6)}, {}},
        {"no due dates", 2030, 3, {}, {}},
        {"a date twice", 2030, 3, {QDate(2030, 3, 5), QDate(2030, 3, 5)}, {5}},
        {"another year's same day", 2030, 3, {QDate(2029, 3, 5)}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Ordenados(DiasAMarcar(c.ano, c.mes, c.vencimentos)), c.marcados) << c.nome;
}

TEST(DiasAMarcar, CellsRunSundayFirstFromThePreviousMonthsClosingDays)
{
    const QStringList marco = ui::Calendar::cellTexts(2030, 3);   // 1 March 2030 is a Friday
    ASSERT_EQ(marco.size(), 42);
    EXPECT_EQ(marco.mid(0, 6), QStringList({"24", "25", "26", "27", "28", "1"}));
    EXPECT_EQ(marco.mid(35), QStringList({"31", "1", "2", "3", "4", "5", "6"}));
    // 1 September 2030 is a Sunday: a whole week of August before it.
    EXPECT_EQ(ui::Calendar::cellTexts(2030, 9).mid(6, 2), QStringList({"31", "1"}));
    // The walk flips on the cells "1": over a grid whose leading cells include a "1" of
    // their own, only the days after the second "1" would be taken. Our grids start with
    // the previous month's last days, never its first.
    for (int m = 1; m <= 12; ++m)
        EXPECT_LE(ui::Calendar::cellTexts(2030, m).mid(0, 7).count("1"), 1) << m;
}

// ---- The gadgets.

// Lisquet's statements as the tests run them: counted, and made to fail at will. They run on
// the worker, one refresh at a time, and the tests read the counts once the refresh is over.
struct Falhas {
    static inline std::atomic<bool> datas{false};
    static inline std::atomic<bool> dia{false};
    static inline std::atomic<int> consultasDatas{0};

    static void AbreDatas(db::Query& Qry, const QString& Empresa, const QDate& Mes)
    {
        ++consultasDatas;
        if (datas)
            throw db::DatabaseError(QStringLiteral("Falha simulada das datas"));
        calendario::AbreVencimentosReceber(Qry, Empresa, Mes);
    }
    static void AbreDia(db::Query& Qry, const QString& Empresa, const QDate& Dia)
    {
        if (dia)
            throw db::DatabaseError(QStringLiteral("Falha simulada do dia"));
        contasrec::AbreReceberDoDia(Qry, Empresa, Dia);
    }
};

class ContasRec : public TContasRec {
public:
    explicit ContasRec(ui::HostForm* AOwner) : TContasRec(AOwner)
    {
        falhaDatas = false;
        falhaDia = false;
        consultasDatas = 0;
        FDocumentos.AbreDatas = &Falhas::AbreDatas;
        FDocumentos.AbreDia = &Falhas::AbreDia;
    }
    using TCalendario::Calendario;
    using TCalendario::FMarcador;
    using TCalendario::lblMesAno;
    using TCalendario::LblDia;
    using TCalendario::lblNomeFilial;
    using TCalendario::lblTitRect1;
    using TCalendario::lblTitRect2;
    using TCalendario::lblTitTotal;
    using TCalendario::lblTitulo;
    using TCalendario::lblTotalFinal;
    using TCalendario::lblValor1;
    using TCalendario::lblValor2;
    using TCalendario::QryBuscaData;
    using TCalendario::QryVendas;
    using TCalendario::RCalendario;
    using TCalendario::RDia;
    using TCalendario::rtgGadget;
    using TCalendario::rtgTotal;

    static inline std::atomic<bool>& falhaDatas = Falhas::datas;
    static inline std::atomic<bool>& falhaDia = Falhas::dia;
    static inline std::atomic<int>& consultasDatas = Falhas::consultasDatas;
};

class ContasPag : public TContasPag {
public:
    using TContasPag::TContasPag;
    using TCalendario::Calendario;
    using TCalendario::lblTitRect2;
    using TCalendario::lblTitTotal;
    using TCalendario::lblTitulo;
    using TCalendario::lblTotalFinal;
    using TCalendario::lblValor1;
    using TCalendario::lblValor2;
    using TCalendario::RCalendario;
    using TCalendario::RDia;
    using TCalendario::rtgGadget;
    using TCalendario::rtgTotal;
};

QStringList Valores(ui::Label* a, ui::Label* b, ui::Label* c)
{
    return {a->text(), b->text(), c->text()};
}

class CalendariosTest : public zbtest::FormularioTest {
protected:
    void SetUp() override
    {
        FormularioTest::SetUp();
        config = NovaConfig("GadGetCalendReceber");
    }
    void TearDown() override
    {
        rec.reset();
        pag.reset();
        FormularioTest::TearDown();
    }
    // A date picked as the user would: the change event runs its own refresh.
    template <class G>
    static void Escolhe(G& g, const QDate& d)
    {
        g.Calendario->setSelectedDate(d);
        EXPECT_TRUE(uitest::waitForRefresh(g));
    }

    brfmt::FixedClock relogio{QDate(2030, 3, 5)};
    std::unique_ptr<ContasRec> rec;
    std::unique_ptr<ContasPag> pag;
};

TEST_F(CalendariosTest, EachClassHasItsTextsAndThemeColour)
{
    ContasRec& r = Cria(rec);
    EXPECT_EQ(r.Titulo(), "Contas a Receber");
    EXPECT_EQ(r.Equivalencia(), "Tamsix - Relatório Sintético de Vencimentos");
    EXPECT_EQ(r.Descricao(), "Esta gadget traz o total de contas a serem recebidas ao longo do dia mostrando quanto "
                             "já foi pago e quanto ainda está em aberto.");
    EXPECT_EQ(r.lblTitulo->text(), "Documentos a Receber");
    EXPECT_EQ(r.lblTitRect1->text(), "Total do Dia");
    EXPECT_EQ(r.lblTitRect2->text(), "Recebido");
    EXPECT_EQ(r.lblTitTotal->text(), "A Receber");
    EXPECT_EQ(r.rtgTotal->fill().color(), QColor::fromRgba(0xFF4169E1));
    EXPECT_EQ(r.rtgGadget->size(), QSizeF(235, 174));
    EXPECT_EQ(r.RCalendario->pos(), QPointF(0, 162));
    EXPECT_EQ(r.Calendario->size(), QSizeF(190, 164));
    EXPECT_EQ(r.Calendario->selectedDate(), QDate(2030, 3, 5));
    EXPECT_FALSE(r.RCalendario->isVisibleTo(r.rtgGadget));

    ContasPag& p = Cria(pag);
    EXPECT_EQ(p.Titulo(), "Contas a Pagar");
    EXPECT_EQ(p.Equivalencia(), "Ordwel - Relatório Contas a Pagar Sintético");
    EXPECT_EQ(p.Descricao(), "Esta gadget traz o total de contas a serem pagas ao longo do dia mostrando quanto "
                             "já foi pago e quanto ainda esta em aberto.");
    EXPECT_EQ(p.lblTitulo->text(), "Documentos a Pagar");
    EXPECT_EQ(p.lblTitRect2->text(), "Pagos");
    EXPECT_EQ(p.lblTitTotal->text(), "A Pagar");
    EXPECT_EQ(p.rtgTotal->fill().color(), QColor::fromRgba(0xFFB22222));
}

TEST_F(CalendariosTest, ReceivablesOfTheDayAndTheMonthsMarkers)
{
    ContasRec& g = Cria(rec);
    Roda(g);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(g.LblDia->text(), "5");
    EXPECT_EQ(g.lblMesAno->text(), "março/2030");
    EXPECT_EQ(g.lblNomeFilial->text(), "Todas as Filiais");
    // 100 - 10 and 50 due in currency 01 with a counting portfolio; 'N' and currency 02 not.
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), QStringList({"R$ 140,00", "R$ 40,00", "R$ 100,00"}));
    // Situations 1, 3, 5 in any currency and portfolio; not 28/02 nor 01/04.
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({1, 5, 20, 31}));
    EXPECT_EQ(g.Calendario->markerColor(), QColor::fromRgba(0xFF4169E1));
    EXPECT_TRUE(g.Calendario->isEnabled());
    EXPECT_EQ(g.QryVendas, nullptr);

    // Portfolio NULL, settled: in the amounts, no marker.
    Escolhe(g, QDate(2030, 3, 12));
    EXPECT_EQ(g.LblDia->text(), "12");
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), QStringList({"R$ 30,00", "R$ 0,00", "R$ 30,00"}));
    // More received than due.
    Escolhe(g, QDate(2030, 3, 18));
    EXPECT_EQ(g.lblTotalFinal->text(), "R$ -5,00");
    // A day without documents.
    Escolhe(g, QDate(2030, 3, 19));
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), QStringList({"R$ 0,00", "R$ 0,00", "R$ 0,00"}));
    // Dates of the same month: no new marking.
    EXPECT_EQ(g.consultasDatas, 1);
    // Past the marking's one-second timer, with no refresh running: a marking the moves had
    // asked for would have run by then.
    ASSERT_TRUE(uitest::waitUntil([&] { return !g.FMarcador->Timer().isEnabled() && !g.AtualizacaoEmAndamento(); },
                                  10000));
    EXPECT_EQ(g.consultasDatas, 1);
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({1, 5, 20, 31}));
}

TEST_F(CalendariosTest, AMonthChangeShowsNoOldMarkersAndIsMarkedOnceASecondLater)
{
    ContasRec& g = Cria(rec);
    Roda(g);
    // Both moves back to back, the marking's timer held (no period) while they run, so that
    // however long their day refreshes take, no marking comes between them; then its second runs.
    ui::Timer& marcacao = g.FMarcador->Timer();
    const qint64 segundo = marcacao.interval();
    marcacao.setInterval(0);
    g.Calendario->setSelectedDate(QDate(2030, 5, 10));
    Escolhe(g, QDate(2030, 2, 10));
    EXPECT_TRUE(g.Calendario->visibleMarkers().isEmpty());   // never March's on February's days
    EXPECT_EQ(g.consultasDatas, 1);
    EXPECT_TRUE(marcacao.isEnabled()) << "the moves asked for a marking";
    marcacao.setInterval(segundo);
    ASSERT_TRUE(uitest::waitUntil([&] { return g.FMarcador->Mes == 2 && !marcacao.isEnabled()
                                                && !g.AtualizacaoEmAndamento(); }, 10000));
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({28}));
    // Nothing further can come: the marking's timer is off and no refresh runs.
    EXPECT_EQ(g.consultasDatas, 2);   // one marking for the three moves
}

TEST_F(CalendariosTest, AFailingDatesQueryLeavesTheCalendarEnabledAndTheNextTryMarks)
{
    ContasRec& g = Cria(rec);
    g.falhaDatas = true;
    Roda(g);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(g.Calendario->isEnabled());
    EXPECT_EQ(g.FMarcador->Mes, 0);
    EXPECT_TRUE(g.Calendario->visibleMarkers().isEmpty());
    // The amounts of that refresh are still read before the marking.
    EXPECT_EQ(g.lblValor1->text(), "R$ 140,00");

    Roda(g);   // the same failure again: told again
    EXPECT_EQ(mensagens.texts().size(), 2);

    g.falhaDatas = false;
    g.FMarcador->Timer().onTimer(nullptr);   // MarcaCalendario(False): the month is unmarked
    EXPECT_TRUE(uitest::waitForRefresh(g));
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({1, 5, 20, 31}));
    EXPECT_TRUE(g.Calendario->isEnabled());
}

TEST_F(CalendariosTest, ARefreshWhoseConnectionOrDayQueryFailsKeepsTheMarkersAndAmounts)
{
    ContasRec& g = Cria(rec);
    Roda(g);
    const QList<int> marcas{1, 5, 20, 31};
    ASSERT_EQ(Ordenados(g.Calendario->visibleMarkers()), marcas);
    const QStringList valores{"R$ 140,00", "R$ 40,00", "R$ 100,00"};

    // The day query fails: the refresh stops before its marking.
    g.falhaDia = true;
    Roda(g);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), marcas);
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), valores);
    EXPECT_TRUE(g.Calendario->isEnabled());
    g.falhaDia = false;

    // The database cannot be opened, at two ticks in a row: a missing file is no lost
    // connection, so each tick tells it.
    mensagens.clear();
    conexao->setConfiguracao("L", "", "", zbtest::databaseName() + ".nada", zbtest::user(), zbtest::password());
    Roda(g);
    Roda(g);
    EXPECT_EQ(mensagens.texts().size(), 2) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), marcas);
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), valores);
    EXPECT_TRUE(g.Calendario->isEnabled());
    EXPECT_EQ(g.consultasDatas, 1);
}

TEST_F(CalendariosTest, TheRemarkingTimerRestartsWhenTheDateChangesDayQueryFails)
{
    ContasRec& g = Cria(rec);
    Roda(g);
    g.falhaDia = true;
    // The change restarts the one-second timer at once; it is looked at before the refresh is
    // waited for, since on a loaded machine that refresh can outlast the second and the timer
    // has fired (and stopped) by the time it ends.
    g.Calendario->setSelectedDate(QDate(2030, 4, 3));
    EXPECT_TRUE(g.FMarcador->Timer().isEnabled());
    EXPECT_TRUE(uitest::waitForRefresh(g));
    EXPECT_EQ(mensagens.texts().size(), 1);
    ASSERT_TRUE(uitest::waitUntil([&] { return g.consultasDatas == 2 && !g.AtualizacaoEmAndamento(); }, 10000));
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({1}));
}

TEST_F(CalendariosTest, ABranchFiltersAmountsAndMarkersAndNamesTheBranch)
{
    config->setEmpresa("01");
    ContasRec& g = Cria(rec);
    Roda(g);
    EXPECT_EQ(g.lblNomeFilial->text(), "Filial Centro");
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({5, 20, 31}));   // 01/03 is branch 02's
    EXPECT_EQ(g.lblValor1->text(), "R$ 140,00");
}

TEST_F(CalendariosTest, AWrongSettingStopsTheRefreshWithOneMessage)
{
    config->setAtualizaDados("x");
    ContasRec& g = Cria(rec);
    Roda(g);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(g.lblValor1->text().isEmpty());
    EXPECT_TRUE(g.Calendario->isEnabled());
}

// A branch code longer than the ERP's two characters: told by key and value, at a refresh and
// at a change of day, and the day's figures stay.
TEST_F(CalendariosTest, ABranchCodeTheStatementsCannotTakeIsToldByKeyAndValue)
{
    ContasRec& g = Cria(rec);
    Roda(g);
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    const QString antes = g.lblValor1->text();
    config->setEmpresa("ABC");
    mensagens.clear();
    Roda(g);
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Valor inválido para a chave \"Empresa\" da seção "
                                                            "\"GadGetCalendReceber\" do arquivo de configurações: "
                                                            "\"ABC\".")});
    EXPECT_EQ(g.lblValor1->text(), antes);
    EXPECT_TRUE(g.Calendario->isEnabled());

    mensagens.clear();
    Escolhe(g, QDate(2030, 3, 6));
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().value(0).contains("\"Empresa\"")) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(g.lblValor1->text(), antes);
    EXPECT_TRUE(g.Calendario->isEnabled());

    // A marking that the check stops, which had taken the calendar's input, gives it back.
    Escolhe(g, QDate(2030, 4, 6));
    g.FMarcador->Timer().setEnabled(false);
    mensagens.clear();
    g.FMarcador->MarcaCalendario(false);   // the timer's: April is not the marked month
    EXPECT_TRUE(uitest::waitForRefresh(g));
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(g.Calendario->isEnabled());
    EXPECT_EQ(g.FMarcador->Mes, 3);
}

TEST_F(CalendariosTest, PayablesOfTheDayAndTheMonthsMarkers)
{
    ContasPag& g = Cria(pag);
    Roda(g);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), QStringList({"R$ 105,00", "R$ 105,00", "R$ 0,00"}));
    EXPECT_EQ(Ordenados(g.Calendario->visibleMarkers()), QList<int>({5, 10, 22}));
    EXPECT_EQ(g.Calendario->markerColor(), QColor::fromRgba(0xFFB22222));
    Escolhe(g, QDate(2030, 3, 15));   // settled, situation 2: amounts, no marker
    EXPECT_EQ(Valores(g.lblValor1, g.lblValor2, g.lblTotalFinal), QStringList({"R$ 100,00", "R$ 100,00", "R$ 0,00"}));
}

// Clicks the day cell of `d` (in the month shown) on the calendar's own table.
bool ClicaDia(ui::Calendar* cal, const QDate& d)
{
    auto* tabela = cal->calendarWidget()->findChild<QTableView*>();
    if (!tabela)
        return false;
    const int i = int(ui::Calendar::cellTexts(d.year(), d.month()).indexOf("1")) + d.day() - 1;
    const QRect r = tabela->visualRect(tabela->model()->index(1 + i / 7, i % 7));
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, r.center());
    return cal->selectedDate() == d;
}

TEST_F(CalendariosTest, PicturesOfBothCalendars)
{
    ContasRec& r = Cria(rec);
    Roda(r);
    r.RMaximizarClick(nullptr);
    host->show();
    ui::renderControl(r.rtgGadget).save(QDir::current().filePath("contasrec.png"));
    EXPECT_TRUE(ClicaDia(r.Calendario, QDate(2030, 3, 20)));
    EXPECT_TRUE(uitest::waitForRefresh(r));
    EXPECT_EQ(r.lblValor1->text(), "R$ 25,00");
    ui::renderControl(r.rtgGadget).save(QDir::current().filePath("contasrec_dia20.png"));
    rec.reset();

    ContasPag& p = Cria(pag);
    Roda(p);
    p.RMaximizarClick(nullptr);
    ui::renderControl(p.rtgGadget).save(QDir::current().filePath("contaspag.png"));
}

} // namespace
