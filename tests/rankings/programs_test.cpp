// Tessaly and Corvale as their main blocks run them: the program's own host form, the
// start-up against the fixture database with a fresh settings file, the first refresh, and a
// change saved in the settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(Programs, RankingProgramsShowTheirTopSevenAndFollowTheirSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    struct Caso {
        const char* programa;
        const char* controleListar;
        const char* linha;   // a row whose place changes with the criterion
        QStringList antes;   // that row's description, lblTerValor1, lblQuiValor1 after the start
                             // (price type 1, by profit)
        QStringList depois;  // the same once "Valor Total das Vendas" is saved
    };
    const Caso casos[] = {
        {"Tessaly", "ppbListar", "lblDesc3",
         {"Roberto de Assunção Figueiredo Albuquerque", "R$ 790,00", "24,63%"},
         {"João Carlos Conceição", "R$ 790,00", "20,68%"}},
        {"Corvale", "PListar", "lblDesc5",
         {"Capacete de segurança", "R$ 410,00", "26,76%"},
         {"Disco de corte 4 1/2 pol. (caixa com 10 unidades)", "R$ 920,00", "25,00%"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.programa);
        brfmt::FixedClock relogio(QDate(2025, 6, 20));
        zbtest::GadgetProgram programa(c.programa);
        ASSERT_NE(Gadget, nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(QStringList({programa.text(c.linha), programa.text("lblTerValor1"), programa.text("lblQuiValor1")}),
                  c.antes);

        EXPECT_TRUE(programa.saveSettings([&](TFrmConfiguracao& d) {
            qobject_cast<QComboBox*>(d.controle(c.controleListar))->setCurrentIndex(2);
        }));
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(QStringList({programa.text(c.linha), programa.text("lblTerValor1"), programa.text("lblQuiValor1")}),
                  c.depois);
        EXPECT_TRUE(programa.xdg.readIni().contains("Listar=2"));
        EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
    }
}

} // namespace
