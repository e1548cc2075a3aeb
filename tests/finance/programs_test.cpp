// Marbone and Sablin as their main blocks run them: each its own host form and style book,
// the start-up against the fixture database with a fresh settings file and the first
// refresh; Sablin then a branch saved in the settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"
#include "gadgets/finance/sablin/tsablin.h"
#include "platform/ui/render.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(Programs, SablinShowsTheBalancesInItsColoursAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    brfmt::FixedClock relogio(QDate(2026, 12, 15));
    zbtest::GadgetProgram programa("Sablin");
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

TEST(Programs, MarboneDrawsItsTotalBoxesInItsStyleBooksColours)
{
    ZB_REQUIRE_DATABASE();
    brfmt::FixedClock relogio(QDate(2030, 3, 5));
    zbtest::GadgetProgram programa("Marbone");
    ASSERT_NE(Gadget, nullptr);
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    EXPECT_EQ(programa.text("lblPagos"), "R$ 105,00");
    // To pay in dark red, to receive in dark blue, the amounts in dark grey: six captions over
    // both total boxes and six amounts.
    const QMap<QString, QRgb> cores{
        {"Label3Style1", 0xFF8B0000}, {"Label4Style1", 0xFF00008B}, {"lblPagarStyle1", 0xFFA9A9A9}};
    int estilizados = 0;
    for (ui::Label* l : programa.host().findChildren<ui::Label*>()) {
        if (!cores.contains(l->styleLookup()))
            continue;
        ++estilizados;
        EXPECT_EQ(l->textColor(), QColor::fromRgba(cores.value(l->styleLookup())))
            << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    EXPECT_EQ(estilizados, 12);

    Gadget->RMaximizarClick(nullptr);
    EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
    ui::Control* gadget = programa.label("lblPagos");
    while (gadget->parentControl())
        gadget = gadget->parentControl();
    ui::renderControl(gadget).save(QDir::current().filePath("marbone.png"));
    EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
}

} // namespace
