#pragma once
// The hour table the rows of the sales per hour (vendassql.h) go into, and the two reads of
// Quillet's refresh: the branch caption, then the day's hour table.

#include "platform/data/memtable.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class TConexao;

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

// What a refresh reads with, from the settings and the day shown.
struct Filtro {
    int HoraIni = 0;
    int HoraFim = 0;
    QDate Dia;
    QString Empresa;
};
// The refresh's first step (TGadget::LerFiguras): the connection made again, then the branch
// caption; the sample run's caption beside it.
QString LeFilial(TConexao& Conexao, const Filtro& F);
QString FilialDeExemplo(const Filtro& F);

// What the second step reads: the day's hour table (VendasDoDia).
struct Figuras {
    std::unique_ptr<data::MemTable> Horas;
};
// The refresh's second step, and the sample run's hour table beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace quillet
