#pragma once
// The database connection of one program: the six connection settings of the section
// Configuracoes, the database and its transaction. Every query of the program runs on them.

#include "platform/db/database.h"

#include <QString>

#include <memory>

class TConexao {
public:
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // In this order: LocRem, Protocolo, Servidor, CaminhoBanco, Usuario, Senha.
    void setConfiguracao(const QString& Tipo, const QString& Prot, const QString& Serv, const QString& CamBanco,
                         const QString& Usu, const QString& Senha);
    // (Re)connects with the stored settings and starts the transaction; never throws.
    bool conectarBanco();
    db::Database* getBancoDados() const { return FIBDataBrontel.get(); }
    db::Transaction* getTransaction() const { return FIBTransBrontel.get(); }

    // The database name the settings give, empty where they give none (an unknown protocol).
    static QString nomeBanco(const QString& LocRem, const QString& Protocolo, const QString& Servidor,
                             const QString& CaminhoBanco);
    // The server's message of the last failed connection, for a caller that shows it.
    QString ultimoErro() const { return FUltimoErro; }

    // How many times conectarBanco tries before it gives up.
    static constexpr int TentativasConexao = 3;

private:
    QString FLocRem;
    QString FProtocolo;
    QString FServidor;
    QString FCaminhoBanco;
    QString FUsuario;
    QString FSenha;
    std::unique_ptr<db::Database> FIBDataBrontel;
    std::unique_ptr<db::Transaction> FIBTransBrontel;
    QString FUltimoErro;
};
