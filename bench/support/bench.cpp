/*
 * Runs the benchmark programs' gadgets in a temporary settings folder with a captured session, and
 * times the same work two ways: a gadget's refresh driven through the Qt event loop, and its
 * statements run by an isql-fb child process whose printed rows and statistics are parsed back.
 * Atualiza times a refresh and finds the UI thread's worst stall from the gaps between 10 ms timer
 * ticks. RodaIsql writes the statements to a script, runs isql-fb on it and splits the output into
 * rows per statement. Mede puts these together over several rounds in a rotating order, checks
 * that every statement set gives the gadget's rows, and keeps medians that ImprimeLinha prints
 * under ImprimeCabecalho's head.
 */
#include "bench/support/bench.h"

#include "framework/gadget/tgadget.h"
#include "platform/db/query.h"
#include "platform/desktop/localtime.h"
#include "platform/desktop/protectedtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace bench {

PastaXdg::PastaXdg()
{
    // As the programs start.
    desktop::readLocalTimeZoneOnce();
    // Each variable gets a subfolder named after it, owner-only (XDG_RUNTIME_DIR must be 0700
    // under the XDG spec), and the environment is set so later reads in this process find it.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString d = dir_.filePath(v);
        QDir().mkpath(d);
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(v, d.toLocal8Bit());
    }
}

// Writes ConfigGadGet.Ini with CRLF line endings, the password passed through protectText, and
// configures the connection with the same database and login, the password as read from the
// environment.
Sessao::Sessao(const PastaXdg& xdg, const QString& banco, const QDate& hoje)
    : relogio(hoje)
{
    const QString usuario = qEnvironmentVariable("ISC_USER");
    const QString senha = qEnvironmentVariable("ISC_PASSWORD");
    QDir().mkpath(xdg.filePath("XDG_CONFIG_HOME/TempQZT"));
    QFile ini(xdg.filePath("XDG_CONFIG_HOME/TempQZT/ConfigGadGet.Ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\n")
                  .arg(banco, usuario, desktop::protectText(senha))
                  .toUtf8());
    ini.close();
    conexao.setConfiguracao("L", "", "", banco, usuario, senha);
}

bool Sessao::Conecta()
{
    if (conexao.conectarBanco())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(conexao.ultimoErro()));
    return false;
}

bool Sessao::Falhou(const QString& caso) const
{
    // Any captured message counts as a failure; this method does not clear them, so a message
    // shown earlier is reported again by each later call.
    if (mensagens.texts().isEmpty())
        return false;
    std::fprintf(stderr, "%srefresh failed: %s\n", caso.isEmpty() ? "" : qPrintable(caso + QStringLiteral(": ")),
                 qPrintable(mensagens.texts().join(" | ")));
    return true;
}

// A connection separate from any Sessao's, with the same login variables, so readings never share
// a gadget's attachment or transaction.
Contador::Contador(const QString& banco)
{
    conexao_.setConfiguracao(QStringLiteral("L"), {}, {}, banco, qEnvironmentVariable("ISC_USER"),
                             qEnvironmentVariable("ISC_PASSWORD"));
}

qint64 Contador::Le()
{
    // Firebird fills the MON$ tables once per transaction, so any running transaction is committed
    // and a new one started to get a fresh snapshot for each reading.
    db::Transaction* tr = conexao_.getTransaction();
    if (tr->active())
        tr->commit();
    tr->start();
    db::Query q(conexao_.getBancoDados());
    q.setTransaction(tr);
    q.sql() << QStringLiteral("SELECT S.MON$PAGE_FETCHES AS FETCHES FROM MON$DATABASE D"
                              " JOIN MON$IO_STATS S ON S.MON$STAT_ID = D.MON$STAT_ID");
    q.open();
    // -1 when the join gives no row; the counter comes back as a float and is truncated to an
    // integer.
    const qint64 n = q.eof() ? -1 : qint64(q.fieldByName(QStringLiteral("FETCHES")).asFloat());
    q.close();
    return n;
}

// Sorts a copy; with an even count it takes the upper middle value, e.g. {1, 2, 3, 4} gives v[2] =
// 3; empty gives 0.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double MedianaDasRazoes(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> razoes;
    // Only indexes both vectors have are paired: a = {10, 20, 30}, b = {5, 0} gives the single
    // ratio 2, so the median is 2.
    for (size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        if (b[k] > 0)
            razoes.push_back(a[k] / b[k]);
    return Mediana(std::move(razoes));
}

void ImprimeCarga(bool Fim)
{
    // Linux only; the file's text ends in a newline, which the format leaves out. When it cannot
    // be opened nothing is printed, but stdout is still flushed.
    QFile carga("/proc/loadavg");
    if (carga.open(QIODevice::ReadOnly))
        std::printf("load average %s: %s", Fim ? "at the end" : "at the start", carga.readAll().constData());
    std::fflush(stdout);
}

namespace {

// A bound value written as a constant of its type; a date at midnight as the day alone.
QString Constante(const db::Value& v)
{
    switch (v.kind()) {
    case db::Value::Kind::Null:
        return QStringLiteral("NULL");
    case db::Value::Kind::Text:
        // Quotes are doubled as SQL requires: O'Brien becomes 'O''Brien'.
        return QLatin1Char('\'') + v.asString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    case db::Value::Kind::Integer:
        return QString::number(v.asInteger());
    case db::Value::Kind::Float:
        // 17 significant digits let the double's text read back to the same double.
        return QString::number(v.asFloat(), 'g', 17);
    case db::Value::Kind::DateTime: {
        const QDateTime dt = v.asDateTime();
        return QStringLiteral("CAST('%1' AS DATE)")
            .arg(dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                          : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    }
    // Reached only by a kind outside the cases listed.
    return {};
}

} // namespace

QString ComValores(db::Query& q)
{
    // Each ":NAME" is matched case-insensitively and up to a word boundary, so replacing :ID
    // leaves :IDX alone.
    QString sql = q.text();
    for (const QString& nome : q.paramNames())
        sql.replace(QRegularExpression(QLatin1Char(':') + nome + QStringLiteral("\\b"),
                                       QRegularExpression::CaseInsensitiveOption),
                    Constante(q.paramByName(nome)));
    return sql;
}

QStringList ComandosDoArquivo(const QString& Arquivo, const std::map<QString, db::Value>& Valores)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(Arquivo));
        return {};
    }
    // The same parameter substitution as ComValores, applied to the whole file before it is split.
    QString texto = QString::fromUtf8(f.readAll());
    for (const auto& [nome, valor] : Valores)
        texto.replace(QRegularExpression(QLatin1Char(':') + nome + QStringLiteral("\\b"),
                                         QRegularExpression::CaseInsensitiveOption),
                      Constante(valor));
    QStringList comandos;
    // A ';' splits only when only spaces or tabs follow it to the end of the line, so a ';' in the
    // middle of a line stays inside its statement; "SELECT 1;\nSELECT 2;" gives two statements.
    static const QRegularExpression fim(QStringLiteral(";[ \t]*(\n|$)"));
    for (const QString& c : texto.split(fim, Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            comandos << c.trimmed();
    return comandos;
}

ResultadoIsql RodaIsql(const QString& banco, const QStringList& comandos)
{
    ResultadoIsql r;
    // The script lives in a temporary folder removed when this function returns, after isql has
    // finished with it.
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("bench.sql")));
    if (!script.open(QIODevice::WriteOnly)) {
        r.Erro = QStringLiteral("cannot write %1").arg(script.fileName());
        return r;
    }
    QTextStream out(&script);
    // The script opens with the gadget's transaction kind, one column per line (SET LIST) and
    // per-statement statistics (SET STATS), which the parsing below relies on.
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
    // No timeout: a hung isql blocks the benchmark.
    isql.waitForFinished(-1);
    // WIN1252 text; the benchmarks' names and codes are ASCII.
    const QString saida = QString::fromLatin1(isql.readAllStandardOutput());
    const QString erros = QString::fromLatin1(isql.readAllStandardError());
    static const QRegularExpression falha(QStringLiteral("Statement failed|SQLSTATE|Dynamic SQL Error"));
    // Failure is judged only by these texts on stderr; the exit code is not read.
    if (falha.match(erros).hasMatch()) {
        r.Erro = erros.right(2000);
        return r;
    }
    // SET LIST prints one "COLUMN value" line per column, a blank line between rows, and
    // isql's statistics after each statement, page fetches last.
    static const QRegularExpression coluna(QStringLiteral("^(\\S+)\\s+(.*)$"));
    static const QRegularExpression tempo(QStringLiteral("^Elapsed time\\s*=\\s*([0-9.]+) sec"));
    static const QRegularExpression fetches(QStringLiteral("^Fetches\\s*=\\s*([0-9]+)"));
    static const QRegularExpression estatistica(
        QStringLiteral("^(Current memory|Delta memory|Max memory|Cpu|Buffers|Reads|Writes)\\s*="));
    std::vector<LinhaIsql> linhas;
    LinhaIsql linha;
    // Stores the row being built, if it has any column, and starts a new one.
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
            // Seconds to ms, summed over all statements, the SET TRANSACTION's included.
            soma += m.captured(1).toDouble() * 1000;
        } else if (const auto f = fetches.match(t); f.hasMatch()) {
            // A Fetches line ends a statement's output: its rows become one entry of r.Linhas, its
            // fetches add to r.Fetches (the SET TRANSACTION's included).
            r.Fetches += f.captured(1).toLongLong();
            fechaLinha();
            r.Linhas.push_back(std::move(linhas));
            linhas.clear();
        } else if (estatistica.match(t).hasMatch()) {
            // Other statistics lines end the current row so they never become columns.
            fechaLinha();
        } else if (const auto c = coluna.match(t); c.hasMatch()) {
            // "<null>" is skipped, so a NULL column is an absent key; names are upper-cased for
            // lookup.
            if (c.captured(2) != QStringLiteral("<null>"))
                linha[c.captured(1).toUpper()] = c.captured(2).trimmed();
        }
    }
    // SET TRANSACTION prints statistics too.
    if (r.Linhas.size() == size_t(comandos.size()) + 1)
        r.Linhas.erase(r.Linhas.begin());
    // E.g. three statements give four Fetches lines; the first, the SET TRANSACTION's, is dropped,
    // leaving three. Any other count is an error.
    if (r.Linhas.size() != size_t(comandos.size())) {
        r.Erro = QStringLiteral("isql did not run every statement:\n") + saida.right(2000) + erros.right(1000);
        return r;
    }
    // ms stays -1 on each error return.
    r.ms = soma;
    return r;
}

double Numero(const LinhaIsql& l, const QString& coluna)
{
    const auto it = l.find(coluna);
    // A NULL (absent) column and text that does not parse both give 0.
    return it == l.end() ? 0 : it->second.toDouble();
}

QString Texto(const LinhaIsql& l, const QString& coluna)
{
    const auto it = l.find(coluna);
    return it == l.end() ? QString() : it->second;
}

namespace {

// Equal texts, or two numbers equal to the cent or within a millionth of the larger's size: "1.2"
// and "1.20" both print as 1.20, and 10.004999999 against 10.005000001 rounds apart but differs by
// far less than 1e-6 × 10.
bool MesmaFigura(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    bool na = false, nb = false;
    const double x = a.toDouble(&na), y = b.toDouble(&nb);
    if (!na || !nb)
        return false;
    return QString::number(x, 'f', 2) == QString::number(y, 'f', 2)
        || std::abs(x - y) < 1e-6 * std::max(1.0, std::abs(x));
}

} // namespace

QString DiferencasDeFiguras(const std::vector<LinhaIsql>& a, const std::vector<LinhaIsql>& b, const QStringList& Colunas)
{
    QStringList d;
    if (a.size() != b.size())
        d << QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
    // The limit of 10 is checked before each row, so one row's differences can carry the list past
    // it.
    for (size_t i = 0; i < std::min(a.size(), b.size()) && d.size() < 10; ++i) {
        QStringList nomes = Colunas;
        // Without Colunas every column either row has is compared; one present on one side only
        // shows as NULL on the other.
        if (nomes.isEmpty()) {
            for (const auto& [k, v] : a[i])
                nomes << k;
            for (const auto& [k, v] : b[i])
                if (!nomes.contains(k))
                    nomes << k;
        }
        for (const QString& c : nomes) {
            const auto ia = a[i].find(c), ib = b[i].find(c);
            const bool ta = ia != a[i].end(), tb = ib != b[i].end();
            if (ta != tb || (ta && !MesmaFigura(ia->second, ib->second)))
                d << QStringLiteral("row %1 %2: \"%3\" against \"%4\"")
                         .arg(i + 1)
                         .arg(c, ta ? ia->second : QStringLiteral("NULL"), tb ? ib->second : QStringLiteral("NULL"));
        }
    }
    return d.join(QLatin1Char('\n'));
}

namespace {

// The calling thread's processor time so far, in ns.
qint64 TempoDeCpu()
{
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time, not time spent waiting for
    // a processor.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

Atualizacao Atualiza(TGadget& g)
{
    QElapsedTimer relogio;
    relogio.start();
    // Per tick: when it came, and how much processor time the UI thread had used by then.
    std::vector<std::pair<qint64, qint64>> tiques;
    QTimer tique;
    tique.setTimerType(Qt::PreciseTimer);
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout, [&] { tiques.emplace_back(relogio.nsecsElapsed(), TempoDeCpu()); });
    tique.start();
    // Waits for three ticks so the timer is running steadily and a tick before the refresh exists
    // for the first gap.
    while (tiques.size() < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 inicio = relogio.nsecsElapsed();
    const size_t antes = tiques.size();
    // The refresh starts here and goes on through the event loop; AtualizacaoEmAndamento is polled
    // after each batch of events.
    g.IniciarGadget(nullptr);
    while (g.AtualizacaoEmAndamento())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 fim = relogio.nsecsElapsed();
    // One tick after the end closes the last gap; what the refresh posted (a layout, a
    // repaint) runs before it.
    while (tiques.empty() || tiques.back().first <= fim)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tique.stop();
    qint64 maior = 0, cpu = 0;
    // Gaps start at antes, so the first runs from the last tick before the refresh to the first
    // during it; the CPU figure is the thread time used in the widest gap.
    for (size_t k = antes; k < tiques.size(); ++k) {
        const qint64 lacuna = tiques[k].first - tiques[k - 1].first;
        if (lacuna > maior) {
            maior = lacuna;
            cpu = tiques[k].second - tiques[k - 1].second;
        }
    }
    // The stall is the widest gap less the 10 ms interval, floored at 0: ticks arriving 45 ms
    // apart give 35 ms.
    return {double(fim - inicio) / 1e6, std::max(0.0, double(maior) / 1e6 - 10), double(cpu) / 1e6};
}

std::optional<Medidas> Mede(const Sessao& sessao, const QString& banco, const Caso& caso, int Rodadas)
{
    // A warming refresh, not measured; a message it shows still ends the case.
    Atualiza(*caso.Gadget);
    if (sessao.Falhou(caso.Nome))
        return std::nullopt;
    std::vector<double> refresh, seus, rapidos, anteriores;
    Medidas m;
    const auto falha = [&](const QString& por) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caso.Nome), qPrintable(por));
        return std::nullopt;
    };
    for (int r = 0; r < Rodadas; ++r) {
        ResultadoIsql s, f, a;
        Atualizacao u;
        // The four take turns in the rows of a balanced square: over four rounds each comes
        // first once and runs right after each of the others once, so that none always finds
        // the server's cache as the same other side left it (the gadget's statements right
        // after their own refresh, say).
        std::vector<std::function<void()>> vez{
            [&] { u = Atualiza(*caso.Gadget); },
            [&] { s = RodaIsql(banco, caso.Seus); },
            [&] { f = RodaIsql(banco, caso.Rapidos); },
            [&] {
                if (!caso.Anteriores.isEmpty())
                    a = RodaIsql(banco, caso.Anteriores);
            },
        };
        const int n = static_cast<int>(vez.size());
        for (int k = 0; k < n; ++k) {
            // With n = 4 the steps are 0, 1, 3, 2; adding the round number mod 4 rotates them.
            // Round 0 runs refresh, its statements, earlier, fastest (indexes 0, 1, 3, 2); round 1
            // runs 1, 2, 0, 3.
            const int passo = k == 0 ? 0 : k % 2 == 1 ? (k + 1) / 2 : n - k / 2;
            vez[(passo + r) % n]();
        }
        if (sessao.Falhou(caso.Nome))
            return std::nullopt;
        // a keeps an empty Erro when there are no earlier statements, since it was never run.
        for (const ResultadoIsql* x : {&s, &f, &a})
            if (!x->Erro.isEmpty())
                return falha(QStringLiteral("isql: ") + x->Erro);
        if (f.Linhas.size() != s.Linhas.size())
            return falha(QStringLiteral("the fastest statements are %1, the gadget's %2").arg(f.Linhas.size()).arg(s.Linhas.size()));
        for (size_t k = 0; k < s.Linhas.size(); ++k) {
            if (const QString d = DiferencasDeFiguras(s.Linhas[k], f.Linhas[k]); !d.isEmpty())
                return falha(QStringLiteral("statement %1: the gadget's against the fastest:\n%2").arg(k + 1).arg(d));
            if (!caso.Anteriores.isEmpty())
                if (const QString d = DiferencasDeFiguras(s.Linhas[k], a.Linhas.at(k)); !d.isEmpty())
                    return falha(QStringLiteral("statement %1: the gadget's against the earlier:\n%2").arg(k + 1).arg(d));
        }
        if (caso.Confere)
            if (const QString d = caso.Confere(s); !d.isEmpty())
                return falha(QStringLiteral("the gadget does not show what its statements gave:\n") + d);
        refresh.push_back(u.ms);
        // The largest stall of all rounds, with the processor time of that same stall; >= lets a
        // later equal stall replace it.
        if (u.Parada >= m.Parada) {
            m.Parada = u.Parada;
            m.CpuDaParada = u.CpuDaParada;
        }
        seus.push_back(s.ms);
        rapidos.push_back(f.ms);
        // Pushes -1 when the earlier statements were not run; that median is then not used.
        anteriores.push_back(a.ms);
        // Fetches come from the last round alone, overwritten in each.
        m.FetchesSeus = s.Fetches;
        m.FetchesRapidos = f.Fetches;
    }
    m.RefreshPorSeus = MedianaDasRazoes(refresh, seus);
    m.SeusPorRapidos = MedianaDasRazoes(seus, rapidos);
    m.Refresh = Mediana(refresh);
    m.Seus = Mediana(seus);
    m.Rapidos = Mediana(rapidos);
    // -1 marks "no earlier statements", which ImprimeLinha prints as "-".
    m.Anteriores = caso.Anteriores.isEmpty() ? -1 : Mediana(anteriores);
    return m;
}

void ImprimeCabecalho()
{
    // Two head rows, names then units, with the column widths ImprimeLinha uses.
    std::printf("%-22s %10s %8s %8s %10s %10s %8s %8s %10s %10s %10s\n", "case", "refresh", "stall", "its cpu",
                "its sql", "fastest", "ref/its", "its/fast", "earlier", "fetches", "fastest");
    std::printf("%-22s %10s %8s %8s %10s %10s %8s %8s %10s %10s %10s\n", "", "ms", "max ms", "ms", "ms", "ms", "",
                "", "ms", "its", "fetches");
}

void ImprimeLinha(const QString& Rotulo, const Medidas& m)
{
    const QString anteriores = m.Anteriores < 0 ? QStringLiteral("-") : QString::number(m.Anteriores, 'f', 1);
    std::printf("%-22s %10.1f %8.1f %8.1f %10.1f %10.1f %8.3f %8.3f %10s %10lld %10lld\n", qPrintable(Rotulo),
                m.Refresh, m.Parada, m.CpuDaParada, m.Seus, m.Rapidos, m.RefreshPorSeus, m.SeusPorRapidos,
                qPrintable(anteriores), static_cast<long long>(m.FetchesSeus),
                static_cast<long long>(m.FetchesRapidos));
    std::fflush(stdout);
}

} // namespace bench
