#pragma once
// A gadget program as its main block runs it, inside the test: a 1920x1080 screen, a private
// settings file, the messages captured, and the program's host form made and activated (the
// start-up, then the gadget with its settings and connection). The destructor takes down what
// the program leaves when it ends: the settings dialog, the gadget, the form, the start-up object
// and the tray icon.
//
//   brfmt::FixedClock relogio(QDate(2023, 3, 14));
//   zbtest::GadgetProgram programa("Quillet");
//   ASSERT_NE(Gadget, nullptr);
//   ASSERT_TRUE(uitest::waitForRefresh(*Gadget));
//   EXPECT_TRUE(programa.saveSettings([](TFrmConfiguracao& d) { ... }));
//
// Header only, so that zb_testsupport needs none of the framework: the tests that use it link
// fw_startup, fw_dialogs, fw_desktop and platform_ui themselves.

#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/textcontrols.h"
#include "tests/support/testenv.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zbtest {

// The program's host form made and activated, as its main block does: the start-up, then the
// gadget with its settings and connection. `criador`: a test's gadget in place of the program's.
inline std::unique_ptr<TGadgetHostForm> iniciaHost(const QString& programa, TGadgetHostForm::CriadorGadget criador = {})
{
    auto host = std::make_unique<TGadgetHostForm>(programa, std::move(criador));
    host->FormActivate(host.get());
    return host;
}

// What a program leaves when it ends, taken down in order: the settings dialog, the gadget,
// the host form, the start-up object and the tray icon.
inline void encerraPrograma(std::unique_ptr<TGadgetHostForm>& host)
{
    delete FrmConfiguracao.data();
    if (Gadget)
        Gadget->EncerrarAtualizacoes();
    delete Gadget;
    Gadget = nullptr;
    host.reset();
    delete Inic;
    Inic = nullptr;
    DestroiIcone();
}

class GadgetProgram {
public:
    // `programa`: the program, its host form and gadget as its descriptor gives them. The
    // settings file holds the section Configuracoes for `banco`, then `iniExtra`.
    explicit GadgetProgram(const QString& programa, const QString& banco = databaseName(),
                           const QByteArray& iniExtra = {})
        : oldScreen_(ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); }))
    {
        xdg.writeIni(configuracoesFor(banco) + iniExtra);
        host_ = iniciaHost(programa);
    }

    ~GadgetProgram()
    {
        encerraPrograma(host_);
        ui::setPrimaryScreenSizeProvider(oldScreen_);
    }

    GadgetProgram(const GadgetProgram&) = delete;
    GadgetProgram& operator=(const GadgetProgram&) = delete;

    const TGadgetHostForm& host() const { return *host_; }

    ui::Label* label(const char* name) const { return host_->findChild<ui::Label*>(name); }
    // A label's text, or "<sem name>" where the form has no such label.
    QString text(const char* name) const
    {
        ui::Label* l = label(name);
        return l ? l->text() : QStringLiteral("<sem %1>").arg(name);
    }

    // Opens the gadget's settings dialog as its menu does, lets `adjust` set its controls and
    // clicks "Salvar". The dialog runs modally, so `adjust` runs from the event loop it spins.
    // Returns whether the dialog was there to adjust.
    bool saveSettings(const std::function<void(TFrmConfiguracao&)>& adjust)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            opened = true;
            adjust(*FrmConfiguracao);
            FrmConfiguracao->btnSalvarConf->click();
        });
        Gadget->RConfClick(nullptr);
        return opened;
    }

    TempXdg xdg;
    ui::MessageCapture mensagens;

private:
    ui::ScreenSizeProvider oldScreen_;
    std::unique_ptr<TGadgetHostForm> host_;
};

} // namespace zbtest
