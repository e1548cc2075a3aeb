/*
 * Builds the sales query of the sales-target gadget from fixed SQL fragments that a FiltroVendas
 * chooses, runs it and folds its rows into one figure. LinhasSqlVendas assembles the lines and
 * asks LinhaTiposPedido for the order-type condition. ValorDasVendas binds the dates, and the
 * branch when one is chosen, then sums the rows. Le ties these to a refresh: it takes the branch
 * caption, connects the database and reads the period's sales. FigurasDeExemplo returns fixed
 * figures without touching the database.
 */
#include "gadgets/sales/tendenciavendas/vendassql.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

namespace tendvendas {

// Each of the four codes found anywhere in the text adds one term. The terms are joined by OR and
// wrapped in parentheses when there are two or more: "51,65" gives "AND ( (PEDIDOC.TIPOPEDIDO =
// '51') OR (PEDIDOC.TIPOPEDIDO = '65') )", while "55" alone gives "AND (PEDIDOC.TIPOPEDIDO =
// '55')". The search is by substring, so the separator between codes does not matter.
QString LinhaTiposPedido(const QString& TiposPedido)
{
    QString termos;
    for (const char* codigo : {"51", "55", "56", "65"}) {
        if (!TiposPedido.contains(QLatin1String(codigo)))
            continue;
        if (!termos.isEmpty())
            termos += QStringLiteral(" OR ");
        termos += QStringLiteral("(PEDIDOC.TIPOPEDIDO = '%1')").arg(QLatin1String(codigo));
    }
    if (termos.isEmpty())
        return {};
    if (termos.contains(QLatin1String("OR")))
        termos = QStringLiteral("( ") + termos + QStringLiteral(" )");
    return QStringLiteral("AND ") + termos;
}

QStringList LinhasSqlVendas(const FiltroVendas& Filtro)
{
    // The blanks that pad the fragments are the ERP's own text, kept as it sends it.
    const QString total = Filtro.Trocas
                              ? QStringLiteral(" SUM(PEDIDOC.TOTALPEDIDO) - COALESCE(SUM(PEDIDOC.DESCONTOTROCA), 0) AS TOTAL, ")
                              : QStringLiteral(" SUM(PEDIDOC.TOTALPEDIDO) AS TOTAL, ");
    QStringList sql;
    sql << QStringLiteral("SELECT PEDIDOC.DATAPEDIDO AS DATA,                                     ") + total
               + QStringLiteral("       SUM(PEDIDOC.FRETE) AS FRETE,                                    ")
               + QStringLiteral("       CDOPERC.DEVVENDA,                                               ")
               + QStringLiteral("       PEDIDOC.TIPOFRETE                                               ")
               + QStringLiteral(" FROM PEDIDOC                                                          ")
               + QStringLiteral("       INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)       ")
               + QStringLiteral(" WHERE PEDIDOC.DATAPEDIDO BETWEEN :PdataIni And :PdataFim              ")
               + QStringLiteral("       AND (PEDIDOC.FATURADO <> 'X')                                 ");
    if (Filtro.PorEmpresa)
        sql << QStringLiteral("AND PEDIDOC.CODEMPRESA = :PCODEMPRESA");
    if (Filtro.Devolucoes)
        sql << QStringLiteral(
            "AND ((CdOperC.MapaVenda = 'S') Or ((CdOperC.DevVenda = 'S') And (PedidoC.TipoPedido <> '55')))");
    else
        sql << QStringLiteral("AND CDOPERC.MAPAVENDA = 'S'");
    // Pedidos 0 keeps invoiced orders and 1 keeps the rest; any other value adds no line, so both
    // kinds are summed.
    if (Filtro.Pedidos == 0)
        sql << QStringLiteral("AND PEDIDOC.FATURADO = 'S'                                   ");
    else if (Filtro.Pedidos == 1)
        sql << QStringLiteral("AND ((PEDIDOC.FATURADO <> 'S') OR (PEDIDOC.FATURADO IS NULL))");
    const QString tipos = LinhaTiposPedido(Filtro.TiposPedido);
    if (!tipos.isEmpty())
        sql << tipos;
    // Grouping by return flag and freight kind as well as by date lets ValorDasVendas sign each
    // total and pick out the freight rows.
    sql << QStringLiteral(" GROUP BY DATA,DEVVENDA, TIPOFRETE  ") << QStringLiteral(" ORDER BY DATA                      ");
    return sql;
}

double ValorDasVendas(const TConexao& Conexao, const FiltroVendas& Filtro, const QString& Empresa, const QDate& DataIni,
                      const QDate& DataFim)
{
    // The query is a local object, so it is destroyed when the function leaves, whether on return
    // or on an exception from open or the reads.
    db::Query QryVendas(Conexao.getBancoDados());
    QryVendas.setTransaction(Conexao.getTransaction());
    QryVendas.sql() = LinhasSqlVendas(Filtro);
    QryVendas.paramByName(QStringLiteral("PdataIni")).setAsDate(DataIni);
    QryVendas.paramByName(QStringLiteral("PdataFim")).setAsDate(DataFim);
    // PCODEMPRESA exists in the statement only when PorEmpresa added its line, so it is bound
    // under the same test.
    if (Filtro.PorEmpresa)
        QryVendas.paramByName(QStringLiteral("PCODEMPRESA")).setAsString(Empresa);
    QryVendas.open();
    double valor = 0;
    // The rows are signed and summed. A sale with TOTAL 100, plus a return with TOTAL 30,
    // TIPOFRETE "2" and FRETE 5, gives 100 - 30 + 5 = 75. An empty result gives 0.
    for (; !QryVendas.eof(); QryVendas.next()) {
        const double total = QryVendas.fieldByName(QStringLiteral("TOTAL")).asFloat();
        if (QryVendas.fieldByName(QStringLiteral("DEVVENDA")).asString() == QLatin1String("S"))
            valor -= total;
        else
            valor += total;
        // Freight charged to the customer counts, on a return as well.
        if (QryVendas.fieldByName(QStringLiteral("TIPOFRETE")).asString() == QLatin1String("2"))
            valor += QryVendas.fieldByName(QStringLiteral("FRETE")).asFloat();
    }
    return valor;
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    Figuras lido;
    // The caption comes from F.Empresa alone and is set before the connection is made.
    lido.Filial = FilialOuTodas(F.Empresa);
    Conexao.conectarBanco();
    lido.Vendas = ValorDasVendas(Conexao, F.Vendas, F.Empresa, F.DataIni, F.DataFim);
    return lido;
}

Figuras FigurasDeExemplo(const Filtro&)
{
    // The sales of the day so far.
    return {FilialDeExemplo(), 8745.30};
}

} // namespace tendvendas
