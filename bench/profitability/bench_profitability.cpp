// bench_profitability DATABASE TODAY [REPEATS [RULES]]
//
// Times Pondrix on the benchmark database for the branch 01: the gadget's whole refresh for the
// month of TODAY (yyyy-mm-dd; June 2025 has 30 days) and the refresh's database half (branch
// name, item query, calculation module, both passes) for the 90 days up to TODAY. For each it
// counts the statements executed and replays exactly those statements as the gadget runs
// them: each text prepared once, then executed with the values the refresh bound, every row
// fetched, on the gadget's own connection and kind of transaction (read only, read
// committed), so that the difference is the gadget's own work, not a client's cost of
// preparing thousands of literal statements anew. Each figure is the median of REPEATS rounds
// (default 3), the ratio the median of the rounds' own ratios (bench::MedianaDasRazoes), after
// one run that warms the server's cache; cost rule 1 (current cost price) and then 2 (the cost of the
// sale day), or the rules listed in RULES ("1", "1,2"). Unless ZB_BENCH_EARLIER is 0, a third
// side runs the database half as it ran before the module read the period's lookups ahead
// (TdmRentabilidade::AntecipaPeriodo): every order, product and day looked up by a statement
// of its own. In every round the refresh's own eight figures (what the panel shows, or what the
// database half gave) must be those of the run that recorded the statements and, where it ran,
// the earlier side's of that round, else the run stops. The sides take turns, each first in
// some round. The load average is printed at the start and at the end.
//
// The cost rule (PARARENTABILIDADE.TIPOCUSTO) is set for each rule timed and put back as the
// benchmark found it at the end, a stopped run included.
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
#include <functional>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A gadget's eight value labels in reach, to read what a refresh showed.
class Aberto : public TRentabilidade {
public:
    using TRentabilidade::TRentabilidade;
    // In the order of rentabilidade::Indicadores::lista().
    QStringList Figuras() const
    {
        QStringList f;
        for (const ui::Label* l : {lblValorVendaFat, lblValorCustoFat, lblValorAquisCusto, lblValorVendaCusto,
                                   lblValorMrgBruta, lblValorMrgOper, lblValorRtbBruta, lblValorRtbOper})
            f << l->text();
        return f;
    }
};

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
    QStringList Figuras;           // the eight figures as the panel shows them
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

// The refresh's database half for the period, as the gadget runs it; with `Antecipa` false,
// as it ran before the period's lookups were read ahead: every order, product and day looked
// up by itself.
Medida Calcula(TConexao& conexao, const QDate& d1, const QDate& d2, bool registrar, bool Antecipa = true)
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
    if (Antecipa && !linhas.empty())
        modulo.AntecipaPeriodo(d1, d2, QStringLiteral("01"));
    const rentabilidade::Apuracao apuracao = rentabilidade::ApuraPeriodo(modulo, linhas);
    m.Ms = double(t.nsecsElapsed()) / 1e6;
    m.Figuras = rentabilidade::IndicadoresDe(apuracao.Tot).lista();
    m.Comandos = modulo.ComandosExecutados() + 2;
    m.Linhas = linhas.size();
    QSet<QString> pedidos;
    for (const auto& l : linhas)
        pedidos.insert(l.TipoPedido + l.CodPedido);
    m.Pedidos = size_t(pedidos.size());
    return m;
}

// The cost rule as the benchmark found it, put back when it ends however it ends (a stop on
// differing figures included). Every row of PARARENTABILIDADE holds the same rule, or the
// benchmark does not start: setting one rule for all would lose the others.
class RegraOriginal {
public:
    RegraOriginal(TConexao& conexao, QString banco)
        : banco_(std::move(banco))
    {
        db::Query q(conexao.getBancoDados());
        q.setTransaction(conexao.getTransaction());
        q.sql() << QStringLiteral("SELECT TIPOCUSTO FROM PARARENTABILIDADE");
        q.open();
        QSet<QString> regras;
        for (; !q.eof(); q.next()) {
            const db::Value& v = q.fieldByName(QStringLiteral("TIPOCUSTO"));
            regras.insert(v.isNull() ? QStringLiteral("NULL") : QString::number(v.asInteger()));
        }
        q.close();
        if (regras.size() > 1) {
            std::fprintf(stderr, "PARARENTABILIDADE holds %lld different cost rules; the benchmark would overwrite them\n",
                         static_cast<long long>(regras.size()));
            return;
        }
        valida_ = true;
        // No row: the updates change nothing, and nothing is put back.
        if (!regras.isEmpty())
            regra_ = *regras.begin();
    }
    ~RegraOriginal()
    {
        if (!regra_.isEmpty())
            ExecutaNoIsql(banco_, QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCUSTO = %1;").arg(regra_));
    }
    RegraOriginal(const RegraOriginal&) = delete;
    RegraOriginal& operator=(const RegraOriginal&) = delete;
    bool Valida() const { return valida_; }
    QString Texto() const { return regra_.isEmpty() ? QStringLiteral("none") : regra_; }

private:
    QString banco_;
    QString regra_;
    bool valida_ = false;
};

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
    auto gadget = std::make_unique<Aberto>(&sessao.host);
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
    const bool anteriores = qEnvironmentVariable("ZB_BENCH_EARLIER") != QLatin1String("0");
    const RegraOriginal original(sessao.conexao, banco);
    if (!original.Valida())
        return 1;
    std::printf("Pondrix, branch 01, median of %d runs; the database's cost rule %s, put back at the end\n",
                repeticoes, qPrintable(original.Texto()));
    bench::ImprimeCarga();
    std::printf("%-5s %-24s %7s %7s %8s %11s %8s %8s %11s %7s %10s %8s %8s\n", "regra", "período", "linhas", "pedidos",
                "comandos", "refresh ms", "stall ms", "its cpu", "prepared ms", "ratio", "earlier ms", "comandos",
                "its/earl");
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
            std::vector<double> refresh, repeticao, anterior;
            std::uint64_t comandosAntes = 0;
            std::optional<bench::Atualizacao> parada;   // the round with the longest stall
            for (int r = 0; r < repeticoes; ++r) {
                QStringList figuras, figurasAntes; // the round's, of the refresh and of the earlier side
                const auto mede = [&] {
                    if (p.gadget) {
                        const bench::Atualizacao a = bench::Atualiza(*gadget);
                        refresh.push_back(a.ms);
                        figuras = gadget->Figuras();
                        if (!parada || a.Parada >= parada->Parada)
                            parada = a;
                    } else {
                        const Medida m = Calcula(sessao.conexao, p.d1, p.d2, false);
                        refresh.push_back(m.Ms);
                        figuras = m.Figuras;
                    }
                };
                const auto repete = [&] { repeticao.push_back(Repete(sessao.conexao, registro.Registro)); };
                // The lookups one key at a time, as before.
                const auto antes = [&] {
                    const Medida m = Calcula(sessao.conexao, p.d1, p.d2, false, false);
                    anterior.push_back(m.Ms);
                    comandosAntes = m.Comandos;
                    figurasAntes = m.Figuras;
                };
                // The sides take turns: each one first in some round.
                std::vector<std::function<void()>> lados{mede, repete};
                if (anteriores)
                    lados.push_back(antes);
                std::rotate(lados.begin(), lados.begin() + (r % int(lados.size())), lados.end());
                for (const auto& lado : lados)
                    lado();
                if (sessao.Falhou())
                    return 1;
                // The same figures, every round: the refresh's own against the recording run's
                // and the earlier side's.
                const auto difere = [&](const QStringList& outras, const char* deQuem) {
                    if (outras == figuras)
                        return false;
                    std::fprintf(stderr, "regra %s, %s, round %d: figures differ: %s the refresh, %s %s\n",
                                 qPrintable(regra), p.nome, r + 1, qPrintable(figuras.join(' ')),
                                 qPrintable(outras.join(' ')), deQuem);
                    return true;
                };
                if (difere(registro.Figuras, "the recording run") || (anteriores && difere(figurasAntes, "before")))
                    return 1;
            }
            const double a = bench::Mediana(refresh), b = bench::Mediana(repeticao);
            const auto ms = [&](double bench::Atualizacao::*campo) {
                return parada ? QString::number((*parada).*campo, 'f', 1) : QStringLiteral("-");
            };
            const QString antes = anteriores ? QString::number(bench::Mediana(anterior), 'f', 1) : QStringLiteral("-");
            const QString razaoAntes =
                anteriores ? QString::number(bench::MedianaDasRazoes(repeticao, anterior), 'f', 3) : QStringLiteral("-");
            std::printf("%-5s %-24s %7zu %7zu %8llu %11.1f %8s %8s %11.1f %7.3f %10s %8s %8s\n", qPrintable(regra),
                        p.nome, registro.Linhas, registro.Pedidos, static_cast<unsigned long long>(registro.Comandos),
                        a, qPrintable(ms(&bench::Atualizacao::Parada)), qPrintable(ms(&bench::Atualizacao::CpuDaParada)),
                        b, bench::MedianaDasRazoes(refresh, repeticao), qPrintable(antes),
                        anteriores ? qPrintable(QString::number(comandosAntes)) : "-", qPrintable(razaoAntes));
            std::printf("      figures: %s\n", qPrintable(registro.Figuras.join(QStringLiteral("  "))));
            std::fflush(stdout);
        }
    }
    gadget.reset();
    bench::ImprimeCarga(true);
    DestroiIcone();
    return 0;
}
