#pragma once
// Settings that feed a statement or a date computation, checked where a refresh takes them.
// A value the program can give no meaning to (a hand edit of the file) stops the refresh with
// one message that names the key, its section and the value, before any statement runs and
// any figure changes; without it the user would see a server error about a parameter, or a
// date that is no date. Values to which the gadgets do give a meaning (a default, a clamp,
// "no order line") are not checked here.

#include "framework/config/tconfig.h"

#include <QString>

#include <stdexcept>

namespace cfg {

// what() is the message in UTF-8.
class ValorInvalido : public std::runtime_error {
public:
    explicit ValorInvalido(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// "Valor inválido para a chave "Periodo" da seção "<secao>" do arquivo de configurações: "-5"."
QString mensagemValorInvalido(const QString& Secao, const QString& Chave, const QString& Valor);

// Empresa is empty (all branches) or a branch code, two characters in the ERP: a longer text
// cannot be compared with a branch column at all. Raises ValorInvalido otherwise.
void VerificaEmpresa(const TConfig& Config);

// The setting `Chave` read as a whole number, as brfmt::strToInt reads it (its conversion
// error when it is none), that must lie within `Primeiro` to `Ultimo`. Raises ValorInvalido
// otherwise.
int IndiceDe(const TConfig& Config, const QString& Chave, const QString& Valor, int Primeiro, int Ultimo);

// For a refresh, after its period routine: a Periodo beyond the gadget's list leaves the period
// dates as they were, and the refresh goes on with them. At a refresh that has none yet (the
// first one) there is no period at all, which is told as the setting it is rather than as the
// empty date the statements would get. Raises ValorInvalido naming Periodo then.
void VerificaDatasDoPeriodo(const TConfig& Config);

} // namespace cfg
