#include "gadgets/finance/sablin/sablinsql.h"

#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

#include <QDateTime>

namespace sablin {

void AbreContas(db::Query& Qry, const QString& Empresa)
{
    QStringList& s = Qry.sql();
    s << QStringLiteral("SELECT C.CODBANCO, B.NOMEBANCO, C.CODAGEN, A.NOMEAGEN, C.CONTA, C.CODEMPRESA")
      << QStringLiteral("  FROM CONTAS C")
      << QStringLiteral(" INNER JOIN BANCOS  B ON  B.CODBANCO = C.CODBANCO")
      << QStringLiteral(" INNER JOIN AGENCIA A ON (A.CODBANCO = C.CODBANCO AND A.CODAGEN = C.CODAGEN)");
    if (!Empresa.isEmpty())
        s << QStringLiteral("WHERE C.CODEMPRESA = :EMPRESA");
    s << QStringLiteral("ORDER BY  B.NOMEBANCO, A.NOMEAGEN, C.CONTA");
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("EMPRESA")).setAsString(Empresa);
    Qry.open();
}

std::vector<Conta> LeContas(db::Query& Qry)
{
    std::vector<Conta> contas;
    for (; !Qry.eof(); Qry.next()) {
        contas.push_back({Qry.fieldByName(QStringLiteral("CODEMPRESA")).asString(),
                          Qry.fieldByName(QStringLiteral("CODBANCO")).asString(),
                          Qry.fieldByName(QStringLiteral("NOMEBANCO")).asString(),
                          Qry.fieldByName(QStringLiteral("CODAGEN")).asString(),
                          Qry.fieldByName(QStringLiteral("NOMEAGEN")).asString(),
                          Qry.fieldByName(QStringLiteral("CONTA")).asString(), 0});
    }
    return contas;
}

double SaldoCaixa(db::Query& Qry, const QString& Empresa, const QDate& Dia)
{
    QStringList& s = Qry.sql();
    if (Empresa.isEmpty()) {
        // Each branch's newest balance up to the day, added up: one arbitrary branch's row
        // would not match the bank balance, which adds the accounts of every branch.
        s << QStringLiteral("SELECT SUM(S.SALDO) AS SALDO")
          << QStringLiteral("  FROM SALDOST S")
          << QStringLiteral(" INNER JOIN (SELECT CODEMPRESA, MAX(DATASALDO) AS DATASALDO")
          << QStringLiteral("               FROM SALDOST")
          << QStringLiteral("              WHERE DATASALDO <= :data")
          << QStringLiteral("              GROUP BY CODEMPRESA) U")
          << QStringLiteral("    ON U.CODEMPRESA = S.CODEMPRESA AND U.DATASALDO = S.DATASALDO");
    } else {
        // The blanks inside the fragments are the ERP's own text, kept as it sends it.
        s << QStringLiteral("SELECT FIRST 1 SALDO     FROM SALDOST             WHERE DATASALDO <= :data ")
          << QStringLiteral("  AND CODEMPRESA = :empresa    ")
          << QStringLiteral("ORDER BY SALDOST.DATASALDO DESC");
        Qry.paramByName(QStringLiteral("empresa")).setAsString(Empresa);
    }
    Qry.paramByName(QStringLiteral("data")).setAsDate(Dia);
    Qry.open();
    return Qry.eof() ? 0.0 : Qry.fieldByName(QStringLiteral("SALDO")).asFloat();
}

std::unique_ptr<db::StoredProc> NovoSaldoBanco(const TConexao& Conexao)
{
    auto sp = std::make_unique<db::StoredProc>(Conexao.getBancoDados());
    sp->setTransaction(Conexao.getTransaction());
    sp->setStoredProcName(QStringLiteral("CALC_SALDO_ATUAL_MOVIBAN"));
    return sp;
}

double SaldoAtual(db::StoredProc& Stp, const QString& pCodEmpresa, const QString& pCodBanco, const QString& pCodAgen,
                  const QString& pConta, const QDate& Dia, const QString& pNumOrd)
{
    Stp.close();
    Stp.paramByName(QStringLiteral("pCodEmpresa")).setAsString(pCodEmpresa);
    Stp.paramByName(QStringLiteral("pCodBanco")).setAsString(pCodBanco);
    Stp.paramByName(QStringLiteral("pCodAgen")).setAsString(pCodAgen);
    Stp.paramByName(QStringLiteral("pConta")).setAsString(pConta);
    Stp.paramByName(QStringLiteral("pDataMov")).setAsDateTime(QDateTime(Dia, QTime(0, 0)));
    // The empty text, not NULL: the procedure tells the two apart.
    Stp.paramByName(QStringLiteral("pNumOrd")).setAsString(pNumOrd);
    Stp.execProc();
    return Stp.paramByName(QStringLiteral("pVlrSaldo")).asFloat();
}

std::vector<Conta> ConsultaSaldoBanco(const TConexao& Conexao, const QString& Empresa, const QDate& Dia)
{
    std::vector<Conta> contas;
    {
        const std::unique_ptr<db::Query> QryConsSaldoBanco = Conexao.NovaConsulta();
        AbreContas(*QryConsSaldoBanco, Empresa);
        contas = LeContas(*QryConsSaldoBanco);
    }
    const std::unique_ptr<db::StoredProc> StpSaldoBanco = NovoSaldoBanco(Conexao);
    for (Conta& c : contas)
        c.Saldo = SaldoAtual(*StpSaldoBanco, c.CodEmpresa, c.CodBanco, c.CodAgen, c.Conta, Dia, QString());
    return contas;
}

double ConsultaSaldoCaixa(const TConexao& Conexao, const QString& Empresa, const QDate& Dia)
{
    const std::unique_ptr<db::Query> QryConsSaldoCaixa = Conexao.NovaConsulta();
    return SaldoCaixa(*QryConsSaldoCaixa, Empresa, Dia);
}

} // namespace sablin
