#pragma once
// The database connection of one program: the six connection settings of the section
// Configuracoes, the database and its transaction. Every query of the program runs on them.

#include "platform/db/database.h"

#include <QString>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>

namespace db {
class Query;
}

class TConexao {
public:
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // In this order: LocRem, Protocolo, Servidor, CaminhoBanco, Usuario, Senha.
    // The password stays in guarded memory (see secure::SecretText) while the connection lives:
    // every reconnection needs it.
    void setConfiguracao(const QString& Tipo, const QString& Prot, const QString& Serv, const QString& CamBanco,
                         const QString& Usu, const secure::SecretText& Senha);
    // (Re)connects with the stored settings and starts the transaction; never throws. A try
    // is repeated only where that can help: not after a refused login, a missing database or
    // a server that did not answer within the connect timeout.
    bool conectarBanco();
    db::Database* getBancoDados() const { return FIBDataBrontel.get(); }
    db::Transaction* getTransaction() const { return FIBTransBrontel.get(); }
    // A new statement on this database and its transaction.
    std::unique_ptr<db::Query> NovaConsulta() const;

    // The database name the settings give, empty where they give none (an unknown protocol).
    static QString nomeBanco(const QString& LocRem, const QString& Protocolo, const QString& Servidor,
                             const QString& CaminhoBanco);
    // The server's message of the last failed connection, for a caller that shows it.
    QString ultimoErro() const { return FUltimoErro; }
    // The last failed connection's error itself (its codes tell a loss), when there was one.
    const std::optional<db::DatabaseError>& ultimaFalha() const { return FUltimaFalha; }

    // Recovery after the network or the server went away. A failure of work on this
    // connection is given to registrarFalha; when it says the connection was lost (see
    // db::DatabaseError::connectionLost), the connection counts as lost until a conectarBanco
    // succeeds, and only the first failure of that outage is to be told to the user.
    // reconectarSePerdida, called before the next piece of work, connects again:
    //
    //   conexao->reconectarSePerdida();            // throws while the server is still away
    //   ... statements ...
    //   catch (const std::exception& e) { if (conexao->registrarFalha(e)) show(e); }
    //
    // A refused login or a missing database is no loss: it is told every time, as before.
    bool conexaoPerdida() const { return FPerdida; }
    // True when the failure is to be shown: it is no loss, or the first one of this outage.
    bool registrarFalha(const std::exception& erro);
    // The same for a failure already known to be a loss: the connection counts as lost, and
    // true when this is the outage's first failure.
    bool registrarQueda();
    // A lost connection (or one found dead by a round trip to the server) is made again.
    // Throws db::DatabaseError, "Não foi possível conectar ao banco de dados!" above the
    // server's reason, when it cannot be.
    void reconectarSePerdida();
    // The next reconectarSePerdida connects again even though nothing was lost: the attachment
    // took a cancel that may still be pending on it.
    void reabrirAntesDaProximaConsulta() { FReabrir = true; }

    // How many times conectarBanco tries before it gives up.
    static constexpr int TentativasConexao = 3;

private:
    QString FLocRem;
    QString FProtocolo;
    QString FServidor;
    QString FCaminhoBanco;
    QString FUsuario;
    secure::SecretText FSenha;
    std::unique_ptr<db::Database> FIBDataBrontel;
    std::unique_ptr<db::Transaction> FIBTransBrontel;
    QString FUltimoErro;
    std::optional<db::DatabaseError> FUltimaFalha;
    std::atomic<bool> FPerdida{false};
    std::atomic<bool> FReabrir{false};
    std::atomic<bool> FQuedaAvisada{false};
};
