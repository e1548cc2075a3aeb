// bench_rankings DATABASE TODAY ROUNDS FOLDER [--sql DIR]
//
// Times a whole refresh of Tessaly's and Corvale's gadgets over the 90-day period up to TODAY
// (yyyy-mm-dd), for several price types and with and without a branch, next to the time
// isql-fb takes for the very statements that refresh ran, with the values it bound (the
// ranking, the company total and, for Corvale, the stock lookup of each shown row), and for
// the fastest statements found that give the same rows, order and figures,
// FOLDER/fastest/CASE.sql, with the same values, and, where kept, the statements the gadget ran
// before a rewrite, FOLDER/earlier/CASE.sql.
//
// Like with like (bench::Mede): isql connects with the gadget's character set (WIN1252) and
// runs in the gadget's kind of transaction (read only, read committed, record version, wait);
// the sides take turns in an order that changes from round to round (bench::Mede), after one
// refresh that warms the server's cache; each figure is the median of ROUNDS rounds, each
// ratio the median of the rounds' own ratios. In every round the gadget's
// top seven (codes and figures) and totals must read what isql printed for its statements,
// formatted alike, and the fastest statements must give the same rows; a difference stops the
// benchmark.
//
// Next to each refresh: the longest stall of the UI thread during it, the worst lateness of a
// timer that ticks every 10 ms while the refresh runs, and the UI thread's processor time
// within that stall ("its cpu": far below the stall, the thread was waiting for a processor
// on a loaded machine, not working). Last, isql's page fetches, a measure of
// the statements' work that does not depend on the machine's load. The load average is printed
// at the start and at the end.
//
// --sql DIR times nothing: it writes the statements with their parameters, the form the
// fastest ones are kept in, of every price type with and without a branch and of every order
// (Listar) into DIR, one file per case. The login is ISC_USER / ISC_PASSWORD, as isql takes
// it. Run it through bench/rankings/run.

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

using bench::LinhaIsql;
using bench::Numero;
using bench::ResultadoIsql;
using bench::Texto;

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
        std::fprintf(stderr, "usage: bench_rankings DATABASE TODAY ROUNDS FOLDER [--sql DIR]\n");
        return 2;
    }
    const QString banco = args[1];
    const QDate hoje = QDate::fromString(args[2], Qt::ISODate);
    const int rodadas = std::max(1, args[3].toInt());
    const QDir pasta(args[4]);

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
        bench::ImprimeCabecalho();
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
        // The statements as a refresh builds and binds them; their values, for the fastest
        // statements kept beside the benchmark (FOLDER/fastest/NAME.sql), which take the
        // company total's and the stock lookups' values by the same names, the stock lookups'
        // numbered by row (CodProd1, CodGrade1, ...).
        std::unique_ptr<db::Query> ranking, total;
        ranking::MaisVendidos(sessao.conexao, config, c.Produtos ? abcprodutos::Textos() : abcvendedores::Textos(),
                              ranking, total);
        std::map<QString, db::Value> valores;
        for (db::Query* q : {ranking.get(), total.get()})
            for (const QString& p : q->paramNames())
                valores[p] = q->paramByName(p);
        QStringList comandos{bench::ComValores(*ranking), bench::ComValores(*total)};
        QStringList modelos{ranking->text(), total->text()};
        if (c.Produtos) {
            for (int n = 1; !ranking->eof() && n <= 7; ranking->next(), ++n) {
                db::Query estoque(sessao.conexao.getBancoDados());
                estoque.sql() << abcprodutos::Estoque(!c.Empresa.isEmpty());
                estoque.paramByName("CodProd").setAsString(ranking->fieldByName("CODPROD").asString());
                estoque.paramByName("CodGrade").setAsString(ranking->fieldByName("CODGRADE").asString());
                if (!c.Empresa.isEmpty())
                    estoque.paramByName("CodEmpresa").setAsString(c.Empresa);
                comandos << bench::ComValores(estoque);
                const QString i = QString::number(n);
                valores["CodProd" + i] = estoque.paramByName("CodProd");
                valores["CodGrade" + i] = estoque.paramByName("CodGrade");
                if (!c.Empresa.isEmpty())
                    valores["CodEmpresa"] = estoque.paramByName("CodEmpresa");
                modelos << estoque.text().replace(QStringLiteral(":CodProd"), ":CodProd" + i)
                               .replace(QStringLiteral(":CodGrade"), ":CodGrade" + i);
            }
        }
        ranking.reset();
        total.reset();
        if (!pastaSql.isEmpty()) {
            // With their parameters, the form the fastest statements are kept in.
            QFile f(QDir(pastaSql).filePath(nome + ".sql"));
            if (!f.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
                return 1;
            }
            f.write(modelos.join(QStringLiteral(";\n\n")).toUtf8() + ";\n");
            continue;
        }

        bench::Caso caso;
        caso.Nome = nome;
        caso.Gadget = gadget;
        caso.Seus = comandos;
        caso.Rapidos = bench::ComandosDoArquivo(pasta.filePath("fastest/" + nome + ".sql"), valores);
        if (caso.Rapidos.isEmpty())
            return 1;
        // The statements a rewritten case ran before, where kept (FOLDER/earlier/NAME.sql).
        const QString anteriores = pasta.filePath("earlier/" + nome + ".sql");
        if (QFile::exists(anteriores) && (caso.Anteriores = bench::ComandosDoArquivo(anteriores, valores)).isEmpty())
            return 1;
        caso.Confere = [&](const ResultadoIsql& ri) {
            return c.Produtos ? Confere(*produtos, true, ri) : Confere(*vendedores, false, ri);
        };
        const auto m = bench::Mede(sessao, banco, caso, rodadas);
        if (!m)
            return 1;
        bench::ImprimeLinha(nome, *m);
    }
    bench::ImprimeCarga(true);
    DestroiIcone();
    return 0;
}
