#pragma once
// The statements of Sablin:
// - the accounts: every account (CONTAS) that has its bank and its agency, of the branch
//   EMPRESA when one is chosen, by bank name, agency name and account;
// - the cash balance: of one branch its newest SALDOST row on or before the day; with no
//   branch chosen the sum over the branches of each one's newest row, the same set of
//   branches whose accounts the bank balance adds up (parameters data, empresa);
// - the procedure CALC_SALDO_ATUAL_MOVIBAN, one account's balance on a day, its inputs bound
//   by name.

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

class TConexao;

namespace db {
class Query;
class StoredProc;
} // namespace db

namespace sablin {

// One account as the accounts statement gives it, with the balance the procedure answered.
struct Conta {
    QString CodEmpresa;
    QString CodBanco;
    QString NomeBanco;
    QString CodAgen;
    QString NomeAgen;
    QString Conta;
    double Saldo = 0;
};

// Writes the accounts statement for the branch `Empresa` (all when empty) into `Qry`, binds
// and opens it; LeContas reads its rows to the end (Saldo 0).
void AbreContas(db::Query& Qry, const QString& Empresa);
std::vector<Conta> LeContas(db::Query& Qry);

// The cash balance on `Dia`: for a branch `Empresa`, its newest balance up to the day, by the
// ERP's statement written into `Qry`; for all (empty), every branch's newest balance up to the
// day added up, read branch by branch on `Qry` and statements of its own, all closed before
// it returns. 0 when there is none.
double SaldoCaixa(db::Query& Qry, const QString& Empresa, const QDate& Dia);

// The procedure on the program's connection, named, not yet prepared.
std::unique_ptr<db::StoredProc> NovoSaldoBanco(const TConexao& Conexao);
// One account's balance on `Dia` by the procedure; a NULL answer is 0. `pNumOrd` goes in as
// text, the empty text too.
double SaldoAtual(db::StoredProc& Stp, const QString& pCodEmpresa, const QString& pCodBanco, const QString& pCodAgen,
                  const QString& pConta, const QDate& Dia, const QString& pNumOrd);

// Each on a statement of its own on `Conexao`, freed before it returns: every account of the
// branch `Empresa` (all when empty) with its balance on `Dia` by the procedure, and the cash
// balance on `Dia`.
std::vector<Conta> ConsultaSaldoBanco(const TConexao& Conexao, const QString& Empresa, const QDate& Dia);
double ConsultaSaldoCaixa(const TConexao& Conexao, const QString& Empresa, const QDate& Dia);

// What a refresh reads with, from the settings (the day is today's, taken with them), and what
// it reads: the branch caption, the accounts with their balances, and the cash balance.
struct Filtro {
    QString Empresa;
    QDate Dia;
};
struct Figuras {
    QString Filial;
    std::vector<Conta> Contas;
    double Caixa = 0;
};
// The refresh's read (TGadget::LerFiguras): the accounts first, then the cash; and the sample
// run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace sablin
