// Wendura as its main block runs it: the program's host form, the start-up against the
// fixture database with a fresh settings file (by code, cost price), the first refresh, and
// the criterion changed in the settings dialog, which refreshes at once.

#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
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

TEST(WenduraProgram, ShowsItsTopSevenAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio(QDate(2023, 9, 20));
    {
        TGadgetHostForm host("Wendura", {"StyleBook1", "StyleBook2"}, QString(),
                             [](ui::HostForm* f) -> TGadget* { return new TABCGrupos(f); });
        host.FormActivate(&host);
        ASSERT_NE(Gadget, nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        // A fresh section: by code, at the cost price, every order not excluded.
        EXPECT_EQ(QStringList({Texto(host, "lblDesc2"), Texto(host, "lblSegValor2")}),
                  QStringList({"Ferramentas elétrica", "R$ 240,00"}));

        bool aberto = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            aberto = true;
            qobject_cast<QComboBox*>(FrmConfiguracao->controle("PListar"))->setCurrentIndex(1);
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(QStringList({Texto(host, "lblDesc2"), Texto(host, "lblSegValor2")}),
                  QStringList({"Pintura", "R$ 140,00"}));
        EXPECT_TRUE(xdg.readIni().contains("Listar=1"));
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
