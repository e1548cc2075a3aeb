#include "framework/gadget/resultadoatualizacao.h"

#include "framework/config/valoresconfig.h"
#include "framework/format/conversionerror.h"
#include "platform/db/dberror.h"

ResultadoAtualizacao ResultadoAtualizacao::DeErro(const std::exception_ptr& Erro)
{
    try {
        std::rethrow_exception(Erro);
    } catch (const db::DatabaseError& e) {
        return {e.connectionLost() ? FimDaAtualizacao::ConexaoPerdida : FimDaAtualizacao::ErroDoBanco, e.message()};
    } catch (const brfmt::ConversionError& e) {
        return {FimDaAtualizacao::ConfiguracaoInvalida, e.message()};
    } catch (const cfg::ValorInvalido& e) {
        return {FimDaAtualizacao::ConfiguracaoInvalida, e.message()};
    } catch (const std::exception& e) {
        return {FimDaAtualizacao::Erro, QString::fromUtf8(e.what())};
    } catch (...) {
        return {FimDaAtualizacao::Erro, QStringLiteral("Ocorreu um erro inesperado.")};
    }
}
