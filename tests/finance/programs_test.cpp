// Sablin as its main block runs it: its own host form and style book, the start-up against the
// fixture database with a fresh settings file, the first refresh, and a branch saved in the
// settings dialog, which refreshes at once.

#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/finance/sablin/tsablin.h"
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

ui::Label* Rotulo(const ui::HostForm& host, const char* nome)
{
    return host.findChild<ui::Label*>(nome);
}

QString Texto(const ui::HostForm& host, const char* nome)
{
    ui::Label* l = Rotulo(host, nome);
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

TEST(Programs, SablinShowsTheBalancesInItsColoursAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio(QDate(2026, 12, 15));
    {
        TGadgetHostForm host("Sablin", {"StyleBook1"}, "StyleBook1",
                             [](ui::HostForm* f) -> TGadget* { return new TSablin(f); });
        host.FormActivate(&host);
        ASSERT_NE(Gadget, nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblTotal"), "R$ 106.978,53");
        EXPECT_EQ(Texto(host, "lblSaldoTotalMax"), "R$ 106.978,53");
        // The style book's colours: titles and branch in firebrick, the bars' titles in white,
        // everything else the default black.
        EXPECT_EQ(Rotulo(host, "lblTitSCaixaList")->textColor(), QColor(Qt::black));
        for (ui::Label* l : host.findChildren<ui::Label*>()) {
            if (l->styleLookup() == "lblTituloStyle1") {
                EXPECT_EQ(l->textColor(), QColor::fromRgba(0xFFB22222)) << l->text().toStdString();
            } else if (l->styleLookup() == "lblCaixaStyle1") {
                EXPECT_EQ(l->textColor(), QColor::fromRgba(0xFFFFFFFF)) << l->text().toStdString();
            }
        }

        bool aberto = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            aberto = true;
            FrmConfiguracao->ppbEmpresas->setCurrentText("Filial Centro");
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblSaldoCaixa"), "R$ 300,00");
        EXPECT_EQ(Texto(host, "lblTotal"), "R$ 1.300,00");
        EXPECT_TRUE(xdg.readIni().contains("Empresa=01"));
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
