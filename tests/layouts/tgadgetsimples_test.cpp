// The single-panel layout: its panel, the menu without view buttons and the refresh head.

#include "layoutfixture.h"

#include "framework/desktop/funcoesdesktop.h"
#include "framework/layouts/tgadgetsimples.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/taskbar.h"
#include "platform/desktop/trayicon.h"

#include <typeinfo>

namespace {

class SimplesTeste : public TGadgetSimples {
public:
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
    void AtualizarGadget(QObject* Sender) override
    {
        TGadgetSimples::AtualizarGadget(Sender);
        ++corpos;
    }
};

class SimplesTest : public LayoutTest {
protected:
    void TearDown() override
    {
        simples.reset();
        LayoutTest::TearDown();
    }

    SimplesTeste& cria(bool semMaxMin = true)
    {
        simples = std::make_unique<SimplesTeste>(host.get(), semMaxMin);
        simples->setConfig(config.get());
        return *simples;
    }

    std::unique_ptr<SimplesTeste> simples;
};

} // namespace

TEST_F(SimplesTest, ThePanelIsAPlainBorderlessRectangleOfTheBase)
{
    SimplesTeste& g = cria();
    // Exactly the plain class: the hover handlers change the opacity of those only.
    EXPECT_EQ(typeid(*g.rtgPrincipal), typeid(ui::Rectangle));
    EXPECT_EQ(g.rtgPrincipal->owner(), g.rtgGadget);
    EXPECT_EQ(g.rtgPrincipal->parentControl(), g.rtgGadget);
    EXPECT_EQ(g.rtgPrincipal->stroke().kind(), ui::Stroke::Kind::None);
    EXPECT_TRUE(g.rtgPrincipal->isVisible());
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(180 + 23 + 10, 129 + 10));
}

TEST_F(SimplesTest, WithoutViewButtonsTheMenuShowsCloseSettingsAboutAndDragInARow)
{
    SimplesTeste& g = cria(true);
    EXPECT_FALSE(g.rtgMax->isVisibleTo(g.rtgMenu));
    EXPECT_FALSE(g.rtgMin->isVisibleTo(g.rtgMenu));
    EXPECT_EQ(g.rtgFechar->y(), 0);
    EXPECT_EQ(g.rtgConfig->y(), 21);
    EXPECT_EQ(g.rtgAbout->y(), 42);
    EXPECT_EQ(g.rtgMover->y(), 63);
    EXPECT_EQ(g.rtgMenu->pos(), QPointF(185, 0));

    SimplesTeste& comVistas = cria(false);
    EXPECT_TRUE(comVistas.rtgMax->isVisibleTo(comVistas.rtgMenu));
    EXPECT_EQ(comVistas.rtgConfig->y(), 42);
}

TEST_F(SimplesTest, RefreshHeadSetsIntervalOpacityAndOnTopFromTheSettings)
{
    struct Caso {
        const char* atualiza;
        qint64 intervalo;
        const char* transparencia;
        double opacidade;
        const char* sempreVisivel;
        bool noTopo;
    };
    const Caso casos[] = {
        {"5", 300000, "100", 1.0, "1", true},
        {"1", 60000, "20", 0.2, "0", false},
        {"0", 0, "150", 1.0, "1", true},         // no period: no periodic refresh
        {"35791", 2147460000, "-10", 0.0, " 1", false},
    };
    SimplesTeste& g = cria();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atualiza);
        config->setAtualizaDados(c.atualiza);
        config->setTransparencia(c.transparencia);
        config->setSempreVisivel(c.sempreVisivel);
        g.IniciarGadget(nullptr);
        EXPECT_TRUE(g.tmrPrincipal->isEnabled());
        EXPECT_EQ(g.tmrPrincipal->interval(), c.intervalo);
        EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), c.opacidade);
        EXPECT_EQ(host->stayOnTop(), c.noTopo);
    }
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(g.corpos, int(std::size(casos)));
}

TEST_F(SimplesTest, ThePointerRaisesThePanelAndLeavingRestoresTheSetOpacity)
{
    SimplesTeste& g = cria();
    config->setTransparencia("20");
    g.IniciarGadget(nullptr);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 0.2);
    g.rtgPrincipal->onMouseEnter(g.rtgPrincipal);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 1.0);
    g.rtgPrincipal->onMouseLeave(g.rtgPrincipal);
    EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 0.2);
}

TEST_F(SimplesTest, SettingThatIsNoNumberShowsOneErrorAndStopsThatRefresh)
{
    const struct {
        const char* atualiza;
        const char* transparencia;
        const char* texto;
        bool timerArmado;   // step 1 ran before the failing step
    } casos[] = {
        {"", "40", "", false},
        {"5", "40%", "40%", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        SimplesTeste& g = cria();
        DestroiIcone();
        g.rtgPrincipal->setOpacity(0.25);
        config->setAtualizaDados(c.atualiza);
        config->setTransparencia(c.transparencia);
        config->setSempreVisivel("1");
        mensagens.clear();

        g.IniciarGadget(nullptr);

        ASSERT_EQ(mensagens.entries().size(), 1);
        EXPECT_EQ(mensagens.entries()[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(mensagens.entries()[0].text, QStringLiteral("'%1' não é um valor inteiro válido").arg(c.texto));
        EXPECT_EQ(g.corpos, 0);
        EXPECT_EQ(g.tmrPrincipal->isEnabled(), c.timerArmado);
        EXPECT_DOUBLE_EQ(g.rtgPrincipal->opacity(), 0.25);
        EXPECT_FALSE(host->stayOnTop());
        EXPECT_FALSE(desktop::trayIconAdded());

        config->setSempreVisivel("0");
        config->setAtualizaDados("5");
        config->setTransparencia("40");
        g.IniciarGadget(nullptr);
        EXPECT_EQ(g.corpos, 1);
        EXPECT_EQ(mensagens.entries().size(), 1);
        DestroiIcone();
    }
}

TEST_F(SimplesTest, RefreshHeadLeavesOneTrayIconAndKeepsTheWindowOffTheTaskbarOnceStarted)
{
    ZB_REQUIRE_DATABASE();
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    host->setName("frmTesteSimples");
    TInicializacao inic(host.get(), QString::fromLatin1(Secao), QString());
    SimplesTeste& g = cria();
    g.setInicializacao(&inic);
    g.setInformacoes("Indice de Inadimplência", "17.04bb", "", "");
    setMainForm(host.get());

    ASSERT_TRUE(inic.IniciandoGadget());
    g.IniciarGadget(nullptr);
    EXPECT_FALSE(desktop::isKeptOffTaskbar(host->window()));

    inic.setIniciandoGadget(false);
    for (int i = 0; i < 2; ++i)
        g.IniciarGadget(nullptr);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_TRUE(desktop::trayIconAdded());
    EXPECT_EQ(desktop::trayIconToolTip(), QStringLiteral("Indice de Inadimplência"));
    EXPECT_TRUE(desktop::isKeptOffTaskbar(host->window()));
    DestroiIcone();
    setMainForm(nullptr);
}
