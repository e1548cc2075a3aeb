#pragma once
// The sales statement of the sales-target gadget, built from fixed fragments that the settings
// choose. No setting's text ever enters it: the order types are looked up in TiposPedido and
// each found code picks its own fixed term; the branch and the dates are bound parameters
// (PdataIni, PdataFim as dates, PCODEMPRESA as text).

#include <QDate>
#include <QString>
#include <QStringList>

class TConexao;

namespace tendvendas {

struct FiltroVendas {
    bool Trocas = false;       // Trocas "1": the exchange discount is deducted
    bool Devolucoes = false;   // Devolucoes "1": returns are read too (not those of type 55)
    int Pedidos = 2;           // 0 invoiced, 1 not invoiced, any other number all orders
    QString TiposPedido;       // searched for 51, 55, 56 and 65
    bool PorEmpresa = false;   // a branch is chosen: the PCODEMPRESA line
};

// One row per day, return flag and freight kind: DATA, TOTAL, FRETE, DEVVENDA, TIPOFRETE.
// With Trocas the total deducts the summed discounts, a group whose discounts are all NULL
// deducting none (a NULL sum would otherwise turn the group's whole sales into NULL).
QStringList LinhasSqlVendas(const FiltroVendas& Filtro);

// The order-type condition ("AND " and the terms), or the empty text when TiposPedido names
// none of the four codes.
QString LinhaTiposPedido(const QString& TiposPedido);

// The sales of the period on `Conexao`: the statement bound (the branch only with
// Filtro.PorEmpresa) and run, each row's TOTAL added (subtracted for a return) and its FRETE
// added when TIPOFRETE is "2", for returns too. The statement is freed before it returns,
// also when it fails.
double ValorDasVendas(const TConexao& Conexao, const FiltroVendas& Filtro, const QString& Empresa, const QDate& DataIni,
                      const QDate& DataFim);

// What a refresh reads with, from the settings read on the UI thread (the branch, the period,
// the statement's choices), and what it reads: the branch caption and the sales.
struct Filtro {
    FiltroVendas Vendas;
    QString Empresa;
    QDate DataIni;
    QDate DataFim;
};
struct Figuras {
    QString Filial;
    double Vendas = 0;
};
// The refresh's read (TGadget::LerFiguras): the branch caption, then the connection made and
// the sales of the period read; and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace tendvendas
