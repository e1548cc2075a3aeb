#pragma once
// The movements statement of Kelbrun: the movements of a period summed per cash account, of
// one branch or of all, restricted to the accounts of the stored list (framework/config/
// contascaixa.h), largest sum first. Columns VLR, DESCRICAO, DC and CONTACX. Parameters:
// PDATAINICIAL and PDATAFINAL (dates), PCODEMPRESA (text) with a branch, and one text
// parameter per code read from the list, PCONTA1, PCONTA2, ...

#include <QDate>
#include <QString>

#include <vector>

class TConexao;

namespace db {
class Query;
}

namespace contascaixa {

// The prefix of the parameters the account codes are bound to.
QString PrefixoContas();

// One row of the movements statement.
struct Movimento {
    QString Conta;
    QString Descricao;
    QString DC;
    double Valor = 0;
};

// Writes the statement into `Qry` for the branch `Empresa` (all when empty), the stored list
// `Contas` and [Inicio, Fim], binds it and opens it. The stored list chooses only how many
// parameters the statement has; each code read from it is bound, never written into the text,
// and a list from which no code can be read matches no account.
void AbreMovimentos(db::Query& Qry, const QString& Contas, const QString& Empresa, const QDate& Inicio,
                    const QDate& Fim);
// Every row of the open statement, read to its end.
std::vector<Movimento> LeMovimentos(db::Query& Qry);
// The same on a statement of its own on `Conexao`, freed before it returns.
std::vector<Movimento> ConsultaMovimentos(const TConexao& Conexao, const QString& Contas, const QString& Empresa,
                                          const QDate& Inicio, const QDate& Fim);

// What a refresh reads with, from the settings (the period already settled), and what it
// reads: the branch caption and the movements' rows.
struct Filtro {
    QString Empresa;
    QString Contas;
    QDate Inicio;
    QDate Fim;
};
struct Figuras {
    QString Filial;
    std::vector<Movimento> Linhas;
};
// The refresh's read (TGadget::LerFiguras), and the sample run's figures beside it.
Figuras Le(TConexao& Conexao, const Filtro& F);
Figuras FigurasDeExemplo(const Filtro& F);

} // namespace contascaixa
