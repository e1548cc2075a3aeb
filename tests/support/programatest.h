#pragma once
// A gadget program as it runs: its real host form started on a temporary settings file whose
// gadget section the test writes, against the fixture database, under a 1920 x 1080 screen;
// what a start made is undone before the next one and at the end of the test.

#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "tests/support/gadgetprogram.h"
#include "tests/support/testenv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace zbtest {

class ProgramaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    }

    void TearDown() override
    {
        encerra();
        ui::setPrimaryScreenSizeProvider(telaAntiga);
    }

    // `programa` started with a gadget of class G, its section `secao` holding `conteudo`
    // ("Key=Value\r\n" lines), connected to `banco`, as the program's main block and host
    // form do.
    template <class G>
    void iniciaPrograma(const QString& programa, const QByteArray& secao, const QByteArray& conteudo,
                        const QString& banco = databaseName())
    {
        xdg = std::make_unique<TempXdg>();
        xdg->writeIni(configuracoesFor(banco) + "[" + secao + "]\r\n" + conteudo);
        host = iniciaHost(programa, [](ui::HostForm* f) -> TGadget* { return new G(f); });
    }

    // Undoes a start: what the program leaves when it ends (gadgetprogram.h), then the
    // settings file. A fixture whose own dialogs outlive a start deletes them first.
    virtual void encerra()
    {
        encerraPrograma(host);
        xdg.reset();
    }

    ui::MessageCapture mensagens;
    std::unique_ptr<TempXdg> xdg;
    std::unique_ptr<TGadgetHostForm> host;

private:
    ui::ScreenSizeProvider telaAntiga;
};

} // namespace zbtest
