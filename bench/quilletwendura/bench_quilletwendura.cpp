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

#include "bench/support/bench.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "gadgets/sales/quillet/vendassql.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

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
        i.push_back(bench::TempoDoIsql(banco, comandos));
        if (!originais.isEmpty())
            o.push_back(bench::TempoDoIsql(banco, originais));
        d.push_back(r.back() - i.back());
    }
    return {bench::Mediana(r), bench::Mediana(i), bench::Mediana(o), bench::Mediana(d)};
}

} // namespace

int main(int argc, char** argv)
{
    bench::PastaXdg xdg;
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_quilletwendura DATABASE DAY [REPEATS]\n");
        return 2;
    }
    const QString banco = QString::fromLocal8Bit(argv[1]);
    const QDate hoje = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    bench::Sessao sessao(xdg, banco, hoje);
    if (!sessao.Conecta())
        return 1;
    bench::ImprimeCarga();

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
        TQuillet gadget(&sessao.host);
        gadget.setConfig(&config);
        gadget.setConexao(&sessao.conexao);
        // The refresh with the charts laid out, as the event loop does it on the screen.
        auto refresh = [&] {
            gadget.IniciarGadget(nullptr);
            EsperaAtualizacao(gadget);
            QCoreApplication::processEvents();
        };
        const QMap<QString, QString> valores{{"PDataIni", hoje.toString(Qt::ISODate)}, {"CodEmpresa", c.empresa}};
        const Medida m = Mede(repeticoes, banco, refresh,
                              {ComValores(quillet::ValorDasVendas(*c.empresa), valores)}, {});
        if (sessao.Falhou() || m.isql < 0)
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
        TABCGrupos gadget(&sessao.host);
        gadget.setConfig(&config);
        gadget.setConexao(&sessao.conexao);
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
        if (sessao.Falhou() || m.isql < 0 || m.isqlOriginal < 0)
            return 1;
        std::printf("%-6s %-9s %-7s %12.1f %12.1f %+10.1f ms %13.1f\n", c.tipo, c.faturados,
                    *c.empresa ? c.empresa : "todas", m.refresh, m.isql, m.diferenca, m.isqlOriginal);
        std::fflush(stdout);
    }
    DestroiIcone();
    return 0;
}
