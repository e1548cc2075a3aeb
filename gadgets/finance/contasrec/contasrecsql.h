#pragma once
// The day statement of Lisquet: one row for the due date ParDataIni of the receivables in
// currency "01" whose portfolio counts (ConsideraRec "S" or no portfolio), with ARECEBER (the
// documents less discounts and returns) and VLRPAGO; no row without documents. Parameters:
// ParDataIni (a date) and, with a branch, CodEmpresa (text).

#include <QDate>
#include <QString>

namespace db {
class Query;
}

namespace contasrec {

// Writes the statement for `Dia` and the branch `Empresa` (all when empty) into `Qry`, binds
// it and opens it.
void AbreReceberDoDia(db::Query& Qry, const QString& Empresa, const QDate& Dia);

} // namespace contasrec
