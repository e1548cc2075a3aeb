/*
 * Reads the cash-flow figures: the due days of a month for the calendar marks, the day's
 * receivable and payable totals, and the documents due that day, each from a query of its own. Le
 * fills a Figuras from a Filtro. It calls the branch and mark reads every time and reads the
 * detail and totals only when the filter asks, setting DetalheLido and DiaLido after those reads
 * return. FigurasDeExemplo gives fixed figures of the same shape without the database. Every
 * statement adds its branch fragment and calls VinculaEmpresa under the same empty-branch test.
 */
#include "gadgets/finance/fluxocaixa/fluxocaixasql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

// In the ERP's SQL dialect 1 "..." is a string constant. The blanks inside the branch lines
// are the ERP's own text, kept as it sends it.

namespace fluxocaixa {

namespace {

// Binds CodEmpresa only for a non-empty branch; each caller adds its branch fragment under the
// same test, so the two must change together.
void VinculaEmpresa(db::Query& Qry, const QString& Empresa)
{
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
}

// A numeric column of the current row, looked up by name, read as a double.
double Campo(const db::Query& Qry, const char* Nome)
{
    return Qry.fieldByName(QLatin1String(Nome)).asFloat();
}

QString Texto(const db::Query& Qry, const char* Nome)
{
    return Qry.fieldByName(QLatin1String(Nome)).asString();
}

} // namespace

void AbreDatasPagarReceber(db::Query& q, const QString& Empresa, const QDate& Mes)
{
    QStringList& s = q.sql();
    // Two halves, payables and receivables, each grouped by due date and joined by UNION ALL, so a
    // day due on both sides comes back twice; Le passes this function to LeMarcacao.
    s << QStringLiteral("SELECT DT_VENCIMENTO FROM DOCUPAG WHERE DT_VENCIMENTO BETWEEN :PDataIni AND :PDataFim")
      << QStringLiteral("   AND (SITUACAO = \"1\" OR SITUACAO = \"3\" OR SITUACAO = \"5\")");
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (DOCUPAG.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" GROUP BY DT_Vencimento")
      << QStringLiteral("UNION ALL")
      << QStringLiteral("SELECT DT_VENCIMENTO FROM DOCUREC WHERE DT_VENCIMENTO BETWEEN :PDataIni AND :PDataFim")
      << QStringLiteral("   AND (SITUACAO = \"1\" OR SITUACAO = \"3\" OR SITUACAO = \"5\")");
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" GROUP BY DT_Vencimento");
    // The whole month of `Mes` whatever its day: any day of a 30-day month binds day 1 and day 30.
    // Each parameter is bound once, though both halves use it.
    q.paramByName(QStringLiteral("PDataIni")).setAsDate(PrimeiroDiaDoMes(Mes));
    q.paramByName(QStringLiteral("PDataFim")).setAsDate(UltimoDiaDoMes(Mes));
    VinculaEmpresa(q, Empresa);
    q.open();
}

TotaisDoDia TotaisDe(const TConexao& Conexao, const QString& Empresa, const QDate& Dia)
{
    // The queries run in turn; the first sits in its own block, so its query object is freed
    // before the second is made. A query with no row leaves its two fields as TotaisDoDia starts
    // them.
    TotaisDoDia t;
    {
        const std::unique_ptr<db::Query> Qry = Conexao.NovaConsulta();
        db::Query& q = *Qry;
        QStringList& s = q.sql();
        // MValor is what is still open: ValorDocto 1000, ValorDesc 50, Valorpago 300 and
        // ValorDevol 0 give 650. The inner join drops documents with no portfolio, and the <> test
        // also drops a null ConsideraRec. There is no situation test here, unlike DocumentosDe.
        s << QStringLiteral("Select DocuRec.Dt_Vencimento, Sum(DocuRec.Valorpago) As Valorpago,")
          << QStringLiteral("       Sum(DocuRec.ValorDocto - DocuRec.ValorDesc - DocuRec.Valorpago - DocuRec.ValorDevol) As MValor")
          << QStringLiteral("  From DocuRec")
          << QStringLiteral(" Inner Join Carteir On Carteir.CodCart    = DocuRec.CodCart")
          << QStringLiteral("  Left Join Cliente On DocuRec.CodCliente = Cliente.CodCliente")
          << QStringLiteral(" Where DocuRec.Dt_Vencimento = :PDataIni")
          << QStringLiteral("   And (docurec.codmoeda = '01')")
          << QStringLiteral("   And (Carteir.ConsideraRec <> \"N\")");
        if (!Empresa.isEmpty())
            s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
        s << QStringLiteral(" Group by DocuRec.Dt_Vencimento");
        q.paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
        VinculaEmpresa(q, Empresa);
        q.open();
        if (!q.eof()) {
            t.AReceber = Campo(q, "MValor");
            t.Recebido = Campo(q, "Valorpago");
        }
    }
    const std::unique_ptr<db::Query> Qry = Conexao.NovaConsulta();
    db::Query& q = *Qry;
    QStringList& s = q.sql();
    // Payables add interest and fines: ValorDocto 1000, ValorDesc 50, ValorPago 300 and JurosMulta
    // 20 give an open MValor of 670.
    s << QStringLiteral("Select Docupag.Dt_Vencimento, Sum(Docupag.ValorPago) As ValorPago,")
      << QStringLiteral("       Sum( Docupag.ValorDocto - Docupag.ValorDesc - Docupag.ValorPago + DocuPag.JurosMulta) As MValor")
      << QStringLiteral("  From Docupag")
      << QStringLiteral("  Left Join Fornece On Fornece.CodFornec = Docupag.CodFornec")
      << QStringLiteral(" Where Docupag.Dt_Vencimento = :PDataIni")
      << QStringLiteral("   And (DocuPag.CodMoeda =  '01' )");
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (Docupag.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group by Docupag.Dt_Vencimento");
    q.paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
    VinculaEmpresa(q, Empresa);
    q.open();
    if (!q.eof()) {
        t.APagar = Campo(q, "MValor");
        t.Pago = Campo(q, "ValorPago");
    }
    return t;
}

std::vector<Documento> DocumentosDe(const TConexao& Conexao, const QString& Empresa, const QDate& Dia)
{
    // One entry per document with no grouping: receivables first, then payables, each in the order
    // the database returns them.
    std::vector<Documento> docs;
    {
        const std::unique_ptr<db::Query> Qry = Conexao.NovaConsulta();
        db::Query& q = *Qry;
        QStringList& s = q.sql();
        s << QStringLiteral("Select Cliente.Nome, DocuRec.CodCliente, DocuRec.CodDocto, DocuRec.Dt_Vencimento,")
          << QStringLiteral("       DocuRec.ValorDocto, DocuRec.ValorDesc, DocuRec.ValorPago, DocuRec.ValorDevol,")
          << QStringLiteral("       (DocuRec.ValorDocto - DocuRec.ValorDesc - DocuRec.Valorpago - DocuRec.ValorDevol) As MValor")
          << QStringLiteral("  From DocuRec")
          << QStringLiteral(" Inner Join Carteir On Carteir.CodCart    = DocuRec.CodCart")
          << QStringLiteral("  Left Join Cliente On DocuRec.CodCliente = Cliente.CodCliente")
          << QStringLiteral(" Where DocuRec.Dt_Vencimento = :PDataIni")
          << QStringLiteral("   And DocuRec.Situacao In (\"1\", \"3\", \"5\")")
          << QStringLiteral("   And Carteir.ConsideraRec <> \"N\"");
        if (!Empresa.isEmpty())
            s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
        q.paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
        VinculaEmpresa(q, Empresa);
        q.open();
        // The braced list fills Documento by position, so it must follow the order of its members.
        // This statement reads no interest columns for receivables, so both interest places are
        // std::nullopt.
        for (; !q.eof(); q.next())
            docs.push_back({QStringLiteral("Receber"), Texto(q, "CodCliente"), Texto(q, "Nome"), Texto(q, "CodDocto"),
                            q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime(), Campo(q, "ValorDocto"),
                            Campo(q, "ValorDesc"), Campo(q, "ValorPago"), std::nullopt, std::nullopt,
                            Campo(q, "MValor")});
    }
    const std::unique_ptr<db::Query> Qry = Conexao.NovaConsulta();
    db::Query& q = *Qry;
    QStringList& s = q.sql();
    s << QStringLiteral("Select Fornece.Nome, Docupag.CodFornec, Docupag.CodDocto, Docupag.Dt_Vencimento,")
      << QStringLiteral("       Docupag.ValorDocto, Docupag.ValorDesc, Docupag.ValorPago, Docupag.JurosMulta,")
      << QStringLiteral("       Docupag.JurosMultaBO,")
      << QStringLiteral("       (Docupag.ValorDocto - Docupag.ValorDesc - Docupag.ValorPago + Docupag.JurosMulta ) MValor")
      << QStringLiteral("  From Docupag")
      << QStringLiteral("  Left Join Fornece On Fornece.CodFornec = Docupag.CodFornec")
      << QStringLiteral(" Where Docupag.Dt_Vencimento = :PDataIni")
      // Every situation qualified: a supplier column of the same name must not be taken.
      << QStringLiteral("   And (Docupag.Situacao = \"1\" Or Docupag.Situacao = \"3\" Or Docupag.Situacao = \"5\")");
    if (!Empresa.isEmpty())
        s << QStringLiteral("And (Docupag.CodEmpresa = :CodEmpresa  )");
    q.paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
    VinculaEmpresa(q, Empresa);
    q.open();
    for (; !q.eof(); q.next())
        docs.push_back({QStringLiteral("Pagar"), Texto(q, "CodFornec"), Texto(q, "Nome"), Texto(q, "CodDocto"),
                        q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime(), Campo(q, "ValorDocto"),
                        Campo(q, "ValorDesc"), Campo(q, "ValorPago"), Campo(q, "JurosMulta"), Campo(q, "JurosMultaBO"),
                        Campo(q, "MValor")});
    return docs;
}

void Le(TConexao& Conexao, const Filtro& F, Figuras& Lido)
{
    // The branch and mark reads run on every call; a read that throws leaves before any later flag
    // is set.
    LeFilial(F, Lido);
    LeMarcacao(Conexao, &AbreDatasPagarReceber, F, Lido);
    // Each flag is set only after its read has returned and its result has been stored.
    if (F.Detalhe) {
        Lido.Documentos = DocumentosDe(Conexao, F.Empresa, F.Data);
        Lido.DetalheLido = true;
    }
    if (F.Dia) {
        Lido.Totais = TotaisDe(Conexao, F.Empresa, F.Data);
        Lido.DiaLido = true;
    }
}

Figuras FigurasDeExemplo(const Filtro& F)
{
    // The day and the due days of the month.
    Figuras lido;
    // No database is read: the branch, marks, documents and totals are fixed, and each read flag
    // follows the filter.
    lido.Filial = FilialDeExemplo();
    lido.FilialLida = F.Cabeca;
    // The same marked days serve every month, passed with the filter's year, month and F.Marca.
    lido.Marcacao = MarcacaoDeExemplo(F.Ano, F.Mes, {2, 5, 9, 12, 15, 19, 23, 26, 30}, F.Marca);
    if (F.Detalhe) {
        // Both sample documents fall due on the filter's day at midnight.
        const QDateTime vence(F.Data, QTime(0, 0));
        lido.Documentos = {{QStringLiteral("Receber"), QStringLiteral("00231"),
                            QStringLiteral("MERCADO BOA VISTA LTDA"), QStringLiteral("NF 4512/1"), vence, 3250.00, 0,
                            0, std::nullopt, std::nullopt, 3250.00},
                           {QStringLiteral("Pagar"), QStringLiteral("00087"),
                            QStringLiteral("DISTRIBUIDORA SOL NASCENTE"), QStringLiteral("DP 889/2"), vence, 1980.00,
                            0, 0, 0, 0, 1980.00}};
        lido.DetalheLido = true;
    }
    // The totals are filled on every call; only DiaLido tells whether the day was asked for.
    lido.Totais = {12480.60, 4870.00, 9315.25, 3120.40};
    lido.DiaLido = F.Dia;
    return lido;
}

} // namespace fluxocaixa
