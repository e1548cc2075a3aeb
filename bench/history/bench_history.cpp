// bench_history TODAY ROUNDS YEARS EARLIER DB1 DBN [DB1-INDEX DBN-INDEX]
// bench_history --serve TODAY DB...
//
// Refreshes every gadget of the program list on two databases, DB1 with a year of history and
// DBN with the same and YEARS - 1 earlier years, the clock fixed on TODAY (yyyy-mm-dd), and
// prints per case the page fetches and time of a refresh on each, medians of ROUNDS rounds
// after one warming refresh, and the ratio of the many years' to the one year's. A case is a
// program on its default settings (those of a fresh section, as the program fills them) or on
// heavier ones (Pondrix on branch 01 over the month under cost rules 1 to 3, the rankings'
// price type 5, Wendura's management cost); each case's gadget is made anew on the
// benchmark's own connection. The fetches are the server's counter of the database's page
// fetches (what isql's statistics read per attachment, here for the database: some gadgets
// connect again at every refresh), read before and after the refresh (Contador).
//
// EARLIER, unless "-", is this program built from the suite as it was before (bench/history/
// run builds it from a git commit): it runs as a server child (--serve) with its own
// connections, and in every round each case is refreshed by both, in an order that changes
// from round to round, on both databases. What the two show must be the same, text for text
// (every label, grid cell and calendar marker of the gadget: figures to the cent as the
// gadget writes them), else the case prints where they part instead of its line and the run
// ends in failure. Its fetches and time are
// printed beside, so that a rewrite's gain shows too.
//
// Sablin's bank balances come from the ERP's procedure CALC_SALDO_ATUAL_MOVIBAN, which sums
// every movement of an account since its opening balance: the case sablin-procedure is those
// calls alone (the gadget's own code for them), so that the gadget's own statements are the
// difference. With DB1-INDEX and DBN-INDEX (copies with an index on DOCUREC (DT_EMISSAO),
// which the ERP lacks) Dunmora runs on them too.
//
// Pondrix's cost rule is the database's (PARARENTABILIDADE.TIPOCUSTO): set through isql for
// the cases that name one, and put back to 1, the generated databases' rule, at the end.
// The login is ISC_USER / ISC_PASSWORD, as isql takes it. Run it through bench/history/run.

#include "bench/support/bench.h"
#include "framework/config/tconfig.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/contascaixa/tcontascaixa.h"
#include "gadgets/finance/contaspag/tcontaspag.h"
#include "gadgets/finance/contasrec/tcontasrec.h"
#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"
#include "gadgets/finance/indiceinadimplencia/tindiceinadimplencia.h"
#include "gadgets/finance/sablin/sablinsql.h"
#include "gadgets/finance/sablin/tsablin.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"
#include "gadgets/sales/pontocritico/tpontocritico.h"
#include "gadgets/sales/quillet/tquillet.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"
#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/calendar.h"
#include "platform/ui/textcontrols.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace {

// One case: the program, what its settings change beside the defaults, the cost rule it sets
// (0: the database's as it is), and whether it runs on the indexed copies too.
struct Caso {
    QString Nome;
    QString Programa;
    std::function<void(TConfig&)> Ajusta;
    int RegraCusto = 0;
    bool ComIndice = false;
};

std::vector<Caso> Casos()
{
    const auto nada = [](TConfig&) {};
    const auto tipo = [](const char* t) { return [t](TConfig& c) { c.setTipoDeLucro(QString::fromLatin1(t)); }; };
    const auto pondrix = [](TConfig& c) {
        c.setEmpresa(QStringLiteral("01"));
        c.setPeriodo(QStringLiteral("2"));
    };
    return {
        {"marbone", "Marbone", nada},
        {"quillet", "Quillet", nada},
        {"tessaly", "Tessaly", nada},
        {"tessaly-5", "Tessaly", tipo("5")},
        {"pondrix", "Pondrix", nada, 1},
        {"pondrix-01-mes-1", "Pondrix", pondrix, 1},
        {"pondrix-01-mes-2", "Pondrix", pondrix, 2},
        {"pondrix-01-mes-3", "Pondrix", pondrix, 3},
        {"corvale", "Corvale", nada},
        {"corvale-5", "Corvale", tipo("5")},
        {"wendura", "Wendura", nada},
        {"wendura-3", "Wendura", tipo("3")},
        {"sablin", "Sablin", nada},
        {"sablin-procedure", "Sablin", nada},
        {"ortavi", "Ortavi", nada},
        {"kelbrun", "Kelbrun", nada},
        {"dunmora", "Dunmora", nada, 0, true},
        {"fennick", "Fennick", nada},
        {"lisquet", "Lisquet", nada},
        {"harvolt", "Harvolt", nada},
    };
}

TGadget* NovoGadget(const QString& programa, ui::HostForm* host)
{
    if (programa == "Marbone") return new TFluxoCaixa(host);
    if (programa == "Quillet") return new TQuillet(host);
    if (programa == "Tessaly") return new TABCVendedores(host);
    if (programa == "Pondrix") return new TRentabilidade(host);
    if (programa == "Corvale") return new TABCProdutos(host);
    if (programa == "Wendura") return new TABCGrupos(host);
    if (programa == "Sablin") return new TSablin(host);
    if (programa == "Ortavi") return new TTendenciaVendas(host);
    if (programa == "Kelbrun") return new TContasCaixa(host);
    if (programa == "Dunmora") return new TIndiceInadimplencia(host);
    if (programa == "Fennick") return new TPontoCritico(host);
    if (programa == "Lisquet") return new TContasRec(host);
    if (programa == "Harvolt") return new TContasPag(host);
    return nullptr;
}

const Programa* DescritorDe(const QString& nome)
{
    for (const Programa* p : listaDeProgramas())
        if (p->identidade.program == nome)
            return p;
    return nullptr;
}

// What the gadget shows: every text control's text, every grid cell and the calendar's marked
// days, in the order of the components.
void Textos(ui::Component* c, QStringList& saida)
{
    if (auto* t = qobject_cast<ui::TextControl*>(c))
        saida << c->objectName() + QLatin1Char('=') + t->text();
    if (auto* cal = qobject_cast<ui::Calendar*>(c)) {
        QList<int> dias = cal->visibleMarkers().values();
        std::sort(dias.begin(), dias.end());
        QStringList d;
        for (int x : dias)
            d << QString::number(x);
        saida << c->objectName() + QStringLiteral("=marcados ") + d.join(QLatin1Char(','));
    }
    for (ui::Component* f : c->components())
        Textos(f, saida);
}

QString Mostrado(ui::HostForm& host)
{
    QStringList saida;
    Textos(&host, saida);
    for (QAbstractItemModel* m : host.findChildren<QAbstractItemModel*>()) {
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList linha;
            for (int k = 0; k < m->columnCount(); ++k)
                linha << m->data(m->index(r, k)).toString();
            saida << QStringLiteral("grade %1: %2").arg(r).arg(linha.join(QLatin1Char('|')));
        }
    }
    return saida.join(QLatin1Char('\n'));
}

struct Medida {
    double Ms = 0;
    qint64 Fetches = 0;
    QString Mostrado;
    QString Erro;
};

// The benchmark's sessions, one per database, and the refresh of a case on one of them.
class Bancada {
public:
    Bancada(bench::PastaXdg& xdg, const QDate& hoje, const QStringList& bancos)
    {
        for (const QString& b : bancos) {
            sessoes_.push_back(std::make_unique<bench::Sessao>(xdg, b, hoje));
            contadores_.push_back(std::make_unique<bench::Contador>(b));
        }
        hoje_ = hoje;
    }
    bool Conecta()
    {
        for (auto& s : sessoes_)
            if (!s->Conecta())
                return false;
        for (auto& c : contadores_)
            if (!c->Conecta())
                return false;
        return true;
    }

    Medida Roda(const Caso& caso, int banco)
    {
        bench::Sessao& s = *sessoes_.at(size_t(banco));
        Medida m;
        if (caso.Nome == QLatin1String("sablin-procedure")) {
            QStringList saldos;
            m.Fetches = Fetches(banco, [&] {
                QElapsedTimer t;
                t.start();
                for (const sablin::Conta& c : sablin::ConsultaSaldoBanco(s.conexao, QString(), hoje_))
                    saldos << QStringLiteral("%1 %2 %3").arg(c.CodEmpresa, c.Conta).arg(c.Saldo, 0, 'f', 2);
                m.Ms = double(t.nsecsElapsed()) / 1e6;
            });
            m.Mostrado = saldos.join(QLatin1Char('\n'));
            return m;
        }
        const Programa* p = DescritorDe(caso.Programa);
        if (!p) {
            m.Erro = QStringLiteral("no program ") + caso.Programa;
            return m;
        }
        TConfig config(p->identidade.section);
        config.InstanciaVariaveis(p->identidade.startupCode);
        caso.Ajusta(config);
        config.setAtualizaDados(QStringLiteral("0")); // no timer refresh comes due during a slow one
        config.setSempreVisivel(QStringLiteral("0"));
        std::unique_ptr<TGadget> g(NovoGadget(caso.Programa, &s.host));
        g->setConfig(&config);
        g->setConexao(&s.conexao);
        m.Fetches = Fetches(banco, [&] { m.Ms = bench::Atualiza(*g).ms; });
        if (!s.mensagens.texts().isEmpty()) {
            m.Erro = s.mensagens.texts().join(QStringLiteral(" | "));
            s.mensagens.clear();
        }
        m.Mostrado = Mostrado(s.host);
        return m;
    }

private:
    // Nothing else works on the benchmark's databases while a refresh is counted: the earlier
    // build's child waits for its turn.
    template <class F>
    qint64 Fetches(int banco, F&& f)
    {
        return contadores_.at(size_t(banco))->Fetches(std::forward<F>(f));
    }

    std::vector<std::unique_ptr<bench::Sessao>> sessoes_;
    std::vector<std::unique_ptr<bench::Contador>> contadores_;
    QDate hoje_;
};

void RegraDeCusto(const QStringList& bancos, int regra)
{
    for (const QString& b : bancos) {
        QProcess isql;
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-sql_dialect"), QStringLiteral("1"), b});
        isql.waitForStarted();
        isql.write(QStringLiteral("UPDATE PARARENTABILIDADE SET TIPOCUSTO = %1;\nCOMMIT;\nEXIT;\n").arg(regra).toUtf8());
        isql.closeWriteChannel();
        isql.waitForFinished(-1);
    }
}

QString Escapa(QString t)
{
    return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString Desescapa(const QString& t)
{
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('\\') && i + 1 < t.size()) {
            ++i;
            r += t[i] == QLatin1Char('n') ? QLatin1Char('\n') : t[i];
        } else {
            r += t[i];
        }
    }
    return r;
}

// The child's side: one line "CASE DB" in, one line "ms fetches error shown" out.
int Serve(bench::PastaXdg& xdg, const QDate& hoje, const QStringList& bancos)
{
    Bancada bancada(xdg, hoje, bancos);
    if (!bancada.Conecta())
        return 1;
    std::printf("pronto\n");
    std::fflush(stdout);
    std::string linha;
    const std::vector<Caso> casos = Casos();
    while (std::getline(std::cin, linha)) {
        const QStringList partes = QString::fromStdString(linha).split(QLatin1Char(' '));
        if (partes.size() != 2)
            continue;
        const auto it = std::find_if(casos.begin(), casos.end(), [&](const Caso& c) { return c.Nome == partes[0]; });
        Medida m;
        if (it == casos.end())
            m.Erro = QStringLiteral("no case ") + partes[0];
        else
            m = bancada.Roda(*it, partes[1].toInt());
        std::printf("%.3f %lld %s\t%s\n", m.Ms, static_cast<long long>(m.Fetches), qPrintable(Escapa(m.Erro).isEmpty() ? QStringLiteral("-") : Escapa(m.Erro)),
                    Escapa(m.Mostrado).toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

// The earlier build, asked case by case.
class Anterior {
public:
    bool Inicia(const QString& programa, const QString& hoje, const QStringList& bancos)
    {
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(programa, QStringList{QStringLiteral("--serve"), hoje} + bancos);
        if (!proc_.waitForStarted())
            return false;
        return LeLinha() == QLatin1String("pronto");
    }
    Medida Roda(const QString& caso, int banco)
    {
        proc_.write(QStringLiteral("%1 %2\n").arg(caso).arg(banco).toUtf8());
        Medida m;
        const QString l = LeLinha();
        const qsizetype tab = l.indexOf(QLatin1Char('\t'));
        const QStringList cab = l.left(tab).split(QLatin1Char(' '));
        if (tab < 0 || cab.size() < 3) {
            m.Erro = QStringLiteral("the earlier build answered \"%1\"").arg(l.left(200));
            return m;
        }
        m.Ms = cab[0].toDouble();
        m.Fetches = cab[1].toLongLong();
        if (cab[2] != QLatin1String("-"))
            m.Erro = Desescapa(cab.mid(2).join(QLatin1Char(' ')));
        m.Mostrado = Desescapa(l.mid(tab + 1));
        return m;
    }
    ~Anterior()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.closeWriteChannel();
            if (!proc_.waitForFinished(10000))
                proc_.kill();
            proc_.waitForFinished();
        }
    }

private:
    QString LeLinha()
    {
        while (!proc_.canReadLine())
            if (!proc_.waitForReadyRead(-1))
                return {};
        return QString::fromUtf8(proc_.readLine()).chopped(1);
    }
    QProcess proc_;
};

// Where two texts of what the gadgets showed part, for the message.
QString Diferenca(const QString& a, const QString& b)
{
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1: now \"%2\", earlier \"%3\"").arg(i + 1).arg(la.value(i), lb.value(i));
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    bench::PastaXdg xdg;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--serve"))
        return Serve(xdg, QDate::fromString(args[2], Qt::ISODate), args.mid(3));
    if (args.size() < 7) {
        std::fprintf(stderr, "usage: bench_history TODAY ROUNDS YEARS EARLIER DB1 DBN [DB1-INDEX DBN-INDEX]\n");
        return 2;
    }
    const QDate hoje = QDate::fromString(args[1], Qt::ISODate);
    const int rodadas = std::max(1, args[2].toInt());
    const QString anos = args[3];
    const QString anterior = args[4] == QLatin1String("-") ? QString() : args[4];
    const QStringList bancos = args.mid(5);
    const bool comIndice = bancos.size() >= 4;

    Bancada bancada(xdg, hoje, bancos);
    if (!bancada.Conecta())
        return 1;
    Anterior earlier;
    if (!anterior.isEmpty() && !earlier.Inicia(anterior, args[1], bancos)) {
        std::fprintf(stderr, "the earlier build %s did not start\n", qPrintable(anterior));
        return 1;
    }
    bench::ImprimeCarga();
    std::printf("\nA refresh on 1 year and on %s years of history, %s, median of %d rounds%s\n", qPrintable(anos),
                qPrintable(hoje.toString(QStringLiteral("dd/MM/yyyy"))), rodadas,
                anterior.isEmpty() ? "" : "; \"earlier\": the suite as it was before, same figures checked in every round");
    std::printf("%-22s %12s %12s %7s %9s %9s %7s", "case", "fetches 1y", QStringLiteral("fetches %1y").arg(anos).toUtf8().constData(),
                "x", "ms 1y", QStringLiteral("ms %1y").arg(anos).toUtf8().constData(), "x");
    if (!anterior.isEmpty())
        std::printf(" | %12s %12s %7s %9s %9s", "earlier 1y", QStringLiteral("earlier %1y").arg(anos).toUtf8().constData(), "x",
                    "ms 1y", QStringLiteral("ms %1y").arg(anos).toUtf8().constData());
    std::printf("\n");
    std::fflush(stdout);

    const QStringList escolhidos = qEnvironmentVariable("ZB_BENCH_CASES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int regraAtual = 0;
    int falhas = 0;
    for (const Caso& caso : Casos()) {
        if (!escolhidos.isEmpty() && !escolhidos.contains(caso.Nome))
            continue;
        if (caso.RegraCusto && caso.RegraCusto != regraAtual) {
            RegraDeCusto(bancos, caso.RegraCusto);
            regraAtual = caso.RegraCusto;
        }
        for (int par = 0; par < (caso.ComIndice && comIndice ? 2 : 1); ++par) {
            const int b1 = 2 * par, bn = 2 * par + 1;
            const QString nome = caso.Nome + (par ? QStringLiteral(" +index") : QString());
            // fetches and ms per side (now, earlier) and database.
            std::vector<double> ms[2][2], fetches[2][2];
            bool ok = true;
            for (int r = -1; r < rodadas && ok; ++r) {
                // The four refreshes of a round take turns: each is first in some round.
                const std::pair<int, int> vez[4] = {{0, b1}, {1, b1}, {0, bn}, {1, bn}};
                Medida res[2][2];
                for (int k = 0; k < 4; ++k) {
                    const auto [lado, banco] = vez[(k + std::max(r, 0)) % 4];
                    if (lado == 1 && anterior.isEmpty())
                        continue;
                    Medida m = lado == 0 ? bancada.Roda(caso, banco) : earlier.Roda(caso.Nome, banco);
                    if (!m.Erro.isEmpty()) {
                        std::fprintf(stderr, "%s: %s refresh failed: %s\n", qPrintable(nome), lado ? "the earlier" : "the",
                                     qPrintable(m.Erro));
                        ok = false;
                    }
                    res[lado][banco == bn] = std::move(m);
                }
                if (!ok)
                    break;
                for (int d = 0; d < 2 && !anterior.isEmpty(); ++d) {
                    if (const QString dif = Diferenca(res[0][d].Mostrado, res[1][d].Mostrado); !dif.isEmpty()) {
                        std::fprintf(stderr, "%s on %s: the gadget shows other figures than it showed before: %s\n",
                                     qPrintable(nome), qPrintable(bancos[d ? bn : b1]), qPrintable(dif));
                        ok = false;
                    }
                }
                if (r < 0)
                    continue; // the warming round
                for (int lado = 0; lado < 2; ++lado)
                    for (int d = 0; d < 2; ++d) {
                        ms[lado][d].push_back(res[lado][d].Ms);
                        fetches[lado][d].push_back(double(res[lado][d].Fetches));
                    }
            }
            if (!ok) {
                ++falhas;
                continue;
            }
            const auto med = [](const std::vector<double>& v) { return bench::Mediana(v); };
            std::printf("%-22s %12.0f %12.0f %7.2f %9.1f %9.1f %7.2f", qPrintable(nome), med(fetches[0][0]), med(fetches[0][1]),
                        bench::MedianaDasRazoes(fetches[0][1], fetches[0][0]), med(ms[0][0]), med(ms[0][1]),
                        bench::MedianaDasRazoes(ms[0][1], ms[0][0]));
            if (!anterior.isEmpty())
                std::printf(" | %12.0f %12.0f %7.2f %9.1f %9.1f", med(fetches[1][0]), med(fetches[1][1]),
                            bench::MedianaDasRazoes(fetches[1][1], fetches[1][0]), med(ms[1][0]), med(ms[1][1]));
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    if (regraAtual && regraAtual != 1)
        RegraDeCusto(bancos, 1);
    bench::ImprimeCarga(true);
    DestroiIcone();
    return falhas ? 1 : 0;
}
