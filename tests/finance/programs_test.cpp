// Sablin as its main block runs it: its own host form and style book, the start-up against the
// fixture database with a fresh settings file, the first refresh, and a branch saved in the
// settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/finance/sablin/tsablin.h"
#include "tests/format/qstringprint.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(Programs, SablinShowsTheBalancesInItsColoursAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    brfmt::FixedClock relogio(QDate(2026, 12, 15));
    zbtest::GadgetProgram programa("Sablin", {"StyleBook1"}, "StyleBook1",
                                   [](ui::HostForm* f) -> TGadget* { return new TSablin(f); });
    ASSERT_NE(Gadget, nullptr);
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(programa.text("lblTotal"), "R$ 106.978,53");
    EXPECT_EQ(programa.text("lblSaldoTotalMax"), "R$ 106.978,53");
    // The style book's colours: titles and branch in firebrick, the bars' titles in white,
    // everything else the default black.
    EXPECT_EQ(programa.label("lblTitSCaixaList")->textColor(), QColor(Qt::black));
    for (ui::Label* l : programa.host().findChildren<ui::Label*>()) {
        if (l->styleLookup() == "lblTituloStyle1") {
            EXPECT_EQ(l->textColor(), QColor::fromRgba(0xFFB22222)) << l->text().toStdString();
        } else if (l->styleLookup() == "lblCaixaStyle1") {
            EXPECT_EQ(l->textColor(), QColor::fromRgba(0xFFFFFFFF)) << l->text().toStdString();
        }
    }

    EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) { d.ppbEmpresas->setCurrentText("Filial Centro"); }));
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(programa.text("lblSaldoCaixa"), "R$ 300,00");
    EXPECT_EQ(programa.text("lblTotal"), "R$ 1.300,00");
    EXPECT_TRUE(programa.xdg.readIni().contains("Empresa=01"));
    EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
}

} // namespace
