#pragma once
// The hour table the rows of the sales per hour (vendassql.h) go into.

#include "platform/data/memtable.h"

#include <QString>

#include <memory>
#include <optional>

class TConexao;
class QDate;

namespace quillet {

// The hour key ("08") of a result row's Hora: the text with "0" put in front until it has two
// characters. A row without a time, or whose time does not begin with an hour of the day (two
// digits, 00 to 23), belongs to no hour.
std::optional<QString> ChaveDaHora(const QString& Hora);

// The hour table: HORA (text, the hour as two digits) and VALOR (a number), one row per hour
// from HoraIni to HoraFim with VALOR 0; empty when HoraFim is below HoraIni.
std::unique_ptr<data::MemTable> CriarClientDataSet(int HoraIni, int HoraFim);

// Runs the statement for `Dia` (and the branch `Empresa` when not empty) on the program's
// connection and returns the hour table with each hour's net sales, TotalPedido minus
// TotalDevolvido, rounded to cents. Rows of hours outside the table change nothing.
std::unique_ptr<data::MemTable> VendasDoDia(const TConexao& Conexao, const QDate& Dia, const QString& Empresa,
                                            int HoraIni, int HoraFim);

} // namespace quillet
