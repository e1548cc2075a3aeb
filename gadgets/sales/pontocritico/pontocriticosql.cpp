/*
 * Builds and runs the critical-stock statement on a db::Query and turns its rows into Produto
 * values. AbreProdsCriticos appends the SQL text, binds only the parameters that text names and
 * opens the query. LeProdutos then reads from the current row to the end. ConsultaProdsCriticos
 * pairs the two on a new query from the connection, Le adds the branch caption for a refresh, and
 * FigurasDeExemplo gives fixed rows for a sample run.
 */
#include "gadgets/sales/pontocritico/pontocriticosql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

namespace pontocritico {

void AbreProdsCriticos(db::Query& Qry, int Margem, const QString& Empresa)
{
    // The lines are appended to the text the query already holds.
    QStringList& s = Qry.sql();
    s << QStringLiteral("SELECT COMPPROD.CODPROD,")
      << QStringLiteral("       PRODUTO.DESCRICAO AS PRODUTO,")
      << QStringLiteral("       SUM(COMPPROD.ESTOQUE) AS ESTOQUE,")
      << QStringLiteral("       SUM(COMPPROD.ESTMINIMO) AS ESTMINIMO")
      << QStringLiteral("  FROM COMPPROD")
      << QStringLiteral(" INNER JOIN PRODUTO ON PRODUTO.CODPROD = COMPPROD.CODPROD")
      << QStringLiteral("  LEFT JOIN FILIAIS ON FILIAIS.CODEMPRESA = COMPPROD.CODEMPRESA")
      << QStringLiteral(" WHERE PRODUTO.ATIVO <> 'N'")
      << QStringLiteral("   AND (COMPPROD.ESTMINIMO > 0)");
    // With a margin, the stock may exceed the minimum by Margem percent of it. Example: ESTMINIMO
    // 40 and Margem 10 allow ESTOQUE - ESTMINIMO up to 4, so stock up to 44.
    if (Margem <= 0)
        s << QStringLiteral("AND COMPPROD.ESTOQUE <= COMPPROD.ESTMINIMO");
    else
        s << QStringLiteral("  AND (COMPPROD.ESTOQUE - COMPPROD.ESTMINIMO <= (COMPPROD.ESTMINIMO * :Margem)/100)");
    // An empty Empresa adds no branch filter, so stock is summed over every branch.
    if (!Empresa.isEmpty())
        s << QStringLiteral("AND COMPPROD.CODEMPRESA = :empresa");
    // The blanks after GROUP BY are the ERP's own text, kept as it sends it.
    s << QStringLiteral("GROUP BY 1,2             ")
      // The code breaks ties, so equal stocks always come in one order.
      << QStringLiteral("ORDER BY ESTOQUE, CODPROD");
    // Binding follows the same tests as the text, so each parameter is set only when its
    // placeholder is present.
    if (Margem > 0)
        Qry.paramByName(QStringLiteral("Margem")).setAsInteger(Margem);
    if (!Empresa.isEmpty())
        Qry.paramByName(QStringLiteral("empresa")).setAsString(Empresa);
    Qry.open();
}

std::vector<Produto> LeProdutos(db::Query& Qry)
{
    std::vector<Produto> produtos;
    // Advances the query's cursor up to eof, so a second call on the same open query returns an
    // empty vector.
    for (; !Qry.eof(); Qry.next()) {
        produtos.push_back({Qry.fieldByName(QStringLiteral("CODPROD")).asString(),
                            Qry.fieldByName(QStringLiteral("PRODUTO")).asString(),
                            Qry.fieldByName(QStringLiteral("ESTOQUE")).asFloat(),
                            Qry.fieldByName(QStringLiteral("ESTMINIMO")).asFloat()});
    }
    return produtos;
}

std::vector<Produto> ConsultaProdsCriticos(const TConexao& Conexao, int Margem, const QString& Empresa)
{
    // The unique_ptr frees the statement when the function returns, after its rows have been
    // copied into the vector.
    const std::unique_ptr<db::Query> QryProdsCritico = Conexao.NovaConsulta();
    AbreProdsCriticos(*QryProdsCritico, Margem, Empresa);
    return LeProdutos(*QryProdsCritico);
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    lido.Filial = FilialOuTodas(F.Empresa);
    lido.Produtos = ConsultaProdsCriticos(Conexao, F.Margem, F.Empresa);
    return lido;
}

// The filter is ignored: the same six rows come back for any margin or branch.
Figuras FigurasDeExemplo(const Filtro&)
{
    // Products at or near their minimum stock.
    return {FilialDeExemplo(),
            {{QStringLiteral("10452"), QStringLiteral("CAFÉ TORRADO MOÍDO 500G"), 12, 40},
             {QStringLiteral("20318"), QStringLiteral("ARROZ TIPO 1 5KG"), 18, 30},
             {QStringLiteral("30145"), QStringLiteral("SABÃO EM PÓ 1KG"), 9, 25},
             {QStringLiteral("11203"), QStringLiteral("LEITE INTEGRAL 1L"), 46, 50},
             {QStringLiteral("40561"), QStringLiteral("PAPEL TOALHA 2 ROLOS"), 7, 20},
             {QStringLiteral("20944"), QStringLiteral("FEIJÃO CARIOCA 1KG"), 22, 24}}};
}

} // namespace pontocritico
