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
        QStringLiteral("        Sum(pedc.totalpedido - pedidoc.totalpedido) AS TotalDevolvido"),
        QStringLiteral("   FROM PedidoC"),
        QStringLiteral("   LEFT JOIN pedidoc pedc"),
        QStringLiteral("     ON pedc.codempresa = pedidoc.codempresa"),
        QStringLiteral("    AND pedc.codpedido  = pedidoc.codpedidodevolucao"),
        QStringLiteral("    AND pedc.tipopedido = pedidoc.tipopedidodevolucao"),
        QStringLiteral("    AND pedc.codcliente = pedidoc.codcliente"),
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
