// Fennick as its main block runs it: its own host form and style book, the start-up against
// the fixture database with a fresh settings file (Margem 20 by default), the first refresh,
// and a margin saved in the settings dialog, which refreshes at once.

#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "gadgets/sales/pontocritico/tpontocritico.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "tests/format/qstringprint.h"
#include "tests/support/testenv.h"
#include "tests/ui/uitest.h"

#include <QPushButton>
#include <QSpinBox>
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

TEST(Programs, FennickShowsTheCriticalProductsAndFollowsItsSettingsDialog)
{
    ZB_REQUIRE_DATABASE();
    const auto telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    zbtest::TempXdg xdg;
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    ui::MessageCapture mensagens;
    {
        TGadgetHostForm host("Fennick", {"StyleBook1"}, "StyleBook1",
                             [](ui::HostForm* f) -> TGadget* { return new TPontoCritico(f); });
        host.FormActivate(&host);
        ASSERT_NE(Gadget, nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblQtdProdMin"), "9");
        EXPECT_EQ(Texto(host, "lblCodRes1"), "000808");
        // Crimson for the styled labels, white for the rest on the dark panels.
        EXPECT_EQ(Rotulo(host, "lblQtdProdMax")->textColor(), QColor::fromRgba(0xFFDC143C));
        EXPECT_EQ(Rotulo(host, "lblCodRes1")->textColor(), QColor::fromRgba(0xFFFFFFFF));

        bool aberto = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            aberto = true;
            auto* margem = qobject_cast<QSpinBox*>(FrmConfiguracao->controle("spnMargem"));
            ASSERT_NE(margem, nullptr);
            EXPECT_EQ(margem->value(), 20);
            margem->setValue(30);
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget));
        EXPECT_EQ(Texto(host, "lblQtdProdMax"), "11");
        EXPECT_TRUE(xdg.readIni().contains("Margem=30"));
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
