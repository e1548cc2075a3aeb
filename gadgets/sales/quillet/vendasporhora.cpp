#include "gadgets/sales/quillet/vendasporhora.h"

#include "framework/connection/tconexao.h"
#include "framework/format/numberformat.h"
#include "platform/db/query.h"

#include <QDate>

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

std::optional<QString> ChaveDaHora(const QString& Hora)
{
    // An order without a time would otherwise land on midnight ("" becomes "00").
    if (Hora.trimmed().isEmpty())
        return std::nullopt;
    QString chave = Hora;
    while (chave.size() < 2)
        chave.prepend(QLatin1Char('0'));
    if (chave.size() != 2 || !chave[0].isDigit() || !chave[1].isDigit() || chave.toInt() > 23)
        return std::nullopt;
    return chave;
}

std::unique_ptr<data::MemTable> CriarClientDataSet(int HoraIni, int HoraFim)
{
    auto CdsTemp = std::make_unique<data::MemTable>();
    CdsTemp->addTextField(QStringLiteral("HORA"));
    CdsTemp->addFloatField(QStringLiteral("VALOR"));
    CdsTemp->createDataSet();
    for (int h = HoraIni; h <= HoraFim; ++h) {
        const QString hora = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        if (CdsTemp->locate(QStringLiteral("HORA"), hora))
            CdsTemp->remove();
        CdsTemp->append();
        CdsTemp->fieldByName(QStringLiteral("HORA")).setAsString(hora);
        CdsTemp->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("0,00"));
        CdsTemp->post();
    }
    return CdsTemp;
}

std::unique_ptr<data::MemTable> VendasDoDia(const TConexao& Conexao, const QDate& Dia, const QString& Empresa,
                                            int HoraIni, int HoraFim)
{
    db::Query QryVendas(Conexao.getBancoDados());
    QryVendas.setTransaction(Conexao.getTransaction());
    QryVendas.sql() << ValorDasVendas(!Empresa.isEmpty());
    QryVendas.paramByName(QStringLiteral("PDataIni")).setAsDate(Dia);
    if (!Empresa.isEmpty())
        QryVendas.paramByName(QStringLiteral("CodEmpresa")).setAsString(Empresa);
    QryVendas.open();

    std::unique_ptr<data::MemTable> CdsTemp = CriarClientDataSet(HoraIni, HoraFim);
    for (; !QryVendas.eof(); QryVendas.next()) {
        const auto hora = ChaveDaHora(QryVendas.fieldByName(QStringLiteral("Hora")).asString());
        if (!hora || !CdsTemp->locate(QStringLiteral("HORA"), *hora))
            continue;
        const double liquido = QryVendas.fieldByName(QStringLiteral("TotalPedido")).asFloat()
                               - QryVendas.fieldByName(QStringLiteral("TotalDevolvido")).asFloat();
        CdsTemp->edit();
        CdsTemp->fieldByName(QStringLiteral("VALOR")).setAsString(brfmt::formatFloat(QStringLiteral("###0.00"), liquido));
        CdsTemp->post();
    }
    return CdsTemp;
}

} // namespace quillet
