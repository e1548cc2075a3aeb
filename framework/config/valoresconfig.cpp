/*
 * Checks settings before a refresh uses them. Each value it rejects raises ValorInvalido with one
 * message naming the key, its section and the value.
 */
#include "framework/config/valoresconfig.h"

#include "framework/format/numberformat.h"

namespace cfg {

QString mensagemValorInvalido(const QString& Secao, const QString& Chave, const QString& Valor)
{
    return QStringLiteral("Valor inválido para a chave \"%1\" da seção \"%2\" do arquivo de configurações: \"%3\".")
        .arg(Chave, Secao, Valor);
}

void VerificaEmpresa(const TConfig& Config)
{
    // The size counts characters, so an empty text or "01" passes and "001" fails.
    if (Config.Empresa().size() > 2)
        throw ValorInvalido(mensagemValorInvalido(Config.Secao(), QStringLiteral("Empresa"), Config.Empresa()));
}

int IndiceDe(const TConfig& Config, const QString& Chave, const QString& Valor, int Primeiro, int Ultimo)
{
    const int indice = brfmt::strToInt(Valor);
    // Both bounds are inclusive: with Primeiro 0 and Ultimo 4, the values 0 to 4 pass.
    if (indice < Primeiro || indice > Ultimo)
        throw ValorInvalido(mensagemValorInvalido(Config.Secao(), Chave, Valor));
    return indice;
}

void VerificaDatasDoPeriodo(const TConfig& Config)
{
    if (Config.DataInicial().isEmpty() || Config.DataFinal().isEmpty())
        throw ValorInvalido(mensagemValorInvalido(Config.Secao(), QStringLiteral("Periodo"), Config.Periodo()));
}

} // namespace cfg
