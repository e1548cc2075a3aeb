/*
 * Builds the ranked product groups of a refresh as a table plus company totals. Le picks the
 * statement by TipoDeLucro: 0 to 2 take today's prices and 3 the management cost. It runs the
 * statement and copies the first seven rows into a table made by CriarClientDataSet, while every
 * row adds to the totals. For today's prices it then runs the returns statement and subtracts it
 * from those seven rows. FigurasDeExemplo fills the same table and totals with fixed numbers
 * instead of reading the database.
 */
#include "gadgets/sales/abcgrupos/curvaabcsql.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "gadgets/sales/abcgrupos/gruposql.h"
#include "gadgets/sales/ranking/rankingsql.h"
#include "platform/db/query.h"

namespace abcgrupos {

namespace {

// The table's columns, in the order the fields are created; Le and TABCGrupos look them up by
// these names.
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

Figuras Le(TConexao& Conexao, const Filtro& F)
{
    const TConfig& Conf = F.Conf;
    const int TipoDeLucro = F.TipoDeLucro;
    const int Listar = F.Listar;
    Figuras r;
    r.Tabela = CriarClientDataSet();
    data::MemTable& CdsTemp = *r.Tabela;
    // Only the exact setting "1" selects invoiced orders; any other text, empty included, takes
    // every order but the excluded.
    const bool Faturados = Conf.Faturados() == QLatin1String("1");
    const bool ComEmpresa = !Conf.Empresa().isEmpty();
    // A TipoDeLucro outside 0 to 3 returns here with the empty table and zero totals, before any
    // statement runs.
    const bool CustoAtual = TipoDeLucro >= 0 && TipoDeLucro <= 2;
    if (!CustoAtual && TipoDeLucro != 3)
        return r;

    std::unique_ptr<db::Query> QryABCGrupo = Conexao.NovaConsulta();
    QryABCGrupo->sql() << (CustoAtual ? MontaCurvaABCCustoAtual(TipoDeLucro, Listar, Faturados, ComEmpresa, false)
                                      : CustoDia(Listar, Faturados, ComEmpresa));
    // Binds the statement's parameters from the settings copy, naming the branch parameter
    // PCODEMPRESA as the statements do.
    ranking::VinculaParametros(*QryABCGrupo, Conf, QStringLiteral("PCODEMPRESA"));
    QryABCGrupo->open();
    // n counts the rows read so far: rows 0 to 6 enter the table. With ten groups the table holds
    // seven, but the totals sum all ten.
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
        // Totals add every row, including those past the seventh; there is no company cost total.
        r.TotQuantidade += quantidade;
        r.TotVendas += venda;
        r.TotLucro += lucro;
    }
    // The management cost has no returns statement.
    if (!CustoAtual)
        return r;

    // The returns of the period come off the ranked groups alone.
    QryABCGrupo->close();
    // The statement list is emptied first; otherwise the returns statement would follow the
    // ranking's text.
    QryABCGrupo->sql().clear();
    QryABCGrupo->sql() << MontaCurvaABCCustoAtual(TipoDeLucro, Listar, Faturados, ComEmpresa, true);
    // Parameters are bound again for the new statement text.
    ranking::VinculaParametros(*QryABCGrupo, Conf, QStringLiteral("PCODEMPRESA"));
    QryABCGrupo->open();
    for (; !QryABCGrupo->eof(); QryABCGrupo->next()) {
        // Returns of a group outside the seven table rows are skipped, so they never come off the
        // company totals either.
        if (!CdsTemp.locate(QStringLiteral("CODGRUPO"), QryABCGrupo->fieldByName(QStringLiteral("CODGRUPO")).asString()))
            continue;
        CdsTemp.edit();
        // Each value becomes row minus return. A TOTVENDA of 1000 with 150 returned becomes 850,
        // and its TOTLUCRO drops by the returns' own profit.
        for (const QString& campo : {QStringLiteral("QUANTIDADE"), QStringLiteral("TOTCUSTO"), QStringLiteral("TOTVENDA"),
                                     QStringLiteral("TOTLUCRO")})
            CdsTemp.fieldByName(campo).setAsFloat(Numero(CdsTemp, campo)
                                                  - QryABCGrupo->fieldByName(campo).asFloat());
        CdsTemp.post();
    }
    return r;
}

// Ignores the filter: the same figures come back for any settings.
Figuras FigurasDeExemplo(const Filtro&)
{
    // Invented product groups, the period's company totals above their sums.
    struct Grupo {
        const char* codigo;
        const char* descricao;
        double quantidade, custo, venda;
    };
    static const Grupo grupos[] = {
        {"012", "MERCEARIA", 3840, 52310.00, 71980.00},  {"004", "BEBIDAS", 2915, 30240.00, 44520.00},
        {"019", "LIMPEZA", 1870, 17850.00, 25630.00},     {"007", "HIGIENE PESSOAL", 1420, 13400.00, 19890.00},
        {"022", "HORTIFRUTI", 2260, 9870.00, 15340.00},   {"015", "PADARIA", 1630, 6120.00, 10450.00},
        {"031", "UTILIDADES", 410, 4980.00, 7260.00},
    };
    Figuras r;
    r.Tabela = CriarClientDataSet();
    for (const Grupo& g : grupos) {
        r.Tabela->append();
        r.Tabela->fieldByName(QStringLiteral("CODGRUPO")).setAsString(QString::fromUtf8(g.codigo));
        r.Tabela->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString::fromUtf8(g.descricao));
        r.Tabela->fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(g.quantidade);
        r.Tabela->fieldByName(QStringLiteral("TOTCUSTO")).setAsFloat(g.custo);
        r.Tabela->fieldByName(QStringLiteral("TOTVENDA")).setAsFloat(g.venda);
        r.Tabela->fieldByName(QStringLiteral("TOTLUCRO")).setAsFloat(g.venda - g.custo);
        r.Tabela->post();
    }
    // The totals are fixed above the seven rows' sums, which are 14345 units, 195070.00 sales and
    // 60300.00 profit.
    r.TotQuantidade = 16480;
    r.TotVendas = 231540.00;
    r.TotLucro = 68950.00;
    return r;
}

} // namespace abcgrupos
