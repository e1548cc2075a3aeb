// Dunmora's gadget on a real host form against the fixture database
// (tests/fixtures/erp/data/40-indiceinadimplencia.sql): its panel, the period dates, the
// figures of each period, a branch, the 31st, and a period that cannot be read.

#include "framework/format/clock.h"
#include "framework/format/conversionerror.h"
#include "gadgets/finance/indiceinadimplencia/tindiceinadimplencia.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

class Indice : public TIndiceInadimplencia {
public:
    using TIndiceInadimplencia::TIndiceInadimplencia;
    using TIndiceInadimplencia::imgLogo;
    using TIndiceInadimplencia::lblNomeFilial;
    using TIndiceInadimplencia::lblPercentual;
    using TIndiceInadimplencia::lblPeriodo;
    using TIndiceInadimplencia::lblReceber;
    using TIndiceInadimplencia::lblTitPercentual;
    using TIndiceInadimplencia::lblTitulo;
    using TIndiceInadimplencia::rrtPercentual;
    using TIndiceInadimplencia::rtgAbout;
    using TIndiceInadimplencia::rtgConfig;
    using TIndiceInadimplencia::rtgFechar;
    using TIndiceInadimplencia::rtgGadget;
    using TIndiceInadimplencia::rtgMax;
    using TIndiceInadimplencia::rtgMenu;
    using TIndiceInadimplencia::rtgMin;
    using TIndiceInadimplencia::rtgMover;
    using TIndiceInadimplencia::rtgPrincipal;
    using TIndiceInadimplencia::TotalAReceber;
    using TIndiceInadimplencia::TotalGeral;
};

class IndiceTest : public zbtest::GadgetTest<Indice> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        if (HasFatalFailure())
            return;
        config = std::make_unique<TConfig>(q("GadGetIndiceInadiplecia"));
        config->InstanciaVariaveis(QString());
        Cria();
    }

    void Atualiza(QDate hoje = QDate(2035, 3, 15))
    {
        relogio.reset();
        relogio.emplace(hoje);
        gadget->IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitUntil([&] { return !gadget->AtualizacaoEmAndamento(); }));
    }

    QStringList Figuras() const
    {
        return {gadget->lblReceber->text(), gadget->lblPercentual->text(), gadget->lblPeriodo->text(),
                gadget->lblNomeFilial->text()};
    }

    std::optional<brfmt::FixedClock> relogio;
};

} // namespace

TEST_F(IndiceTest, OnePanelWithPlaceholdersAndAMenuWithoutViewButtons)
{
    Indice& g = *gadget;
    EXPECT_EQ(g.Titulo(), q("Indice de Inadimplência"));
    EXPECT_EQ(g.Equivalencia(), q("Crandel - Consulta Gráfico em Dia X Inadimplente"));
    EXPECT_EQ(g.rtgPrincipal->localRect(), QRectF(0, 0, 180, 129));
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(213, 139));
    EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMin->isVisibleTo(g.rtgMenu));
    EXPECT_EQ((QList<double>{g.rtgFechar->y(), g.rtgConfig->y(), g.rtgAbout->y(), g.rtgMover->y()}),
              (QList<double>{0, 21, 42, 63}));
    EXPECT_EQ(g.lblTitulo->text(), q("Indice Inadimplência"));
    EXPECT_EQ(g.lblTitulo->pos(), QPointF(5, 9));
    EXPECT_TRUE(g.lblTitulo->autoSize());
    EXPECT_EQ(g.lblReceber->text(), q("R$ 1.000.000.000,00"));
    EXPECT_EQ(g.lblReceber->pos(), QPointF(0, 37));
    EXPECT_EQ(g.lblReceber->size(), QSizeF(180, 28));
    EXPECT_EQ(g.lblReceber->horzAlign(), ui::TextAlign::Center);
    EXPECT_EQ(g.lblNomeFilial->text(), q("Todas as Filiais"));
    EXPECT_EQ(g.lblPeriodo->text(), q("01/01/2012 a 31/01/2012"));
    EXPECT_EQ(g.rrtPercentual->pos(), QPointF(0, 96));
    EXPECT_EQ(g.rrtPercentual->size(), QSizeF(105, 33));
    EXPECT_EQ(g.lblTitPercentual->text(), q("Percentual:"));
    EXPECT_EQ(g.lblPercentual->text(), q("100%"));
    EXPECT_EQ(g.lblPercentual->pos(), QPointF(8, 16));
    EXPECT_EQ(g.imgLogo->pos(), QPointF(119, 90));
    for (ui::Label* l : {g.lblTitulo, g.lblReceber, g.lblNomeFilial, g.lblPeriodo, g.lblTitPercentual, g.lblPercentual}) {
        EXPECT_EQ(l->fontFamily(), q("Segoe UI"));
        EXPECT_FALSE(l->wordWrap());
    }
}

TEST_F(IndiceTest, MonthTextCountsBackIntoTheYearBefore)
{
    const struct {
        int mes;
        const char* texto;
    } casos[] = {{3, "03/2013"}, {12, "12/2013"}, {0, "12/2012"}, {-3, "9/2012"}, {-11, "1/2012"}, {13, ""}, {-12, ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TIndiceInadimplencia::RetMesAno(c.mes, 2013), q(c.texto)) << c.mes;
}

TEST_F(IndiceTest, PeriodDatesEndTodayOrWithTheMonth)
{
    const struct {
        QDate hoje;
        const char* periodo;
        const char* inicial;
        const char* final_;
    } casos[] = {
        {QDate(2013, 3, 15), "1", "15/01/2013", "15/03/2013"},
        {QDate(2013, 1, 15), "4", "15/01/2012", "15/01/2013"},
        {QDate(2013, 2, 15), "2", "15/11/2012", "15/02/2013"},
        {QDate(2013, 8, 10), "3", "10/02/2013", "10/08/2013"},
        {QDate(2024, 2, 15), "0", "01/02/2024", "29/02/2024"},
        // A day the month back lacks: its last day.
        {QDate(2013, 5, 31), "2", "28/02/2013", "31/05/2013"},
        {QDate(2024, 2, 29), "4", "28/02/2023", "29/02/2024"},
        {QDate(2024, 4, 30), "1", "29/02/2024", "30/04/2024"},
        {QDate(2024, 12, 31), "3", "30/06/2024", "31/12/2024"},
        {QDate(2024, 3, 10), "7", "30/06/2024", "31/12/2024"},   // another number: as they were
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString() + " " + c.periodo);
        brfmt::FixedClock relogio(c.hoje);
        config->setPeriodo(c.periodo);
        gadget->AtualizaDatas();
        EXPECT_EQ(config->DataInicial(), q(c.inicial));
        EXPECT_EQ(config->DataFinal(), q(c.final_));
    }
    config->setPeriodo("x");
    EXPECT_THROW(gadget->AtualizaDatas(), brfmt::ConversionError);
}

TEST_F(IndiceTest, FiguresOfEachPeriodAndBranch)
{
    const struct {
        const char* periodo;
        const char* empresa;
        QDate hoje;
        QStringList figuras;
    } casos[] = {
        // In arrears: due yesterday, settled late (also with an unreversed NULL flag), the
        // other branch's; on time: due today, settled on its day (another document's later
        // settlement, a reversed one and a movement that settles nothing do not count).
        {"1", "", QDate(2035, 3, 15), {"R$ 550,00", "42,97%", "De 15/01/2035 a 15/03/2035", "Todas as Filiais"}},
        {"1", "01", QDate(2035, 3, 15), {"R$ 430,00", "37,07%", "De 15/01/2035 a 15/03/2035", "Filial Centro"}},
        // Further back, the document issued on 14/01 too.
        {"2", "", QDate(2035, 3, 15), {"R$ 1.050,00", "58,99%", "De 15/12/2034 a 15/03/2035", "Todas as Filiais"}},
        {"3", "", QDate(2035, 3, 15), {"R$ 1.050,00", "58,99%", "De 15/09/2034 a 15/03/2035", "Todas as Filiais"}},
        {"4", "", QDate(2035, 3, 15), {"R$ 1.050,00", "58,99%", "De 15/03/2034 a 15/03/2035", "Todas as Filiais"}},
        // The month's end is the cut-off: what falls due before the 31st is in arrears already.
        {"0", "", QDate(2035, 3, 15), {"R$ 80,00", "80,00%", "De 01/03/2035 a 31/03/2035", "Todas as Filiais"}},
        // Nothing in the period: no share of nothing.
        {"1", "03", QDate(2035, 3, 15), {"R$ 0,00", "0%", "De 15/01/2035 a 15/03/2035", "Filial Norte"}},
        // The 31st, three months back: from the last day of February.
        {"2", "02", QDate(2034, 5, 31), {"R$ 60,00", "27,27%", "De 28/02/2034 a 31/05/2034", "Filial São José"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.empresa + " " + c.hoje.toString(Qt::ISODate).toStdString());
        config->setPeriodo(c.periodo);
        config->setEmpresa(c.empresa);
        mensagens.clear();
        Atualiza(c.hoje);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(Figuras(), c.figuras);
    }
    EXPECT_DOUBLE_EQ(gadget->TotalAReceber, 60);
    EXPECT_DOUBLE_EQ(gadget->TotalGeral, 220);
}

TEST_F(IndiceTest, APeriodThatCannotBeReadStopsTheRefreshWithOneMessage)
{
    // A fresh start: no dates yet, and a period beyond the list is told as the setting it is
    // (not as the empty date it would leave).
    config->setPeriodo("7");
    Atualiza();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(mensagens.texts()[0], q("Valor inválido para a chave \"Periodo\" da seção \"GadGetIndiceInadiplecia\" "
                                      "do arquivo de configurações: \"7\"."));
    EXPECT_EQ(gadget->lblReceber->text(), q("R$ 1.000.000.000,00"));

    config->setPeriodo("1");
    Atualiza();
    const QStringList antes = Figuras();
    ASSERT_EQ(antes[0], q("R$ 550,00"));

    // Once there are dates, a period beyond the list keeps them and the refresh goes on, a
    // day later and with the branch the settings now name.
    mensagens.clear();
    config->setPeriodo("7");
    config->setEmpresa("01");
    Atualiza(QDate(2035, 3, 16));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(Figuras(), (QStringList{q("R$ 430,00"), q("37,07%"), q("De 15/01/2035 a 15/03/2035"), q("Filial Centro")}));
    config->setPeriodo("1");
    config->setEmpresa("");
    Atualiza();
    ASSERT_EQ(Figuras(), antes);
    mensagens.clear();
    config->setPeriodo("um");
    config->setEmpresa("01");
    Atualiza();
    EXPECT_EQ(mensagens.texts(), QStringList{q("'um' não é um valor inteiro válido")});
    EXPECT_EQ(Figuras(), antes);

    // A branch code longer than the ERP's two characters: told by key and value.
    mensagens.clear();
    config->setPeriodo("1");
    config->setEmpresa("ABC");
    Atualiza();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Valor inválido para a chave \"Empresa\" da seção "
                                               "\"GadGetIndiceInadiplecia\" do arquivo de configurações: \"ABC\".")});
    EXPECT_EQ(Figuras(), antes);
}

// The panel as it is drawn, also saved for a look: the light panel, the dark percentage box at
// its foot, and the amount drawn in place of the placeholder, centred.
TEST_F(IndiceTest, PanelRenderedForALook)
{
    config->setPeriodo("1");
    Atualiza();
    EXPECT_EQ(Figuras(), (QStringList{q("R$ 550,00"), q("42,97%"), q("De 15/01/2035 a 15/03/2035"), q("Todas as Filiais")}));
    const QImage painel = ui::renderControl(gadget->rtgPrincipal).convertToFormat(QImage::Format_ARGB32);
    painel.save(QDir::current().filePath("dunmora_painel.png"));
    // The picture holds the panel and whatever of its children reaches out of it.
    ui::Control* p = gadget->rtgPrincipal;
    const QPoint origem = p->mapRectToScene(p->localRect().united(p->childrenBoundingRect())).toAlignedRect().topLeft();
    const auto em = [&](int x, int y) { return (p->mapToScene(QPointF(x, y)) - origem).toPoint(); };

    const auto cinza = [&](int x, int y) {
        const QRgb c = painel.pixel(em(x, y));
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
        return qGray(c);
    };
    // Beside the amount, and at the box's foot right of the percentage.
    EXPECT_GE(cinza(175, 50), 0xB4);
    EXPECT_LE(cinza(100, 125), 0x82);

    // The amount's line: dark glyphs, centred, as wide as "R$ 550,00" (the placeholder's
    // "R$ 1.000.000.000,00" fills the line).
    const QRect linha(em(0, 37), em(179, 64));
    int esquerda = linha.right() + 1, direita = -1;
    for (int y = linha.top(); y <= linha.bottom(); ++y)
        for (int x = linha.left(); x <= linha.right(); ++x)
            if (qGray(painel.pixel(x, y)) < 0x60) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
    ASSERT_GE(direita, 0) << "no amount drawn";
    EXPECT_LE(std::abs((esquerda + direita) / 2 - em(90, 0).x()), 3) << esquerda << ".." << direita;
    EXPECT_GT(esquerda - linha.left(), 30) << esquerda << ".." << direita;
    EXPECT_GT(direita - esquerda, 60) << esquerda << ".." << direita;
}
