#include "framework/connection/tconexao.h"

#include <QThread>

#include <firebird/Interface.h>

TConexao::TConexao()
    : FIBDataBrontel(std::make_unique<db::Database>()), FIBTransBrontel(std::make_unique<db::Transaction>())
{
}

TConexao::~TConexao()
{
    // The database first: closing it ends the transaction on it.
    FIBDataBrontel.reset();
    FIBTransBrontel.reset();
}

void TConexao::setConfiguracao(const QString& Tipo, const QString& Prot, const QString& Serv,
                               const QString& CamBanco, const QString& Usu, const QString& Senha)
{
    FLocRem = Tipo;
    FProtocolo = Prot;
    FServidor = Serv;
    FCaminhoBanco = CamBanco;
    FUsuario = Usu;
    FSenha = Senha;
}

QString TConexao::nomeBanco(const QString& LocRem, const QString& Protocolo, const QString& Servidor,
                            const QString& CaminhoBanco)
{
    if (LocRem != QLatin1String("R"))
        return CaminhoBanco;
    if (Protocolo == QLatin1String("0"))
        return Servidor + ':' + CaminhoBanco;
    if (Protocolo == QLatin1String("1"))
        return QStringLiteral("\\\\") + Servidor + '\\' + CaminhoBanco;
    if (Protocolo == QLatin1String("2"))
        return Servidor + '@' + CaminhoBanco;
    return {};
}

bool TConexao::conectarBanco()
{
    FIBTransBrontel->rollback();
    FIBDataBrontel->close();

    const bool known = FLocRem != QLatin1String("R") || FProtocolo == QLatin1String("0") ||
                       FProtocolo == QLatin1String("1") || FProtocolo == QLatin1String("2");
    // An unknown protocol leaves the name as it was, and the attempt then fails.
    if (known)
        FIBDataBrontel->setDatabaseName(nomeBanco(FLocRem, FProtocolo, FServidor, FCaminhoBanco));
    FIBDataBrontel->setLogin(FUsuario, FSenha);
    FIBDataBrontel->setDefaultTransaction(FIBTransBrontel.get());
    FIBTransBrontel->setDefaultDatabase(FIBDataBrontel.get());

    FUltimoErro.clear();
    for (int attempt = 1; attempt <= TentativasConexao; ++attempt) {
        try {
            FIBDataBrontel->open();
            break;
        } catch (const db::DatabaseError& e) {
            FUltimoErro = e.message();
            // A refused login or a missing name will not change by trying again.
            const int code = e.sqlCode();
            if (code == isc_login || code == isc_io_error || code == 0 || attempt == TentativasConexao)
                return false;
            QThread::msleep(200);
        }
    }
    try {
        FIBTransBrontel->start();
    } catch (const db::DatabaseError& e) {
        FUltimoErro = e.message();
        FIBDataBrontel->close();
        return false;
    }
    return FIBDataBrontel->connected() && FIBTransBrontel->active();
}
