// bench_profitability DATABASE TODAY [REPEATS [RULES]]
//
// Times Pondrix on the benchmark database for the branch 01: the gadget's whole refresh for the
// month of TODAY (yyyy-mm-dd; June 2025 has 30 days) and the refresh's database half (branch
// name, item query, calculation module, both passes) for the 90 days up to TODAY. For each it
// counts the statements executed and replays exactly those statements as the gadget runs
// them: each text prepared once, then executed with the values the refresh bound, every row
// fetched, on the gadget's own connection and kind of transaction (read only, read
// committed), so that the difference is the gadget's own work, not a client's cost of
// preparing thousands of literal statements anew. The refresh and the replay take turns in
// alternating order; each figure is the median of REPEATS rounds (default 3), the ratio the
// median of the rounds' own ratios (bench::MedianaDasRazoes), after one run
// that warms the server's cache; cost rule 1 (current cost price) and then 2 (the cost of the
// sale day, one or two more statements per product and day), or the rules listed in RULES
// ("1", "1,2"). The load average is printed at the start and at the end.
//
// The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it through bench/profitability/run.

#include "bench/support/bench.h"
#include "framework/branch/nomefilial.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "gadgets/sales/dmrent/tdmrentabilidade.h"
#include "gadgets/sales/rentabilidade/apuracao.h"
#include "gadgets/sales/rentabilidade/rentabilidadesql.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

void ExecutaNoIsql(const QString& banco, const QString& sql)
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-sql_dialect", "1", "-ch", "UTF8", banco});
    isql.waitForStarted();
    isql.write((sql + "\nCOMMIT;\nEXIT;\n").toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(-1);
}

// One statement as the refresh ran it: its text and the values bound to its parameters.
struct Comando {
    QString Texto;
    std::vector<std::pair<QString, db::Value>> Valores;
};

Comando Registra(db::Query& q)
{
    Comando c{q.text(), {}};
    for (const QString& nome : q.paramNames())
        c.Valores.emplace_back(nome, static_cast<const db::Value&>(q.paramByName(nome)));
    return c;
}

struct Medida {
    double Ms = 0;
    std::uint64_t Comandos = 0;
    size_t Linhas = 0;
    size_t Pedidos = 0;
    std::vector<Comando> Registro; // the statements with their values, when asked for
};

// The statements again, each text prepared once, with their values, every row read; in ms.
double Repete(TConexao& conexao, const std::vector<Comando>& comandos)
{
    QElapsedTimer t;
    t.start();
    std::map<QString, std::unique_ptr<db::Query>> preparados;
    for (const Comando& c : comandos) {
        std::unique_ptr<db::Query>& q = preparados[c.Texto];
        if (!q) {
            q = std::make_unique<db::Query>(conexao.getBancoDados());
            q->setTransaction(conexao.getTransaction());
            q->sql() << c.Texto;
        }
        for (const auto& [nome, valor] : c.Valores)
            q->paramByName(nome) = valor;
        q->open();
        while (!q->eof())
            q->next();
        q->close();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// The refresh's database half for the period, as the gadget runs it.
Medida Calcula(TConexao& conexao, const QDate& d1, const QDate& d2, bool registrar)
{
    Medida m;
    QElapsedTimer t;
    t.start();
    NomeFilial(QStringLiteral("01"));
    TdmRentabilidade modulo;
    if (registrar)
        modulo.setRegistro([&m](db::Query& q) { m.Registro.push_back(Registra(q)); });
    modulo.AdicionaGadget({conexao.getBancoDados(), QStringLiteral("01"), d2});
    modulo.AssociaConexoes();
    db::Query itens(conexao.getBancoDados());
    rentabilidade::ConsultaItensPedidos(itens, d1, d2, QStringLiteral("01"));
    if (registrar) {
        // What NomeFilial ran, then the items.
        m.Registro.push_back({QStringLiteral("SELECT NOMEEMPRESA FROM FILIAIS WHERE FILIAIS.CODEMPRESA = '01'"), {}});
        m.Registro.push_back(Registra(itens));
    }
    const auto linhas = rentabilidade::LeLinhasPedido(itens);
    itens.close();
    rentabilidade::ApuraPeriodo(modulo, linhas);
    m.Ms = double(t.nsecsElapsed()) / 1e6;
    m.Comandos = modulo.ComandosExecutados() + 2;
    m.Linhas = linhas.size();
    QSet<QString> pedidos;
    for (const auto& l : linhas)
        pedidos.insert(l.TipoPedido + l.CodPedido);
    m.Pedidos = size_t(pedidos.size());
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    bench::PastaXdg xdg;
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_profitability DATABASE TODAY [REPEATS [RULES]]\n");
        return 2;
    }
    const QString banco = QString::fromLocal8Bit(argv[1]);
    const QDate hoje = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const QStringList regras = (argc > 4 ? QString::fromLatin1(argv[4]) : QStringLiteral("1,2")).split(',');

    bench::Sessao sessao(xdg, banco, hoje);
    if (!sessao.Conecta())
        return 1;
    TConfig config("GadGetRent");
    config.setAtualizaDados("5");
    config.setTransparencia("100");
    config.setSempreVisivel("0");
    config.setEmpresa("01");
    config.setPeriodo("2");
    auto gadget = std::make_unique<TRentabilidade>(&sessao.host);
    gadget->setConfig(&config);
    gadget->setConexao(&sessao.conexao);
    const auto atualiza = [&] {
        gadget->IniciarGadget(nullptr);
        while (gadget->AtualizacaoEmAndamento()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    };

    const QDate mes1(hoje.year(), hoje.month(), 1), mes2(hoje.year(), hoje.month(), hoje.daysInMonth());
    const QDate tri1 = hoje.addDays(-89);
    std::printf("Pondrix, branch 01, median of %d runs\n", repeticoes);
    bench::ImprimeCarga();
    std::printf("%-5s %-24s %7s %7s %10s %11s %9s %9s %11s %9s\n", "regra", "período", "linhas", "pedidos", "comandos",
                "refresh ms", "stall ms", "its cpu", "prepared ms", "ratio");
    for (const QString& regra : regras) {
        ExecutaNoIsql(banco, QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCUSTO = %1;").arg(regra.toInt()));
        struct Periodo {
            const char* nome;
            QDate d1, d2;
            bool gadget;
        };
        for (const Periodo& p : {Periodo{"mês (30 dias), refresh", mes1, mes2, true},
                                 Periodo{"90 dias, metade do banco", tri1, hoje, false}}) {
            // The warming run, which also gives the statements.
            if (p.gadget)
                atualiza();
            const Medida registro = Calcula(sessao.conexao, p.d1, p.d2, true);
            if (sessao.Falhou())
                return 1;
            std::vector<double> refresh, repeticao;
            std::optional<bench::Atualizacao> parada;   // the round with the longest stall
            for (int r = 0; r < repeticoes; ++r) {
                // Alternating order, so that neither side always finds the cache as the other left it.
                const auto mede = [&] {
                    if (p.gadget) {
                        const bench::Atualizacao a = bench::Atualiza(*gadget);
                        refresh.push_back(a.ms);
                        if (!parada || a.Parada >= parada->Parada)
                            parada = a;
                    } else {
                        refresh.push_back(Calcula(sessao.conexao, p.d1, p.d2, false).Ms);
                    }
                };
                if (r % 2 == 0)
                    mede();
                repeticao.push_back(Repete(sessao.conexao, registro.Registro));
                if (r % 2 == 1)
                    mede();
                if (sessao.Falhou())
                    return 1;
            }
            const double a = bench::Mediana(refresh), b = bench::Mediana(repeticao);
            const auto ms = [&](double bench::Atualizacao::*campo) {
                return parada ? QString::number((*parada).*campo, 'f', 1) : QStringLiteral("-");
            };
            std::printf("%-5s %-24s %7zu %7zu %10llu %11.1f %9s %9s %11.1f %9.3f\n", qPrintable(regra), p.nome,
                        registro.Linhas, registro.Pedidos, static_cast<unsigned long long>(registro.Comandos), a,
                        qPrintable(ms(&bench::Atualizacao::Parada)), qPrintable(ms(&bench::Atualizacao::CpuDaParada)),
                        b, bench::MedianaDasRazoes(refresh, repeticao));
            std::fflush(stdout);
        }
    }
    ExecutaNoIsql(banco, QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCUSTO = 1;"));
    gadget.reset();
    bench::ImprimeCarga(true);
    DestroiIcone();
    return 0;
}
