// bench_rankings DATABASE TODAY [REPEATS]
//
// Times a whole refresh of Tessaly's and Corvale's gadgets over the 90-day period up to TODAY
// (yyyy-mm-dd), for several price types and with and without a branch, and next to it the
// time isql-fb takes for the same statements with the same values: the ranking, the company
// total and, for Corvale, the stock lookup of each shown row. Each figure is the median of
// REPEATS runs (default 5) after one run that warms the server's cache.
//
// The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it through bench/rankings/run.

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "gadgets/sales/abcprodutos/rankingsql.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/rankingsql.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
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

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Caso {
    bool Produtos;
    const char* TipoDeLucro;
    const char* Empresa;
};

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
                    it.key().startsWith("PDATA") ? "CAST('" + it.value() + "' AS DATE)" : "'" + it.value() + "'");
    return sql;
}

// What isql reports as the elapsed time of the statements, summed.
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
        std::fprintf(stderr, "usage: bench_rankings DATABASE TODAY [REPEATS]\n");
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

    const Caso casos[] = {
        {false, "0", ""}, {false, "3", ""}, {false, "5", ""}, {false, "0", "01"},
        {true, "0", ""},  {true, "1", ""},  {true, "3", ""},  {true, "5", ""},  {true, "0", "01"},
    };
    std::printf("Ranking refresh, Periodo 4 (%s to %s), median of %d runs\n",
                qPrintable(hoje.addDays(-90).toString("dd/MM/yyyy")), qPrintable(hoje.toString("dd/MM/yyyy")),
                repeticoes);
    QFile carga("/proc/loadavg");
    if (carga.open(QIODevice::ReadOnly))
        std::printf("load average at the start: %s", carga.readAll().constData());
    std::printf("%-8s %-6s %-7s %12s %12s %12s\n", "gadget", "preço", "filial", "refresh ms", "isql ms", "overhead");
    for (const Caso& c : casos) {
        TConfig config(c.Produtos ? "GadGetMaisVend" : "GadGetABCVendedores");
        config.setAtualizaDados("5");
        config.setTransparencia("100");
        config.setSempreVisivel("0");
        config.setPeriodo("4");
        config.setListar("0");
        config.setTipoDeLucro(c.TipoDeLucro);
        config.setEmpresa(c.Empresa);

        std::unique_ptr<TGadget> gadget;
        if (c.Produtos)
            gadget = std::make_unique<TABCProdutos>(&host);
        else
            gadget = std::make_unique<TABCVendedores>(&host);
        gadget->setConfig(&config);
        gadget->setConexao(&conexao);
        // The warming refresh, then the same statements as it built them.
        gadget->IniciarGadget(nullptr);
        if (!mensagens.texts().isEmpty()) {
            std::fprintf(stderr, "refresh failed: %s\n", qPrintable(mensagens.texts().join(" | ")));
            return 1;
        }
        const auto& textos = c.Produtos ? abcprodutos::Textos() : abcvendedores::Textos();
        std::unique_ptr<db::Query> ranking, total;
        ranking::MaisVendidos(conexao, config, textos, ranking, total);
        const QMap<QString, QString> valores{{"PDATA1", hoje.addDays(-90).toString(Qt::ISODate)},
                                             {"PDATA2", hoje.toString(Qt::ISODate)},
                                             {textos.ParametroEmpresa, c.Empresa},
                                             {"CodEmpresa", c.Empresa}};
        QStringList comandos{ComValores(ranking->sql(), valores), ComValores(total->sql(), valores)};
        if (c.Produtos) {
            for (int n = 0; !ranking->eof() && n < 7; ranking->next(), ++n) {
                QMap<QString, QString> v = valores;
                v.insert("CodProd", ranking->fieldByName("CODPROD").asString());
                v.insert("CodGrade", ranking->fieldByName("CODGRADE").asString());
                comandos << ComValores(abcprodutos::Estoque(!QString(c.Empresa).isEmpty()), v);
            }
        }
        ranking.reset();
        total.reset();

        std::vector<double> refresh, isql, diferenca;
        for (int r = 0; r < repeticoes; ++r) {
            QElapsedTimer t;
            t.start();
            gadget->IniciarGadget(nullptr);
            refresh.push_back(double(t.nsecsElapsed()) / 1e6);
            isql.push_back(TempoDoIsql(banco, comandos));
            if (isql.back() < 0)
                return 1;
            diferenca.push_back(refresh.back() - isql.back());
        }
        const double a = Mediana(refresh), b = Mediana(isql), d = Mediana(diferenca);
        std::printf("%-8s %-6s %-7s %12.1f %12.1f %+10.1f ms (%+.1f%%)\n", c.Produtos ? "Corvale" : "Tessaly",
                    c.TipoDeLucro, *c.Empresa ? c.Empresa : "todas", a, b, d, b > 0 ? d * 100 / b : 0.0);
        std::fflush(stdout);
    }
    DestroiIcone();
    return 0;
}
