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
#include "platform/ui/messages.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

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

double Mediana(std::vector<double> v);

// Prints the load average at the start, for the figures of a machine that other work shares.
void ImprimeCarga();

// The statement of a query with each of its parameters written as the value bound to it, as a
// constant of its type, for isql.
QString ComValores(db::Query& q);

// Runs the statements in one isql-fb session (dialect 1, UTF8) and returns the elapsed times
// it reports for them, summed, in ms; -1, with isql's output printed, when one did not run.
double TempoDoIsql(const QString& banco, const QStringList& comandos);

} // namespace bench
