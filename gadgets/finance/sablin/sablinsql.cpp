#include "gadgets/finance/sablin/sablinsql.h"

#include "framework/branch/nomefilial.h"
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

namespace {

// Days of the window in which a branch's newest balance is looked for first.
constexpr int JanelaSaldo = 31;

} // namespace

double SaldoCaixa(db::Query& Qry, const QString& Empresa, const QDate& Dia)
{
    if (!Empresa.isEmpty()) {
        // The blanks inside the fragments are the ERP's own text, kept as it sends it.
        QStringList& s = Qry.sql();
        s << QStringLiteral("SELECT FIRST 1 SALDO     FROM SALDOST             WHERE DATASALDO <= :data ")
          << QStringLiteral("  AND CODEMPRESA = :empresa    ")
          << QStringLiteral("ORDER BY SALDOST.DATASALDO DESC");
        Qry.paramByName(QStringLiteral("empresa")).setAsString(Empresa);
        Qry.paramByName(QStringLiteral("data")).setAsDate(Dia);
        Qry.open();
        return Qry.eof() ? 0.0 : Qry.fieldByName(QStringLiteral("SALDO")).asFloat();
    }
    // Each branch's newest balance up to the day, added up: one arbitrary branch's row would
    // not match the bank balance, which adds the accounts of every branch. The branches are
    // those of SALDOST itself, each found after the one before on the key's index (Qry); a
    // branch's newest row is looked for among the last days first, and in its whole history
    // only when those hold none, so a refresh does not read the years of balances behind the
    // day. Each statement is prepared once.
    // The next branch: the least code from the branch's code followed by the highest character
    // on. In the column's order (its character set's own, byte by byte, blanks padding the
    // shorter) no code lies between the two, and the bound starts the index's walk past every
    // row of the branch, where "CODEMPRESA > :empresa" would walk all of them.
    Qry.sql() << QStringLiteral("SELECT MIN(CODEMPRESA) AS CODEMPRESA FROM SALDOST")
              << QStringLiteral(" WHERE CODEMPRESA >= CAST(:empresa AS CHAR(2)) || ASCII_CHAR(255)");
    db::Query primeira(Qry.database()), janela(Qry.database()), historia(Qry.database());
    for (db::Query* q : {&primeira, &janela, &historia})
        q->setTransaction(Qry.transaction());
    primeira.sql() << QStringLiteral("SELECT MIN(CODEMPRESA) AS CODEMPRESA FROM SALDOST");
    const QStringList ultimo{QStringLiteral("SELECT FIRST 1 SALDO FROM SALDOST"),
                             QStringLiteral(" WHERE CODEMPRESA = :empresa AND DATASALDO <= :data")};
    janela.sql() << ultimo << QStringLiteral("   AND DATASALDO > :desde ORDER BY DATASALDO DESC");
    historia.sql() << ultimo << QStringLiteral(" ORDER BY DATASALDO DESC");
    janela.paramByName(QStringLiteral("data")).setAsDate(Dia);
    janela.paramByName(QStringLiteral("desde")).setAsDate(Dia.addDays(-JanelaSaldo));
    historia.paramByName(QStringLiteral("data")).setAsDate(Dia);

    double soma = 0;
    for (db::Query* proxima = &primeira;; proxima = &Qry) {
        proxima->open();
        if (proxima->eof() || proxima->fieldByName(QStringLiteral("CODEMPRESA")).isNull())
            break;
        const QString empresa = proxima->fieldByName(QStringLiteral("CODEMPRESA")).asString();
        proxima->close();
        Qry.paramByName(QStringLiteral("empresa")).setAsString(empresa);
        for (db::Query* q : {&janela, &historia}) {
            q->paramByName(QStringLiteral("empresa")).setAsString(empresa);
            q->open();
            const bool achou = !q->eof();
            // A NULL balance adds nothing, as in a SUM.
            if (achou && !q->fieldByName(QStringLiteral("SALDO")).isNull())
                soma += q->fieldByName(QStringLiteral("SALDO")).asFloat();
            q->close();
            if (achou)
                break;
        }
    }
    Qry.close();
    return soma;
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

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    lido.Filial = FilialOuTodas(F.Empresa);
    lido.Contas = ConsultaSaldoBanco(Conexao, F.Empresa, F.Dia);
    lido.Caixa = ConsultaSaldoCaixa(Conexao, F.Empresa, F.Dia);
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // Three bank accounts and the cash.
    return {FilialDeExemplo(),
            {{QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL"), QStringLiteral("1234"),
              QStringLiteral("CENTRO"), QStringLiteral("45.210-7"), 38450.20},
             {QStringLiteral("01"), QStringLiteral("104"), QStringLiteral("CAIXA ECONÔMICA"), QStringLiteral("0876"),
              QStringLiteral("AV. BRASIL"), QStringLiteral("10.332-1"), 21730.85},
             {QStringLiteral("01"), QStringLiteral("341"), QStringLiteral("ITAÚ"), QStringLiteral("3090"),
              QStringLiteral("JARDINS"), QStringLiteral("77.018-4"), 9815.40}},
            4320.75};
}

} // namespace sablin
