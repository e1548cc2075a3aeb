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
// Each function makes its query on the program's connection, binds it, opens it and reads it
// to its end.

#include "gadgets/finance/marcacalendario/marcacalendario.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

class TConexao;

namespace fluxocaixa {

// The due dates of the month of `Mes` (an exact day each, see LeVencimentos).
QList<QDate> DatasPagarReceber(const TConexao& Conexao, const QString& Empresa, const QDate& Mes);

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
// (AnoAtu and MesAtu when the marking began) and the branch.
struct Filtro {
    bool Cabeca = false;    // the full refresh: the branch caption
    bool Marca = false;     // the month's due dates
    bool Detalhe = false;   // the grid's documents
    bool Dia = false;       // the day totals
    QDate Data;
    int Ano = 0;
    int Mes = 0;
    QString Empresa;
};
// What it read, step by step: each step's figures with the flag that they were read. A step
// that fails ends the read; the steps before it stay read and the error is kept in Erro, for
// the UI thread to show once it has written what was read.
struct Figuras {
    QString Filial;
    bool FilialLida = false;
    MarcacaoLida Marcacao;
    std::vector<Documento> Documentos;
    bool DetalheLido = false;
    TotaisDoDia Totais;
    bool DiaLido = false;
    std::exception_ptr Erro;
};
// The refresh's read (TGadget::LerFiguras): the branch caption, the month's due dates, the
// grid's documents and the day totals, in that order, each when asked for; and the sample
// run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace fluxocaixa
