#include "gadgets/sales/abcgrupos/curvaabcsql.h"

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/ranking/rankingsql.h"
#include "platform/db/query.h"

namespace abcgrupos {

namespace {

const QStringList Campos{QStringLiteral("CODGRUPO"), QStringLiteral("DESCRICAO"), QStringLiteral("QUANTIDADE"),
                         QStringLiteral("TOTCUSTO"), QStringLiteral("TOTVENDA"),  QStringLiteral("TOTLUCRO")};

double Numero(data::MemTable& t, const QString& campo)
{
    return t.fieldByName(campo).asFloat();
}

} // namespace

std::unique_ptr<data::MemTable> CriarClientDataSet()
{
    auto t = std::make_unique<data::MemTable>();
    for (const QString& campo : Campos)
        t->addTextField(campo);
    t->createDataSet();
    return t;
}

Ranking MaisVendidos(const TConexao& Conexao, const TConfig& Conf, int TipoDeLucro, int Listar)
{
    Ranking r;
    r.Tabela = CriarClientDataSet();
    data::MemTable& CdsTemp = *r.Tabela;
    const bool Faturados = Conf.Faturados() == QLatin1String("1");
    const bool ComEmpresa = !Conf.Empresa().isEmpty();
    const bool CustoAtual = TipoDeLucro >= 0 && TipoDeLucro <= 2;
    if (!CustoAtual && TipoDeLucro != 3)
        return r;

    std::unique_ptr<db::Query> QryABCGrupo = Conexao.NovaConsulta();
    QryABCGrupo->sql() << (CustoAtual ? MontaCurvaABCCustoAtual(TipoDeLucro, Listar, Faturados, ComEmpresa, false)
                                      : CustoDia(Listar, Faturados, ComEmpresa));
    ranking::VinculaParametros(*QryABCGrupo, Conf, QStringLiteral("PCODEMPRESA"));
    QryABCGrupo->open();
    for (int n = 0; !QryABCGrupo->eof(); ++n, QryABCGrupo->next()) {
        const double quantidade = QryABCGrupo->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        const double custo = QryABCGrupo->fieldByName(QStringLiteral("TOTCUSTO")).asFloat();
        const double venda = QryABCGrupo->fieldByName(QStringLiteral("TOTVENDA")).asFloat();
        // The management cost's statement has no profit column.
        const double lucro = CustoAtual ? QryABCGrupo->fieldByName(QStringLiteral("TOTLUCRO")).asFloat() : venda - custo;
        if (n < 7) {
            CdsTemp.append();
            CdsTemp.fieldByName(QStringLiteral("CODGRUPO")).setAsString(QryABCGrupo->fieldByName(QStringLiteral("CODGRUPO")).asString());
            CdsTemp.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QryABCGrupo->fieldByName(QStringLiteral("DESCRICAO")).asString());
            CdsTemp.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(quantidade);
            CdsTemp.fieldByName(QStringLiteral("TOTCUSTO")).setAsFloat(custo);
            CdsTemp.fieldByName(QStringLiteral("TOTVENDA")).setAsFloat(venda);
            CdsTemp.fieldByName(QStringLiteral("TOTLUCRO")).setAsFloat(lucro);
            CdsTemp.post();
        }
        r.TotQuantidade += quantidade;
        r.TotVendas += venda;
        r.TotLucro += lucro;
    }
    if (!CustoAtual)
        return r;

    // The returns of the period come off the ranked groups alone.
    QryABCGrupo->close();
    QryABCGrupo->sql().clear();
    QryABCGrupo->sql() << MontaCurvaABCCustoAtual(TipoDeLucro, Listar, Faturados, ComEmpresa, true);
    ranking::VinculaParametros(*QryABCGrupo, Conf, QStringLiteral("PCODEMPRESA"));
    QryABCGrupo->open();
    for (; !QryABCGrupo->eof(); QryABCGrupo->next()) {
        if (!CdsTemp.locate(QStringLiteral("CODGRUPO"), QryABCGrupo->fieldByName(QStringLiteral("CODGRUPO")).asString()))
            continue;
        CdsTemp.edit();
        for (const QString& campo : {QStringLiteral("QUANTIDADE"), QStringLiteral("TOTCUSTO"), QStringLiteral("TOTVENDA"),
                                     QStringLiteral("TOTLUCRO")})
            CdsTemp.fieldByName(campo).setAsFloat(Numero(CdsTemp, campo)
                                                  - QryABCGrupo->fieldByName(campo).asFloat());
        CdsTemp.post();
    }
    return r;
}

} // namespace abcgrupos
