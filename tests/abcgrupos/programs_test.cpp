// Wendura as its main block runs it: the program's host form, the start-up against the
// fixture database with a fresh settings file (by code, cost price), the first refresh, and
// the criterion changed in the settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(WenduraProgram, ShowsItsTopSevenAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    brfmt::FixedClock relogio(QDate(2023, 9, 20));
    zbtest::GadgetProgram programa("Wendura");
    ASSERT_NE(Gadget, nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
    // A fresh section: by code, at the cost price, every order not excluded.
    EXPECT_EQ(QStringList({programa.text("lblDesc2"), programa.text("lblSegValor2")}),
              QStringList({"Ferramentas elétrica", "R$ 240,00"}));

    EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) {
        qobject_cast<QComboBox*>(d.controle("PListar"))->setCurrentIndex(1);
    }));
    ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(QStringList({programa.text("lblDesc2"), programa.text("lblSegValor2")}),
              QStringList({"Pintura", "R$ 140,00"}));
    EXPECT_TRUE(programa.xdg.readIni().contains("Listar=1"));
    EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
}

} // namespace
