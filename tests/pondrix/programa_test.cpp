// Pondrix as its main block runs it: the program's own host form and style book, the start-up
// from the settings file against the private fixture copy, the first refresh, and a period
// saved in the settings dialog, which refreshes at once.

#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/format/clock.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"
#include "platform/ui/messages.h"
#include "platform/ui/render.h"
#include "platform/ui/screen.h"
#include "tests/format/qstringprint.h"
#include "tests/rentabilidade/rentabilidadefixture.h"
#include "tests/ui/uitest.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace {

class PondrixPrograma : public RentabilidadeBanco {};

QString Texto(const ui::HostForm& host, const char* nome)
{
    auto* l = host.findChild<ui::Label*>(nome);
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

QStringList Painel(const ui::HostForm& host)
{
    QStringList s;
    for (const char* n : {"lblValorVendaFat", "lblValorCustoFat", "lblValorAquisCusto", "lblValorVendaCusto",
                          "lblValorMrgBruta", "lblValorMrgOper", "lblValorRtbBruta", "lblValorRtbOper"})
        s << Texto(host, n);
    return s;
}

TEST_F(PondrixPrograma, MostraOMesESegueODialogo)
{
    // The settings dialog lists the active branches only.
    Sql("UPDATE FILIAIS SET FILIALATIVA = 'S' WHERE CODEMPRESA = '07';");
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(Banco()) +
                 "[GadGetRent]\r\nEmpresa=07\r\nPeriodo=2\r\nAtualizaDados=5\r\nTransparencia=100\r\nSempreVisivel=0\r\n");
    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio(QDate(2013, 10, 9));
    {
        TGadgetHostForm host("Pondrix", {"StyleBook1"}, "StyleBook1",
                             [](ui::HostForm* f) -> TGadget* { return new TRentabilidade(f); });
        host.FormActivate(&host);
        ASSERT_NE(Gadget, nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblNomeFilial"), "Loja Centro");
        EXPECT_EQ(Texto(host, "lblPeriodo"), "Período: Mensal (01/10/2013 a 31/10/2013)");
        EXPECT_EQ(Painel(host), (QStringList{"305,00", "261,95", "75,75", "10,13", "73,95", "43,05", "24,25", "14,11"}));
        auto* painel = host.findChild<ui::Rectangle*>("rtgTotais");
        ASSERT_NE(painel, nullptr);
        EXPECT_TRUE(ui::renderControl(painel->parentControl()).save(QDir::current().filePath("pondrix_programa.png")));
        // The program's style book: white values on the teal bar, a teal title.
        EXPECT_EQ(host.findChild<ui::Label*>("lblValorMrgBruta")->textColor(), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_EQ(host.findChild<ui::Label*>("lblTitGadget")->textColor(), QColor(0x00, 0x80, 0x80));

        bool aberto = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            aberto = true;
            qobject_cast<QComboBox*>(FrmConfiguracao->controle("ppbPeriodo"))->setCurrentIndex(0);
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblPeriodo"), "Período: Diário (09/10/2013)");
        EXPECT_EQ(Painel(host), (QStringList{"105,00", "104,65", "84,81", "14,86", "15,95", "0,35", "15,19", "0,33"}));
        EXPECT_TRUE(xdg.readIni().contains("Periodo=0"));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

        delete FrmConfiguracao.data();
        delete Gadget;
        Gadget = nullptr;
    }
    delete Inic;
    Inic = nullptr;
    DestroiIcone();
    ui::setPrimaryScreenSizeProvider(telaAntiga);
    Sql("UPDATE FILIAIS SET FILIALATIVA = NULL WHERE CODEMPRESA = '07';");
}

} // namespace
