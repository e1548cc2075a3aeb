#pragma once
// How a refresh ended, as its agenda receives it and signals it (agendaatualizacoes.h): the
// figures read, the refresh cancelled, or how it failed. The gadget decides it where the refresh
// ends (its body's error, or the worker's hand-back), and only there.

#include <QMetaType>
#include <QString>

#include <exception>

enum class FimDaAtualizacao {
    DadosLidos,            // the figures were read and written
    Cancelada,             // stopped by a close, a settings save or the program's end: nothing shown
    ConexaoPerdida,        // the server went away or did not answer
    ErroDoBanco,           // the server refused the login or a statement
    ConfiguracaoInvalida,  // a setting that is no valid value stopped it before any figure changed
    Erro,                  // any other failure
};

struct ResultadoAtualizacao {
    FimDaAtualizacao fim = FimDaAtualizacao::DadosLidos;
    QString mensagem;  // the failure's own text; empty when it did not fail

    bool leuDados() const { return fim == FimDaAtualizacao::DadosLidos; }
    bool falhou() const { return fim != FimDaAtualizacao::DadosLidos && fim != FimDaAtualizacao::Cancelada; }

    static ResultadoAtualizacao Lida() { return {}; }
    static ResultadoAtualizacao Cancelada() { return {FimDaAtualizacao::Cancelada, {}}; }
    // The failure that `Erro` holds, by its kind.
    static ResultadoAtualizacao DeErro(const std::exception_ptr& Erro);
};

Q_DECLARE_METATYPE(ResultadoAtualizacao)
