/*
 * Builds and fills Quillet's hour table. CriarClientDataSet makes one row per hour with VALOR 0.
 * VendasDoDia reads the day's rows through VendasPorHora and writes the net value into each
 * matching hour, using ChaveDaHora to turn a row's Hora into the table's two-digit key. LeFilial
 * and Le are the refresh's two reads; FilialDeExemplo and FigurasDeExemplo give sample results
 * with the same shapes.
 */
#include "gadgets/sales/quillet/vendasporhora.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "framework/format/numberformat.h"
#include "gadgets/sales/quillet/vendassql.h"

#include <iterator>

namespace quillet {

std::optional<QString> ChaveDaHora(const QString& Hora)
{
    // An order without a time would otherwise land on midnight ("" becomes "00").
    if (Hora.trimmed().isEmpty())
        return std::nullopt;
    QString chave = Hora;
    // Short text is padded with zeros, so "8" becomes "08".
    while (chave.size() < 2)
        chave.prepend(QLatin1Char('0'));
    // Only exactly two digits up to 23 pass. "24", "123" and "8:30" all return nullopt.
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
        // The zero is written as text in the Brazilian decimal form.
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
        // Rows whose hour is not in the table are skipped, for example hour 20 when HoraFim is 18.
        if (!hora || !CdsTemp->locate(QStringLiteral("HORA"), *hora))
            continue;
        // The net value can be negative. A later row for the same hour overwrites the earlier
        // value in VALOR.
        const double liquido = v.TotalPedido - v.TotalDevolvido;
        CdsTemp->edit();
        // The value is written with two decimals.
        CdsTemp->fieldByName(QStringLiteral("VALOR")).setAsString(brfmt::formatFloat(QStringLiteral("###0.00"), liquido));
        CdsTemp->post();
    }
    return CdsTemp;
}

QString LeFilial(TConexao& Conexao, const Filtro& F)
{
    // The connection is made again at each refresh; a failure shows in the statements.
    Conexao.conectarBanco();
    return FilialOuTodas(F.Empresa);
}

QString FilialDeExemplo(const Filtro&)
{
    return ::FilialDeExemplo();
}

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    return {VendasDoDia(Conexao, F.Dia, F.Empresa, F.HoraIni, F.HoraFim)};
}

Figuras FigurasDeExemplo(const Filtro& F)
{
    // Invented net sales, from the first hour on.
    static const double valores[] = {1250.40, 2380.00, 3920.50, 4710.30, 5230.00, 3410.80,
                                     2980.00, 4120.60, 4890.20, 3650.00, 1980.40, 920.00};
    auto t = CriarClientDataSet(F.HoraIni, F.HoraFim);
    size_t n = 0;
    for (t->first(); !t->eof(); t->next(), ++n) {
        t->edit();
        // The sample values repeat every 12 rows, so hours 8 to 18 use the first 11 values.
        t->fieldByName(QStringLiteral("VALOR")).setAsFloat(valores[n % std::size(valores)]);
        t->post();
    }
    return {std::move(t)};
}

} // namespace quillet
