// A refresh whose statement takes seconds, on a real program's host form against the test
// server: the panel keeps answering while it runs, a close stops the statement, and a settings
// save made meanwhile lands once the statement has given way.

#include "tests/dialogs/dialogfixture.h"
#include "framework/gadget/agendaatualizacoes.h"
#include "tests/ui/uitest.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// A statement that keeps the server busy for `ms` milliseconds and returns one row. `marca`
// goes into a comment of its text, where the server's monitoring tables show it.
QString Demorada(int ms, const QString& marca)
{
    return QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS DECLARE VARIABLE T TIMESTAMP; BEGIN /* %2 */ "
                          "T = CAST('NOW' AS TIMESTAMP); N = 0; "
                          "WHILE (DATEDIFF(MILLISECOND FROM T TO CAST('NOW' AS TIMESTAMP)) < %1) DO N = N + 1; "
                          "SUSPEND; END")
        .arg(ms)
        .arg(marca);
}

// Waits until a statement whose text holds `marca` runs on the server, as seen from a
// connection of its own: a refresh that has only been asked for, or whose statement is still
// on its way, is not yet one the server can be made to stop.
bool RodaNoServidor(const QString& marca, int prazoMs = 30000)
{
    db::Database base;
    base.setDatabaseName(zbtest::databaseName());
    base.setLogin(zbtest::user(), zbtest::password());
    db::Transaction tr(&base);
    base.open();
    db::Query qry(&base);
    qry.sql() << "SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT CONTAINING :MARCA";
    qry.paramByName("MARCA").setAsString(marca);
    return uitest::waitUntil(
        [&] {
            tr.start(); // the monitoring tables need it already when the statement is prepared
            qry.open();
            const bool roda = qry.fieldByName("N").asInteger() > 0;
            qry.close();
            tr.commit(); // the monitoring tables are a snapshot taken once per transaction
            return roda;
        },
        prazoMs);
}

class WorkerTest : public DialogTest {
protected:
    // Each refresh runs the slow statement on the worker and then writes `escritas`. The
    // statement's text carries a mark of its own, new at each call, for emExecucao().
    void refreshLento(GadgetConf& g, int ms)
    {
        marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
        g.corpo = [this, &g, ms, marca = marca] {
            periodos.append(g.Config()->Periodo());
            auto cancelada = std::make_shared<std::optional<bool>>();
            ultimoCancelamento = cancelada;
            g.Consultar(
                [&g, ms, marca, cancelada] {
                    db::Query qry(g.Conexao()->getBancoDados());
                    qry.sql() << Demorada(ms, marca);
                    try {
                        qry.open();
                        *cancelada = false;
                    } catch (const db::DatabaseError& e) {
                        *cancelada = e.isCancelled();
                        throw;
                    }
                },
                [this] { ++escritas; });
        };
    }

    // The statement of the last refreshLento is running on the server.
    bool emExecucao() const { return RodaNoServidor(marca); }

    QString marca;
    QStringList periodos;  // the Periodo each refresh saw
    int escritas = 0;      // refreshes whose rows reached the controls
    std::shared_ptr<std::optional<bool>> ultimoCancelamento;
};

} // namespace

TEST_F(WorkerTest, TheEventLoopKeepsTurningDuringASlowStatement)
{
    GadgetConf& g = inicia(q("Tessaly"));
    refreshLento(g, 1500);

    QElapsedTimer relogio;
    qint64 ultimo = 0, maiorIntervalo = 0;
    int tiques = 0;
    QTimer tique;
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        const qint64 agora = relogio.elapsed();
        maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
        ultimo = agora;
        ++tiques;
    });
    relogio.start();
    tique.start();
    g.IniciarGadget(nullptr);
    EXPECT_TRUE(g.AtualizacaoEmAndamento());  // the statement is on the worker
    ASSERT_TRUE(uitest::waitForRefresh(g));
    tique.stop();

    EXPECT_GE(relogio.elapsed(), 1400);
    EXPECT_EQ(escritas, 1);
    EXPECT_EQ(**ultimoCancelamento, false);
    // A UI thread held by the statement would have missed the timer for the whole 1.5 s.
    EXPECT_GT(tiques, 20);
    EXPECT_LT(maiorIntervalo, 750) << "the UI thread stalled for " << maiorIntervalo << " ms";
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

TEST_F(WorkerTest, ACloseDuringASlowStatementCancelsItAndEndsAtOnce)
{
    GadgetConf& g = inicia(q("Tessaly"));
    ASSERT_TRUE(uitest::waitForRefresh(g));
    refreshLento(g, 20000);
    g.IniciarGadget(nullptr);
    ASSERT_TRUE(emExecucao());
    ASSERT_TRUE(g.AtualizacaoEmAndamento());

    QElapsedTimer relogio;
    relogio.start();
    g.RFecharClick(nullptr);
    delete Gadget;
    Gadget = nullptr;
    EXPECT_LT(relogio.elapsed(), 1500);
    ASSERT_TRUE(ultimoCancelamento->has_value());
    EXPECT_TRUE(**ultimoCancelamento);
    EXPECT_EQ(escritas, 0);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

// The program's end before the gadget is freed: the running statement is stopped and its
// worker joined by the time the call returns, its rows are never written, and nothing refreshes
// afterwards, neither the timer nor a call.
TEST_F(WorkerTest, TheEndOfTheRefreshesJoinsTheWorkerAndStartsNothingMore)
{
    GadgetConf& g = inicia(q("Tessaly"));
    ASSERT_TRUE(uitest::waitForRefresh(g));
    refreshLento(g, 20000);
    g.IniciarGadget(nullptr);
    ASSERT_TRUE(emExecucao());
    ASSERT_TRUE(g.AtualizacaoEmAndamento());

    QElapsedTimer relogio;
    relogio.start();
    g.EncerrarAtualizacoes();
    EXPECT_LT(relogio.elapsed(), 1500);
    // Written by the worker on its way out: it is done.
    ASSERT_TRUE(ultimoCancelamento->has_value());
    EXPECT_TRUE(**ultimoCancelamento);

    const int antes = g.atualizacoes;
    const int iniciadas = g.Agenda().Iniciadas();
    g.IniciarGadget(nullptr);
    // The worker is joined, so a hand-back still to come is queued already: it runs here, and
    // nothing can be queued after it.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Agenda().Iniciadas(), iniciadas);
    EXPECT_EQ(g.atualizacoes, antes);
    EXPECT_EQ(escritas, 0);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

TEST_F(WorkerTest, ACancelledRefreshLeavesTheControlsAndTheNextOneRuns)
{
    GadgetConf& g = inicia(q("Tessaly"));
    ASSERT_TRUE(uitest::waitForRefresh(g));
    refreshLento(g, 20000);
    g.IniciarGadget(nullptr);
    ASSERT_TRUE(emExecucao());
    g.CancelarAtualizacao();
    ASSERT_TRUE(uitest::waitForRefresh(g, 2000));
    EXPECT_TRUE(**ultimoCancelamento);
    EXPECT_EQ(escritas, 0);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();

    // The connection that took the cancel serves the next refresh.
    refreshLento(g, 10);
    g.IniciarGadget(nullptr);
    ASSERT_TRUE(uitest::waitForRefresh(g));
    EXPECT_EQ(escritas, 1);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

// The settings button clicked while a slow statement runs: the dialog opens at once, and its
// save lands as soon as the statement gives way, followed by a refresh with the new settings.
// Both when the click makes the dialog (it reads the branch list on the same connection) and
// when the dialog was made before.
TEST_F(WorkerTest, ASettingsSaveDuringASlowRefreshLandsAndRefreshesWithTheNewSettings)
{
    for (const bool dialogoAntes : {false, true}) {
        SCOPED_TRACE(dialogoAntes ? "dialog made before" : "dialog made by the click");
        GadgetConf& g = inicia(q("Tessaly"));
        ASSERT_TRUE(uitest::waitForRefresh(g));
        if (dialogoAntes)
            dialogo();
        periodos.clear();
        escritas = 0;
        refreshLento(g, 20000);
        g.IniciarGadget(nullptr);
        ASSERT_TRUE(emExecucao());
        ASSERT_TRUE(g.AtualizacaoEmAndamento());

        QElapsedTimer relogio;
        relogio.start();
        bool salvou = false;
        QTimer::singleShot(100, [&] {
            ASSERT_TRUE(FrmConfiguracao);
            ASSERT_TRUE(FrmConfiguracao->isVisible());
            qobject_cast<QComboBox*>(FrmConfiguracao->controle(q("ppbPeriodo")))->setCurrentIndex(3);
            refreshLento(g, 10);  // the refreshes from now on are quick
            FrmConfiguracao->btnSalvarConf->click();
            salvou = true;
        });
        g.RConfClick(nullptr);  // modal: returns once the dialog has closed
        EXPECT_TRUE(salvou);
        EXPECT_LT(relogio.elapsed(), 5000);
        EXPECT_EQ(doArquivo(q("Periodo")), q("3"));
        ASSERT_TRUE(uitest::waitForRefresh(g, 5000));
        ASSERT_FALSE(periodos.isEmpty());
        EXPECT_EQ(periodos.last(), q("3"));  // the refresh after the save saw the saved settings
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    }
}
