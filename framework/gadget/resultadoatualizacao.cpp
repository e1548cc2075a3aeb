/*
 * Turns a captured exception into a refresh outcome: it rethrows the exception and lets the catch
 * clauses pick the kind, from the database error down to std::exception and then anything else.
 */
#include "framework/gadget/resultadoatualizacao.h"

#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/conversionerror.h"
#include "platform/db/dberror.h"

ResultadoAtualizacao ResultadoAtualizacao::DeErro(const std::exception_ptr& Erro, const TConexao* Conexao)
{
    try {
        std::rethrow_exception(Erro);
    } catch (const db::DatabaseError& e) {
        ResultadoAtualizacao r{FimDaAtualizacao::ErroDoBanco, e.message()};
        r.dizOQueFalhou = e.saysWhatFailed();
        // The error itself reporting a lost connection makes this a new outage. If instead the
        // program's connection already counts as lost, this error is the reconnect failing, so it
        // is marked naoRefeita.
        if (e.connectionLost()) {
            r.fim = FimDaAtualizacao::ConexaoPerdida;
        } else if (Conexao && Conexao->conexaoPerdida()) {
            r.fim = FimDaAtualizacao::ConexaoPerdida;
            r.naoRefeita = true;
        }
        return r;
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
