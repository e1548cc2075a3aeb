#pragma once
// The statements of Marbone's cash flow, each of the branch `Empresa` (parameter CodEmpresa)
// only when one is chosen:
// - the month's due dates: one row per due date (DT_VENCIMENTO) of the payables and of the
//   receivables in situation "1", "3" or "5" between PDataIni and PDataFim;
// - the day totals: for the due date PDataIni, the receivables in currency "01" of portfolios
//   that count (ConsideraRec not "N") and the payables in currency "01", each with what is
//   still open (MValor) and what was paid (Valorpago, ValorPago);
// - the day's documents for the grid: the receivables and the payables due on PDataIni in
//   situation "1", "3" or "5", the receivables of portfolios that count.
// Each function but the dates statement's makes its query on the program's connection, binds
// it, opens it and reads it to its end.

#include "gadgets/finance/marcacalendario/marcacalendario.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class TConexao;

namespace db {
class Query;
}

namespace fluxocaixa {

// The due dates statement of the month of `Mes`, written into `Qry`, bound and opened (an
// AbreConsulta, read by LeMarcacao).
void AbreDatasPagarReceber(db::Query& Qry, const QString& Empresa, const QDate& Mes);

struct TotaisDoDia {
    double AReceber = 0;
    double Recebido = 0;
    double APagar = 0;
    double Pago = 0;
};
// The receivables' totals and then the payables'; a side without documents that day is 0.
TotaisDoDia TotaisDe(const TConexao& Conexao, const QString& Empresa, const QDate& Dia);

// One document of the grid. A receivable has no interest columns.
struct Documento {
    QString Modelo;   // "Receber" or "Pagar"
    QString Codigo;   // the customer's or the supplier's code
    QString Nome;
    QString CodDoc;
    QDateTime Vencimento;
    double ValorDocto = 0;
    double ValorDesc = 0;
    double ValorPago = 0;
    std::optional<double> JurosMulta;
    std::optional<double> JurosMultaBO;
    double MValor = 0;
};
// The receivables due on `Dia`, then the payables.
std::vector<Documento> DocumentosDe(const TConexao& Conexao, const QString& Empresa, const QDate& Dia);

// What a refresh reads with: the steps it was asked for, the selected day, the month to mark
// and the branch.
using Filtro = PedidoDoCalendario;
// What it read, step by step.
struct Figuras : FigurasDoCalendario {
    std::vector<Documento> Documentos;
    bool DetalheLido = false;
    TotaisDoDia Totais;
    bool DiaLido = false;
};
// The refresh's read (TGadget::ConsultarEmPassos): the branch caption, the month's due dates,
// the grid's documents and the day totals, in that order, each when asked for; and the sample
// run's figures beside it.
void Le(TConexao& Conexao, const Filtro& F, Figuras& Lido);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace fluxocaixa
