#include "gadgets/sales/ranking/rankingsql.h"

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "platform/db/query.h"

// The statements run in the ERP's SQL dialect 1, where "..." is a string constant.

namespace ranking {

Construtor ConstrutorDe(int TipoDeLucro)
{
    switch (TipoDeLucro) {
    case 0:
    case 1:
    case 4:
        return Construtor::CustoAtual;
    case 2:
    case 3:
    case 5:
        return Construtor::CustoDia;
    default:
        return Construtor::Nenhum;
    }
}

QString CustoAtual(int TipoDeLucro)
{
    switch (TipoDeLucro) {
    case 0:
        return QStringLiteral("IIF(COMPPROD.PRECOMEDIO = 0 OR COMPPROD.PRECOMEDIO IS NULL, "
                              "COMPPROD.PRECOCUSTO, COMPPROD.PRECOMEDIO)");
    case 1:
        return QStringLiteral("COMPPROD.PRECOCUSTO");
    case 4:
        return QStringLiteral("PRODUTO.PR_ULT_ENT1");
    default:
        return {};
    }
}

QString CustoDia(int TipoDeLucro, bool NoTotal)
{
    switch (TipoDeLucro) {
    case 2:
        return NoTotal ? QStringLiteral("IIF((MVGERAL.PRECOMEDIO = 0) or MVGERAL.PRECOMEDIO IS NULL, "
                                        "IIF(COMPPROD.PRECOMEDIO = 0, COMPPROD.PRECOCUSTO, COMPPROD.PRECOMEDIO), "
                                        "MVGERAL.PRECOMEDIO)")
                       : QStringLiteral("IIF((MVGERAL.PRECOMEDIO = 0) or MVGERAL.PRECOMEDIO IS NULL, "
                                        "COMPPROD.PRECOMEDIO, MVGERAL.PRECOMEDIO)");
    case 3:
        return QStringLiteral("IIF((MVGERAL.PRECOCUSTO = 0) or MVGERAL.PRECOCUSTO IS NULL, "
                              "COMPPROD.PRECOCUSTO, MVGERAL.PRECOCUSTO)");
    case 5:
        return QStringLiteral("CUSTOGERENCIAL.PRECOCUSTO");
    default:
        return {};
    }
}

QStringList JuncaoMovimento(const QString& Tipo)
{
    return {
        Tipo + QStringLiteral(" JOIN MVGERAL ON (PEDIDOI.CODEMPRESA = MVGERAL.CODEMPRESA"),
        QStringLiteral("                AND PEDIDOI.CODPROD = MVGERAL.CODPROD"),
        QStringLiteral("                AND PEDIDOI.CODGRADE = MVGERAL.CODGRADE"),
        QStringLiteral("                AND PEDIDOC.CODPEDIDO = MVGERAL.DOCUMENTO"),
        QStringLiteral("                AND PEDIDOC.TIPOPEDIDO = MVGERAL.TIPOMOV"),
        QStringLiteral("                AND PEDIDOC.DATAPEDIDO = MVGERAL.DT_MOVIMENTO"),
        QStringLiteral("                AND MVGERAL.TIPOAGENTE = \"C\""),
        QStringLiteral("                AND MVGERAL.SEQUENCIA = (SELECT MAX(ULTIMO.SEQUENCIA) FROM MVGERAL ULTIMO"),
        QStringLiteral("                      WHERE ULTIMO.CODEMPRESA = MVGERAL.CODEMPRESA AND ULTIMO.CODPROD = MVGERAL.CODPROD"),
        QStringLiteral("                        AND ULTIMO.CODGRADE = MVGERAL.CODGRADE AND ULTIMO.DT_MOVIMENTO = MVGERAL.DT_MOVIMENTO"),
        QStringLiteral("                        AND ULTIMO.DOCUMENTO = MVGERAL.DOCUMENTO AND ULTIMO.TIPOMOV = MVGERAL.TIPOMOV"),
        QStringLiteral("                        AND ULTIMO.TIPOAGENTE = MVGERAL.TIPOAGENTE))"),
    };
}

QStringList JuncaoCustoGerencial()
{
    return {
        QStringLiteral("INNER JOIN CUSTOGERENCIAL ON (PEDIDOC.CODEMPRESA = CUSTOGERENCIAL.CODEMPRESA"),
        QStringLiteral("                AND PEDIDOI.CODPROD = CUSTOGERENCIAL.CODPROD"),
        QStringLiteral("                AND PEDIDOI.CODGRADE = CUSTOGERENCIAL.CODGRADE"),
        QStringLiteral("                AND PEDIDOC.DATAPEDIDO = CUSTOGERENCIAL.DATA)"),
    };
}

QString ForaDaMetadePrdncad()
{
    return QStringLiteral("  AND NOT EXISTS (SELECT 1 FROM PRDNCAD WHERE PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA"
                          " AND PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO"
                          " AND PRDNCAD.CODPROD = PEDIDOI.CODPROD AND PEDIDOI.CODPROD STARTING WITH \"P\")");
}

QString LinhaOrdem(int Listar)
{
    switch (Listar) {
    case 0:
        return QStringLiteral(" Order By TOTLUCRO Desc");
    case 1:
        return QStringLiteral(" Order By QUANTIDADE Desc");
    case 2:
        return QStringLiteral(" Order By TOTVENDA Desc");
    default:
        return {};
    }
}

void VinculaParametros(db::Query& Qry, const TConfig& Config, const QString& NomeEmpresa)
{
    Qry.paramByName(QStringLiteral("PDATA1")).setAsDate(brfmt::strToDate(Config.DataInicial()));
    Qry.paramByName(QStringLiteral("PDATA2")).setAsDate(brfmt::strToDate(Config.DataFinal()));
    if (!Config.Empresa().isEmpty())
        Qry.paramByName(NomeEmpresa).setAsString(Config.Empresa());
}

std::unique_ptr<db::Query> NovaConsulta(const TConexao& Conexao)
{
    auto Qry = std::make_unique<db::Query>(Conexao.getBancoDados());
    Qry->setTransaction(Conexao.getTransaction());
    Qry->close();
    Qry->sql().clear();
    return Qry;
}

void MaisVendidos(const TConexao& Conexao, const TConfig& Config, const Construtores& Textos,
                  std::unique_ptr<db::Query>& QryMVd, std::unique_ptr<db::Query>& QryTotMVd)
{
    QryMVd = NovaConsulta(Conexao);
    const int TipoDeLucro = brfmt::strToInt(Config.TipoDeLucro());
    const bool ComEmpresa = !Config.Empresa().isEmpty();
    const Construtor c = ConstrutorDe(TipoDeLucro);
    if (c != Construtor::Nenhum) {
        const int Listar = brfmt::strToInt(Config.Listar());
        const bool Atual = c == Construtor::CustoAtual;
        QryMVd->sql() << (Atual ? Textos.RankingCustoAtual : Textos.RankingCustoDia)(TipoDeLucro, Listar, ComEmpresa);
        QryTotMVd = NovaConsulta(Conexao);
        QryTotMVd->sql() << (Atual ? Textos.TotalCustoAtual : Textos.TotalCustoDia)(TipoDeLucro, ComEmpresa);
        VinculaParametros(*QryTotMVd, Config, Textos.ParametroEmpresa);
        QryTotMVd->open();
    }
    VinculaParametros(*QryMVd, Config, Textos.ParametroEmpresa);
    QryMVd->open();
}

} // namespace ranking
