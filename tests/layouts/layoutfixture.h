/*
 * Three test subclasses of the gadget layouts make protected controls public through
 * using-declarations, turn the configuration and about clicks into no-ops, and count each refresh
 * body that runs after the layout's own refresh returns. LayoutTest replaces the primary screen's
 * size and builds a TConfig with good interval, transparency, on-top and period values, plus a
 * host form. Its create methods build a gadget on that host and attach the shared config, so every
 * gadget a test makes reads the same settings object. TearDown destroys the gadgets before the
 * host and restores the screen provider last.
 */
#pragma once
// The layouts on a real host form, as a gadget class builds on them: a single-panel gadget, a
// summary-and-detail gadget and a ranking gadget whose refresh runs the layout's head and then a body the test
// sets, under a fixed 1920 x 1080 screen.

#include "framework/config/tconfig.h"
#include "framework/layouts/tgadgetabc.h"
#include "framework/layouts/tgadgetresdet.h"
#include "framework/layouts/tgadgetsimples.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/stylebook.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class SimplesTeste : public TGadgetSimples {
public:
    // The panel gets its bounds before AjustaGadget, so AjustaGadget is handed the panel already
    // at 180 x 129.
    SimplesTeste(ui::HostForm* owner, bool semMaxMin) : TGadgetSimples(owner)
    {
        rtgPrincipal->setBounds(0, 0, 180, 129);
        AssociaEventosComuns(rtgPrincipal);
        AjustaGadget(rtgPrincipal, semMaxMin);
    }

    using TGadgetSimples::rtgAbout;
    using TGadgetSimples::rtgConfig;
    using TGadgetSimples::rtgFechar;
    using TGadgetSimples::rtgGadget;
    using TGadgetSimples::rtgMax;
    using TGadgetSimples::rtgMenu;
    using TGadgetSimples::rtgMin;
    using TGadgetSimples::rtgMover;
    using TGadgetSimples::rtgPrincipal;
    using TGadgetSimples::tmrPrincipal;

    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

    int corpos = 0;   // refresh bodies that ran past the head

protected:
    // corpos goes up only when the base refresh returns normally, so a refresh whose base call
    // throws leaves the count unchanged.
    void AtualizarGadget(QObject* Sender) override
    {
        TGadgetSimples::AtualizarGadget(Sender);
        ++corpos;
    }
};

class ResDetTeste : public TGadgetResDet {
public:
    explicit ResDetTeste(ui::HostForm* owner) : TGadgetResDet(owner)
    {
        // The detail panel is 300 x 150 and hidden, and the summary sits at x 100 inside that
        // area; AjustaGadget is given the detail panel, not the summary.
        rtgDetalhe->setBounds(0, 0, 300, 150);
        rtgDetalhe->setVisible(false);
        rtgResumo->setBounds(100, 0, 150, 100);
        AjustaGadget(rtgDetalhe, false);
    }

    using TGadgetResDet::rtgDetalhe;
    using TGadgetResDet::rtgGadget;
    using TGadgetResDet::rtgMax;
    using TGadgetResDet::rtgMenu;
    using TGadgetResDet::rtgMin;
    using TGadgetResDet::rtgResumo;
    using TGadgetResDet::tmrPrincipal;

    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

    // An optional extra body run after the count; tests set it to add their own work to each
    // refresh.
    std::function<void()> corpo;
    int corpos = 0;   // refresh bodies that ran past the head

protected:
    void AtualizarGadget(QObject* Sender) override
    {
        TGadgetResDet::AtualizarGadget(Sender);
        ++corpos;
        // The check skips an empty std::function, which would throw std::bad_function_call if
        // called.
        if (corpo)
            corpo();
    }
};

class ABCTeste : public TGadgetABC {
public:
    explicit ABCTeste(ui::HostForm* owner) : TGadgetABC(owner) {}

    using TGadgetABC::Escreve;
    using TGadgetABC::lblFilialMax;
    using TGadgetABC::lblFilialMin;
    using TGadgetABC::lblPeriodMax;
    using TGadgetABC::lblPeriodMin;
    using TGadgetABC::lblTitDesc;
    using TGadgetABC::lblTitPriVal;
    using TGadgetABC::lblTitQuaVal;
    using TGadgetABC::lblTitResumo;
    using TGadgetABC::lblTitSegVal;
    using TGadgetABC::lblTitTerVal;
    using TGadgetABC::lblTotValor1;
    using TGadgetABC::lblTotValor2;
    using TGadgetABC::lblTotValor3;
    using TGadgetABC::lnSepar1;
    using TGadgetABC::lnSepar2;
    using TGadgetABC::lnSepar3;
    using TGadgetABC::lnSepar4;
    using TGadgetABC::rtgDetalhe;
    using TGadgetABC::rtgGadget;
    using TGadgetABC::rtgMenu;
    using TGadgetABC::rtgResumo;
    using TGadgetABC::tmrPrincipal;
    using TGadgetABC::txtTotTit1;
    using TGadgetABC::txtTotTit2;
    using TGadgetABC::txtTotTit3;

    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

    std::function<void()> corpo;
    // Same meaning as in the other test layouts: bodies that ran past the head.
    int corpos = 0;

protected:
    void AtualizarGadget(QObject* Sender) override
    {
        TGadgetABC::AtualizarGadget(Sender);
        ++corpos;
        if (corpo)
            corpo();
    }
};

class LayoutTest : public ::testing::Test {
protected:
    // Section name for every TConfig the fixture builds, and the section tests look up in the INI.
    static constexpr const char* Secao = "GadGetTeste";

    void SetUp() override
    {
        // The old provider is kept so TearDown can put it back and later tests see the usual
        // screen size.
        oldScreen_ = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
        config = std::make_unique<TConfig>(QString::fromLatin1(Secao));
        // Good defaults: refresh every 5 minutes, 40 percent transparency, not on top, and period
        // 0, so a refresh head run with them raises no error.
        config->setTransparencia(QStringLiteral("40"));
        config->setAtualizaDados(QStringLiteral("5"));
        config->setSempreVisivel(QStringLiteral("0"));
        config->setPeriodo(QStringLiteral("0"));
        host = std::make_unique<ui::HostForm>();
    }

    void TearDown() override
    {
        // Gadgets first, since each was built on the host form that is reset just after them.
        simples.reset();
        resdet.reset();
        abc.reset();
        host.reset();
        ui::setPrimaryScreenSizeProvider(oldScreen_);
    }

    // By default the single-panel gadget is built without its maximise and minimise buttons.
    SimplesTeste& criaSimples(bool semMaxMin = true)
    {
        simples = std::make_unique<SimplesTeste>(host.get(), semMaxMin);
        simples->setConfig(config.get());
        return *simples;
    }

    ResDetTeste& criaResDet()
    {
        resdet = std::make_unique<ResDetTeste>(host.get());
        resdet->setConfig(config.get());
        return *resdet;
    }

    ABCTeste& criaABC()
    {
        abc = std::make_unique<ABCTeste>(host.get());
        abc->setConfig(config.get());
        return *abc;
    }

    // The two style books a ranking program's host form owns.
    void criaLivrosDeEstilo(bool comLivro2 = true)
    {
        // Both books are handed the host form and are never deleted by the fixture; passing false
        // leaves livro2 null.
        livro1 = new ui::StyleBook(host.get());
        livro1->setName(QStringLiteral("StyleBook1"));
        livro1->setLabelStyle(QStringLiteral("labelstyle"), QColor::fromRgba(0xFFA9A9A9));
        if (comLivro2) {
            livro2 = new ui::StyleBook(host.get());
            livro2->setName(QStringLiteral("StyleBook2"));
            livro2->setLabelStyle(QStringLiteral("labelstyle"), QColor::fromRgba(0xFF000000));
        }
    }

    zbtest::TempXdg xdg;
    ui::MessageCapture mensagens;
    std::unique_ptr<TConfig> config;
    std::unique_ptr<ui::HostForm> host;
    std::unique_ptr<SimplesTeste> simples;
    std::unique_ptr<ResDetTeste> resdet;
    std::unique_ptr<ABCTeste> abc;
    // Null until criaLivrosDeEstilo runs; the fixture never frees them.
    ui::StyleBook* livro1 = nullptr;
    ui::StyleBook* livro2 = nullptr;

private:
    ui::ScreenSizeProvider oldScreen_;
};
