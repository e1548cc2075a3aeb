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
    // A failed connection is not reported here: opening the query then raises its error.
    conexao.conectarBanco();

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
    return Result;
}
