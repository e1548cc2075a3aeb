// Pondrix as its main block runs it: the program's own host form and style book, the start-up
// from the settings file against the private fixture copy, the first refresh, and a period
// saved in the settings dialog, which refreshes at once.

#include "framework/format/clock.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"
#include "platform/ui/render.h"
#include "tests/rentabilidade/rentabilidadefixture.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QComboBox>
#include <QDir>

namespace {

class PondrixPrograma : public RentabilidadeBanco {};

QStringList Painel(const zbtest::GadgetProgram& programa)
{
    QStringList s;
    for (const char* n : {"lblValorVendaFat", "lblValorCustoFat", "lblValorAquisCusto", "lblValorVendaCusto",
                          "lblValorMrgBruta", "lblValorMrgOper", "lblValorRtbBruta", "lblValorRtbOper"})
        s << programa.text(n);
    return s;
}

TEST_F(PondrixPrograma, MostraOMesESegueODialogo)
{
    // The settings dialog lists the active branches only.
    Sql("UPDATE FILIAIS SET FILIALATIVA = 'S' WHERE CODEMPRESA = '07';");
    {
        brfmt::FixedClock relogio(QDate(2013, 10, 9));
        zbtest::GadgetProgram programa(
            "Pondrix", Banco(),
            "[GadGetRent]\r\nEmpresa=07\r\nPeriodo=2\r\nAtualizaDados=5\r\nTransparencia=100\r\nSempreVisivel=0\r\n");
        ASSERT_NE(Gadget, nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(programa.text("lblNomeFilial"), "Loja Centro");
        EXPECT_EQ(programa.text("lblPeriodo"), "Período: Mensal (01/10/2013 a 31/10/2013)");
        EXPECT_EQ(Painel(programa), (QStringList{"305,00", "261,95", "75,75", "10,13", "73,95", "43,05", "24,25", "14,11"}));
        auto* painel = programa.host().findChild<ui::Rectangle*>("rtgTotais");
        ASSERT_NE(painel, nullptr);
        ui::renderControl(painel->parentControl()).save(QDir::current().filePath("pondrix_programa.png"));
        // The program's style book: white values on the teal bar, a teal title.
        EXPECT_EQ(programa.label("lblValorMrgBruta")->textColor(), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_EQ(programa.label("lblTitGadget")->textColor(), QColor(0x00, 0x80, 0x80));

        EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) {
            qobject_cast<QComboBox*>(d.controle("ppbPeriodo"))->setCurrentIndex(0);
        }));
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(programa.text("lblPeriodo"), "Período: Diário (09/10/2013)");
        EXPECT_EQ(Painel(programa), (QStringList{"105,00", "104,65", "84,81", "14,86", "15,95", "0,35", "15,19", "0,33"}));
        EXPECT_TRUE(programa.xdg.readIni().contains("Periodo=0"));
        EXPECT_TRUE(programa.mensagens.texts().isEmpty()) << programa.mensagens.texts().join('\n').toStdString();
    }
    Sql("UPDATE FILIAIS SET FILIALATIVA = NULL WHERE CODEMPRESA = '07';");
}

} // namespace
