// bench_quilletwendura DATABASE DAY ROUNDS FOLDER [--sql DIR]
//
// Times a whole refresh of Quillet on the day DAY (yyyy-mm-dd) and of Wendura over the 90
// days up to it, next to the time isql-fb takes for the very statements the refresh ran, with
// the values it bound (Quillet's hourly statement; Wendura's ranking and, for today's prices,
// its returns), and for the fastest statements found that give the same rows, order and
// figures: FOLDER/fastest/CASE.sql, with the same parameters written as the same constants.
// For Wendura's management cost (price type 3) it also runs the statement the gadget ran
// before it summed per product, FOLDER/earlier/CASE.sql, unless ZB_BENCH_EARLIER is 0.
//
// Like with like, as the ranking benchmark does it (bench::Mede): the gadget's character set
// and kind of transaction, an order that changes each round, medians of ROUNDS rounds after a
// warming refresh, the figures of every statement compared in every round, and Wendura's rows
// as the gadget shows them compared with its statements'. Next to each refresh the UI thread's
// longest stall during it and the processor time it used within it. The load average is
// printed at the start and at the end.
//
// --sql DIR times nothing: it writes the gadget's statements of every case, as isql gets them,
// into DIR, one file per case. The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it
// through bench/quilletwendura/run.

#include "bench/support/bench.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "gadgets/sales/quillet/vendasporhora.h"
#include "gadgets/sales/quillet/vendassql.h"
#include "platform/db/query.h"
#include "platform/ui/textcontrols.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The gadget's panel in reach, to read what a refresh showed.
class Grupos : public TABCGrupos {
public:
    using TABCGrupos::rtgDetalhe;
    using TABCGrupos::TABCGrupos;
};

QString Rotulo(ui::Control* painel, const QString& nome)
{
    auto* l = qobject_cast<ui::TextControl*>(painel->findComponent(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(nome);
}

// Wendura's first seven rows (Listar 1: name, cost, sales value) against its statements' rows,
// the returns' figures (today's prices) taken off the group they belong to.
QString ConfereGrupos(Grupos& g, const bench::ResultadoIsql& isql)
{
    const std::vector<bench::LinhaIsql>& linhas = isql.Linhas[0];
    QStringList d;
    for (size_t n = 0; n < 7 && n < linhas.size(); ++n) {
        const QString i = QString::number(n + 1);
        const QString grupo = bench::Texto(linhas[n], QStringLiteral("CODGRUPO"));
        double custo = bench::Numero(linhas[n], QStringLiteral("TOTCUSTO"));
        double venda = bench::Numero(linhas[n], QStringLiteral("TOTVENDA"));
        if (isql.Linhas.size() > 1) {
            for (const bench::LinhaIsql& dev : isql.Linhas[1]) {
                if (bench::Texto(dev, QStringLiteral("CODGRUPO")) == grupo) {
                    custo -= bench::Numero(dev, QStringLiteral("TOTCUSTO"));
                    venda -= bench::Numero(dev, QStringLiteral("TOTVENDA"));
                }
            }
        }
        const auto compara = [&](const QString& nome, const QString& esperado) {
            const QString mostrado = Rotulo(g.rtgDetalhe, nome + i);
            if (mostrado != esperado)
                d << QStringLiteral("%1%2: gadget \"%3\", isql \"%4\"").arg(nome, i, mostrado, esperado);
        };
        compara(QStringLiteral("lblDesc"), bench::Texto(linhas[n], QStringLiteral("DESCRICAO")));
        compara(QStringLiteral("lblPriValor"), brfmt::money(custo));
        compara(QStringLiteral("lblSegValor"), brfmt::money(venda));
    }
    return d.join(QLatin1Char('\n'));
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
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: bench_quilletwendura DATABASE DAY ROUNDS FOLDER [--sql DIR]\n");
        return 2;
    }
    const QString banco = args[1];
    const QDate hoje = QDate::fromString(args[2], Qt::ISODate);
    const int rodadas = std::max(1, args[3].toInt());
    const QDir pasta(args[4]);
    const bool anteriores = qEnvironmentVariable("ZB_BENCH_EARLIER") != QLatin1String("0");

    bench::Sessao sessao(xdg, banco, hoje);
    if (!sessao.Conecta())
        return 1;
    if (pastaSql.isEmpty())
        bench::ImprimeCarga();

    // The statements of a case: the gadget's own, as the refresh builds and binds them, and
    // those kept beside the benchmark with the same values.
    const auto prepara = [&](bench::Caso& c, const std::vector<std::unique_ptr<db::Query>>& seus,
                             const std::map<QString, db::Value>& valores, bool comAnteriores) {
        for (const auto& q : seus)
            c.Seus << bench::ComValores(*q);
        if (!pastaSql.isEmpty()) {
            QFile f(QDir(pastaSql).filePath(c.Nome + ".sql"));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(c.Seus.join(QStringLiteral(";\n\n")).toUtf8() + ";\n");
            return false;
        }
        c.Rapidos = bench::ComandosDoArquivo(pasta.filePath("fastest/" + c.Nome + ".sql"), valores);
        if (comAnteriores && anteriores)
            c.Anteriores = bench::ComandosDoArquivo(pasta.filePath("earlier/" + c.Nome + ".sql"), valores);
        return !c.Rapidos.isEmpty() && (!comAnteriores || !anteriores || !c.Anteriores.isEmpty());
    };
    const auto data = [](const QDate& d) {
        db::Value v;
        v.setAsDate(d);
        return v;
    };
    const auto texto = [](const char* t) {
        db::Value v;
        v.setAsString(QString::fromLatin1(t));
        return v;
    };

    // ---- Quillet: the busy day ----------------------------------------------------------------
    if (pastaSql.isEmpty()) {
        std::printf("\nQuillet, sales per hour of %s, median of %d rounds\n", qPrintable(hoje.toString("dd/MM/yyyy")),
                    rodadas);
        bench::ImprimeCabecalho();
    }
    struct CasoHora {
        const char* ini;
        const char* fim;
        const char* empresa;
    };
    for (const CasoHora& h : {CasoHora{"8", "18", ""}, CasoHora{"0", "23", ""}, CasoHora{"8", "18", "01"}}) {
        TConfig config("GadGetVendHora");
        config.setAtualizaDados("0"); // no timer refresh comes due during a slow one
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setHoraIni(h.ini);
        config.setHoraFim(h.fim);
        config.setEmpresa(h.empresa);
        TQuillet gadget(&sessao.host);
        gadget.setConfig(&config);
        gadget.setConexao(&sessao.conexao);
        bench::Caso c;
        c.Nome = QStringLiteral("quillet-%1-%2-%3").arg(h.ini, h.fim, *h.empresa ? h.empresa : "todas");
        c.Gadget = &gadget;
        std::vector<std::unique_ptr<db::Query>> seus;
        seus.push_back(std::make_unique<db::Query>(sessao.conexao.getBancoDados()));
        seus[0]->sql() << quillet::ValorDasVendas(*h.empresa);
        seus[0]->paramByName("PDataIni").setAsDate(hoje);
        std::map<QString, db::Value> valores{{"PDataIni", data(hoje)}};
        if (*h.empresa) {
            seus[0]->paramByName("CodEmpresa").setAsString(h.empresa);
            valores["CodEmpresa"] = texto(h.empresa);
        }
        if (!prepara(c, seus, valores, false)) {
            if (pastaSql.isEmpty())
                return 1;
            continue;
        }
        const auto m = bench::Mede(sessao, banco, c, rodadas);
        if (!m)
            return 1;
        bench::ImprimeLinha(c.Nome, *m);
    }

    // ---- Wendura: 90 days -----------------------------------------------------------------------
    if (pastaSql.isEmpty()) {
        std::printf("\nWendura, Periodo 4 (%s to %s), by sales value, median of %d rounds\n",
                    qPrintable(hoje.addDays(-90).toString("dd/MM/yyyy")), qPrintable(hoje.toString("dd/MM/yyyy")),
                    rodadas);
        bench::ImprimeCabecalho();
    }
    struct CasoGrupo {
        int tipo;
        bool faturados;
        const char* empresa;
    };
    const QStringList escolhidos = qEnvironmentVariable("ZB_BENCH_CASES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const CasoGrupo& g : {CasoGrupo{0, true, ""}, CasoGrupo{1, true, ""}, CasoGrupo{2, true, ""},
                               CasoGrupo{3, true, ""}, CasoGrupo{1, false, ""}, CasoGrupo{1, true, "01"},
                               CasoGrupo{3, true, "01"}, CasoGrupo{3, false, ""}}) {
        bench::Caso c;
        c.Nome = QStringLiteral("wendura-%1-%2-%3").arg(g.tipo).arg(g.faturados ? 1 : 0).arg(*g.empresa ? g.empresa : "todas");
        if (!escolhidos.isEmpty() && !escolhidos.contains(c.Nome))
            continue;
        TConfig config("GadGetGrupMaisVend");
        config.setAtualizaDados("0");
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setPeriodo("4");
        config.setListar("1");
        config.setTipoDeLucro(QString::number(g.tipo));
        config.setFaturados(g.faturados ? "1" : "0");
        config.setEmpresa(g.empresa);
        Grupos gadget(&sessao.host);
        gadget.setConfig(&config);
        gadget.setConexao(&sessao.conexao);
        c.Gadget = &gadget;
        QList<QStringList> textos;
        if (g.tipo == 3) {
            textos << abcgrupos::CustoDia(1, g.faturados, *g.empresa);
        } else {
            for (bool devolucoes : {false, true})
                textos << abcgrupos::MontaCurvaABCCustoAtual(g.tipo, 1, g.faturados, *g.empresa, devolucoes);
        }
        const QDate d1 = hoje.addDays(-90);
        std::map<QString, db::Value> valores{{"PDATA1", data(d1)}, {"PDATA2", data(hoje)}};
        if (*g.empresa)
            valores["PCODEMPRESA"] = texto(g.empresa);
        std::vector<std::unique_ptr<db::Query>> seus;
        for (const QStringList& t : textos) {
            seus.push_back(std::make_unique<db::Query>(sessao.conexao.getBancoDados()));
            seus.back()->sql() << t;
            for (const auto& [nome, valor] : valores)
                seus.back()->paramByName(nome) = valor;
        }
        if (!prepara(c, seus, valores, g.tipo == 3)) {
            if (pastaSql.isEmpty())
                return 1;
            continue;
        }
        c.Confere = [&gadget](const bench::ResultadoIsql& r) { return ConfereGrupos(gadget, r); };
        const auto m = bench::Mede(sessao, banco, c, rodadas);
        if (!m)
            return 1;
        bench::ImprimeLinha(c.Nome, *m);
    }
    if (pastaSql.isEmpty())
        bench::ImprimeCarga(true);
    DestroiIcone();
    return 0;
}
