// The refresh agenda by itself, without a gadget or a host form: a body and the refresh
// worker, the outcome it is handed signalled once per refresh, refreshes that come due during
// one, and work that waits for its end. Also how a failure is told apart by its kind.

#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/conversionerror.h"
#include "framework/gadget/agendaatualizacoes.h"
#include "framework/gadget/tatualizador.h"
#include "platform/db/dberror.h"
#include "platform/ui/timer.h"
#include "platform/ui/uierror.h"

#include <firebird/Interface.h>

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>

#include <semaphore>
#include <string>
#include <vector>

namespace {

QString nome(FimDaAtualizacao f)
{
    switch (f) {
    case FimDaAtualizacao::DadosLidos: return "lidos";
    case FimDaAtualizacao::Cancelada: return "cancelada";
    case FimDaAtualizacao::ConexaoPerdida: return "perdida";
    case FimDaAtualizacao::ErroDoBanco: return "banco";
    case FimDaAtualizacao::ConfiguracaoInvalida: return "configuracao";
    case FimDaAtualizacao::Erro: return "erro";
    }
    return "?";
}

// The agenda as a gadget has it, its body given by each test; every start, end and waiting
// action is written to `ordem`.
struct Agenda {
    Agenda()
    {
        QObject::connect(&agenda, &TAgendaAtualizacoes::Iniciada, [this] { ordem << "inicia"; });
        QObject::connect(&agenda, &TAgendaAtualizacoes::Terminada,
                         [this](const ResultadoAtualizacao& r) { ordem << "termina " + nome(r.fim); });
    }
    ~Agenda() { atualizador.Encerrar(); }

    // A body whose statements go to the worker, which holds them until `solta` is released;
    // its hand-back ends the refresh with `resultado`.
    void corpoNoTrabalhador(ResultadoAtualizacao resultado)
    {
        corpo = [this, resultado](QObject*) {
            agenda.MarcaEmAndamento();
            atualizador.Iniciar([this] { solta.acquire(); },
                                [this, resultado](const TAtualizador::Fim&) { agenda.Termina(resultado); });
            return ResultadoAtualizacao::Lida();
        };
    }

    TAtualizador atualizador{[] {}};
    ui::Timer timer;
    std::function<ResultadoAtualizacao(QObject*)> corpo;
    TAgendaAtualizacoes agenda{atualizador, timer, [this](QObject* s) { return corpo(s); }};
    std::binary_semaphore solta{0};
    QStringList ordem;
};

} // namespace

TEST(AgendaAtualizacoes, ABodyThatEndsAtOnceSignalsWhatItReturned)
{
    Agenda a;
    QSignalSpy terminadas(&a.agenda, &TAgendaAtualizacoes::Terminada);
    a.corpo = [&](QObject*) {
        EXPECT_TRUE(a.agenda.EmAndamento());
        return ResultadoAtualizacao{FimDaAtualizacao::ConfiguracaoInvalida, "Valor inválido"};
    };
    a.agenda.Pede(nullptr);
    EXPECT_FALSE(a.agenda.EmAndamento());
    EXPECT_EQ(a.ordem, (QStringList{"inicia", "termina configuracao"}));
    ASSERT_EQ(terminadas.size(), 1);
    const auto r = terminadas.at(0).at(0).value<ResultadoAtualizacao>();
    EXPECT_TRUE(r.falhou());
    EXPECT_EQ(r.mensagem, "Valor inválido");
    EXPECT_EQ(a.agenda.Iniciadas(), 1);
    EXPECT_EQ(a.agenda.Terminadas(), 1);
}

TEST(AgendaAtualizacoes, TheWorkersHandBackEndsTheRefreshWithItsOutcomeAndWhatCameDueRunsOnceAfter)
{
    Agenda a;
    a.corpoNoTrabalhador(ResultadoAtualizacao::Cancelada());
    a.agenda.Pede(nullptr);
    EXPECT_TRUE(a.agenda.EmAndamento());
    EXPECT_EQ(a.ordem, QStringList{"inicia"});

    // Three asks and a waiting action while the statements run: the action right after the
    // end, then one refresh for the three.
    for (int i = 0; i < 3; ++i)
        a.agenda.Pede(nullptr);
    a.agenda.QuandoLivre([&] {
        EXPECT_FALSE(a.agenda.EmAndamento());
        a.ordem << "acao";
        a.corpo = [&](QObject*) { return ResultadoAtualizacao::Lida(); };
    });
    EXPECT_EQ(a.ordem, QStringList{"inicia"});

    QSignalSpy terminadas(&a.agenda, &TAgendaAtualizacoes::Terminada);
    a.solta.release();
    ASSERT_TRUE(terminadas.wait(10000));
    EXPECT_EQ(a.ordem, (QStringList{"inicia", "termina cancelada", "acao", "inicia", "termina lidos"}));
    EXPECT_FALSE(a.agenda.EmAndamento());
    EXPECT_EQ(a.agenda.Iniciadas(), 2);
    EXPECT_EQ(a.agenda.Terminadas(), 2);
}

TEST(AgendaAtualizacoes, NothingStartsOnceTheWorkerIsStopped)
{
    Agenda a;
    a.corpo = [](QObject*) { return ResultadoAtualizacao::Lida(); };
    a.atualizador.Encerrar();
    a.agenda.Pede(nullptr);
    EXPECT_TRUE(a.ordem.isEmpty());
    EXPECT_EQ(a.agenda.Iniciadas(), 0);
}

// Every sequence of up to four calls among those that reach an agenda from outside its
// refresh: a refresh asked for (P), work waiting for the end (Q), the gadget's cancel (C), the
// program's end (E), the worker's statements let go and their hand-back run (F), and a
// hand-back that comes while the worker runs nothing (T: late, or twice). Whatever the order,
// and with a body on the worker or one that ends at once, each start has exactly one end, the
// ends come in the order of the starts, and each waiting action runs at most once: once,
// unless the program's end dropped it.
TEST(AgendaAtualizacoes, EachStartHasExactlyOneEndWhateverTheOrderOfTheCalls)
{
    struct Sequencia {
        std::string passos;
        bool noTrabalhador;
    };
    std::vector<Sequencia> casos;
    const std::string ops = "PQCEFT";
    std::vector<std::string> nivel{""};
    for (int n = 1; n <= 4; ++n) {
        std::vector<std::string> proximo;
        for (const std::string& antes : nivel)
            for (char op : ops)
                proximo.push_back(antes + op);
        for (const std::string& passos : proximo) {
            casos.push_back({passos, true});
            casos.push_back({passos, false});
        }
        nivel = std::move(proximo);
    }

    for (const Sequencia& c : casos) {
        SCOPED_TRACE(c.passos + (c.noTrabalhador ? " (worker)" : " (at once)"));
        // Up to four refreshes, each held by the worker until a permit lets it go; a cancel
        // lets it go at once.
        std::counting_semaphore<(1 << 20)> solta{0};
        TAtualizador atualizador{[&] { solta.release(); }};
        ui::Timer timer;
        TAgendaAtualizacoes* pAgenda = nullptr;
        int devolvidas = 0;   // hand-backs run
        TAgendaAtualizacoes agenda{atualizador, timer, [&](QObject*) {
                                       if (!c.noTrabalhador)
                                           return ResultadoAtualizacao::Lida();
                                       pAgenda->MarcaEmAndamento();
                                       atualizador.Iniciar([&] { solta.acquire(); },
                                                           [&](const TAtualizador::Fim& fim) {
                                                               ++devolvidas;
                                                               pAgenda->Termina(fim.cancelado
                                                                                    ? ResultadoAtualizacao::Cancelada()
                                                                                    : ResultadoAtualizacao::Lida());
                                                           });
                                       return ResultadoAtualizacao::Lida();
                                   }};
        pAgenda = &agenda;
        QStringList ordem;
        QObject::connect(&agenda, &TAgendaAtualizacoes::Iniciada, [&] { ordem << "inicia"; });
        QObject::connect(&agenda, &TAgendaAtualizacoes::Terminada, [&](const ResultadoAtualizacao&) {
            ordem << "termina";
        });
        std::vector<int> acoes;
        bool encerrada = false;
        // The worker's running piece let go, and its hand-back run (which may start the next).
        const auto soltaEEspera = [&] {
            if (!atualizador.EmAndamento())
                return true;
            const int antes = devolvidas;
            solta.release();
            QDeadlineTimer prazo(10000);
            while (devolvidas == antes && !prazo.hasExpired())
                QTest::qWait(1);
            return devolvidas > antes;
        };

        for (char op : c.passos) {
            switch (op) {
            case 'P': agenda.Pede(nullptr); break;
            case 'Q': {
                const int i = int(acoes.size());
                acoes.push_back(0);
                agenda.QuandoLivre([&acoes, i] { ++acoes[i]; });
                break;
            }
            case 'C': atualizador.Cancelar(); break;
            case 'E':
                agenda.Encerra(TAtualizador::EsperaNoFim);
                encerrada = true;
                break;
            case 'F': ASSERT_TRUE(soltaEEspera()); break;
            case 'T':
                if (!atualizador.EmAndamento())
                    agenda.Termina(ResultadoAtualizacao::Lida());
                break;
            }
        }
        // Whatever was left running ends.
        QDeadlineTimer prazo(10000);
        while (agenda.EmAndamento() && !prazo.hasExpired())
            ASSERT_TRUE(soltaEEspera());
        ASSERT_FALSE(agenda.EmAndamento());
        QCoreApplication::processEvents();

        EXPECT_EQ(agenda.Iniciadas(), agenda.Terminadas());
        EXPECT_EQ(ordem.count("inicia"), agenda.Iniciadas());
        for (int i = 0; i < ordem.size(); ++i)
            EXPECT_EQ(ordem.at(i), i % 2 == 0 ? "inicia" : "termina") << ordem.join(' ').toStdString();
        for (int vezes : acoes)
            EXPECT_EQ(vezes, encerrada ? std::min(vezes, 1) : 1);
        atualizador.Encerrar();
    }
}

TEST(ResultadoAtualizacao, AFailureIsToldByItsKind)
{
    const struct {
        std::exception_ptr erro;
        FimDaAtualizacao fim;
        const char* mensagem;
    } casos[] = {
        {std::make_exception_ptr(db::DatabaseError("rede", {isc_network_error, isc_net_read_err})),
         FimDaAtualizacao::ConexaoPerdida, "rede"},
        {std::make_exception_ptr(db::DatabaseError("sem resposta", {isc_connect_reject}, true)),
         FimDaAtualizacao::ConexaoPerdida, "sem resposta"},
        {std::make_exception_ptr(db::DatabaseError("tabela", {isc_dsql_error})), FimDaAtualizacao::ErroDoBanco,
         "tabela"},
        {std::make_exception_ptr(brfmt::ConversionError("'x' não é um valor inteiro válido")),
         FimDaAtualizacao::ConfiguracaoInvalida, "'x' não é um valor inteiro válido"},
        {std::make_exception_ptr(cfg::ValorInvalido("Valor inválido para a chave \"Periodo\"")),
         FimDaAtualizacao::ConfiguracaoInvalida, "Valor inválido para a chave \"Periodo\""},
        {std::make_exception_ptr(ui::Error("outra")), FimDaAtualizacao::Erro, "outra"},
        {std::make_exception_ptr(42), FimDaAtualizacao::Erro, "Ocorreu um erro inesperado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const ResultadoAtualizacao r = ResultadoAtualizacao::DeErro(c.erro);
        EXPECT_EQ(nome(r.fim), nome(c.fim));
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(r.falhou());
        EXPECT_FALSE(r.leuDados());
    }
    EXPECT_FALSE(ResultadoAtualizacao::Cancelada().falhou());
    EXPECT_TRUE(ResultadoAtualizacao::Lida().leuDados());

    // While the program's connection counts as lost, a database failure that is no loss by
    // itself (the connection could not be made again: a file away, a login refused) is the
    // outage still, told each time; only a loss counts the outage's one message.
    TConexao perdida;
    perdida.registrarQueda();
    const struct {
        std::exception_ptr erro;
        FimDaAtualizacao fim;
        bool naoRefeita;
        bool dizOQueFalhou;
    } comQueda[] = {
        {std::make_exception_ptr(db::DatabaseError("arquivo", {isc_io_error})), FimDaAtualizacao::ConexaoPerdida,
         true, false},
        {std::make_exception_ptr(db::DatabaseError("Não foi possível conectar ao banco de dados!\nrede",
                                                   db::DatabaseError("rede", {isc_network_error}))),
         FimDaAtualizacao::ConexaoPerdida, false, true},
        {std::make_exception_ptr(brfmt::ConversionError("x")), FimDaAtualizacao::ConfiguracaoInvalida, false, false},
    };
    for (const auto& c : comQueda) {
        const ResultadoAtualizacao r = ResultadoAtualizacao::DeErro(c.erro, &perdida);
        SCOPED_TRACE(r.mensagem.toStdString());
        EXPECT_EQ(nome(r.fim), nome(c.fim));
        EXPECT_EQ(r.naoRefeita, c.naoRefeita);
        EXPECT_EQ(r.dizOQueFalhou, c.dizOQueFalhou);
    }
    TConexao ativa;
    EXPECT_EQ(nome(ResultadoAtualizacao::DeErro(comQueda[0].erro, &ativa).fim), nome(FimDaAtualizacao::ErroDoBanco));
}
