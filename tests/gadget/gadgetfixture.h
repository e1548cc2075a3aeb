/*
 * TGadgetPeer reaches into a TGadget's drag and fade helpers, so tests can see the capture flag
 * and the move and menu-fade timers. TGadgetTeste builds the panel contents, then wires them
 * through the same calls the real constructors use, and counts config clicks. GadgetTest's SetUp
 * swaps in the screen and cursor providers, writes the settings section, and builds the config and
 * host form. criaGadget must run after SetUp; it puts a gadget on the host and hands it the
 * fixture-owned config. TearDown destroys the gadget before its host and then restores both
 * providers.
 */
#pragma once
// A small gadget on a real host form: one grey panel with two labels and a timer, wired as the
// gadget constructors wire theirs, under a fixed 1920 x 1080 screen and a cursor the test moves.

#include "framework/config/tconfig.h"
#include "framework/gadget/arrastegadget.h"
#include "framework/gadget/esmaecimentomenu.h"
#include "framework/gadget/tgadget.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"
#include "platform/ui/timer.h"
#include "tests/support/gadgetcontador.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <QScopeGuard>

class TGadgetPeer {
public:
    static bool capturar(const TGadget& g) { return g.FArraste->Capturando(); }
    static ui::Timer& mover(TGadget& g) { return g.FArraste->Timer(); }
    static ui::Timer& escMenu(TGadget& g) { return g.FEsmaecimento->Timer(); }
};

class TGadgetTeste : public zbtest::GadgetContador {
public:
    explicit TGadgetTeste(ui::HostForm* owner, bool semMaxMin = false) : GadgetContador(owner)
    {
        // Fully opaque grey: the top byte is alpha FF.
        rtgPainel->setFillColor(QColor::fromRgba(0xFF505050));
        lblA = label(QStringLiteral("lblA"), 10);
        lblB = label(QStringLiteral("lblB"), 40);
        relogio = new ui::Timer(rtgPainel); // owned, but no control
        // The labels and timer are created before the wiring so that AssociaEventosComuns finds
        // them among the panel's children. AjustaGadget comes last.
        AssociaEventosComuns(rtgPainel);
        AjustaGadget(rtgPainel, semMaxMin);
    }

    using TGadget::ArmarTimerPrincipal;
    using TGadget::rtgAbout;
    using TGadget::rtgConfig;
    using TGadget::rtgFechar;
    using TGadget::rtgMax;
    using TGadget::rtgMenu;
    using TGadget::rtgMin;
    using TGadget::rtgMover;
    using TGadget::tmrPrincipal;

    void RConfClick(QObject*) override { ++configuracoes; }
    void RAboutClick(QObject*) override { AbreSobre(rtgPainel); }

    ui::Label* lblA;
    ui::Label* lblB;
    ui::Timer* relogio;
    int configuracoes = 0;

private:
    // The panel is the label's owner as well as its visual parent. Ownership is what the wiring
    // walks, so a label that is only shown on the panel gets no events.
    ui::Label* label(const QString& nome, double y)
    {
        auto* l = new ui::Label(rtgPainel);
        l->setParentControl(rtgPainel);
        l->setName(nome);
        l->setText(nome);
        l->setBounds(10, y, 100, 17);
        return l;
    }
};

class GadgetTest : public ::testing::Test {
protected:
    static constexpr const char* Secao = "GadGetTeste";

    void SetUp() override
    {
        // The cursor lambda captures this and reads the cursor member on every call, so a test
        // moves the pointer by assigning to it. TearDown must restore the old provider before the
        // fixture is gone.
        oldScreen_ = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
        oldCursor_ = ui::setCursorPosProvider([this] { return cursor; });
        // The section exists from the start, with PosX present but empty and CRLF line ends.
        xdg_.writeIni(QByteArray("[") + Secao + "]\r\nPosX=\r\n");
        config = std::make_unique<TConfig>(QString::fromLatin1(Secao));
        // A Transparencia of 40 is what gives the panel opacity 0.4 after the pointer leaves.
        config->setTransparencia(QStringLiteral("40"));
        config->setAtualizaDados(QStringLiteral("5"));
        host = std::make_unique<ui::HostForm>();
    }

    void TearDown() override
    {
        // The gadget was created with the host as its owner, so it goes first while the host still
        // exists.
        gadget.reset();
        host.reset();
        ui::setCursorPosProvider(oldCursor_);
        ui::setPrimaryScreenSizeProvider(oldScreen_);
    }

    TGadgetTeste& criaGadget(bool semMaxMin = false)
    {
        gadget = std::make_unique<TGadgetTeste>(host.get(), semMaxMin);
        gadget->setConfig(config.get());
        return *gadget;
    }

    QString lidoDoArquivo(const char* chave) const
    {
        // The value is read from the file on disk rather than through config, so it checks what
        // was actually written.
        return desktop::IniFile(desktop::settingsFilePath())
            .readString(QString::fromLatin1(Secao), QString::fromLatin1(chave));
    }

    QPoint cursor;
    // Collects the texts of messages shown during a test, so they can be compared instead of
    // appearing on screen.
    ui::MessageCapture mensagens;
    std::unique_ptr<TConfig> config;
    std::unique_ptr<ui::HostForm> host;
    // Members are declared config, host, gadget, so the default destruction order also frees the
    // gadget first and the config it points to last.
    std::unique_ptr<TGadgetTeste> gadget;

private:
    zbtest::TempXdg xdg_;
    ui::CursorPosProvider oldCursor_;
    ui::ScreenSizeProvider oldScreen_;
};
