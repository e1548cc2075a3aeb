#pragma once
// What the benchmark programs share: the settings folder and connection they run the gadgets
// on, the medians they print and the times isql-fb reports for the same statements.
//
//   int main(int argc, char** argv)
//   {
//       bench::PastaXdg xdg;                       // before the QApplication
//       QApplication app(argc, argv);
//       bench::Sessao sessao(xdg, banco, hoje);
//       if (!sessao.Conecta())
//           return 1;
//       bench::ImprimeCarga();
//       ...  gadget.setConexao(&sessao.conexao); ...; if (sessao.Falhou()) return 1;
//   }

#include "framework/connection/tconexao.h"
#include "framework/format/clock.h"
#include "platform/ui/hostform.h"
#include "platform/db/value.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TGadget;

namespace db {
class Query;
}

namespace bench {

// A settings folder of its own: XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR point into
// a temporary folder for as long as it lives, so that the gadgets, which enter themselves in
// the session start, never touch the user's own. Made before the QApplication.
class PastaXdg {
public:
    PastaXdg();
    QString filePath(const QString& nome) const { return dir_.filePath(nome); }

private:
    QTemporaryDir dir_;
};

// What a benchmark runs its gadgets with: the settings file naming the database with the
// login ISC_USER / ISC_PASSWORD (the branch name is read with its connection), TODAY as the
// day of the clock, the messages the gadgets show captured, the connection and a host form.
class Sessao {
public:
    Sessao(const PastaXdg& xdg, const QString& banco, const QDate& hoje);
    // Opens the connection; prints its error and returns false when it cannot.
    bool Conecta();
    // True when a gadget showed a message (a refresh that failed), which it prints, after
    // "CASO: " when a case is named.
    bool Falhou(const QString& caso = {}) const;

    ui::MessageCapture mensagens;
    brfmt::FixedClock relogio;
    TConexao conexao;
    ui::HostForm host;
};

// The database's page fetches so far, as the server counts them for all its attachments
// (MON$IO_STATS of MON$DATABASE), read on a connection of its own in a transaction of its own
// each time: some gadgets connect again at every refresh, and an attachment's own counter
// (isc_info_fetches) ends with it. Fetches counts around work that nothing else does on the
// database meanwhile, less what a reading itself costs (two readings with nothing between).
class Contador {
public:
    explicit Contador(const QString& banco);
    bool Conecta() { return conexao_.conectarBanco(); }
    qint64 Le();
    template <class F>
    qint64 Fetches(F&& f)
    {
        const qint64 a = Le();
        const qint64 b = Le();
        f();
        return Le() - b - (b - a);
    }

private:
    TConexao conexao_;
};

double Mediana(std::vector<double> v);
// The median of the rounds' own ratios a[k] / b[k] (rounds where b[k] is 0 left out; 0 when
// none is left). Two sides timed in the same round share that round's machine, so a machine
// whose speed drifts over minutes moves both alike; a ratio of the two medians would not.
double MedianaDasRazoes(const std::vector<double>& a, const std::vector<double>& b);

// Prints the load average, "at the start" or at the end (Fim), for the figures of a machine
// that other work shares.
void ImprimeCarga(bool Fim = false);

// The statement of a query with each of its parameters written as the value bound to it, as a
// constant of its type, for isql.
QString ComValores(db::Query& q);

// The statements of a file, each ended by a ';' at the end of a line, with each parameter
// :NAME of Valores written as a constant of its type, as ComValores writes them. Empty, with
// the reason printed, when the file cannot be read.
QStringList ComandosDoArquivo(const QString& Arquivo, const std::map<QString, db::Value>& Valores);

// One row as isql printed it: column name (upper case) to text, NULL as no entry.
using LinhaIsql = std::map<QString, QString>;

struct ResultadoIsql {
    double ms = -1;  // the statements' elapsed times, summed
    qint64 Fetches = 0;
    std::vector<std::vector<LinhaIsql>> Linhas; // per statement
    QString Erro;
};

// Runs the statements in one isql-fb session on a gadget's terms: its character set
// (WIN1252), its kind of transaction (read only, read committed, record version, wait), SQL
// dialect 1; reads back their rows and isql's statistics (elapsed time, page fetches).
ResultadoIsql RodaIsql(const QString& banco, const QStringList& comandos);

double Numero(const LinhaIsql& l, const QString& coluna);
QString Texto(const LinhaIsql& l, const QString& coluna);

// Where two statements' rows differ: their number, order, texts, or a figure to the cent (a
// difference far below a cent, of the order in which sums were added, that happens to cross
// half a cent, counts as equal). Columns are matched by name; Colunas, when given, are the
// ones compared. Empty when they agree.
QString DiferencasDeFiguras(const std::vector<LinhaIsql>& a, const std::vector<LinhaIsql>& b,
                            const QStringList& Colunas = {});

// A refresh's time and the UI thread's longest stall during it (the worst lateness of a timer
// that ticks every 10 ms meanwhile), in ms, with the processor time the UI thread used within
// that stall: on a loaded machine a stall far longer than its processor time is the thread
// waiting for a processor, not work of the refresh.
struct Atualizacao {
    double ms = 0;
    double Parada = 0;
    double CpuDaParada = 0;
};
// One refresh from IniciarGadget until it has ended, the events of the event loop run, as on
// the screen.
Atualizacao Atualiza(TGadget& g);

// One case of a benchmark: a refresh of a gadget, set up and connected, next to its own
// statements as isql gets them (the very texts the refresh runs, with the values it binds), the
// fastest statements found that give the same rows, order and figures (from a file kept
// beside the benchmark) and, where kept, the statements the gadget ran before.
struct Caso {
    QString Nome;
    TGadget* Gadget = nullptr;
    QStringList Seus;
    QStringList Rapidos;
    QStringList Anteriores;
    // What the refresh showed against the rows of its own statements; empty when they agree.
    std::function<QString(const ResultadoIsql&)> Confere;
};

struct Medidas {
    // Parada: the longest stall of all rounds, CpuDaParada the UI thread's processor time in it.
    double Refresh = 0, Parada = 0, CpuDaParada = 0, Seus = 0, Rapidos = 0, Anteriores = 0;
    // refresh / its statements and its statements / the fastest, each the median of the rounds'
    // own ratios (MedianaDasRazoes).
    double RefreshPorSeus = 0, SeusPorRapidos = 0;
    qint64 FetchesSeus = 0, FetchesRapidos = 0;
};

// The medians of Rodadas rounds after one warming refresh, on the fair terms RodaIsql keeps:
// in each round the refresh, its statements, the fastest and the earlier ones take turns in
// an order that changes from round to round (over four rounds each is first once and follows
// each of the others once), so that none always finds the server's cache as another left it. In every round the fastest and the earlier statements must give the
// rows of the gadget's, statement by statement, and the refresh must show what its statements
// gave; a difference, or a refresh that showed a message, prints why and gives nothing.
std::optional<Medidas> Mede(const Sessao& sessao, const QString& banco, const Caso& caso, int Rodadas);

// The table's head and one line of it: the times, the UI thread's longest stall and its
// processor time in it, the ratios
// refresh / its statements and its statements / the fastest, and the page fetches.
void ImprimeCabecalho();
void ImprimeLinha(const QString& Rotulo, const Medidas& m);


} // namespace bench
