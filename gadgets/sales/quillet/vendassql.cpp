#include "gadgets/sales/quillet/vendassql.h"

#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

// In the ERP's SQL dialect 1 "..." is a string constant.

namespace quillet {

QStringList ValorDasVendas(bool ComEmpresa)
{
    QStringList s{
        QStringLiteral(" SELECT PedidoC.DataPedido,"),
        QStringLiteral("        Substring(PedidoC.Hora From 1 For 2) As Hora,"),
        QStringLiteral("        Sum(PedidoC.TotalPedido) as TotalPedido,"),
        // The returned order is looked up for a return only: its key is the order's primary
        // key, so it is one row or none (NULL, as the outer join gave), and an order that
        // names none would find none; the lookup of every order of the day cost a walk down
        // the orders' key, which grows deeper with the years.
        QStringLiteral("        Sum(Case When pedidoc.codpedidodevolucao Is Not Null"),
        QStringLiteral("                  And pedidoc.tipopedidodevolucao Is Not Null"),
        QStringLiteral("                 Then (Select pedc.totalpedido From pedidoc pedc"),
        QStringLiteral("                        Where pedc.codempresa = pedidoc.codempresa"),
        QStringLiteral("                          And pedc.codpedido  = pedidoc.codpedidodevolucao"),
        QStringLiteral("                          And pedc.tipopedido = pedidoc.tipopedidodevolucao"),
        QStringLiteral("                          And pedc.codcliente = pedidoc.codcliente)"),
        QStringLiteral("                      - pedidoc.totalpedido End) AS TotalDevolvido"),
        QStringLiteral("   FROM PedidoC"),
        QStringLiteral("  INNER JOIN cdoperc"),
        QStringLiteral("     ON pedidoc.codoper = cdoperc.codoper"),
        QStringLiteral("  WHERE PedidoC.DataPedido = :PDataIni"),
        QStringLiteral("    AND PedidoC.Faturado   = \"S\""),
        QStringLiteral("    AND (cdoperc.MapaVenda = \"S\""),
        QStringLiteral("     OR Cdoperc.DevVenda   = \"S\")"),
        QStringLiteral("    AND ((pedidoc.codpedidoimportado IS NULL)"),
        QStringLiteral("     OR (pedidoc.codpedidoimportado = \"\"))"),
        QStringLiteral("    AND PedidoC.TipoPedido IN (\"51\",\"55\",\"56\")"),
    };
    if (ComEmpresa)
        s << QStringLiteral(" AND PedidoC.CodEmpresa = :CodEmpresa");
    s << QStringLiteral("  Group By PedidoC.DataPedido,")
      << QStringLiteral("           Substring(PedidoC.Hora From 1 For 2)");
    return s;
}

std::vector<VendaDaHora> VendasPorHora(const TConexao& Conexao, const QDate& Dia, const QString& Empresa)
{
    const std::unique_ptr<db::Query> QryVendas = Conexao.NovaConsulta();
    QryVendas->sql() << ValorDasVendas(!Empresa.isEmpty());
    QryVendas->paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
    if (!Empresa.isEmpty())
        QryVendas->paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    QryVendas->open();
    std::vector<VendaDaHora> linhas;
    for (; !QryVendas->eof(); QryVendas->next())
        linhas.push_back({QryVendas->fieldByName(QStringLiteral("Hora")).asString(),
                          QryVendas->fieldByName(QStringLiteral("TotalPedido")).asFloat(),
                          QryVendas->fieldByName(QStringLiteral("TotalDevolvido")).asFloat()});
    return linhas;
}

} // namespace quillet
