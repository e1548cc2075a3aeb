// The refresh timer's tick and the rule of one refresh at a time (the timer's period from the
// settings: tests/layouts/refreshhead_test.cpp).

#include "gadgetfixture.h"

#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/conversionerror.h"
#include "framework/gadget/agendaatualizacoes.h"
#include "platform/db/dberror.h"
#include "platform/ui/uierror.h"

#include <firebird/Interface.h>

#include <QSignalSpy>

#include <QTest>
#include <QTimer>

#include <semaphore>

namespace {

// One refresh that runs `corpo`, to its end: the outcomes its agenda signalled for it.
QList<ResultadoAtualizacao> Roda(TGadgetTeste& g, std::function<void()> corpo)
{
    g.corpo = std::move(corpo);
    QSignalSpy terminadas(&g.Agenda(), &TAgendaAtualizacoes::Terminada);
    g.IniciarGadget(nullptr);
    if (terminadas.isEmpty()) {
        EXPECT_TRUE(terminadas.wait(10000));
    }
    QList<ResultadoAtualizacao> fins;
    for (const QList<QVariant>& sinal : terminadas)
        fins << sinal.at(0).value<ResultadoAtualizacao>();
    return fins;
}

} // namespace

TEST_F(GadgetTest, TheTimerTickRefreshes)
{
    TGadgetTeste& g = criaGadget();
    g.IniciarGadget(nullptr);
    ASSERT_EQ(g.atualizacoes, 1);
    g.tmrPrincipal->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.atualizacoes >= 2; }, 5000));
}

TEST_F(GadgetTest, ARefreshThatComesDueDuringAnotherRunsOnceAfterIt)
{
    TGadgetTeste& g = criaGadget();
    g.corpo = [&] {
        if (g.atualizacoes > 1)
            return;
        // A tick, a settings save and a date change while this refresh lets events run.
        QTimer::singleShot(0, [&] { g.tmrPrincipal->onTimer(g.tmrPrincipal.get()); });
        QTimer::singleShot(0, [&] { g.IniciarGadget(nullptr); });
        QTimer::singleShot(0, [&] { g.IniciarGadget(g.lblA); });
        ui::processPendingEvents();
        EXPECT_EQ(g.atualizacoes, 1);
    };
    g.IniciarGadget(nullptr);
    EXPECT_EQ(g.atualizacoes, 2);
    EXPECT_EQ(g.maiorProfundidade, 1);
    EXPECT_FALSE(g.AtualizacaoEmAndamento());
}

TEST_F(GadgetTest, WorkAskedForDuringARefreshWaitsForItsEnd)
{
    TGadgetTeste& g = criaGadget();
    QStringList ordem;
    g.corpo = [&] {
        ordem << QString("atualiza %1").arg(g.atualizacoes);
        if (g.atualizacoes > 1)
            return;
        // The settings dialog's save: writes, reconnects and refreshes, never inside a refresh.
        g.QuandoSemAtualizacao([&] {
            EXPECT_FALSE(g.AtualizacaoEmAndamento());
            ordem << "salva";
            g.IniciarGadget(nullptr);
        });
        g.IniciarGadget(nullptr); // a tick as well: served by the save's refresh
        ordem << "fim";
    };
    g.IniciarGadget(nullptr);
    EXPECT_EQ(ordem, (QStringList{"atualiza 1", "fim", "salva", "atualiza 2"}));
    EXPECT_EQ(g.maiorProfundidade, 1);

    bool agora = false;
    g.QuandoSemAtualizacao([&] { agora = true; });
    EXPECT_TRUE(agora);
}

TEST_F(GadgetTest, AFailingRefreshShowsOneErrorAndTicksBehindItsBoxWait)
{
    TGadgetTeste& g = criaGadget();
    g.corpo = [&] {
        if (g.atualizacoes == 1)
            throw brfmt::ConversionError("'x' não é um valor inteiro válido");
    };
    QStringList vistas;
    bool emAndamentoNaCaixa = false;
    const ui::MessageSink antes = ui::setMessageSink([&](ui::MessageKind, const QString& texto) {
        vistas << texto;
        emAndamentoNaCaixa = g.AtualizacaoEmAndamento();
        // The box is modal: a tick that comes while it is open.
        g.IniciarGadget(nullptr);
        EXPECT_EQ(g.atualizacoes, 1);
    });
    g.IniciarGadget(nullptr);
    ui::setMessageSink(antes);

    EXPECT_EQ(vistas, QStringList{"'x' não é um valor inteiro válido"});
    EXPECT_TRUE(emAndamentoNaCaixa);
    EXPECT_EQ(g.atualizacoes, 2);
    EXPECT_FALSE(g.AtualizacaoEmAndamento());
}

// Where a refresh ends, in its body or in the worker's hand-back, the gadget tells its agenda
// how, and the agenda signals it once.
TEST_F(GadgetTest, EachRefreshsOutcomeIsSignalledByItsAgendaOnce)
{
    TGadgetTeste& g = criaGadget();
    std::binary_semaphore solta{0};
    const struct {
        const char* caso;
        std::function<void()> corpo;
        FimDaAtualizacao fim;
        int mensagens;
    } casos[] = {
        {"body alone", [] {}, FimDaAtualizacao::DadosLidos, 0},
        {"bad setting in the body", [] { throw cfg::ValorInvalido("Valor inválido"); },
         FimDaAtualizacao::ConfiguracaoInvalida, 1},
        {"figures written",
         [&] { g.Consultar([] {}, [&] { g.lblA->setText("lido"); }); }, FimDaAtualizacao::DadosLidos, 0},
        {"lost connection on the worker",
         [&] {
             g.Consultar([] { throw db::DatabaseError("Erro de rede", {isc_network_error, isc_net_read_err}); },
                         [&] { g.lblA->setText("não"); });
         },
         FimDaAtualizacao::ConexaoPerdida, 1},
        {"server error on the worker",
         [&] { g.Consultar([] { throw db::DatabaseError("Tabela desconhecida", 335544569); }, [] {}); },
         FimDaAtualizacao::ErroDoBanco, 1},
        {"writer that fails", [&] { g.Consultar([] {}, [] { throw ui::Error("falhou"); }); },
         FimDaAtualizacao::Erro, 1},
        {"cancelled",
         [&] {
             g.Consultar([&] { solta.acquire(); }, [&] { g.lblA->setText("não"); });
             g.CancelarAtualizacao();
             solta.release();
         },
         FimDaAtualizacao::Cancelada, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        g.lblA->setText("antes");
        const QList<ResultadoAtualizacao> terminadas = Roda(g, c.corpo);
        EXPECT_FALSE(g.AtualizacaoEmAndamento());
        ASSERT_EQ(terminadas.size(), 1);
        const ResultadoAtualizacao& r = terminadas.at(0);
        EXPECT_EQ(int(r.fim), int(c.fim));
        EXPECT_EQ(mensagens.texts().size(), c.mensagens) << mensagens.texts().join('|').toStdString();
        EXPECT_EQ(g.lblA->text(), QString(c.caso == std::string("figures written") ? "lido" : "antes"));
    }
}

namespace {

struct DoisPassos {
    QString primeiro;
    QString segundo;
};

// A read of two steps whose second fails with a statement's error when `Falha` says so.
void LeDoisPassos(TConexao&, const bool& Falha, DoisPassos& Lido)
{
    Lido.primeiro = QStringLiteral("primeiro");
    if (Falha)
        throw db::DatabaseError("Tabela desconhecida", 335544569);
    Lido.segundo = QStringLiteral("segundo");
}

DoisPassos DoisPassosDeExemplo(const bool&)
{
    return {};
}

} // namespace

// Whether the sentence goes above a database failure's text is the caller's one named choice,
// the same whichever form of Consultar hands the statements to the worker and whichever way
// the failure comes back; a read in steps writes what it read before its failure is told.
TEST_F(GadgetTest, TheWordingOfADatabaseFailureIsTheCallersNamedChoice)
{
    TGadgetTeste& g = criaGadget();
    TConexao conexao;   // never connected: the statements here are the test's own
    g.setConexao(&conexao);
    const QString servidor = QStringLiteral("Tabela desconhecida");
    const QString frase = QString::fromUtf8("Não foi possível ler os dados do banco de dados.\n");
    const auto falha = [] { throw db::DatabaseError("Tabela desconhecida", 335544569); };
    const auto emPassos = [&](bool Falha, TextoDaFalha Texto) {
        g.ConsultarEmPassos(
            &LeDoisPassos, &DoisPassosDeExemplo, Falha,
            [&](const DoisPassos& lido) { g.lblA->setText(lido.primeiro + lido.segundo); }, Texto);
    };
    const struct {
        const char* caso;
        std::function<void()> corpo;
        FimDaAtualizacao fim;
        QStringList mensagens;
        QString lblA;
    } casos[] = {
        {"the worker's, no choice named", [&] { g.Consultar(falha, [] {}); }, FimDaAtualizacao::ErroDoBanco,
         {frase + servidor}, "antes"},
        {"the worker's, its own text", [&] { g.Consultar(falha, [] {}, TextoDaFalha::Proprio); },
         FimDaAtualizacao::ErroDoBanco, {servidor}, "antes"},
        {"the worker's, a text that says what failed",
         [&] {
             g.Consultar([] { throw db::DatabaseError("Não foi possível abrir.\nx", db::DatabaseError("x", 335544569)); },
                         [] {});
         },
         FimDaAtualizacao::ErroDoBanco, {QString::fromUtf8("Não foi possível abrir.\nx")}, "antes"},
        {"the writer's", [&] { g.Consultar([] {}, [] { throw db::DatabaseError("Tabela desconhecida", 335544569); }); },
         FimDaAtualizacao::ErroDoBanco, {servidor}, "antes"},
        {"in steps, read whole", [&] { emPassos(false, TextoDaFalha::Proprio); }, FimDaAtualizacao::DadosLidos, {},
         "primeirosegundo"},
        {"in steps, its own text", [&] { emPassos(true, TextoDaFalha::Proprio); }, FimDaAtualizacao::ErroDoBanco,
         {servidor}, "primeiro"},
        {"in steps, under the sentence", [&] { emPassos(true, TextoDaFalha::SobFraseDeLeitura); },
         FimDaAtualizacao::ErroDoBanco, {frase + servidor}, "primeiro"},
        {"in steps, a writer that fails after the read's failure",
         [&] {
             g.ConsultarEmPassos(
                 &LeDoisPassos, &DoisPassosDeExemplo, true, [](const DoisPassos&) { throw ui::Error("falhou"); },
                 TextoDaFalha::SobFraseDeLeitura);
         },
         FimDaAtualizacao::Erro, {"falhou"}, "antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        g.lblA->setText("antes");
        const QList<ResultadoAtualizacao> terminadas = Roda(g, c.corpo);
        ASSERT_EQ(terminadas.size(), 1);
        EXPECT_EQ(int(terminadas.at(0).fim), int(c.fim));
        EXPECT_EQ(mensagens.texts(), c.mensagens);
        EXPECT_EQ(g.lblA->text(), c.lblA);
    }
}
