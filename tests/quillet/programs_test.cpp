// Quillet as its main block runs it: the program's host form, the start-up against the
// fixture database with a fresh settings file (hours 8 to 18), the first refresh on today,
// and the hours changed in the settings dialog, which refreshes at once.

#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "tests/format/qstringprint.h"
#include "tests/support/testenv.h"
#include "tests/ui/uitest.h"

#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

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
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio(QDate(2023, 3, 14));
    {
        TGadgetHostForm host("Quillet", {"StyleBook1"}, "StyleBook1",
                             [](ui::HostForm* f) -> TGadget* { return new TQuillet(f); });
        host.FormActivate(&host);
        ASSERT_NE(Gadget, nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Valores(host, "ChGraficoMin"), (QList<double>{0, 0, 75, 0, 0, 0, 0, 0, 0, 25, 0}));
        EXPECT_EQ(host.findChild<ui::Label*>("lblPeriodoMin")->text(), "TERÇA-FEIRA");

        bool aberto = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            aberto = true;
            qobject_cast<QSpinBox*>(FrmConfiguracao->controle("SbHoraIni"))->setValue(10);
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Valores(host, "ChGraficoMax"), (QList<double>{75, 0, 0, 0, 0, 0, 0, 25, 0}));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

        delete FrmConfiguracao.data();
        delete Gadget;
        Gadget = nullptr;
    }
    delete Inic;
    Inic = nullptr;
    DestroiIcone();
    ui::setPrimaryScreenSizeProvider(telaAntiga);
}

} // namespace
