#pragma once
// The day statement of Ordwel: one row for the due date ParDataIni of the payables in
// currency "01", with APAGAR (the documents less discounts plus interest and fines) and
// VLRPAGO; no row without documents. Parameters: ParDataIni (a date) and, with a branch,
// CodEmpresa (text).

#include <QDate>
#include <QString>

namespace db {
class Query;
}

namespace contaspag {

// Writes the statement for `Dia` and the branch `Empresa` (all when empty) into `Qry`, binds
// it and opens it.
void AbrePagarDoDia(db::Query& Qry, const QString& Empresa, const QDate& Dia);

} // namespace contaspag
