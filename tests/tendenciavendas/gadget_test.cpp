// Ortavi's gadget: its controls, the period dates, the sales statement, the figures of the
// fixture's April 2031 for each choice of the settings, the dial and the thermometer for a
// table of targets and hours, the sides and views, and the settings that are no number.

#include "tendenciafixture.h"

#include "framework/format/conversionerror.h"
#include "gadgets/sales/tendenciavendas/vendassql.h"
#include "platform/ui/render.h"

#include <QDir>

#include <cmath>

namespace {

// Wraps UTF-8 literals as QString so the accented expectations, such as "Tendência" and "São
// José", compare correctly with the gadget's labels.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// The needle's free end and its pivot, in the dial's coordinates.
QPointF pontaDoPonteiro(GadgetTendencia& g)
{
    // Local (0, 0) is the free end of the needle line. Mapping it into the dial through the
    // needle's rotation gives the drawn tip, which moves with every refresh.
    return g.lnPonteiro->mapToParent(QPointF(0, 0));
}

QPointF eixoDoPonteiro(GadgetTendencia& g)
{
    // Local (0, height) is the other end of the line, the pivot. The tests expect it at (74, 76)
    // whatever the rotation, so the needle turns about this end.
    return g.lnPonteiro->mapToParent(QPointF(0, g.lnPonteiro->height()));
}

// The thermometer's column as drawn on its picture.
QRectF coluna(GadgetTendencia& g)
{
    // Maps the local rectangle through the column's 270° rotation, so callers read the extent as
    // drawn on the picture and not the unrotated local size.
    return g.rtgTerm->mapRectToParent(g.rtgTerm->localRect());
}

// Compares each coordinate within 1e-6, because the expected tip positions come from sin and cos
// and cannot match exactly.
void pertoDe(QPointF a, QPointF b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
}

} // namespace

// Checks the layout that construction alone gives. The speedometer side is shown, the thermometer
// side is hidden, and AtivDesDetTerm stays false until a refresh sets it.
TEST_F(TendenciaTest, ConstructorBuildsBothSidesWithTheSpeedometerShown)
{
    GadgetTendencia& g = Cria();
    EXPECT_EQ(g.Titulo(), q("Tendência de Vendas"));
    EXPECT_EQ(g.Equivalencia(), q("Bilvor - Relatório de Faturamento por Pedido"));
    EXPECT_EQ(g.rtgPrincipal->localRect(), QRectF(0, 0, 281, 241));
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(314, 251));
    EXPECT_EQ(g.rtgMenu->pos(), QPointF(286, 0));
    EXPECT_TRUE(g.rtgMax->isVisibleTo(g.rtgMenu));   // the view buttons stay

    EXPECT_EQ(g.imgGauge->pos(), QPointF(118, 36));
    EXPECT_EQ(g.imgGauge->size(), QSizeF(151, 151));
    EXPECT_EQ(g.imgTermometro->pos(), QPointF(98, 36));
    EXPECT_EQ(g.imgTermometro->size(), QSizeF(274, 180));
    EXPECT_EQ(g.rtgSecundario->pos(), QPointF(60, 0));
    EXPECT_EQ(g.rtgSecundario->size(), QSizeF(221, 241));
    EXPECT_TRUE(g.imgGauge->isVisibleTo(g.rtgGadget));
    EXPECT_TRUE(g.rtgPrincipal->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.imgTermometro->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.AtivDesDetTerm);

    EXPECT_EQ(g.rrtMetaGauge->localRect(), QRectF(0, 0, 121, 32));
    EXPECT_EQ(g.rrtMetaGauge->pos(), QPointF(0, 209));
    EXPECT_EQ(g.rrtMetaGauge->corners(), ui::Corner::TopRight | ui::Corner::BottomLeft);
    EXPECT_EQ(g.lblVendasGauge->pos(), QPointF(8, 72));
    EXPECT_EQ(g.lblVendasGauge->horzAlign(), ui::TextAlign::Trailing);
    EXPECT_EQ(g.lblVendasGauge->fontFamily(), q("Tahoma"));
    EXPECT_EQ(g.lblPorcGauge->pos(), QPointF(-20, 92));
    EXPECT_EQ(g.lblPorcGauge->width(), 189);
    EXPECT_EQ(g.lblNomeFilialGau->text(), q("Todas as Filiais"));
    EXPECT_EQ(g.lblNomeFilialTer->text(), q("Todas as Filiais"));
    EXPECT_EQ(g.lblPorcTerm->text(), q("0%"));
    EXPECT_EQ(g.lblPorcTerm->pos(), QPointF(-4, 105));

    // At rest the needle points at 0 % only after a refresh; its pivot is the hub at (74, 76).
    pertoDe(eixoDoPonteiro(g), QPointF(74, 76));
    EXPECT_EQ(g.lnPonteiro->stroke().color(), QColor::fromRgba(0xFFFF0000));
    // The column: no height yet, standing on Y 113 between X 133.5 and 143.5.
    EXPECT_EQ(g.rtgTerm->rotationAngle(), 270);
    EXPECT_NEAR(coluna(g).left(), 133.5, 1e-9);
    EXPECT_NEAR(coluna(g).right(), 143.5, 1e-9);
    EXPECT_NEAR(coluna(g).bottom(), 113, 1e-9);
    EXPECT_EQ(g.lnTerm->pos(), QPointF(127, 113));
}

TEST_F(TendenciaTest, PeriodDatesByPeriodoAndToday)
{
    GadgetTendencia& g = Cria();
    // Each row pins today and a period code, then gives the dd/MM/yyyy bounds AtualizaDatas must
    // write. Code 2 splits the month at the 15th: the 15th gives 01–15, and the 16th runs to the
    // month's end, 29/02 in leap 2024. Code 4 uses two-month blocks (Jan–Feb, Mar–Apr, May–Jun …
    // Nov–Dec), 5 quarters, 6 halves and 7 the year.
    const struct {
        QDate hoje;
        const char* periodo;
        const char* inicial;
        const char* final_;
    } casos[] = {
        {QDate(2024, 4, 10), "0", "10/04/2024", "10/04/2024"},
        {QDate(2024, 4, 7), "1", "07/04/2024", "13/04/2024"},    // a Sunday: to the coming Saturday
        {QDate(2024, 4, 13), "1", "07/04/2024", "13/04/2024"},   // a Saturday: from the Sunday before
        {QDate(2024, 4, 15), "2", "01/04/2024", "15/04/2024"},
        {QDate(2024, 4, 16), "2", "16/04/2024", "30/04/2024"},
        {QDate(2024, 2, 16), "2", "16/02/2024", "29/02/2024"},
        {QDate(2024, 4, 10), "3", "01/04/2024", "30/04/2024"},
        {QDate(2024, 4, 10), "4", "01/03/2024", "30/04/2024"},
        {QDate(2024, 5, 10), "4", "01/05/2024", "30/06/2024"},
        {QDate(2024, 12, 10), "4", "01/11/2024", "31/12/2024"},
        {QDate(2024, 1, 10), "4", "01/01/2024", "29/02/2024"},
        {QDate(2024, 5, 10), "5", "01/04/2024", "30/06/2024"},
        {QDate(2024, 12, 31), "5", "01/10/2024", "31/12/2024"},
        {QDate(2024, 7, 1), "6", "01/07/2024", "31/12/2024"},
        {QDate(2024, 6, 30), "6", "01/01/2024", "30/06/2024"},
        {QDate(2024, 4, 10), "7", "01/01/2024", "31/12/2024"},
        {QDate(2024, 4, 10), "9", "01/01/2024", "31/12/2024"},   // another number: as they were
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString() + " " + c.periodo);
        // Lives for one iteration only, so each case sees its own today while AtualizaDatas runs.
        brfmt::FixedClock relogio(c.hoje);
        config->setPeriodo(c.periodo);
        g.AtualizaDatas();
        EXPECT_EQ(config->DataInicial(), q(c.inicial));
        EXPECT_EQ(config->DataFinal(), q(c.final_));
    }
    // A period that is no number at all escapes AtualizaDatas as a ConversionError. A full refresh
    // turns the same value into a single message instead, as a later test shows.
    config->setPeriodo("x");
    EXPECT_THROW(g.AtualizaDatas(), brfmt::ConversionError);
}

TEST_F(TendenciaTest, SalesStatementTakesOnlyFixedFragments)
{
    using tendvendas::FiltroVendas;
    using tendvendas::LinhasSqlVendas;
    // The statement's fixed head. Its TOTAL subtracts the summed exchange discounts, with COALESCE
    // turning a NULL sum into 0.
    const QString primeira =
        q("SELECT PEDIDOC.DATAPEDIDO AS DATA,                                     ") +
        q(" SUM(PEDIDOC.TOTALPEDIDO) - COALESCE(SUM(PEDIDOC.DESCONTOTROCA), 0) AS TOTAL, ") +
        q("       SUM(PEDIDOC.FRETE) AS FRETE,                                    ") +
        q("       CDOPERC.DEVVENDA,                                               ") +
        q("       PEDIDOC.TIPOFRETE                                               ") +
        q(" FROM PEDIDOC                                                          ") +
        q("       INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)       ") +
        q(" WHERE PEDIDOC.DATAPEDIDO BETWEEN :PdataIni And :PdataFim              ") +
        q("       AND (PEDIDOC.FATURADO <> 'X')                                 ");
    const QString devolucoes =
        q("AND ((CdOperC.MapaVenda = 'S') Or ((CdOperC.DevVenda = 'S') And (PedidoC.TipoPedido <> '55')))");
    const QStringList fim{q(" GROUP BY DATA,DEVVENDA, TIPOFRETE  "), q(" ORDER BY DATA                      ")};

    // Members in order: two flags, a number, the order-type text and a branch flag. With the first
    // flag true the returns line is appended; the second keeps the exchange-discount subtraction;
    // 2 adds no invoicing line; an empty type text adds no type line.
    FiltroVendas f{true, true, 2, QString(), false};
    EXPECT_EQ(LinhasSqlVendas(f), QStringList{primeira} << devolucoes << fim);

    // Each member flipped. The first flag false swaps the returns line for MAPAVENDA = 'S'. The
    // last true adds the branch parameter before it. 0 keeps only invoiced orders, and "|55|" adds
    // one type condition.
    f = {false, false, 0, q("|55|"), true};
    QStringList semTrocas{primeira};
    // With the second member false, TOTAL is the plain sum and exchange discounts are no longer
    // subtracted.
    semTrocas[0].replace(q(" SUM(PEDIDOC.TOTALPEDIDO) - COALESCE(SUM(PEDIDOC.DESCONTOTROCA), 0) AS TOTAL, "),
                         q(" SUM(PEDIDOC.TOTALPEDIDO) AS TOTAL, "));
    EXPECT_EQ(LinhasSqlVendas(f), semTrocas << q("AND PEDIDOC.CODEMPRESA = :PCODEMPRESA")
                                            << q("AND CDOPERC.MAPAVENDA = 'S'")
                                            << q("AND PEDIDOC.FATURADO = 'S'                                   ")
                                            << q("AND (PEDIDOC.TIPOPEDIDO = '55')") << fim);

    // 1 keeps orders not invoiced, counting a NULL FATURADO as not invoiced. Two codes are joined
    // with OR inside one parenthesised condition.
    f = {true, true, 1, q("|51|65|"), false};
    EXPECT_EQ(LinhasSqlVendas(f),
              QStringList{primeira} << devolucoes << q("AND ((PEDIDOC.FATURADO <> 'S') OR (PEDIDOC.FATURADO IS NULL))")
                                    << q("AND ( (PEDIDOC.TIPOPEDIDO = '51') OR (PEDIDOC.TIPOPEDIDO = '65') )") << fim);

    // Any other number: all orders. What the order-type text holds beyond the four codes never
    // reaches the statement.
    f = {true, true, 7, q("|56|'; DROP TABLE PEDIDOC; --|51"), false};
    // Recognised codes come out in the fixed order 51, 55, 56, 65, not the text's order:
    // "|56|…|51" yields 51 before 56. The injected piece is dropped.
    EXPECT_EQ(LinhasSqlVendas(f),
              QStringList{primeira} << devolucoes
                                    << q("AND ( (PEDIDOC.TIPOPEDIDO = '51') OR (PEDIDOC.TIPOPEDIDO = '56') )") << fim);
    EXPECT_EQ(tendvendas::LinhaTiposPedido(q("|51|55|56|65|")),
              q("AND ( (PEDIDOC.TIPOPEDIDO = '51') OR (PEDIDOC.TIPOPEDIDO = '55') OR (PEDIDOC.TIPOPEDIDO = '56') OR "
                "(PEDIDOC.TIPOPEDIDO = '65') )"));
    // An unrecognised code alone gives an empty string, which adds no line, the same as an empty
    // type text.
    EXPECT_EQ(tendvendas::LinhaTiposPedido(q("|52|")), QString());
}

TEST_F(TendenciaTest, SalesOfTheDayForEachChoiceOfOrders)
{
    // Each row sets the five order settings and expects the day's sales and branch caption.
    // Invoiced 1.710,00 plus not invoiced 300,00 make the full 2.010,00. Dropping returns raises
    // it by 190,00 to 2.200,00. Dropping exchange discounts gives 2.160,00, so 150,00 of discounts
    // are normally subtracted.
    const struct {
        const char* pedidos;
        const char* devolucoes;
        const char* trocas;
        const char* tipos;
        const char* empresa;
        const char* vendas;
        const char* filial;
    } casos[] = {
        {"2", "1", "1", "", "", "2.010,00", "Todas as Filiais"},
        // The exchange discounts of 31002 and 31003 are all NULL: their 700,00 still count.
        {"0", "1", "1", "", "", "1.710,00", "Todas as Filiais"},
        {"1", "1", "1", "", "", "300,00", "Todas as Filiais"},
        {"7", "1", "1", "", "", "2.010,00", "Todas as Filiais"},
        {"", "1", "1", "", "", "2.010,00", "Todas as Filiais"},   // never saved: all orders
        {"2", "0", "1", "", "", "2.200,00", "Todas as Filiais"},
        {"2", "1", "0", "", "", "2.160,00", "Todas as Filiais"},
        {"2", "1", "1", "|55|", "", "400,00", "Todas as Filiais"},
        {"2", "1", "1", "|51|65|", "", "1.500,00", "Todas as Filiais"},
        {"2", "1", "1", "|51|55|56|65|", "", "2.010,00", "Todas as Filiais"},
        {"2", "1", "1", "", "02", "450,00", "Filial São José"},
        {"0", "1", "1", "|56|", "", "-190,00", "Todas as Filiais"},   // a return larger than the sales
    };
    // One gadget serves every row, so each refresh must overwrite both sides' labels completely,
    // including the branch caption when the branch goes back to all.
    GadgetTendencia& g = Cria();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pedidos) + "/" + c.devolucoes + "/" + c.trocas + "/" + c.tipos + "/" + c.empresa);
        config->setPedidos(c.pedidos);
        config->setDevolucoes(c.devolucoes);
        config->setTrocas(c.trocas);
        config->setTiposPedido(c.tipos);
        config->setEmpresa(c.empresa);
        // Cleared per row so a message is blamed on the row that raised it. An empty list means
        // the refresh went through.
        mensagens.clear();
        Atualiza(g);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(g.lblVendasGauge->text(), q(c.vendas));
        EXPECT_EQ(g.lblValorVenda->text(), q(c.vendas));
        EXPECT_EQ(g.lblNomeFilialGau->text(), q(c.filial));
        EXPECT_EQ(g.lblNomeFilialTer->text(), q(c.filial));
    }
}

TEST_F(TendenciaTest, TrendOverDaysOfTheWeekAndTheMonth)
{
    // Trend is sales × days in the period ÷ days gone, today included. Weekly: 3.000 × 7 ÷ 4 =
    // 5.250. Yearly: 9.800 × 365 ÷ 99 = 36.131,31. On the 1st, 9.000 × 30 ÷ 1 gives 270.000.
    const struct {
        const char* periodo;
        QDate dia;
        const char* vendas;
        const char* tendencia;
        const char* nome;
        const char* datas;
    } casos[] = {
        // 9 of the month's 30 days gone: 30 x 9.000 / 9.
        {"3", QDate(2031, 4, 9), "9.000,00", "30.000,00", "Período (Mensal)", "01/04/2031 a 30/04/2031"},
        // Sunday to Wednesday, 4 of 7 days.
        {"1", QDate(2031, 4, 9), "3.000,00", "5.250,00", "Período (Semanal)", "06/04/2031 a 12/04/2031"},
        // The 1st: one day gone; the month's orders dated later count already.
        {"3", QDate(2031, 4, 1), "9.000,00", "270.000,00", "Período (Mensal)", "01/04/2031 a 30/04/2031"},
        // 99 of the year's 365 days gone.
        {"7", QDate(2031, 4, 9), "9.800,00", "36.131,31", "Período (Anual)", "01/01/2031 a 31/12/2031"},
    };
    GadgetTendencia& g = Cria();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.dia.toString(Qt::ISODate).toStdString());
        config->setPeriodo(c.periodo);
        // The date is passed with the time, so the period and the days gone come from 2031-04-09
        // or 2031-04-01 in these rows.
        Atualiza(g, QTime(10, 40), c.dia);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(g.lblVendasGauge->text(), q(c.vendas));
        EXPECT_EQ(g.lblTendencia->text(), q(c.tendencia));
        EXPECT_EQ(g.lblTendenciaGauge->text(), q(c.tendencia));
        EXPECT_EQ(g.lblPeriodo->text(), q(c.nome));
        EXPECT_EQ(g.lblPeriodoGauge->text(), q(c.nome));
        EXPECT_EQ(g.lblPeriodo2->text(), q(c.datas));
        EXPECT_EQ(g.lblPeriodoGauge2->text(), q(c.datas));
    }
}

TEST_F(TendenciaTest, DialAndThermometerForTargetsAndHoursOfTheDay)
{
    struct Caso {
        const char* meta;
        QTime hora;
        const char* textoMeta;
        const char* porcentagem;
        double angulo;
        double coluna;   // drawn height of the column
        const char* tendencia;
    };
    // Share is sales ÷ target. The needle angle is 2 × share − 100 degrees, clamped to [−100,
    // 100]: 25 % gives −50 and 50 % gives 0. The column height equals the share, floored at 0 and
    // capped at 1080. The day's trend is 2.010 × 10 ÷ whole hours gone: at 12:00 four hours give
    // 5.025,00.
    const Caso casos[] = {
        // Sales 2.010,00 on a day from 08:00 to 18:00 (10 hours).
        {"4020,00", QTime(10, 40), "4.020,00", "50,00%", 0, 50, "10.050,00"},   // 2 hours gone
        {"8040,00", QTime(8, 30), "8.040,00", "25,00%", -50, 25, "0,00"},       // no whole hour yet
        {"1340,00", QTime(6, 0), "1.340,00", "150,00%", 100, 150, "10.050,00"},  // before opening: 2 to go
        // After closing the day is over: the trend is what was sold, not 10 x 2.010 / 12.
        {"1000,00", QTime(20, 0), "1.000,00", "201,00%", 100, 201, "2.010,00"},
        {"1000,00", QTime(18, 30), "1.000,00", "201,00%", 100, 201, "2.010,00"},
        // No target: both show 0 %, the thermometer too, although a refresh before drew a column.
        {"0,00", QTime(12, 0), "0,00", "0,00%", -100, 0, "5.025,00"},
        {"4020,00", QTime(12, 0), "4.020,00", "50,00%", 0, 50, "5.025,00"},
        {"-5,00", QTime(12, 0), "-5,00", "0,00%", -100, 0, "5.025,00"},
        {"4020,00", QTime(12, 0), "4.020,00", "50,00%", 0, 50, "5.025,00"},
        {"", QTime(12, 0), "0,00", "0,00%", -100, 0, "5.025,00"},   // the dialog's clear button
        // A tiny target: the label tells the true figure, the column stops at the screen's height.
        {"0,01", QTime(12, 0), "0,01", "20100000,00%", 100, 1080, "5.025,00"},
    };
    GadgetTendencia& g = Cria();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("Meta ") + c.meta + " " + c.hora.toString().toStdString());
        config->setMeta(c.meta);
        Atualiza(g, c.hora);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(g.lblVendasGauge->text(), q("2.010,00"));
        EXPECT_EQ(g.lblMeta->text(), q(c.textoMeta));
        EXPECT_EQ(g.lblMetaGauge->text(), q(c.textoMeta));
        EXPECT_EQ(g.lblTendencia->text(), q(c.tendencia));
        EXPECT_EQ(g.lblPorcGauge->text(), q(c.porcentagem));
        EXPECT_EQ(g.lblPorcTerm->text(), q(c.porcentagem));

        // Angle in degrees. The expected tip lies 61 units from the pivot, x growing with sin and
        // y shrinking with cos, so 0° points straight up to (74, 15).
        EXPECT_DOUBLE_EQ(g.lnPonteiro->rotationAngle(), c.angulo);
        const double rad = c.angulo * M_PI / 180;
        pertoDe(eixoDoPonteiro(g), QPointF(74, 76));
        pertoDe(pontaDoPonteiro(g), QPointF(74 + 61 * std::sin(rad), 76 - 61 * std::cos(rad)));

        // Only the column's top moves. Its left edge, width 10 and base at Y 113 stay fixed, so
        // the height alone carries the share.
        const QRectF col = coluna(g);
        EXPECT_NEAR(col.left(), 133.5, 1e-9);
        EXPECT_NEAR(col.width(), 10, 1e-9);
        EXPECT_NEAR(col.bottom(), 113, 1e-9);
        EXPECT_NEAR(col.height(), c.coluna, 1e-9);
        // The top mark follows the column's top, and the percentage label sits 8 units above it.
        // At 50 % the mark is at Y 63 and the label at Y 55.
        EXPECT_DOUBLE_EQ(g.lnTerm->y(), 113 - c.coluna);
        EXPECT_DOUBLE_EQ(g.lblPorcTerm->y(), 105 - c.coluna);
        EXPECT_EQ(g.lblPorcTerm->x(), -4);
    }
}

TEST_F(TendenciaTest, NegativeSalesDrawNoColumnButTellTheirShare)
{
    GadgetTendencia& g = Cria();
    config->setMeta("4020,00");
    Atualiza(g);
    // A column is drawn first, so the later zero height proves the refresh lowers it rather than
    // leaving it untouched.
    ASSERT_EQ(g.lblPorcTerm->text(), q("50,00%"));

    // Type 56 invoiced: only the return of 190,00.
    config->setTiposPedido("|56|");
    config->setPedidos("0");
    config->setMeta("1000,00");
    Atualiza(g);
    EXPECT_EQ(g.lblVendasGauge->text(), q("-190,00"));
    // −190 ÷ 1.000 gives −19 % and the label keeps the sign. The needle clamps at −100 and the
    // column stays at its base, 113.
    EXPECT_EQ(g.lblPorcGauge->text(), q("-19,00%"));
    EXPECT_EQ(g.lblPorcTerm->text(), q("-19,00%"));
    EXPECT_DOUBLE_EQ(g.lnPonteiro->rotationAngle(), -100);
    EXPECT_NEAR(coluna(g).height(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(g.lnTerm->y(), 113);
    EXPECT_DOUBLE_EQ(g.lblPorcTerm->y(), 105);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
}

TEST_F(TendenciaTest, ModoChoosesTheSideAndEveryRefreshReturnsToTheLargeView)
{
    GadgetTendencia& g = Cria();
    // Opacity follows this setting on every refresh: 40 gives 0.4 on all four side controls.
    config->setTransparencia("40");
    const struct {
        const char* modo;
        bool termometro;
    } casos[] = {{"T", true}, {"G", false}, {"", false}, {"x", false}, {"t", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        config->setModo(c.modo);
        Atualiza(g);
        EXPECT_EQ(g.imgTermometro->isVisibleTo(g.rtgGadget), c.termometro);
        EXPECT_EQ(g.rtgSecundario->isVisibleTo(g.rtgGadget), c.termometro);
        EXPECT_EQ(g.imgGauge->isVisibleTo(g.rtgGadget), !c.termometro);
        EXPECT_EQ(g.rtgPrincipal->isVisibleTo(g.rtgGadget), !c.termometro);
        // Whatever the side, a refresh shows the minimise button, hides the maximise one and sets
        // AtivDesDetTerm back to true.
        EXPECT_TRUE(g.rtgMin->isVisibleTo(g.rtgMenu));
        EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));
        EXPECT_TRUE(g.AtivDesDetTerm);
        for (ui::Control* c2 : std::initializer_list<ui::Control*>{g.imgTermometro, g.rtgSecundario, g.imgGauge,
                                                                   g.rtgPrincipal})
            EXPECT_DOUBLE_EQ(c2->opacity(), 0.4);
    }

    // The small view: only the thermometer, its panel shown while the pointer is over the gadget.
    config->setModo("T");
    Atualiza(g);
    // Minimising hides the details panel and clears AtivDesDetTerm, so the pointer handlers below
    // take over its visibility.
    g.RMinimizarClick(nullptr);
    EXPECT_FALSE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.AtivDesDetTerm);
    EXPECT_TRUE(g.rtgMax->isVisibleTo(g.rtgMenu));
    // While the pointer is over the thermometer, the panel shows and both controls go fully
    // opaque. Leaving hides the panel and restores the 0.4 from Transparencia.
    g.imgTermometro->onMouseEnter(g.imgTermometro);
    EXPECT_TRUE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    EXPECT_DOUBLE_EQ(g.rtgSecundario->opacity(), 1);
    EXPECT_DOUBLE_EQ(g.imgTermometro->opacity(), 1);
    g.imgTermometro->onMouseLeave(g.imgTermometro);
    EXPECT_FALSE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    EXPECT_DOUBLE_EQ(g.rtgSecundario->opacity(), 0.4);
    EXPECT_DOUBLE_EQ(g.imgTermometro->opacity(), 0.4);
    EXPECT_FALSE(g.imgGauge->isVisibleTo(g.rtgGadget));

    g.RMaximizarClick(nullptr);
    EXPECT_TRUE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    g.RMinimizarClick(nullptr);
    // A refresh after minimising returns to the large view with the panel shown, even without
    // RMaximizarClick.
    Atualiza(g);
    EXPECT_TRUE(g.rtgSecundario->isVisibleTo(g.rtgGadget));
    EXPECT_TRUE(g.AtivDesDetTerm);
}

TEST_F(TendenciaTest, SettingThatIsNoNumberStopsTheRefreshWithOneMessage)
{
    // Each row spoils one setting and expects exactly this message. "1.500,00" is rejected because
    // the thousands dot that the labels print is not accepted when read back. An empty end hour is
    // rejected too.
    const struct {
        const char* chave;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {"Pedidos", "x", "'x' não é um valor inteiro válido"},
        {"Meta", "1.500,00", "'1.500,00' não é um valor de ponto flutuante válido"},
        {"Meta", "abc", "'abc' não é um valor de ponto flutuante válido"},
        {"HoraIniExp", "25:00", "'25:00' não é um horário válido"},
        {"HoraFimExp", "", "'' não é um horário válido"},
        {"Periodo", "x", "'x' não é um valor inteiro válido"},
        {"Transparencia", "x", "'x' não é um valor inteiro válido"},
        // A value the gadget gives no meaning to: told by key and value.
        {"Empresa", "ABC",
         "Valor inválido para a chave \"Empresa\" da seção \"GadGetVendas\" do arquivo de configurações: \"ABC\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.valor);
        // A fresh gadget per row, followed by a good refresh at target 4.020 whose 50 % the later
        // checks must still find.
        GadgetTendencia& g = Cria();
        config->setMeta("4020,00");
        Atualiza(g);
        ASSERT_EQ(g.lblPorcGauge->text(), q("50,00%"));

        const QString valor = q(c.valor);
        if (QByteArray(c.chave) == "Pedidos") config->setPedidos(valor);
        if (QByteArray(c.chave) == "Meta") config->setMeta(valor);
        if (QByteArray(c.chave) == "HoraIniExp") config->setHoraIniExp(valor);
        if (QByteArray(c.chave) == "HoraFimExp") config->setHoraFimExp(valor);
        if (QByteArray(c.chave) == "Periodo") config->setPeriodo(valor);
        if (QByteArray(c.chave) == "Transparencia") config->setTransparencia(valor);
        if (QByteArray(c.chave) == "Empresa") config->setEmpresa(valor);
        // Type 55 alone would bring the sales down to 400,00. Unchanged labels therefore prove the
        // refresh stopped before touching any figure.
        config->setTiposPedido("|55|");   // figures that would change
        mensagens.clear();
        // At 11:00 a completed refresh would show a new trend. The expected 10.050,00 is the
        // figure of the first refresh, left in place.
        Atualiza(g, QTime(11, 0));
        ASSERT_EQ(mensagens.entries().size(), 1);
        EXPECT_EQ(mensagens.entries()[0].text, q(c.mensagem));
        EXPECT_EQ(g.lblVendasGauge->text(), q("2.010,00"));
        EXPECT_EQ(g.lblPorcGauge->text(), q("50,00%"));
        EXPECT_EQ(g.lblTendencia->text(), q("10.050,00"));
    }
}

// A whole number beyond the period list keeps the dates and the caption of the last refresh,
// which goes on with them and with the branch the settings now name; only a refresh that has
// no dates yet cannot go on, told by key and value.
TEST_F(TendenciaTest, PeriodBeyondTheListKeepsTheDatesOfTheLastRefresh)
{
    // Sales, trend, period caption, period dates and branch caption, gathered so whole states can
    // be compared at once.
    const auto figuras = [](GadgetTendencia& g) {
        return QStringList{g.lblVendasGauge->text(), g.lblTendencia->text(), g.lblPeriodo->text(),
                           g.lblPeriodo2->text(), g.lblNomeFilialGau->text()};
    };
    // Both a number past the list and a negative one count as beyond it.
    for (const char* valor : {"8", "-5"}) {
        SCOPED_TRACE(valor);
        GadgetTendencia& g = Cria();
        config->setPeriodo(q(valor));
        mensagens.clear();
        // The first refresh has no earlier dates to keep, so it stops with the key-and-value
        // message.
        Atualiza(g);
        EXPECT_EQ(mensagens.texts(), QStringList{q("Valor inválido para a chave \"Periodo\" da seção \"GadGetVendas\" "
                                                   "do arquivo de configurações: \"%1\".")
                                                     .arg(valor)});

        // The month of branch 02, the month of all branches, then the unlisted period with
        // branch 02 a day later: the month's figures of branch 02 on that day.
        config->setPeriodo("3");
        config->setEmpresa("02");
        // The month of branch 02 on 10 April 2031 is the reference state to reproduce later.
        Atualiza(g, QTime(10, 40), QDate(2031, 4, 10));
        const QStringList mesSaoJose = figuras(g);
        ASSERT_EQ(mesSaoJose[2], q("Período (Mensal)"));
        config->setEmpresa("");
        // All branches, so the figures differ and the last comparison cannot pass just by leaving
        // labels as they were.
        Atualiza(g);
        ASSERT_NE(figuras(g), mesSaoJose);
        mensagens.clear();
        config->setPeriodo(q(valor));
        config->setEmpresa("02");
        // The unlisted period reuses the kept month 01/04–30/04 and its caption, while the branch
        // comes fresh from the settings. The result is branch 02's monthly figures again.
        Atualiza(g, QTime(10, 40), QDate(2031, 4, 10));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(config->DataInicial(), q("01/04/2031"));
        EXPECT_EQ(config->DataFinal(), q("30/04/2031"));
        EXPECT_EQ(figuras(g), mesSaoJose);
    }
}

TEST_F(TendenciaTest, BothSidesRenderedForALook)
{
    GadgetTendencia& g = Cria();
    // Monthly sales of 9.000 against 3.000 give 300 %. Switching to the day's 2.010 gives 67 %, a
    // column the test probes below.
    config->setMeta("3000,00");
    config->setPeriodo("3");
    config->setEmpresa("");
    Atualiza(g);
    EXPECT_EQ(g.lblPorcGauge->text(), q("300,00%"));
    config->setPeriodo("0");
    config->setMeta("3000,00");
    Atualiza(g);
    EXPECT_EQ(g.lblPorcGauge->text(), q("67,00%"));
    // Renders the whole gadget and saves a PNG in the working directory for a visual check. Only
    // the non-null image is asserted.
    const QImage velocimetro = ui::renderControl(g.rtgGadget);
    EXPECT_FALSE(velocimetro.isNull());
    velocimetro.save(QDir::current().filePath("ortavi_velocimetro.png"));

    config->setModo("T");
    Atualiza(g);
    const QImage termometro = ui::renderControl(g.rtgGadget);
    termometro.save(QDir::current().filePath("ortavi_termometro.png"));
    // The column is drawn in its red where the thermometer's bore is, 40 units above its base.
    const QRectF area = g.rtgGadget->mapRectToScene(g.rtgGadget->localRect().united(g.rtgGadget->childrenBoundingRect()))
                            .toAlignedRect();
    // X 138.5 is the middle of the column's span from 133.5 to 143.5. Forty units above the base
    // at Y 113 lies inside a column 67 units tall.
    const QPointF ponto = g.imgTermometro->mapToScene(QPointF(138.5, 113 - 40)) - area.topLeft();
    const QColor cor = termometro.pixelColor(ponto.toPoint());
    EXPECT_EQ(cor.rgb(), QColor::fromRgba(0xFF9D1717).rgb());
}
