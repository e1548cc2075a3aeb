#include "framework/branch/nomefilial.h"

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

QString NomeFilial(const QString& CodFilial)
{
    QString Result;

    TConfig config; // no gadget section: Configuracoes alone
    config.CarregarIni();

    TConexao conexao;
    conexao.setConfiguracao(config.LocRem(), config.Protocolo(), config.Servidor(), config.CaminhoBanco(),
                            config.Usuario(), config.Senha());
    // A connection that cannot be made is told with the server's reason: the query would only
    // say that there is no connection.
    if (!conexao.conectarBanco()) {
        const QString texto = QStringLiteral("Não foi possível conectar ao banco de dados para ler o nome da filial.\n") +
                              (config.SenhaIlegivel() ? MSG_SENHA_ILEGIVEL : conexao.ultimoErro());
        if (conexao.ultimaFalha())
            throw db::DatabaseError(texto, *conexao.ultimaFalha());
        throw db::DatabaseError(texto);
    }

    try {
        // Declared last so that it is released before the connection it runs on.
        db::Query query(conexao.getBancoDados());
        query.setTransaction(conexao.getTransaction());
        query.close();
        query.sql().clear();
        query.sql() << QStringLiteral("SELECT NOMEEMPRESA FROM FILIAIS      ")
                    << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CodFilial");
        query.paramByName(QStringLiteral("CodFilial")).setAsString(CodFilial);
        query.open();
        if (!query.eof()) {
            const QString nome = query.fieldByName(QStringLiteral("NOMEEMPRESA")).asString();
            if (!nome.isEmpty())
                Result = nome;
        }
        query.close();
    } catch (const db::DatabaseError& e) {
        throw db::DatabaseError(QStringLiteral("Não foi possível ler o nome da filial.\n") + e.message(), e);
    }
    return Result;
}

QString FilialOuTodas(const QString& Empresa)
{
    return Empresa.isEmpty() ? TODAS_AS_FILIAIS : NomeFilial(Empresa);
}

QString FilialDeExemplo() { return TODAS_AS_FILIAIS; }

QString LeFilial(TConexao&, const FiltroFilial& F)
{
    // The branch's name comes through a connection of its own (NomeFilial).
    return FilialOuTodas(F.Empresa);
}

QString FilialDeExemplo(const FiltroFilial&) { return FilialDeExemplo(); }
