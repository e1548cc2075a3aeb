// Tessaly and Corvale as their main blocks run them: the program's own host form, the
// start-up against the fixture database with a fresh settings file, the first refresh, and a
// change saved in the settings dialog, which refreshes at once.

#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "tests/format/qstringprint.h"
#include "tests/support/testenv.h"
#include "tests/ui/uitest.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString Texto(const ui::HostForm& host, const char* nome)
{
    auto* l = host.findChild<ui::Label*>(nome);
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

TEST(Programs, RankingProgramsShowTheirTopSevenAndFollowTheirSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    struct Caso {
        const char* programa;
        TGadgetHostForm::CriadorGadget criador;
        const char* controleListar;
        const char* linha;   // a row whose place changes with the criterion
        QStringList antes;   // that row's description, lblTerValor1, lblQuiValor1 after the start
                             // (price type 1, by profit)
        QStringList depois;  // the same once "Valor Total das Vendas" is saved
    };
    const Caso casos[] = {
        {"Tessaly", [](ui::HostForm* f) -> TGadget* { return new TABCVendedores(f); }, "ppbListar", "lblDesc3",
         {"Roberto de Assunção Figueiredo Albuquerque", "R$ 790,00", "24,63%"},
         {"João Carlos Conceição", "R$ 790,00", "20,68%"}},
        {"Corvale", [](ui::HostForm* f) -> TGadget* { return new TABCProdutos(f); }, "PListar", "lblDesc5",
         {"Capacete de segurança", "R$ 410,00", "26,76%"},
         {"Disco de corte 4 1/2 pol. (caixa com 10 unidades)", "R$ 920,00", "25,00%"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.programa);
        zbtest::TempXdg xdg;
        xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
        ui::MessageCapture mensagens;
        brfmt::FixedClock relogio(QDate(2025, 6, 20));
        {
            TGadgetHostForm host(c.programa, {"StyleBook2", "StyleBook1"}, QString(), c.criador);
            host.FormActivate(&host);
            ASSERT_NE(Gadget, nullptr);
            ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
            EXPECT_EQ(QStringList({Texto(host, c.linha), Texto(host, "lblTerValor1"), Texto(host, "lblQuiValor1")}),
                      c.antes);

            bool aberto = false;
            QTimer::singleShot(0, [&] {
                ASSERT_TRUE(FrmConfiguracao);
                aberto = true;
                qobject_cast<QComboBox*>(FrmConfiguracao->controle(c.controleListar))->setCurrentIndex(2);
                FrmConfiguracao->btnSalvarConf->click();
            });
            Gadget->RConfClick(nullptr);
            EXPECT_TRUE(aberto);
            ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
            EXPECT_EQ(QStringList({Texto(host, c.linha), Texto(host, "lblTerValor1"), Texto(host, "lblQuiValor1")}),
                      c.depois);
            EXPECT_TRUE(xdg.readIni().contains("Listar=2"));
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

            delete FrmConfiguracao.data();
            delete Gadget;
            Gadget = nullptr;
        }
        delete Inic;
        Inic = nullptr;
        DestroiIcone();
    }
    ui::setPrimaryScreenSizeProvider(telaAntiga);
}

} // namespace
