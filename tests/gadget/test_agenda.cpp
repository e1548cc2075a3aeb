// The refresh agenda by itself, without a gadget or a host form: a body and the refresh
// worker, the outcome it is handed signalled once per refresh, refreshes that come due during
// one, and work that waits for its end. Also how a failure is told apart by its kind.

#include "framework/config/valoresconfig.h"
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

#include <semaphore>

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
}
