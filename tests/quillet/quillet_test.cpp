// Quillet's gadget on a real host form against the fixture database
// (tests/fixtures/erp/data/40-quillet.sql), "today" fixed on Tuesday 14/03/2023: the hour
// table behind the charts, the charts themselves, the day navigation and the failures.

#include "framework/format/clock.h"
#include "gadgets/sales/quillet/edicaodata.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "gadgets/sales/quillet/vendasporhora.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QCategoryAxis>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// Opens TQuillet's protected widgets, dataset, date and series to the tests through
// using-declarations, and counts each refresh that passes through AtualizarGadget.
class Quillet : public TQuillet {
public:
    using TQuillet::TQuillet;
    using TQuillet::btnAvanMax;
    using TQuillet::btnAvanMin;
    using TQuillet::btnVoltMax;
    using TQuillet::btnVoltMin;
    using TQuillet::CdsTemp;
    using TQuillet::ChGraficoMax;
    using TQuillet::ChGraficoMin;
    using TQuillet::cleGrafMax;
    using TQuillet::cleGrafMin;
    using TQuillet::DataAtual;
    using TQuillet::lblNomeFilialMax;
    using TQuillet::lblNomeFilialMin;
    using TQuillet::lblPeriodoMax;
    using TQuillet::lblPeriodoMin;
    using TQuillet::rtgDetalhe;
    using TQuillet::rtgResumo;
    using TQuillet::Serie;
    using TQuillet::SerieMax;

    // Refreshes run so far; the tests expect exactly one per refresh start, navigation click or
    // calendar pick, e.g. 1 after the first Atualiza and 5 after four more clicks.
    int Atualizacoes = 0;

protected:
    void AtualizarGadget(QObject* Sender) override
    {
        // Counted before the base refresh runs, so a refresh that ends in an error message still
        // counts.
        ++Atualizacoes;
        TQuillet::AtualizarGadget(Sender);
    }
};

// The y of each point of the chart's series, in point order; an empty list when the chart has no
// series yet. The chart pointer itself must not be null.
QList<double> Valores(const GraficoVendas* g)
{
    QList<double> v;
    if (g->serie())
        for (const QPointF& p : g->serie()->points())
            v << p.y();
    return v;
}

// Hour labels as the chart writes them, two digits and "h": Horas(8, 18) gives "08h" to "18h", 11
// labels; de greater than ate gives an empty list.
QStringList Horas(int de, int ate)
{
    QStringList s;
    for (int h = de; h <= ate; ++h)
        s << QStringLiteral("%1h").arg(h, 2, 10, QLatin1Char('0'));
    return s;
}

// k when `escritos` is every k-th of `todos` from the first on, 0 otherwise.
int Passo(const QStringList& escritos, const QStringList& todos)
{
    // With no hours at all, the step counts as 1 only when nothing is written either, which is
    // what the "18" to "8" case needs to pass EXPECT_GE(passo, 1).
    if (todos.isEmpty())
        return escritos.isEmpty() ? 1 : 0;
    if (escritos.isEmpty() || escritos[0] != todos[0])
        return 0;
    // The step is the place of the second written label in the full list; with one label it is the
    // full count, and a second label absent from the list gives -1, which the loop rejects.
    const int k = escritos.size() > 1 ? int(todos.indexOf(escritos[1])) : int(todos.size());
    // Each written label must be the full list's entry at i*k: for 08h..18h with 08h,10h,...,18h
    // written, k is 2 and entries 0,2,4,6,8,10 match.
    for (int i = 0; i < escritos.size(); ++i)
        if (k <= 0 || i * k >= todos.size() || todos[i * k] != escritos[i])
            return 0;
    // No k-th label may be left out at the end: six labels at step 2 over 11 hours pass (10 < 11,
    // 12 >= 11), while stopping at 16h fails (5 * 2 = 10 < 11).
    return (escritos.size() - 1) * k < todos.size() && escritos.size() * k >= todos.size() ? k : 0;
}

double TextoDaHora(GraficoVendas* g)
{
    // The width one hour label needs in the axis's own label font.
    return QFontMetricsF(g->eixoHoras()->labelsFont()).horizontalAdvance("00h");
}

double LarguraPorRotulo(GraficoVendas* g, int passo, qsizetype pontos)
{
    // Room each written label gets along the plot: width times step over hours, e.g. 360 px, step
    // 2, 24 hours gives 30 px; the max with 1 keeps an empty range from dividing by zero.
    return g->plotArea().width() * passo / std::max<qsizetype>(1, pontos);
}

// Monday's net figures per hour; -60 is an hour whose returns outweigh its sales.
const QList<double> Segunda{150.5, 1500, 200, -60, 0, 0, 120.13, 300, 250, 0, 120.5};   // 13/03, 08h to 18h
const QList<double> Terca{0, 0, 75, 0, 0, 0, 0, 0, 0, 25, 0};                            // 14/03

class QuilletTest : public zbtest::GadgetTest<Quillet> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        // A fatal failure in the base setup stops here, so no settings or gadget are made on a
        // setup that already failed.
        if (HasFatalFailure())
            return;
        // The hour range is stored before Cria, so the gadget starts on 08h to 18h, eleven points.
        config = NovaConfig("GadGetVendHora");
        config->setHoraIni("8");
        config->setHoraFim("18");
        g = &Cria();
    }

    // Waits for the refreshes a handler started; no message may have come.
    void Espera()
    {
        // Waits for the refresh, then for the layout, so label and plot-width checks see the
        // charts as laid out; any message means the refresh failed.
        ASSERT_TRUE(uitest::waitForRefresh(*g));
        Dispoe();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    }

    // The charts lay themselves out from the event loop, as on the screen: events run until
    // neither has a layout request left.
    void Dispoe()
    {
        // A chart with no layout counts as laid out.
        const auto disposto = [](GraficoVendas* c) { return !c->layout() || c->layout()->isActivated(); };
        ASSERT_TRUE(uitest::waitUntil([&] { return disposto(g->ChGraficoMin) && disposto(g->ChGraficoMax); }));
        QCoreApplication::processEvents();
    }

    void Atualiza()
    {
        // Starts a refresh as a timer or the settings dialog would, without changing the shown
        // day.
        g->IniciarGadget(nullptr);
        Espera();
    }

    // Fixes "today" on Tuesday 14/03/2023 for every test, which is why the forward buttons start
    // disabled.
    brfmt::FixedClock relogio{QDate(2023, 3, 14)};
    Quillet* g = nullptr;   // the gadget SetUp made
};

TEST_F(QuilletTest, StartsOnTodayWithItsPanelsAndControls)
{
    EXPECT_EQ(g->Titulo(), "Vendas por Hora");
    EXPECT_EQ(g->Equivalencia(), "Bilvor - Relatório Totalização de Vendas");
    EXPECT_EQ(g->DataAtual, "14/03/2023");
    EXPECT_EQ(g->cleGrafMin->date(), QDate(2023, 3, 14));
    EXPECT_EQ(g->cleGrafMax->date(), QDate(2023, 3, 14));
    EXPECT_FALSE(g->btnAvanMin->isEnabled());
    EXPECT_FALSE(g->btnAvanMax->isEnabled());
    EXPECT_TRUE(g->btnVoltMin->isEnabled());
    EXPECT_EQ(g->ChGraficoMin->titulo(), "Gráfico Minimizado");
    EXPECT_EQ(g->ChGraficoMax->titulo(), "Gráfico Maximizado");
    // The detail panel is larger than the summary and starts hidden.
    EXPECT_EQ(g->rtgDetalhe->size(), QSizeF(389, 236));
    EXPECT_EQ(g->rtgResumo->pos(), QPointF(102, 0));
    EXPECT_EQ(g->rtgResumo->size(), QSizeF(287, 210));
    EXPECT_FALSE(g->rtgDetalhe->isVisible());
    struct Controle {
        ui::Rectangle* painel;
        const char* nome;
        QRectF caixa;
    };
    // Each control's box is relative to the panel that holds it.
    for (const Controle& c : {Controle{g->rtgDetalhe, "btnVoltMax", {17, 211, 15, 20}},
                              Controle{g->rtgDetalhe, "btnAvanMax", {117, 211, 15, 20}},
                              Controle{g->rtgDetalhe, "ChGraficoMax", {0, 0, 389, 214}},
                              Controle{g->rtgDetalhe, "cleGrafMax", {31, 211, 87, 20}},
                              Controle{g->rtgDetalhe, "lblPeriodoMax", {132, 214, 197, 17}},
                              Controle{g->rtgResumo, "btnAvanMin", {114, 188, 15, 20}},
                              Controle{g->rtgResumo, "ChGraficoMin", {0, 0, 286, 186}},
                              Controle{g->rtgResumo, "cleGrafMin", {28, 188, 87, 20}},
                              Controle{g->rtgResumo, "lblNomeFilialMin", {0, 171, 287, 17}}}) {
        // A null result means the name is missing or the component is no ui::Control; the
        // assertion stops the test there.
        auto* controle = qobject_cast<ui::Control*>(c.painel->findComponent(c.nome));
        ASSERT_NE(controle, nullptr) << c.nome;
        EXPECT_EQ(QRectF(controle->pos(), controle->size()), c.caixa) << c.nome;
    }
}

TEST_F(QuilletTest, TodaysHoursAndThePreviousAndNextDay)
{
    Atualiza();
    EXPECT_EQ(g->Atualizacoes, 1);
    EXPECT_EQ(Valores(g->ChGraficoMin), Terca);
    EXPECT_EQ(Valores(g->ChGraficoMax), Terca);
    EXPECT_EQ(g->lblPeriodoMin->text(), "TERÇA-FEIRA");
    EXPECT_EQ(g->lblNomeFilialMax->text(), "Todas as Filiais");

    // One day back; both calendars follow and forward turns on, as the day is now before today.
    g->btnVoltMin->click();
    Espera();
    EXPECT_EQ(g->Atualizacoes, 2);
    EXPECT_EQ(g->DataAtual, "13/03/2023");
    EXPECT_EQ(g->cleGrafMin->date(), QDate(2023, 3, 13));
    EXPECT_EQ(g->cleGrafMax->date(), QDate(2023, 3, 13));
    EXPECT_TRUE(g->btnAvanMin->isEnabled());
    EXPECT_TRUE(g->btnAvanMax->isEnabled());
    EXPECT_EQ(Valores(g->ChGraficoMax), Segunda);
    EXPECT_EQ(g->lblPeriodoMax->text(), "SEGUNDA-FEIRA");
    EXPECT_EQ(g->lblPeriodoMin->text(), "SEGUNDA-FEIRA");
    // The hour table behind the charts: one row per hour, each net of its returns.
    QStringList tabela;
    // Values read back as text with a comma for decimals, one row per hour of the range.
    for (g->CdsTemp->first(); !g->CdsTemp->eof(); g->CdsTemp->next())
        tabela << g->CdsTemp->fieldByName("HORA").asString() + "=" + g->CdsTemp->fieldByName("VALOR").asString();
    EXPECT_EQ(tabela, (QStringList{"08=150,5", "09=1500", "10=200", "11=-60", "12=0", "13=0", "14=120,13", "15=300",
                                   "16=250", "17=0", "18=120,5"}));

    // From Monday back to Sunday, via the large panel's button, so both panels' buttons share the
    // day.
    g->btnVoltMax->click();   // Sunday 12/03: nothing sold
    Espera();
    EXPECT_EQ(Valores(g->ChGraficoMin), QList<double>(11, 0));
    EXPECT_EQ(g->lblPeriodoMin->text(), "DOMINGO");
    g->btnAvanMax->click();
    Espera();
    EXPECT_EQ(Valores(g->ChGraficoMin), Segunda);
    // Monday is still before today, so forward stays on; it turns off only on reaching 14/03.
    EXPECT_TRUE(g->btnAvanMax->isEnabled());
    g->btnAvanMin->click();
    Espera();
    EXPECT_EQ(g->DataAtual, "14/03/2023");
    EXPECT_FALSE(g->btnAvanMin->isEnabled());
    EXPECT_FALSE(g->btnAvanMax->isEnabled());
    EXPECT_EQ(Valores(g->ChGraficoMax), Terca);
    EXPECT_EQ(g->Atualizacoes, 5);   // one refresh per click

    // A timer or settings refresh shows the same day again.
    g->btnVoltMin->click();
    Espera();
    Atualiza();
    EXPECT_EQ(g->DataAtual, "13/03/2023");
    EXPECT_EQ(Valores(g->ChGraficoMin), Segunda);
}

TEST_F(QuilletTest, HoursShownFollowTheRangeAndOrdersWithoutATimeBelongToNone)
{
    g->btnVoltMin->click();
    Espera();
    struct Caso {
        const char* ini;
        const char* fim;
        QStringList rotulos;
        QList<double> valores;
    };
    // Index is the hour; hours 1, 7 and 19 have sales outside the 8 to 18 range.
    QList<double> dia(24, 0);
    // The order with no time is not counted at midnight: 00h stays 0.
    dia[1] = 12;
    dia[7] = 45;
    for (int h = 8; h <= 18; ++h)
        dia[h] = Segunda[h - 8];
    dia[19] = 60;
    // Full day, a single hour, a start after the end (empty table and chart), and a range inside
    // the day.
    const Caso casos[] = {
        {"0", "23", Horas(0, 23), dia},
        {"12", "12", {"12h"}, {0}},
        {"18", "8", {}, {}},
        {"9", "11", Horas(9, 11), {1500, 200, -60}},
    };

    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "-" + c.fim);
        config->setHoraIni(c.ini);
        config->setHoraFim(c.fim);
        Atualiza();
        for (GraficoVendas* grafico : {g->ChGraficoMin, g->ChGraficoMax}) {
            EXPECT_EQ(Valores(grafico), c.valores);
            EXPECT_EQ(grafico->titulo(), "Vendas por Hora");
            EXPECT_TRUE(grafico->tituloVisivel());
        }
        QStringList rotulos;
        for (g->CdsTemp->first(); !g->CdsTemp->eof(); g->CdsTemp->next())
            rotulos << g->CdsTemp->fieldByName("HORA").asString() + "h";
        EXPECT_EQ(rotulos, c.rotulos);
        // Where the labels would not fit side by side, every second (third ...) one is written.
        const int passo = Passo(g->ChGraficoMin->rotulosVisiveis(), c.rotulos);
        EXPECT_GE(passo, 1);
        EXPECT_GE(LarguraPorRotulo(g->ChGraficoMin, passo, c.rotulos.size()), TextoDaHora(g->ChGraficoMin));
        // The large chart writes every label when there are at most 11.
        if (c.rotulos.size() <= 11) {
            EXPECT_EQ(g->ChGraficoMax->rotulosVisiveis(), c.rotulos);
        }
    }
    // The large chart at 24 hours, once shown.
    config->setHoraIni("0");
    config->setHoraFim("23");
    Atualiza();
    // Shown first, so the large chart's plot area has its on-screen width before the 24 labels are
    // spaced.
    g->RMaximizarClick(nullptr);
    Dispoe();
    const int passo = Passo(g->ChGraficoMax->rotulosVisiveis(), Horas(0, 23));
    EXPECT_GE(passo, 2);
    EXPECT_GE(LarguraPorRotulo(g->ChGraficoMax, passo, 24), TextoDaHora(g->ChGraficoMax));
}

TEST_F(QuilletTest, ChartsShowTheSeriesAxesAndMarksOfTheDay)
{
    g->btnVoltMax->click();
    Espera();
    // The large panel is shown so its layout matches what a user sees.
    g->RMaximizarClick(nullptr);
    Dispoe();
    for (GraficoVendas* grafico : {g->ChGraficoMin, g->ChGraficoMax}) {
        QLineSeries* s = grafico->serie();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->color(), QColor::fromRgba(0xFF0000FF));
        EXPECT_FALSE(grafico->legend()->isVisible());
        EXPECT_EQ(grafico->legend()->alignment(), Qt::AlignBottom);
        EXPECT_FALSE(grafico->isBackgroundVisible());
        QStringList categorias = grafico->eixoHoras()->categoriesLabels();
        // Eleven categories centred on 0 to 10, with half a category of margin at each end.
        EXPECT_EQ(grafico->eixoHoras()->min(), -0.5);
        EXPECT_EQ(grafico->eixoHoras()->max(), 10.5);
        // The value axis reaches below the hour with returns and above the best hour.
        EXPECT_LE(grafico->eixoValores()->min(), -60);
        EXPECT_LT(grafico->eixoValores()->min(), 0);
        EXPECT_GE(grafico->eixoValores()->max(), 1500);
        // Mark texts use Brazilian formatting: comma decimals and a dot for thousands, as in
        // "1.500".
        EXPECT_EQ(grafico->textosDasMarcas(), (QStringList{"150,5", "1.500", "200", "-60", "0", "0", "120,13", "300",
                                                          "250", "0", "120,5"}));
        EXPECT_FALSE(grafico->marcasVisiveis());
    }
    EXPECT_EQ(g->Serie->objectName(), "LineGraf");
    EXPECT_EQ(g->SerieMax->objectName(), "LineGrafMax");
    EXPECT_EQ(g->ChGraficoMax->rotulosVisiveis(), Horas(8, 18));
    // The small chart writes every second hour: 08h, 10h, ..., 18h.
    EXPECT_EQ(Passo(g->ChGraficoMin->rotulosVisiveis(), Horas(8, 18)), 2);

    // The pointer over either chart shows the marks of both; leaving hides them.
    auto* hostMin = qobject_cast<ui::WidgetHost*>(g->rtgResumo->findComponent("ChGraficoMin"));
    auto* hostMax = qobject_cast<ui::WidgetHost*>(g->rtgDetalhe->findComponent("ChGraficoMax"));
    // Both handlers must be set before being called directly.
    ASSERT_TRUE(hostMin && hostMax && hostMax->onMouseEnter && hostMin->onMouseLeave);
    // Entering either chart shows the marks on both; leaving the other hides them on both.
    hostMax->onMouseEnter(hostMax);
    EXPECT_TRUE(g->ChGraficoMin->marcasVisiveis());
    EXPECT_TRUE(g->ChGraficoMax->marcasVisiveis());
    ui::renderControl(g->rtgDetalhe).save(QDir::current().filePath("quillet_detalhe_marcas.png"));
    hostMin->onMouseLeave(hostMin);
    EXPECT_FALSE(g->ChGraficoMax->marcasVisiveis());
    // A new refresh starts with the marks hidden again.
    hostMin->onMouseEnter(hostMin);
    // A refresh started with the pointer still over a chart hides the marks again.
    Atualiza();
    EXPECT_FALSE(g->ChGraficoMin->marcasVisiveis());

    // What a user sees, drawn into the panel's scene.
    const QImage detalhe = ui::renderControl(g->rtgDetalhe);
    EXPECT_GE(detalhe.width(), 389);
    EXPECT_GE(detalhe.height(), 236);
    detalhe.save(QDir::current().filePath("quillet_detalhe.png"));
    // The line is drawn in blue somewhere over the plot.
    bool azul = false;
    // Stops at the first strongly blue pixel; the series colour is opaque blue in ARGB.
    for (int y = 0; y < detalhe.height() && !azul; ++y)
        for (int x = 0; x < detalhe.width() && !azul; ++x) {
            const QColor c = detalhe.pixelColor(x, y);
            azul = c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_TRUE(azul);
    g->RMinimizarClick(nullptr);
    ui::renderControl(g->rtgResumo).save(QDir::current().filePath("quillet_resumo.png"));
}

TEST_F(QuilletTest, ADayPickedInACalendarRefreshesOnce)
{
    Atualiza();
    // The user's choice in the small panel's calendar.
    g->cleGrafMin->setDate(QDate(2023, 3, 13));
    Espera();
    EXPECT_EQ(g->Atualizacoes, 2);
    EXPECT_EQ(g->cleGrafMax->date(), QDate(2023, 3, 13));
    EXPECT_EQ(g->DataAtual, "13/03/2023");
    EXPECT_TRUE(g->btnAvanMax->isEnabled());
    EXPECT_EQ(Valores(g->ChGraficoMax), Segunda);

    // A future day in the large panel's: shown, and ">" stays off.
    g->cleGrafMax->setDate(QDate(2023, 3, 20));
    Espera();
    EXPECT_EQ(g->Atualizacoes, 3);
    EXPECT_EQ(g->cleGrafMin->date(), QDate(2023, 3, 20));
    EXPECT_FALSE(g->btnAvanMin->isEnabled());
    EXPECT_EQ(Valores(g->ChGraficoMin), QList<double>(11, 0));
    EXPECT_EQ(g->lblPeriodoMin->text(), "SEGUNDA-FEIRA");

    // Typed keys and the wheel never change a calendar edit.
    QTest::keyClick(g->cleGrafMin, Qt::Key_Up);
    QTest::keyClick(g->cleGrafMin, Qt::Key_Down);
    QTest::keyClicks(g->cleGrafMin, "01012020");
    QWheelEvent roda(QPointF(5, 5), QPointF(5, 5), QPoint(0, 0), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->cleGrafMin, &roda);
    EXPECT_EQ(g->cleGrafMin->date(), QDate(2023, 3, 20));
    EXPECT_EQ(g->Atualizacoes, 3);
}

TEST_F(QuilletTest, OneBranch)
{
    // Restricts the figures to branch 01 and names it on both panels.
    config->setEmpresa("01");
    g->btnVoltMin->click();
    Espera();
    EXPECT_EQ(g->lblNomeFilialMin->text(), "Filial Centro");
    EXPECT_EQ(g->lblNomeFilialMax->text(), "Filial Centro");
    QList<double> filial = Segunda;
    // The only hour that differs from all branches: its sale belongs to branch 02.
    filial[7] = 0;   // 15h sold in branch 02 only
    EXPECT_EQ(Valores(g->ChGraficoMax), filial);
}

TEST_F(QuilletTest, ASettingThatIsNoNumberOrAServerErrorStopsTheRefreshWithOneMessage)
{
    g->btnVoltMin->click();
    Espera();
    // A non-numeric end hour gives exactly one message and leaves the charts on the last figures.
    config->setHoraFim("dezoito");
    g->IniciarGadget(nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(*g));
    EXPECT_EQ(mensagens.texts(), QStringList{"'dezoito' não é um valor inteiro válido"});
    EXPECT_EQ(Valores(g->ChGraficoMin), Segunda);   // the last figures stay

    mensagens.clear();
    config->setHoraFim("18");
    // A database name that does not exist gives one message; the charts keep Monday's figures.
    conexao->setConfiguracao("L", "", "", zbtest::databaseName() + ".nada", zbtest::user(), zbtest::password());
    g->IniciarGadget(nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(*g));
    EXPECT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(Valores(g->ChGraficoMin), Segunda);
}

TEST(QuilletHours, AResultRowBelongsToItsHourOnlyWithTwoDigitsOfTheDay)
{
    struct Caso {
        const char* hora;
        const char* chave;   // nullptr: no hour
    };
    // Only hours 00 to 23 get a two-digit key ("9" becomes "09"); blanks, 24, a trailing colon and
    // letters get none.
    for (const Caso& c : {Caso{"08", "08"}, Caso{"23", "23"}, Caso{"9", "09"}, Caso{"00", "00"}, Caso{"", nullptr},
                          Caso{"  ", nullptr}, Caso{"24", nullptr}, Caso{"9:", nullptr}, Caso{"ab", nullptr}}) {
        SCOPED_TRACE(c.hora);
        const auto chave = quillet::ChaveDaHora(c.hora);
        // value_or turns a missing key into readable text in the failure output.
        if (c.chave)
            EXPECT_EQ(chave.value_or("<none>"), c.chave);
        else
            EXPECT_FALSE(chave.has_value());
    }
}

} // namespace
