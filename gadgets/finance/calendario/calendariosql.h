#pragma once
// The dates statement of the day calendars: the due dates (column DT_VENCIMENTO, one row
// each) of a month that hold a document of the documents table in situation "1", "3" or "5",
// of the chosen branch only when there is one. Parameters: ParDataIni and ParDataFim (the
// month's first and last day), ParSit1 to ParSit3 (the situations, text) and CodEmpresa
// (text) with a branch. Beside it, the calendars' refresh read (Le), which runs the day and
// dates statements that its filter names, and the sample run's figures.

#include "gadgets/finance/marcacalendario/marcacalendario.h"

#include <QDate>
#include <QString>

class TConexao;

namespace db {
class Query;
}

namespace calendario {

// The dates statement for the month of `Mes` and the branch `Empresa` (all when empty) on
// DocuRec and on DocuPag, written into `Qry`, bound and opened (an AbreConsulta each).
void AbreVencimentosReceber(db::Query& Qry, const QString& Empresa, const QDate& Mes);
void AbreVencimentosPagar(db::Query& Qry, const QString& Empresa, const QDate& Mes);

// What sets one day calendar apart, as data its gadget hands the base on the UI thread: the
// dates statement on its documents table, its day statement and that statement's column of
// the day's total (ARECEBER or APAGAR). Every text is fixed in the code.
struct Documentos {
    AbreConsulta AbreDatas = nullptr;
    AbreConsulta AbreDia = nullptr;
    const char* CampoTotal = "";
};

// The day's amounts read by a calendar's day statement.
struct DiaLido {
    double Total = 0;
    double Pago = 0;
};

// What a refresh reads with: the steps, the date, the month and the branch, and the
// calendar's documents.
struct Filtro : PedidoDoCalendario {
    Documentos Docs;
};
// What it read, step by step. Marcando: the dates query was reached.
struct Figuras : FigurasDoCalendario {
    DiaLido Valores;
    bool ValoresLidos = false;
    bool Marcando = false;
};
// The refresh's read (TGadget::ConsultarEmPassos): with the day's amounts asked for, the
// connection made again first; then the branch caption, the day's amounts (the day statement,
// its total column and VLRPAGO of its row, zero without one) and the month's due dates, in
// that order, each when asked for. And the sample run's figures beside it.
void Le(TConexao& Conexao, const Filtro& F, Figuras& Lido);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace calendario
