// The refresh head every gadget's refresh begins with (TGadget::CabecaDaAtualizacao), through
// each layout that runs it: the single-panel one and the summary-and-detail one. One table of
// settings, each case on a fresh gadget of each layout.

#include "layoutfixture.h"

#include "framework/desktop/funcoesdesktop.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/taskbar.h"
#include "platform/desktop/trayicon.h"

#include <QList>

namespace {

const QString ErroInteiro = QStringLiteral("'%1' não é um valor inteiro válido");

struct Caso {
    const char* atualiza;        // AtualizaDados
    const char* transparencia;   // Transparencia
    const char* sempreVisivel;   // SempreVisivel
    // The text the head cannot read as a whole number: the refresh stops with one error,
    // nothing of it changed but what came before that step. nullptr: it runs whole.
    const char* erro;
    bool timerLigado;            // the timer is switched on afterwards
    qint64 intervalo;            // its period then (ms)
    bool contando;               // it will ever tick
    double opacidade;            // every panel's
    bool noTopo;                 // the host form stays on top
    // AtualizaDados of a good refresh the same gadget ran first; nullptr: none.
    const char* antes = nullptr;
};

class RefreshHeadTest : public LayoutTest {
protected:
    SimplesTeste& cria(SimplesTeste*) { return criaSimples(); }
    ResDetTeste& cria(ResDetTeste*) { return criaResDet(); }
    static QList<ui::Control*> paineis(SimplesTeste& g) { return {g.rtgPrincipal}; }
    static QList<ui::Control*> paineis(ResDetTeste& g) { return {g.rtgResumo, g.rtgDetalhe}; }

    template <class G>
    void confere(const Caso& c)
    {
        G& g = cria(static_cast<G*>(nullptr));
        DestroiIcone();
        host->setStayOnTop(false);
        if (c.antes) {
            config->setAtualizaDados(c.antes);
            config->setTransparencia("40");
            config->setSempreVisivel("0");
            g.IniciarGadget(nullptr);
            DestroiIcone();
        }
        for (ui::Control* p : paineis(g))
            p->setOpacity(0.25);
        config->setAtualizaDados(c.atualiza);
        config->setTransparencia(c.transparencia);
        config->setSempreVisivel(c.sempreVisivel);
        mensagens.clear();
        const int corposAntes = g.corpos;

        g.IniciarGadget(nullptr);

        EXPECT_EQ(g.tmrPrincipal->isEnabled(), c.timerLigado);
        if (c.timerLigado) {
            EXPECT_EQ(g.tmrPrincipal->interval(), c.intervalo);
            EXPECT_EQ(g.tmrPrincipal->isActive(), c.contando);
        }
        for (ui::Control* p : paineis(g))
            EXPECT_DOUBLE_EQ(p->opacity(), c.opacidade);
        EXPECT_EQ(host->stayOnTop(), c.noTopo);
        if (!c.erro) {
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
            EXPECT_EQ(g.corpos, corposAntes + 1);
            DestroiIcone();
            return;
        }
        ASSERT_EQ(mensagens.entries().size(), 1);
        EXPECT_EQ(mensagens.entries()[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(mensagens.entries()[0].text, ErroInteiro.arg(c.erro));
        EXPECT_EQ(g.corpos, corposAntes);
        EXPECT_FALSE(desktop::trayIconAdded());

        // Mended, the next refresh runs whole.
        config->setSempreVisivel("0");
        config->setAtualizaDados("5");
        config->setTransparencia("40");
        g.IniciarGadget(nullptr);
        EXPECT_EQ(g.corpos, corposAntes + 1);
        EXPECT_EQ(mensagens.entries().size(), 1);
        DestroiIcone();
    }

    // The start-up of a program whose host form is named `nome`, for the tray icon's cases.
    template <class G>
    void confereIcone(const char* nome, const char* titulo)
    {
        // A host form of its own, as a program has.
        simples.reset();
        resdet.reset();
        host = std::make_unique<ui::HostForm>();
        host->setName(nome);
        TInicializacao inic(host.get(), QString::fromLatin1(Secao), QString());
        G& g = cria(static_cast<G*>(nullptr));
        g.setInicializacao(&inic);
        g.setInformacoes(titulo, "17.04bb", "", "");
        setMainForm(host.get());

        // While the start-up still reports the gadget starting, the taskbar is left alone.
        ASSERT_TRUE(inic.IniciandoGadget());
        g.IniciarGadget(nullptr);
        EXPECT_FALSE(desktop::isKeptOffTaskbar(host->window()));

        inic.setIniciandoGadget(false);
        for (int i = 0; i < 3; ++i)
            g.IniciarGadget(nullptr);
        EXPECT_TRUE(mensagens.texts().isEmpty());
        EXPECT_TRUE(desktop::trayIconAdded());
        EXPECT_EQ(desktop::trayIconToolTip(), QString::fromUtf8(titulo));
        EXPECT_TRUE(desktop::isKeptOffTaskbar(host->window()));
        DestroiIcone();
        setMainForm(nullptr);
        simples.reset();
        resdet.reset();
    }
};

} // namespace

TEST_F(RefreshHeadTest, SetsTheIntervalOpacityAndOnTopFromTheSettingsAndStopsAtOneThatIsNoNumber)
{
    // AtualizaDados in minutes -> the period in ms: 0, a negative count and one beyond the
    // timer's signed 32-bit count of milliseconds leave it on without a period (no periodic
    // refresh). Transparencia in percent, as a real number, within 0 to 100. Stays on top for
    // exactly "1".
    const Caso casos[] = {
        {"5", "100", "1", nullptr, true, 300000, true, 1.0, true},
        {"1", "20", "0", nullptr, true, 60000, true, 0.2, false},
        {"5", "40", "", nullptr, true, 300000, true, 0.4, false},
        {"35791", "79", " 1", nullptr, true, 35791LL * 60000, true, 0.79, false},
        {"0", "150", "1 ", nullptr, true, 0, false, 1.0, false},
        {"-3", "-10", "1", nullptr, true, 0, false, 0.0, true},
        {"35792", "100", "1", nullptr, true, 0, false, 1.0, true},
        {"71583", "100", "0", nullptr, true, 0, false, 1.0, false},
        // No whole number: its step raises, the steps before it have run, none after.
        {"x", "40", "1", "x", false, 0, false, 0.25, false},
        {"", "40", "1", "", false, 0, false, 0.25, false},
        {"5", "quarenta", "1", "quarenta", true, 300000, true, 0.25, false},
        {"5", "40%", "1", "40%", true, 300000, true, 0.25, false},
        // The timer as the last good refresh left it.
        {"7,5", "40", "1", "7,5", true, 7 * 60000, true, 0.25, false, "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("AtualizaDados=") + c.atualiza + " Transparencia=" + c.transparencia +
                     " SempreVisivel=" + c.sempreVisivel);
        {
            SCOPED_TRACE("simples");
            confere<SimplesTeste>(c);
        }
        {
            SCOPED_TRACE("resumo e detalhe");
            confere<ResDetTeste>(c);
        }
    }
}

TEST_F(RefreshHeadTest, LeavesOneTrayIconWithTheTitleAndKeepsTheWindowOffTheTaskbarOnceStarted)
{
    ZB_REQUIRE_DATABASE();
    xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
    {
        SCOPED_TRACE("simples");
        confereIcone<SimplesTeste>("frmTesteSimples", "Indice de Inadimplência");
    }
    {
        SCOPED_TRACE("resumo e detalhe");
        confereIcone<ResDetTeste>("frmTesteLayouts", "Ranking de Vendedores");
    }
}
