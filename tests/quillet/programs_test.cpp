// Quillet as its main block runs it: the program's host form, the start-up against the
// fixture database with a fresh settings file (hours 8 to 18), the first refresh on today,
// and the hours changed in the settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QLineSeries>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

QList<double> Valores(const ui::HostForm& host, const char* grafico)
{
    QList<double> v;
    auto* caixa = host.findChild<ui::WidgetHost*>(grafico);
    auto* g = caixa ? dynamic_cast<GraficoVendas*>(caixa->graphicsWidget()) : nullptr;
    if (g && g->serie())
        for (const QPointF& p : g->serie()->points())
            v << p.y();
    return v;
}

TEST(QuilletProgram, ShowsTodayAndFollowsTheHoursSavedInItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    brfmt::FixedClock relogio(QDate(2023, 3, 14));
    zbtest::GadgetProgram programa("Quillet");
    ASSERT_NE(Gadget, nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(Valores(programa.host(), "ChGraficoMin"), (QList<double>{0, 0, 75, 0, 0, 0, 0, 0, 0, 25, 0}));
    EXPECT_EQ(programa.label("lblPeriodoMin")->text(), "TERÇA-FEIRA");

    EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) {
        qobject_cast<QSpinBox*>(d.controle("SbHoraIni"))->setValue(10);
    }));
    ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(Valores(programa.host(), "ChGraficoMax"), (QList<double>{75, 0, 0, 0, 0, 0, 0, 25, 0}));
    EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
}

} // namespace
