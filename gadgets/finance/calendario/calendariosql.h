#pragma once
// The dates statement of the day calendars: the due dates (column DT_VENCIMENTO, one row
// each) of a month that hold a document of the documents table in situation "1", "3" or "5",
// of the chosen branch only when there is one. Parameters: ParDataIni and ParDataFim (the
// month's first and last day), ParSit1 to ParSit3 (the situations, text) and CodEmpresa
// (text) with a branch. Beside it, the calendars' refresh read (Le), which runs the day and
// dates statements their gadget supplies, and the sample run's figures.

#include "gadgets/finance/marcacalendario/marcacalendario.h"

#include <QDate>
#include <QList>
#include <QString>

#include <exception>
#include <functional>

class TConexao;

namespace db {
class Query;
}

namespace calendario {

// The documents table of a calendar: its name is fixed here, never taken from a setting.
enum class Documentos { Receber, Pagar };

// Writes the statement for the table `Tabela`, the month of `Mes` and the branch `Empresa`
// (all when empty) into `Qry`, binds it and opens it.
void AbreVencimentos(db::Query& Qry, Documentos Tabela, const QString& Empresa, const QDate& Mes);

// The day's amounts read by a calendar's day statement.
struct DiaLido {
    double Total = 0;
    double Pago = 0;
};

// What a refresh reads with: the steps it was asked for, the selected day, the month to mark
// (AnoAtu and MesAtu when the marking began), the branch, and the calendar's own two routines
// (its gadget's LeDia and LeDatas), called on the worker with the connection, the branch and
// a date.
struct Filtro {
    bool Cabeca = false;   // the full refresh: the branch caption
    bool Dia = false;      // the day's amounts, on a new connection
    bool Marca = false;    // the month's due dates
    QDate Data;
    int Ano = 0;
    int Mes = 0;
    QString Empresa;
    std::function<DiaLido(const TConexao&, const QString&, const QDate&)> LeDia;
    std::function<QList<QDate>(const TConexao&, const QString&, const QDate&)> LeDatas;
};
// What it read, step by step: each step's figures with the flag that they were read. A step
// that fails ends the read; the steps before it stay read and the error is kept in Erro, for
// the UI thread to show once it has written what was read. Marcando: the dates query was
// reached.
struct Figuras {
    QString Filial;
    bool FilialLida = false;
    DiaLido Valores;
    bool ValoresLidos = false;
    bool Marcando = false;
    MarcacaoLida Marcacao;
    std::exception_ptr Erro;
};
// The refresh's read (TGadget::LerFiguras): with the day's amounts asked for, the connection
// made again first; then the branch caption, the day's amounts and the month's due dates, in
// that order, each when asked for. And the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace calendario
