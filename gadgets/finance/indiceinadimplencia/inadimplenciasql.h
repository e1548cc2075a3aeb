#pragma once
// The statement of the default index: one row with two sums of the receivables issued since
// the period's start (ValorDocto - ValorDesc, cancelled documents left out), TotalEmAtraso and
// TotalEmDia.
//   in arrears: open documents due before the period's end, and settled ones (situation "2")
//               that fell due before their last settlement movement (type "04", not reversed)
//   on time:    open documents due on or after the period's end, and settled ones due on or
//               after that last settlement
// A settled document without such a movement counts in neither. Both sums come from one pass
// over the documents. Parameters: PDataIni and PDataFim (dates), and CodEmpresa (text) when a
// branch is chosen.

#include <QDate>
#include <QString>
#include <QStringList>

class TConexao;

namespace inadimplencia {

QStringList LinhasSqlReceber(bool PorEmpresa);

struct Totais {
    double EmAtraso = 0;
    double EmDia = 0;
};
// The two sums of the period on `Conexao` for the branch `Empresa` (all when empty); an empty
// sum reads 0. The statement is freed before it returns, also when it fails.
Totais TotaisReceber(const TConexao& Conexao, const QString& Empresa, const QDate& DataIni, const QDate& DataFim);

// What a refresh reads with, from the settings (the period already settled), and what it
// reads: the branch caption and the two sums.
struct Filtro {
    QString Empresa;
    QDate DataIni;
    QDate DataFim;
};
struct Figuras {
    QString Filial;
    inadimplencia::Totais Totais;
};
// The refresh's read (TGadget::LerFiguras), and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace inadimplencia
