#pragma once
// The dates statement of the day calendars: the due dates (column DT_VENCIMENTO, one row
// each) of a month that hold a document of the documents table in situation "1", "3" or "5",
// of the chosen branch only when there is one. Parameters: ParDataIni and ParDataFim (the
// month's first and last day), ParSit1 to ParSit3 (the situations, text) and CodEmpresa
// (text) with a branch.

#include <QDate>
#include <QString>

namespace db {
class Query;
}

namespace calendario {

// The documents table of a calendar: its name is fixed here, never taken from a setting.
enum class Documentos { Receber, Pagar };

// Writes the statement for the table `Tabela`, the month of `Mes` and the branch `Empresa`
// (all when empty) into `Qry`, binds it and opens it.
void AbreVencimentos(db::Query& Qry, Documentos Tabela, const QString& Empresa, const QDate& Mes);

} // namespace calendario
