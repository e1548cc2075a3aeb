// Fennick as its main block runs it: its own host form and style book, the start-up against
// the fixture database with a fresh settings file (Margem 20 by default), the first refresh,
// and a margin saved in the settings dialog, which refreshes at once.

#include "gadgets/sales/pontocritico/tpontocritico.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

TEST(Programs, FennickShowsTheCriticalProductsAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    zbtest::GadgetProgram programa("Fennick");
    ASSERT_NE(Gadget, nullptr);
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(programa.text("lblQtdProdMin"), "9");
    EXPECT_EQ(programa.text("lblCodRes1"), "000808");
    // Crimson for the styled labels, white for the rest on the dark panels.
    EXPECT_EQ(programa.label("lblQtdProdMax")->textColor(), QColor::fromRgba(0xFFDC143C));
    EXPECT_EQ(programa.label("lblCodRes1")->textColor(), QColor::fromRgba(0xFFFFFFFF));

    EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) {
        auto* margem = qobject_cast<QSpinBox*>(d.controle("spnMargem"));
        ASSERT_NE(margem, nullptr);
        EXPECT_EQ(margem->value(), 20);
        margem->setValue(30);
    }));
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(programa.text("lblQtdProdMax"), "11");
    EXPECT_TRUE(programa.xdg.readIni().contains("Margem=30"));
    EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
}

} // namespace
