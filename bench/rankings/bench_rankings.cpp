// bench_rankings DATABASE TODAY [ROUNDS] [--sql DIR]
//
// Times a whole refresh of Tessaly's and Corvale's gadgets over the 90-day period up to TODAY
// (yyyy-mm-dd), for several price types and with and without a branch, next to the time
// isql-fb takes for the very statements that refresh ran, with the values it bound: the
// ranking, the company total and, for Corvale, the stock lookup of each shown row.
//
// Like with like: isql connects with the gadget's character set (WIN1252) and runs in the
// gadget's kind of transaction (read only, read committed, record version, wait); the two
// sides take turns in alternating order, round after round, after one refresh that warms the
// server's cache; each figure is the median of ROUNDS rounds (5 unless more are asked for).
// In every round the gadget's top seven (codes and figures) and totals must read what isql
// printed for the same statements, formatted alike; a difference stops the benchmark.
//
// Next to each refresh: the longest stall of the UI thread during it, the worst lateness of a
// timer that ticks every 10 ms while the refresh runs. Last, isql's page fetches, a measure of
// the statements' work that does not depend on the machine's load.
//
// --sql DIR times nothing: it writes the statements, as isql gets them, of every price type
// with and without a branch and of every order (Listar) into DIR, one file per case.
// The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it through bench/rankings/run.

#include "bench/support/bench.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcprodutos/rankingsql.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/rankingsql.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
#include "platform/db/query.h"
#include "platform/ui/textcontrols.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The gadget's panels and totals in reach, to read what a refresh showed.
template <class G>
class Aberto : public G {
public:
    using G::G;
    using G::lblTotValor1;
    using G::lblTotValor2;
    using G::rtgDetalhe;
};

// One row as isql printed it: column name to text, NULL as no entry.
using LinhaIsql = std::map<QString, QString>;

struct ResultadoIsql {
    double ms = -1;  // the statements' elapsed times, summed
    qint64 Fetches = 0;
    std::vector<std::vector<LinhaIsql>> Linhas; // per statement
    QString Erro;
};

// Runs the statements in one isql session on the gadget's terms and reads back their rows
// (SET LIST prints one "COLUMN value" line per column, a blank line between rows) and the
// statistics that follow each statement.
ResultadoIsql RodaIsql(const QString& banco, const QStringList& comandos)
{
    ResultadoIsql r;
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("bench.sql")));
    if (!script.open(QIODevice::WriteOnly)) {
        r.Erro = QStringLiteral("cannot write %1").arg(script.fileName());
        return r;
    }
    QTextStream out(&script);
    out << "SET TRANSACTION READ ONLY ISOLATION LEVEL READ COMMITTED RECORD_VERSION WAIT;\n"
        << "SET LIST ON;\nSET STATS ON;\n";
    for (const QString& c : comandos)
        out << c << ";\n";
    out.flush();
    script.close();

    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-sql_dialect"), QStringLiteral("1"),
                                           QStringLiteral("-ch"), QStringLiteral("WIN1252"), QStringLiteral("-i"),
                                           script.fileName(), banco});
    isql.waitForFinished(-1);
    // WIN1252 text; the benchmark's names and codes are ASCII.
    const QString saida = QString::fromLatin1(isql.readAllStandardOutput());
    const QString erros = QString::fromLatin1(isql.readAllStandardError());
    static const QRegularExpression falha(QStringLiteral("Statement failed|SQLSTATE|Dynamic SQL Error"));
    if (falha.match(erros).hasMatch()) {
        r.Erro = erros.right(2000);
        return r;
    }
    static const QRegularExpression coluna(QStringLiteral("^(\\S+)\\s+(.*)$"));
    static const QRegularExpression tempo(QStringLiteral("^Elapsed time\\s*=\\s*([0-9.]+) sec"));
    static const QRegularExpression fetches(QStringLiteral("^Fetches\\s*=\\s*([0-9]+)"));
    static const QRegularExpression estatistica(
        QStringLiteral("^(Current memory|Delta memory|Max memory|Cpu|Buffers|Reads|Writes)\\s*="));
    std::vector<LinhaIsql> linhas;
    LinhaIsql linha;
    const auto fechaLinha = [&] {
        if (!linha.empty())
            linhas.push_back(std::move(linha));
        linha.clear();
    };
    double soma = 0;
    for (const QString& l : saida.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (t.isEmpty()) {
            fechaLinha();
        } else if (const auto m = tempo.match(t); m.hasMatch()) {
            soma += m.captured(1).toDouble() * 1000;
        } else if (const auto f = fetches.match(t); f.hasMatch()) {
            // The last line of a statement's statistics.
            r.Fetches += f.captured(1).toLongLong();
            fechaLinha();
            r.Linhas.push_back(std::move(linhas));
            linhas.clear();
        } else if (estatistica.match(t).hasMatch()) {
            fechaLinha();
        } else if (const auto c = coluna.match(t); c.hasMatch()) {
            if (c.captured(2) != QStringLiteral("<null>"))
                linha[c.captured(1).toUpper()] = c.captured(2).trimmed();
        }
    }
    // SET TRANSACTION prints statistics too.
    if (r.Linhas.size() == size_t(comandos.size()) + 1)
        r.Linhas.erase(r.Linhas.begin());
    if (r.Linhas.size() != size_t(comandos.size())) {
        r.Erro = QStringLiteral("isql did not run every statement:\n") + saida.right(2000) + erros.right(1000);
        return r;
    }
    r.ms = soma;
    return r;
}

double Numero(const LinhaIsql& l, const QString& coluna)
{
    const auto it = l.find(coluna);
    return it == l.end() ? 0 : it->second.toDouble();
}

QString Texto(const LinhaIsql& l, const QString& coluna)
{
    const auto it = l.find(coluna);
    return it == l.end() ? QString() : it->second;
}

QString Rotulo(ui::Control* painel, const QString& nome)
{
    auto* l = qobject_cast<ui::TextControl*>(painel->findComponent(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

// What the refresh showed against what isql printed, formatted as the gadget formats it
// (Listar 0: the profit is the measure). Empty when they agree.
template <class G>
QString Confere(G& g, bool Produtos, const ResultadoIsql& isql)
{
    const std::vector<LinhaIsql>& linhas = isql.Linhas[0];
    const LinhaIsql total = isql.Linhas[1].empty() ? LinhaIsql{} : isql.Linhas[1][0];
    QStringList diferencas;
    const auto compara = [&](const QString& onde, const QString& mostrado, const QString& esperado) {
        if (mostrado != esperado)
            diferencas << QStringLiteral("%1: gadget \"%2\", isql \"%3\"").arg(onde, mostrado, esperado);
    };
    double lucro = 0;
    for (int n = 1; n <= 7; ++n) {
        const QString i = QString::number(n);
        if (size_t(n) > linhas.size()) {
            compara("row " + i, Rotulo(g.rtgDetalhe, "lblPriValor" + i),
                    Produtos ? QStringLiteral("000000") : QStringLiteral("0000"));
            continue;
        }
        const LinhaIsql& l = linhas[size_t(n - 1)];
        lucro += Numero(l, "TOTLUCRO");
        compara("code " + i, Rotulo(g.rtgDetalhe, "lblPriValor" + i), Texto(l, Produtos ? "CODPROD" : "CODVENDEDOR"));
        if (Produtos) {
            const LinhaIsql estoque = isql.Linhas[size_t(n + 1)].empty() ? LinhaIsql{} : isql.Linhas[size_t(n + 1)][0];
            compara("stock " + i, Rotulo(g.rtgDetalhe, "lblSegValor" + i),
                    brfmt::formatFloat("#0.00", Numero(estoque, "ESTOQUE")));
            compara("profit " + i, Rotulo(g.rtgDetalhe, "lblTerValor" + i), brfmt::money(Numero(l, "TOTLUCRO")));
        } else {
            compara("quantity " + i, Rotulo(g.rtgDetalhe, "lblSegValor" + i),
                    brfmt::formatFloat("#0.00", Numero(l, "QUANTIDADE")));
            compara("sales " + i, Rotulo(g.rtgDetalhe, "lblTerValor" + i), brfmt::money(Numero(l, "TOTVENDA")));
            compara("profit " + i, Rotulo(g.rtgDetalhe, "lblQuaValor" + i), brfmt::money(Numero(l, "TOTLUCRO")));
        }
    }
    compara("company profit", g.lblTotValor1->text(), brfmt::money(Numero(total, "TOTLUCRO")));
    compara("ranking profit", g.lblTotValor2->text(), brfmt::money(lucro));
    return diferencas.join(QLatin1Char('\n'));
}

struct Atualizacao {
    double ms = 0;
    double Parada = 0; // the UI thread's longest stall, ms
};

// One refresh from IniciarGadget until it has ended, with a 10 ms timer ticking meanwhile.
Atualizacao Atualiza(TGadget& g)
{
    QElapsedTimer relogio;
    relogio.start();
    std::vector<qint64> tiques;
    QTimer tique;
    tique.setTimerType(Qt::PreciseTimer);
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout, [&] { tiques.push_back(relogio.nsecsElapsed()); });
    tique.start();
    while (tiques.size() < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 inicio = relogio.nsecsElapsed();
    const size_t antes = tiques.size();
    g.IniciarGadget(nullptr);
    while (g.AtualizacaoEmAndamento())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 fim = relogio.nsecsElapsed();
    // One tick after the end closes the last gap.
    while (tiques.empty() || tiques.back() <= fim)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tique.stop();
    qint64 maior = 0;
    for (size_t k = antes; k < tiques.size(); ++k)
        maior = std::max(maior, tiques[k] - tiques[k - 1]);
    return {double(fim - inicio) / 1e6, std::max(0.0, double(maior) / 1e6 - 10)};
}

} // namespace

int main(int argc, char** argv)
{
    bench::PastaXdg xdg;
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString pastaSql;
    if (const qsizetype k = args.indexOf(QStringLiteral("--sql")); k > 0 && k + 1 < args.size()) {
        pastaSql = args[k + 1];
        args.remove(k, 2);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_rankings DATABASE TODAY [ROUNDS] [--sql DIR]\n");
        return 2;
    }
    const QString banco = args[1];
    const QDate hoje = QDate::fromString(args[2], Qt::ISODate);
    const int rodadas = args.size() > 3 ? std::max(1, args[3].toInt()) : 5;

    bench::Sessao sessao(xdg, banco, hoje);
    if (!sessao.Conecta())
        return 1;

    struct Caso {
        bool Produtos;
        QString TipoDeLucro;
        QString Empresa;
        QString Listar;
    };
    std::vector<Caso> casos;
    if (pastaSql.isEmpty()) {
        for (const char* t : {"0", "3", "5"})
            casos.push_back({false, t, "", "0"});
        casos.push_back({false, "0", "01", "0"});
        for (const char* t : {"0", "1", "3", "5"})
            casos.push_back({true, t, "", "0"});
        casos.push_back({true, "0", "01", "0"});
    } else {
        // Every price type with and without a branch, and every order for one of them.
        for (bool produtos : {false, true}) {
            for (const char* t : {"0", "1", "2", "3", "4", "5"})
                for (const char* e : {"", "01"})
                    casos.push_back({produtos, t, e, "0"});
            for (const char* l : {"1", "2", "3"})
                casos.push_back({produtos, "0", "", l});
        }
    }
    if (pastaSql.isEmpty()) {
        std::printf("Ranking refresh, Periodo 4 (%s to %s), %s, median of %d rounds\n",
                    qPrintable(hoje.addDays(-90).toString("dd/MM/yyyy")), qPrintable(hoje.toString("dd/MM/yyyy")),
                    qPrintable(banco), rodadas);
        bench::ImprimeCarga();
        std::printf("%-8s %-5s %-6s %11s %9s %11s %7s %11s  %s\n", "gadget", "preço", "filial", "refresh ms",
                    "stall ms", "isql ms", "ratio", "fetches", "figures");
    }
    // ZB_BENCH_CASES="tessaly-0-todas corvale-0-todas" times only those cases.
    const QStringList escolhidos = qEnvironmentVariable("ZB_BENCH_CASES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const Caso& c : casos) {
        if (!escolhidos.isEmpty()
            && !escolhidos.contains(QStringLiteral("%1-%2-%3").arg(c.Produtos ? "corvale" : "tessaly", c.TipoDeLucro,
                                                                   c.Empresa.isEmpty() ? QStringLiteral("todas") : c.Empresa)))
            continue;
        TConfig config(c.Produtos ? "GadGetMaisVend" : "GadGetABCVendedores");
        config.setAtualizaDados("5");
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setPeriodo("4");
        config.setListar(c.Listar);
        config.setTipoDeLucro(c.TipoDeLucro);
        config.setEmpresa(c.Empresa);
        // What the refresh head sets from Periodo 4, for the statements written without one.
        config.setDataInicial(hoje.addDays(-90).toString(QStringLiteral("dd/MM/yyyy")));
        config.setDataFinal(hoje.toString(QStringLiteral("dd/MM/yyyy")));

        std::unique_ptr<Aberto<TABCProdutos>> produtos;
        std::unique_ptr<Aberto<TABCVendedores>> vendedores;
        TGadget* gadget;
        if (c.Produtos)
            gadget = (produtos = std::make_unique<Aberto<TABCProdutos>>(&sessao.host)).get();
        else
            gadget = (vendedores = std::make_unique<Aberto<TABCVendedores>>(&sessao.host)).get();
        gadget->setConfig(&config);
        gadget->setConexao(&sessao.conexao);
        const QString filial = c.Empresa.isEmpty() ? QStringLiteral("todas") : c.Empresa;
        const QString nome = QStringLiteral("%1-%2-%3-%4").arg(c.Produtos ? "corvale" : "tessaly", c.TipoDeLucro,
                                                                filial, c.Listar);
        // The warming refresh; then the statements as a refresh builds and binds them.
        if (pastaSql.isEmpty())
            Atualiza(*gadget);
        if (sessao.Falhou(nome))
            return 1;
        std::unique_ptr<db::Query> ranking, total;
        ranking::MaisVendidos(sessao.conexao, config, c.Produtos ? abcprodutos::Textos() : abcvendedores::Textos(),
                              ranking, total);
        QStringList comandos{bench::ComValores(*ranking), bench::ComValores(*total)};
        if (c.Produtos) {
            for (int n = 0; !ranking->eof() && n < 7; ranking->next(), ++n) {
                db::Query estoque(sessao.conexao.getBancoDados());
                estoque.sql() << abcprodutos::Estoque(!c.Empresa.isEmpty());
                estoque.paramByName("CodProd").setAsString(ranking->fieldByName("CODPROD").asString());
                estoque.paramByName("CodGrade").setAsString(ranking->fieldByName("CODGRADE").asString());
                if (!c.Empresa.isEmpty())
                    estoque.paramByName("CodEmpresa").setAsString(c.Empresa);
                comandos << bench::ComValores(estoque);
            }
        }
        ranking.reset();
        total.reset();
        if (!pastaSql.isEmpty()) {
            QFile f(QDir(pastaSql).filePath(nome + ".sql"));
            if (!f.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
                return 1;
            }
            f.write(comandos.join(QStringLiteral(";\n\n")).toUtf8() + ";\n");
            continue;
        }

        std::vector<double> refresh, paradas, isql;
        qint64 fetches = 0;
        for (int r = 0; r < rodadas; ++r) {
            // Alternating order, so that neither side always finds the cache as the other left it.
            ResultadoIsql ri;
            Atualizacao a;
            if (r % 2 == 0) {
                a = Atualiza(*gadget);
                ri = RodaIsql(banco, comandos);
            } else {
                ri = RodaIsql(banco, comandos);
                a = Atualiza(*gadget);
            }
            if (!ri.Erro.isEmpty()) {
                std::fprintf(stderr, "%s: isql: %s\n", qPrintable(nome), qPrintable(ri.Erro));
                return 1;
            }
            if (sessao.Falhou(nome))
                return 1;
            const QString diferencas = c.Produtos ? Confere(*produtos, true, ri) : Confere(*vendedores, false, ri);
            if (!diferencas.isEmpty()) {
                std::fprintf(stderr, "%s: the gadget does not show what isql printed:\n%s\n", qPrintable(nome),
                             qPrintable(diferencas));
                return 1;
            }
            refresh.push_back(a.ms);
            paradas.push_back(a.Parada);
            isql.push_back(ri.ms);
            fetches = ri.Fetches;
        }
        const double a = bench::Mediana(refresh), b = bench::Mediana(isql);
        std::printf("%-8s %-5s %-6s %11.1f %9.1f %11.1f %7.3f %11lld  %s\n", c.Produtos ? "Corvale" : "Tessaly",
                    qPrintable(c.TipoDeLucro), qPrintable(filial), a, *std::max_element(paradas.begin(), paradas.end()),
                    b, b > 0 ? a / b : 0.0, static_cast<long long>(fetches), "equal");
        std::fflush(stdout);
    }
    DestroiIcone();
    return 0;
}
