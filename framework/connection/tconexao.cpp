#include "framework/connection/tconexao.h"

#include "platform/db/query.h"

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
                               const QString& CamBanco, const QString& Usu, const secure::SecretText& Senha)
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
    FUltimaFalha.reset();
    for (int attempt = 1; attempt <= TentativasConexao; ++attempt) {
        try {
            FIBDataBrontel->open();
            break;
        } catch (const db::DatabaseError& e) {
            FUltimoErro = e.message();
            FUltimaFalha = e;
            // A refused login, a missing file or a name left unset will not change by trying
            // again, and a server that let the whole connect timeout pass would only cost
            // that long once more.
            const int code = e.sqlCode();
            const bool inutil = code == isc_login || code == isc_io_error || code == 0 || e.timedOut();
            if (inutil || attempt == TentativasConexao) {
                // A server out of reach stays the outage it was: the next piece of work tries again.
                if (e.connectionLost())
                    FPerdida = true;
                return false;
            }
            QThread::msleep(200);
        }
    }
    try {
        FIBTransBrontel->start();
    } catch (const db::DatabaseError& e) {
        FUltimoErro = e.message();
        FUltimaFalha = e;
        if (e.connectionLost())
            FPerdida = true;
        FIBDataBrontel->close();
        return false;
    }
    const bool conectado = FIBDataBrontel->connected() && FIBTransBrontel->active();
    if (conectado) {
        FPerdida = false;
        FQuedaAvisada = false;
    }
    return conectado;
}

bool TConexao::registrarFalha(const std::exception& erro)
{
    const auto* falha = dynamic_cast<const db::DatabaseError*>(&erro);
    if (!falha || !falha->connectionLost())
        return true;
    return registrarQueda();
}

bool TConexao::registrarQueda()
{
    FPerdida = true;
    return !FQuedaAvisada.exchange(true);
}

void TConexao::reconectarSePerdida()
{
    if (FReabrir.exchange(false) && !FPerdida && conectarBanco())
        return;
    if (!FPerdida && FIBDataBrontel->connected()) {
        // A server restarted while the gadget was idle leaves an attachment that only a round
        // trip finds dead; found now, it is made again before any statement fails on it.
        try {
            FIBDataBrontel->ping();
            return;
        } catch (const db::DatabaseError& e) {
            if (!e.connectionLost())
                return; // the statements will tell what is wrong
            FPerdida = true;
        }
    }
    if (!FPerdida)
        return;
    if (conectarBanco())
        return;
    const QString texto = QStringLiteral("Não foi possível conectar ao banco de dados!\n") + FUltimoErro;
    if (FUltimaFalha)
        throw db::DatabaseError(texto, *FUltimaFalha);
    throw db::DatabaseError(texto);
}

std::unique_ptr<db::Query> TConexao::NovaConsulta() const
{
    auto q = std::make_unique<db::Query>(getBancoDados());
    q->setTransaction(getTransaction());
    return q;
}
