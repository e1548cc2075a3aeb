#pragma once
// A gadget on a real host form against the fixture database, as the gadget tests run one:
// a settings file pointing at the database, a 1920 x 1080 screen, a connection, the host form,
// the gadget's settings and the gadget; and readers of its controls by name.

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "platform/ui/hostform.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/scrollbox.h"
#include "platform/ui/textcontrols.h"
#include "tests/support/testenv.h"
#include "tests/ui/uitest.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zbtest {

// The text of the control `nome` of `painel`; "<sem nome>" when there is none.
inline QString Texto(ui::Control* painel, const QString& nome)
{
    auto* l = qobject_cast<ui::TextControl*>(painel->findComponent(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

// The label texts of row n ("Lay<n>") of a list gadget's list box, in order.
template <class G>
QStringList Linha(G& g, int n)
{
    auto* linha = qobject_cast<ui::Layout*>(g.ScrollListagem->findComponent("Lay" + QString::number(n)));
    if (!linha)
        return {QStringLiteral("<sem Lay%1>").arg(n)};
    QStringList s;
    for (ui::Component* c : linha->components()) {
        if (auto* l = qobject_cast<ui::Label*>(c))
            s << l->text();
    }
    return s;
}

// Rows the list box owns, shown or being built.
template <class G>
int Linhas(G& g)
{
    int n = 0;
    for (ui::Component* c : g.ScrollListagem->components())
        n += qobject_cast<ui::Layout*>(c) != nullptr;
    return n;
}

// The host form and the connection the gadgets of a test share. A fixture with gadgets of
// its own destroys them in its TearDown before calling this one's.
class FormularioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        telaAntiga = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
        xdg.writeIni(configuracoesFor(databaseName()));
        Conecta(databaseName());
        host = std::make_unique<ui::HostForm>();
    }

    void TearDown() override
    {
        host.reset();
        DestroiIcone();
        ui::setPrimaryScreenSizeProvider(telaAntiga);
    }

    // The connection the gadgets made from now on get: to `banco`.
    void Conecta(const QString& banco)
    {
        conexao = std::make_unique<TConexao>();
        conexao->setConfiguracao("L", "", "", banco, user(), password());
        ASSERT_TRUE(conexao->conectarBanco()) << conexao->ultimoErro().toStdString();
    }

    // Settings of section `secao` that refresh every 5 minutes, opaque and not kept on top.
    static std::unique_ptr<TConfig> NovaConfig(const QString& secao)
    {
        auto c = std::make_unique<TConfig>(secao);
        c->setAtualizaDados("5");
        c->setTransparencia("100");
        c->setSempreVisivel("0");
        return c;
    }

    // A new gadget in `g` on the host form, with the settings `c` (by default `config`) and the
    // connection.
    template <class G>
    G& Cria(std::unique_ptr<G>& g, TConfig* c)
    {
        g = std::make_unique<G>(host.get());
        g->setConfig(c);
        g->setConexao(conexao.get());
        return *g;
    }
    template <class G>
    G& Cria(std::unique_ptr<G>& g)
    {
        return Cria(g, config.get());
    }

    // One refresh, to its end.
    template <class G>
    static void Roda(G& g)
    {
        g.IniciarGadget(nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(g));
    }

    // One refresh of a list gadget that must show nothing. While it runs, no event is let
    // through that could see rows built but not yet shown.
    template <class G>
    void AtualizaLista(G& g)
    {
        mensagens.clear();
        bool meioConstruida = false;
        QTimer sonda;
        sonda.setInterval(0);
        QObject::connect(&sonda, &QTimer::timeout, [&] { meioConstruida |= Linhas(g) != g.NumeroDeLinhas(); });
        sonda.start();
        Roda(g);
        sonda.stop();
        EXPECT_FALSE(meioConstruida);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    }

    TempXdg xdg;
    ui::MessageCapture mensagens;
    std::unique_ptr<TConexao> conexao;
    std::unique_ptr<ui::HostForm> host;
    std::unique_ptr<TConfig> config;

private:
    ui::ScreenSizeProvider telaAntiga;
};

// The same with one gadget of class G, made with `config`.
template <class G>
class GadgetTest : public FormularioTest {
protected:
    void TearDown() override
    {
        gadget.reset();
        FormularioTest::TearDown();
    }

    G& Cria() { return FormularioTest::Cria(gadget); }

    std::unique_ptr<G> gadget;
};

} // namespace zbtest
