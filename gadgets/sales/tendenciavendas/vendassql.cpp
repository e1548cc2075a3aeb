#include "gadgets/sales/tendenciavendas/vendassql.h"

namespace tendvendas {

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
    if (Filtro.Pedidos == 0)
        sql << QStringLiteral("AND PEDIDOC.FATURADO = 'S'                                   ");
    else if (Filtro.Pedidos == 1)
        sql << QStringLiteral("AND ((PEDIDOC.FATURADO <> 'S') OR (PEDIDOC.FATURADO IS NULL))");
    const QString tipos = LinhaTiposPedido(Filtro.TiposPedido);
    if (!tipos.isEmpty())
        sql << tipos;
    sql << QStringLiteral(" GROUP BY DATA,DEVVENDA, TIPOFRETE  ") << QStringLiteral(" ORDER BY DATA                      ");
    return sql;
}

} // namespace tendvendas
