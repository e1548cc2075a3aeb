// bench_server TODAY ROUNDS DB SERVERPID N...
// bench_server --desktop TODAY DB
//
// What the gadgets cost the ERP's server. A desktop is the suite's every gadget program on its
// default settings (those of a fresh section, as the program fills them), each gadget on a
// connection of its own, as each program has, in a child process of its own (--desktop) that
// answers line by line; a round is one refresh of each of them, the gadgets' own refreshes,
// so that the statements, their bound values and their transactions are the gadgets' and
// nothing else. The clock is fixed on TODAY (yyyy-mm-dd); the login is ISC_USER / ISC_PASSWORD.
//
// First the round one gadget after another on one desktop (a desktop whose rounds meet no
// other): per gadget its refresh's time, the server's processor time and the database's page
// fetches, medians of ROUNDS rounds, and its share of the round. Then, per N of the list, N
// desktops at once, each starting its gadgets' refreshes together, as they are after the
// session has started the programs (each arms its interval at its first refresh): the round's
// time on a desktop (the median and the longest of the N x ROUNDS rounds), the server's
// processor time and page fetches per round (medians of the ROUNDS, each its total over N),
// the processor time against one desktop's, and the load average of the last minute at the
// end of the N's rounds. The desktops start at once, connect, refresh every gadget once to warm
// the server's cache and their statements before anything is measured, and stay for every N.
//
// The server's processor time is utime + stime of its process SERVERPID (a server of the
// SuperServer kind: every attachment a thread of that one process) from /proc, before and
// after, its readings of the counters left out; the page fetches are the database's counter
// (bench::Contador). Nothing else should run on that server meanwhile. Run it through bench/server/run.

#include "bench/support/bench.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/programa/programa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- The desktop's side.

// One gadget program as it runs on a desktop: its settings, its window and its connection.
struct ProgramaAberto {
    std::unique_ptr<TConfig> Config;
    std::unique_ptr<ui::HostForm> Host;
    std::unique_ptr<TConexao> Conexao;
    std::unique_ptr<TGadget> Gadget;
};

// One line in, one line out: "round" refreshes every gadget at once and answers the round's
// time, in ms; "gadget K" refreshes the K-th alone and answers its time; a failure answers
// "erro" and why.
int Desktop(bench::PastaXdg& xdg, const QDate& hoje, const QString& banco)
{
    // The settings file, the clock and the messages; each gadget has a window and a
    // connection of its own, as each program has.
    bench::Sessao sessao(xdg, banco, hoje);
    std::vector<ProgramaAberto> programas;
    for (const Programa* p : listaDeProgramas()) {
        ProgramaAberto g;
        g.Config = std::make_unique<TConfig>(p->identidade.section);
        g.Config->InstanciaVariaveis(p->identidade.startupCode);
        g.Config->setAtualizaDados(QStringLiteral("0")); // the rounds are the benchmark's
        g.Config->setSempreVisivel(QStringLiteral("0"));
        g.Host = std::make_unique<ui::HostForm>();
        g.Conexao = std::make_unique<TConexao>();
        g.Conexao->setConfiguracao(QStringLiteral("L"), {}, {}, banco, qEnvironmentVariable("ISC_USER"),
                                   qEnvironmentVariable("ISC_PASSWORD"));
        if (!g.Conexao->conectarBanco()) {
            std::printf("erro %s\n", qPrintable(g.Conexao->ultimoErro()));
            return 1;
        }
        g.Gadget.reset(p->criaGadget(g.Host.get()));
        g.Gadget->setConfig(g.Config.get());
        g.Gadget->setConexao(g.Conexao.get());
        programas.push_back(std::move(g));
    }
    const auto falhou = [&] {
        if (sessao.mensagens.texts().isEmpty())
            return false;
        std::printf("erro %s\n", qPrintable(sessao.mensagens.texts().join(QStringLiteral(" | ")).replace('\n', ' ')));
        std::fflush(stdout);
        sessao.mensagens.clear();
        return true;
    };
    for (ProgramaAberto& g : programas)
        bench::Atualiza(*g.Gadget);
    if (falhou())
        return 1;
    std::printf("pronto\n");
    std::fflush(stdout);

    std::string linha;
    while (std::getline(std::cin, linha)) {
        const QStringList partes = QString::fromStdString(linha).split(QLatin1Char(' '));
        if (partes[0] == QLatin1String("gadget") && partes.size() == 2) {
            const double ms = bench::Atualiza(*programas.at(size_t(partes[1].toInt())).Gadget).ms;
            if (!falhou())
                std::printf("%.3f\n", ms);
        } else if (partes[0] == QLatin1String("round")) {
            QElapsedTimer relogio;
            relogio.start();
            for (ProgramaAberto& g : programas)
                g.Gadget->IniciarGadget(nullptr);
            while (std::any_of(programas.begin(), programas.end(),
                               [](const ProgramaAberto& g) { return g.Gadget->AtualizacaoEmAndamento(); }))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double ms = double(relogio.nsecsElapsed()) / 1e6;
            if (!falhou())
                std::printf("%.3f\n", ms);
        } else {
            std::printf("erro no command %s\n", linha.c_str());
        }
        std::fflush(stdout);
    }
    for (ProgramaAberto& g : programas)
        g.Gadget->EncerrarAtualizacoes();
    programas.clear();
    DestroiIcone();
    return 0;
}

// ---- The benchmark's side.

class Desktops {
public:
    bool Inicia(int n, const QString& hoje, const QString& banco)
    {
        for (int k = 0; k < n; ++k) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--desktop"), hoje, banco});
            procs_.push_back(std::move(p));
        }
        for (auto& p : procs_) {
            const QString l = LeLinha(*p);
            if (l != QLatin1String("pronto")) {
                std::fprintf(stderr, "a desktop did not start: %s\n", qPrintable(l));
                return false;
            }
        }
        return true;
    }
    // Each of the first n answers `pedido`; the answers, or none when one failed.
    std::optional<std::vector<QStringList>> Pede(int n, const QString& pedido)
    {
        // Written through at once: a QProcess writes its buffer only in the event loop or in
        // a wait of its own, and the answers are awaited one desktop after another.
        for (int k = 0; k < n; ++k)
            procs_[size_t(k)]->write((pedido + QLatin1Char('\n')).toUtf8());
        for (int k = 0; k < n; ++k)
            procs_[size_t(k)]->waitForBytesWritten(-1);
        std::vector<QStringList> respostas;
        bool ok = true;
        for (int k = 0; k < n; ++k) {
            const QString l = LeLinha(*procs_[size_t(k)]);
            if (l.isEmpty() || l.startsWith(QLatin1String("erro"))) {
                std::fprintf(stderr, "desktop %d, %s: %s\n", k + 1, qPrintable(pedido),
                             l.isEmpty() ? "no answer" : qPrintable(l));
                ok = false;
            }
            respostas.push_back(l.split(QLatin1Char(' ')));
        }
        if (!ok)
            return std::nullopt;
        return respostas;
    }
    ~Desktops()
    {
        for (auto& p : procs_)
            p->closeWriteChannel();
        for (auto& p : procs_)
            if (!p->waitForFinished(20000)) {
                p->kill();
                p->waitForFinished();
            }
    }

private:
    static QString LeLinha(QProcess& p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(-1))
                return {};
        return QString::fromUtf8(p.readLine()).chopped(1);
    }
    std::vector<std::unique_ptr<QProcess>> procs_;
};

// The server process's processor time so far, utime + stime, in ms.
double CpuDoServidor(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // The fields after the command's name, which is in parentheses and may hold spaces.
    const QList<QByteArray> campos = s.mid(s.lastIndexOf(')') + 2).split(' ');
    static const double tique = double(sysconf(_SC_CLK_TCK));
    return (campos.value(11).toDouble() + campos.value(12).toDouble()) * 1000.0 / tique;
}

double CargaDeUmMinuto()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    bench::PastaXdg xdg;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--desktop"))
        return Desktop(xdg, QDate::fromString(args[2], Qt::ISODate), args[3]);
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: bench_server TODAY ROUNDS DB SERVERPID N...\n");
        return 2;
    }
    const QString hoje = args[1];
    const int rodadas = std::max(1, args[2].toInt());
    const QString banco = args[3];
    const QString pid = args[4];
    std::vector<int> ns;
    for (const QString& n : args.mid(5))
        ns.push_back(std::max(1, n.toInt()));
    if (CpuDoServidor(pid) < 0) {
        std::fprintf(stderr, "no server process %s\n", qPrintable(pid));
        return 1;
    }
    bench::Contador contador(banco);
    if (!contador.Conecta())
        return 1;
    std::vector<QString> nomes;
    for (const Programa* p : listaDeProgramas())
        nomes.push_back(p->identidade.program);

    bench::ImprimeCarga();
    Desktops desktops;
    if (!desktops.Inicia(*std::max_element(ns.begin(), ns.end()), hoje, banco))
        return 1;

    // One gadget after another.
    const size_t g = nomes.size();
    std::vector<std::vector<double>> ms(g), cpu(g), fetches(g);
    for (int r = 0; r < rodadas; ++r)
        for (size_t k = 0; k < g; ++k) {
            std::optional<std::vector<QStringList>> resp;
            double c0 = 0, c1 = 0;
            const qint64 f = contador.Fetches([&] {
                c0 = CpuDoServidor(pid);
                resp = desktops.Pede(1, QStringLiteral("gadget %1").arg(k));
                c1 = CpuDoServidor(pid);
            });
            if (!resp)
                return 1;
            ms[k].push_back((*resp)[0].value(0).toDouble());
            cpu[k].push_back(c1 - c0);
            fetches[k].push_back(double(f));
        }
    std::printf("\nA round on one desktop, one gadget after another, %s, median of %d rounds\n",
                qPrintable(QDate::fromString(hoje, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"))), rodadas);
    std::printf("%-10s %10s %14s %12s %8s %8s\n", "gadget", "refresh ms", "server cpu ms", "fetches", "cpu %", "fetch %");
    double somaMs = 0, somaCpu = 0, somaFetches = 0;
    for (size_t k = 0; k < g; ++k) {
        somaMs += bench::Mediana(ms[k]);
        somaCpu += bench::Mediana(cpu[k]);
        somaFetches += bench::Mediana(fetches[k]);
    }
    for (size_t k = 0; k < g; ++k)
        std::printf("%-10s %10.0f %14.0f %12.0f %8.1f %8.1f\n", qPrintable(nomes[k]), bench::Mediana(ms[k]),
                    bench::Mediana(cpu[k]), bench::Mediana(fetches[k]), 100 * bench::Mediana(cpu[k]) / std::max(1.0, somaCpu),
                    100 * bench::Mediana(fetches[k]) / std::max(1.0, somaFetches));
    std::printf("%-10s %10.0f %14.0f %12.0f\n", "round", somaMs, somaCpu, somaFetches);
    std::fflush(stdout);

    // N desktops at once.
    std::printf("\nN desktops' rounds at once, every gadget of a desktop refreshing together, %d rounds per N\n", rodadas);
    std::printf("%4s %12s %12s %14s %12s %10s %6s\n", "N", "round ms", "longest ms", "server cpu ms", "fetches", "cpu x 1", "load");
    std::printf("%4s %12s %12s %14s %12s %10s %6s\n", "", "median", "", "per round", "per round", "", "1 min");
    double cpuDeUm = 0;
    for (int n : ns) {
        std::vector<double> rondas, cpuPorRonda, fetchesPorRonda;
        for (int r = 0; r < rodadas; ++r) {
            std::optional<std::vector<QStringList>> resp;
            double c0 = 0, c1 = 0;
            const qint64 f = contador.Fetches([&] {
                c0 = CpuDoServidor(pid);
                resp = desktops.Pede(n, QStringLiteral("round"));
                c1 = CpuDoServidor(pid);
            });
            if (!resp)
                return 1;
            for (const QStringList& l : *resp)
                rondas.push_back(l.value(0).toDouble());
            cpuPorRonda.push_back((c1 - c0) / n);
            fetchesPorRonda.push_back(double(f) / n);
        }
        const double c = bench::Mediana(cpuPorRonda);
        if (cpuDeUm <= 0)
            cpuDeUm = n == 1 ? c : 0;
        std::printf("%4d %12.0f %12.0f %14.0f %12.0f %10s %6.1f\n", n, bench::Mediana(rondas),
                    *std::max_element(rondas.begin(), rondas.end()), c, bench::Mediana(fetchesPorRonda),
                    cpuDeUm > 0 ? qPrintable(QString::number(c / cpuDeUm, 'f', 2)) : "-", CargaDeUmMinuto());
        std::fflush(stdout);
    }
    bench::ImprimeCarga(true);
    return 0;
}
