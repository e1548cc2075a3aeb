#include "gadgets/sales/quillet/vendasporhora.h"

#include "framework/format/numberformat.h"
#include "gadgets/sales/quillet/vendassql.h"

#include <QDate>

namespace quillet {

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
    const std::vector<VendaDaHora> vendas = VendasPorHora(Conexao, Dia, Empresa);
    std::unique_ptr<data::MemTable> CdsTemp = CriarClientDataSet(HoraIni, HoraFim);
    for (const VendaDaHora& v : vendas) {
        const auto hora = ChaveDaHora(v.Hora);
        if (!hora || !CdsTemp->locate(QStringLiteral("HORA"), *hora))
            continue;
        const double liquido = v.TotalPedido - v.TotalDevolvido;
        CdsTemp->edit();
        CdsTemp->fieldByName(QStringLiteral("VALOR")).setAsString(brfmt::formatFloat(QStringLiteral("###0.00"), liquido));
        CdsTemp->post();
    }
    return CdsTemp;
}

} // namespace quillet
