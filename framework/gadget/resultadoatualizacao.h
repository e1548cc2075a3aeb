#pragma once
// How a refresh ended, as its agenda receives it and signals it (agendaatualizacoes.h): the
// figures read, the refresh cancelled, or how it failed. The gadget decides it where the refresh
// ends (its body's error, or the worker's hand-back), and only there; the error box
// (avisoerros.h) tells the user what it holds.

#include <QMetaType>
#include <QString>

#include <exception>

class TConexao;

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
    // ConexaoPerdida only: the connection lost at an earlier refresh could not be made again
    // for a reason of its own (a database file away, a login refused while the server was
    // back). The loss itself is told once per outage; this is told each time.
    bool naoRefeita = false;
    // A database failure whose text already says what failed (db::DatabaseError::saysWhatFailed).
    bool dizOQueFalhou = false;

    bool leuDados() const { return fim == FimDaAtualizacao::DadosLidos; }
    bool falhou() const { return fim != FimDaAtualizacao::DadosLidos && fim != FimDaAtualizacao::Cancelada; }

    static ResultadoAtualizacao Lida() { return {}; }
    static ResultadoAtualizacao Cancelada() { return {FimDaAtualizacao::Cancelada, {}}; }
    // The failure that `Erro` holds, by its kind. With `Conexao`, the program's connection, a
    // database failure while that connection counts as lost (not made again since the server
    // went away) is the outage too, whatever the error says.
    static ResultadoAtualizacao DeErro(const std::exception_ptr& Erro, const TConexao* Conexao = nullptr);
};

Q_DECLARE_METATYPE(ResultadoAtualizacao)
