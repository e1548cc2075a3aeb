// bench_quilletwendura DATABASE DAY [REPEATS]
//
// Times a whole refresh (from its start to the controls written) of Quillet on the day DAY (yyyy-mm-dd) and of Wendura over the 90 days
// up to it, and next to each the time isql-fb takes for the same statements with the same
// values: Quillet's hourly statement; Wendura's ranking and, for today's prices, its returns.
// For Wendura it also times in isql the same statements with the operation joined after the
// items and the stock record always joined, the join order the statements were first written
// in, to show what joining the order's operation first gains. Each figure is the median of
// REPEATS runs (default 5) after one run that warms the server's cache.
//
// The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it through bench/quilletwendura/run.

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "gadgets/sales/quillet/vendasporhora.h"
#include "platform/desktop/protectedtext.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The statement with each parameter written as a constant of its type, for isql.
QString ComValores(const QStringList& linhas, const QMap<QString, QString>& valores)
{
    QString sql = linhas.join('\n');
    for (auto it = valores.begin(); it != valores.end(); ++it)
        sql.replace(QRegularExpression(":" + it.key() + "\\b", QRegularExpression::CaseInsensitiveOption),
                    it.key().startsWith("PDATA", Qt::CaseInsensitive) ? "CAST('" + it.value() + "' AS DATE)"
                                                                      : "'" + it.value() + "'");
    return sql;
}

// What isql reports as the elapsed time of the statements, summed; -1 when one failed.
double TempoDoIsql(const QString& banco, const QStringList& comandos)
{
    QTemporaryDir dir;
    QFile script(dir.filePath("bench.sql"));
    script.open(QIODevice::WriteOnly);
    QTextStream out(&script);
    out << "SET STATS ON;\n";
    for (const QString& c : comandos)
        out << c << ";\n";
    out.flush();
    script.close();

    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-sql_dialect", "1", "-ch", "UTF8", "-i", script.fileName(), banco});
    isql.waitForFinished(-1);
    const QString saida = QString::fromUtf8(isql.readAll());
    static const QRegularExpression tempo(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+) sec"));
    double soma = 0;
    int n = 0;
    for (auto m = tempo.globalMatch(saida); m.hasNext(); ++n)
        soma += m.next().captured(1).toDouble() * 1000;
    if (n != comandos.size()) {
        std::fprintf(stderr, "isql did not run every statement:\n%s\n", qPrintable(saida.right(2000)));
        return -1;
    }
    return soma;
}

// Wendura's statement in its first join order: the items, the product, the group and the
// stock record first, the operation last.
QStringList OrdemOriginal(QStringList s)
{
    auto linha = [&](const char* inicio) {
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i].startsWith(QLatin1String(inicio)))
                return i;
        std::fprintf(stderr, "no line %s\n", inicio);
        std::exit(1);
    };
    const QString operacao = s.takeAt(linha(" LEFT JOIN CDOPERC"));
    qsizetype depois = linha(" LEFT JOIN GRUPROD");
    if (!s.join('\n').contains("JOIN COMPPROD")) {
        s.insert(++depois, " LEFT JOIN COMPPROD ON (COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA)");
        s.insert(++depois, "                   AND (COMPPROD.CODPROD    = PEDIDOI.CODPROD)");
        s.insert(++depois, "                   AND (COMPPROD.CODGRADE   = PEDIDOI.CODGRADE)");
    } else {
        depois += 3;
    }
    s.insert(depois + 1, operacao);
    return s;
}

struct Medida {
    double refresh, isql, isqlOriginal, diferenca;
};

// Lets events run until the gadget's refresh (its statements run on a worker) has ended.
void EsperaAtualizacao(const TGadget& g)
{
    while (g.AtualizacaoEmAndamento()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

// REPEATS runs of the refresh and of isql, after one warming refresh.
Medida Mede(int repeticoes, const QString& banco, const std::function<void()>& refresh, const QStringList& comandos,
            const QStringList& originais)
{
    refresh();
    std::vector<double> r, i, o, d;
    for (int k = 0; k < repeticoes; ++k) {
        QElapsedTimer t;
        t.start();
        refresh();
        r.push_back(double(t.nsecsElapsed()) / 1e6);
        i.push_back(TempoDoIsql(banco, comandos));
        if (!originais.isEmpty())
            o.push_back(TempoDoIsql(banco, originais));
        d.push_back(r.back() - i.back());
    }
    return {Mediana(r), Mediana(i), Mediana(o), Mediana(d)};
}

} // namespace

int main(int argc, char** argv)
{
    // A settings folder of its own: the gadgets enter themselves in the session start, and
    // the branch name is read with the connection of the settings file.
    QTemporaryDir xdg;
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString d = xdg.filePath(v);
        QDir().mkpath(d);
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(v, d.toLocal8Bit());
    }
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_quilletwendura DATABASE DAY [REPEATS]\n");
        return 2;
    }
    const QString banco = QString::fromLocal8Bit(argv[1]);
    const QDate hoje = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const QString usuario = qEnvironmentVariable("ISC_USER");
    const QString senha = qEnvironmentVariable("ISC_PASSWORD");

    QDir().mkpath(xdg.filePath("XDG_CONFIG_HOME/TempQZT"));
    QFile ini(xdg.filePath("XDG_CONFIG_HOME/TempQZT/ConfigGadGet.Ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\n")
                  .arg(banco, usuario, desktop::protectText(senha))
                  .toUtf8());
    ini.close();

    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio(hoje);
    TConexao conexao;
    conexao.setConfiguracao("L", "", "", banco, usuario, senha);
    if (!conexao.conectarBanco()) {
        std::fprintf(stderr, "%s\n", qPrintable(conexao.ultimoErro()));
        return 1;
    }
    ui::HostForm host;
    auto falhou = [&] {
        if (mensagens.texts().isEmpty())
            return false;
        std::fprintf(stderr, "refresh failed: %s\n", qPrintable(mensagens.texts().join(" | ")));
        return true;
    };
    QFile carga("/proc/loadavg");
    if (carga.open(QIODevice::ReadOnly))
        std::printf("load average at the start: %s", carga.readAll().constData());

    // ---- Quillet: the busy day ----------------------------------------------------------------
    std::printf("\nQuillet, sales per hour of %s, median of %d runs\n", qPrintable(hoje.toString("dd/MM/yyyy")),
                repeticoes);
    std::printf("%-7s %-7s %12s %12s %12s\n", "horas", "filial", "refresh ms", "isql ms", "overhead");
    struct CasoHora {
        const char* ini;
        const char* fim;
        const char* empresa;
    };
    for (const CasoHora& c : {CasoHora{"8", "18", ""}, CasoHora{"0", "23", ""}, CasoHora{"8", "18", "01"}}) {
        TConfig config("GadGetVendHora");
        config.setAtualizaDados("0");   // no timer refresh comes due during a slow one
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setHoraIni(c.ini);
        config.setHoraFim(c.fim);
        config.setEmpresa(c.empresa);
        TQuillet gadget(&host);
        gadget.setConfig(&config);
        gadget.setConexao(&conexao);
        // The refresh with the charts laid out, as the event loop does it on the screen.
        auto refresh = [&] {
            gadget.IniciarGadget(nullptr);
            EsperaAtualizacao(gadget);
            QCoreApplication::processEvents();
        };
        const QMap<QString, QString> valores{{"PDataIni", hoje.toString(Qt::ISODate)}, {"CodEmpresa", c.empresa}};
        const Medida m = Mede(repeticoes, banco, refresh,
                              {ComValores(quillet::ValorDasVendas(*c.empresa), valores)}, {});
        if (falhou() || m.isql < 0)
            return 1;
        std::printf("%2s-%-4s %-7s %12.1f %12.1f %+10.1f ms\n", c.ini, c.fim, *c.empresa ? c.empresa : "todas",
                    m.refresh, m.isql, m.diferenca);
        std::fflush(stdout);
    }

    // ---- Wendura: 90 days -----------------------------------------------------------------------
    std::printf("\nWendura, Periodo 4 (%s to %s), by sales value, median of %d runs\n",
                qPrintable(hoje.addDays(-90).toString("dd/MM/yyyy")), qPrintable(hoje.toString("dd/MM/yyyy")),
                repeticoes);
    std::printf("%-6s %-9s %-7s %12s %12s %12s %16s\n", "preço", "faturados", "filial", "refresh ms", "isql ms",
                "overhead", "isql 1st order");
    struct CasoGrupo {
        const char* tipo;
        const char* faturados;
        const char* empresa;
    };
    for (const CasoGrupo& c : {CasoGrupo{"0", "1", ""}, CasoGrupo{"1", "1", ""}, CasoGrupo{"2", "1", ""},
                               CasoGrupo{"3", "1", ""}, CasoGrupo{"1", "0", ""}, CasoGrupo{"1", "1", "01"},
                               CasoGrupo{"3", "1", "01"}}) {
        TConfig config("GadGetGrupMaisVend");
        config.setAtualizaDados("0");   // no timer refresh comes due during a slow one
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setPeriodo("4");
        config.setListar("1");
        config.setTipoDeLucro(c.tipo);
        config.setFaturados(c.faturados);
        config.setEmpresa(c.empresa);
        TABCGrupos gadget(&host);
        gadget.setConfig(&config);
        gadget.setConexao(&conexao);
        const int tipo = std::atoi(c.tipo);
        const bool faturados = QString(c.faturados) == "1";
        const bool comEmpresa = *c.empresa;
        QList<QStringList> textos;
        if (tipo == 3) {
            textos << abcgrupos::CustoDia(1, faturados, comEmpresa);
        } else {
            textos << abcgrupos::MontaCurvaABCCustoAtual(tipo, 1, faturados, comEmpresa, false)
                   << abcgrupos::MontaCurvaABCCustoAtual(tipo, 1, faturados, comEmpresa, true);
        }
        const QMap<QString, QString> valores{{"PDATA1", hoje.addDays(-90).toString(Qt::ISODate)},
                                             {"PDATA2", hoje.toString(Qt::ISODate)},
                                             {"PCODEMPRESA", c.empresa}};
        QStringList comandos, originais;
        for (const QStringList& t : textos) {
            comandos << ComValores(t, valores);
            originais << ComValores(OrdemOriginal(t), valores);
        }
        const Medida m = Mede(
            repeticoes, banco,
            [&] {
                gadget.IniciarGadget(nullptr);
                EsperaAtualizacao(gadget);
            },
            comandos, originais);
        if (falhou() || m.isql < 0 || m.isqlOriginal < 0)
            return 1;
        std::printf("%-6s %-9s %-7s %12.1f %12.1f %+10.1f ms %13.1f\n", c.tipo, c.faturados,
                    *c.empresa ? c.empresa : "todas", m.refresh, m.isql, m.diferenca, m.isqlOriginal);
        std::fflush(stdout);
    }
    DestroiIcone();
    return 0;
}
