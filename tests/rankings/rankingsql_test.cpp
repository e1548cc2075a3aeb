// The ranking and company-total statements of Tessaly and Corvale on the fixture database
// (tests/fixtures/erp/data/20-rankings.sql holds the rows and the figures worked out by hand).

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/conversionerror.h"
#include "gadgets/sales/abcprodutos/rankingsql.h"
#include "gadgets/sales/abcvendedores/rankingsql.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double NaoLido = -1e99; // a figure the statement does not have

struct Linha {
    QString Codigo; // CODVENDEDOR, or CODPROD/CODGRADE
    double Quantidade, Venda, Custo, Lucro;
};

struct Resultado {
    std::vector<Linha> Linhas;
    std::vector<QString> Nomes; // NOME or DESCRICAO, as read
    Linha Total;
};

std::ostream& operator<<(std::ostream& os, const Linha& l)
{
    return os << l.Codigo.toStdString() << " " << l.Quantidade << " " << l.Venda << " " << l.Custo << " " << l.Lucro;
}

bool Igual(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool operator==(const Linha& a, const Linha& b)
{
    return a.Codigo == b.Codigo && Igual(a.Quantidade, b.Quantidade) && Igual(a.Venda, b.Venda)
        && (a.Custo == NaoLido || b.Custo == NaoLido || Igual(a.Custo, b.Custo)) && Igual(a.Lucro, b.Lucro);
}

enum class Gadget { Vendedores, Produtos };

class Statements : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        conexao.setConfiguracao("L", "", "", zbtest::databaseName(), zbtest::user(), zbtest::password());
        ASSERT_TRUE(conexao.conectarBanco()) << conexao.ultimoErro().toStdString();
    }

    Resultado Roda(Gadget g, const QString& TipoDeLucro, const QString& Listar, const QString& De,
                   const QString& Ate, const QString& Empresa = {})
    {
        TConfig c(g == Gadget::Vendedores ? "GadGetABCVendedores" : "GadGetMaisVend");
        c.setTipoDeLucro(TipoDeLucro);
        c.setListar(Listar);
        c.setDataInicial(De);
        c.setDataFinal(Ate);
        c.setEmpresa(Empresa);
        const auto& textos = g == Gadget::Vendedores ? abcvendedores::Textos() : abcprodutos::Textos();
        ranking::MaisVendidos(conexao, c, textos, QryMVd, QryTotMVd);
        Resultado r;
        for (; !QryMVd->eof(); QryMVd->next()) {
            const QString codigo = g == Gadget::Vendedores
                ? QryMVd->fieldByName("CODVENDEDOR").asString()
                : QryMVd->fieldByName("CODPROD").asString() + "/" + QryMVd->fieldByName("CODGRADE").asString();
            r.Linhas.push_back({codigo, QryMVd->fieldByName("QUANTIDADE").asFloat(),
                                QryMVd->fieldByName("TOTVENDA").asFloat(), QryMVd->fieldByName("TOTCUSTO").asFloat(),
                                QryMVd->fieldByName("TOTLUCRO").asFloat()});
            r.Nomes.push_back(QryMVd->fieldByName(g == Gadget::Vendedores ? "NOME" : "DESCRICAO").asString());
        }
        EXPECT_FALSE(QryTotMVd->eof());
        const db::Field* custo = QryTotMVd->findField("TOTCUSTO");
        r.Total = {"total", QryTotMVd->fieldByName("QUANTIDADE").asFloat(), QryTotMVd->fieldByName("TOTVENDA").asFloat(),
                   custo ? custo->asFloat() : NaoLido, QryTotMVd->fieldByName("TOTLUCRO").asFloat()};
        QryTotMVd->next();
        EXPECT_TRUE(QryTotMVd->eof()) << "the company total is one row";
        return r;
    }

    Resultado Junho(Gadget g, const QString& TipoDeLucro, const QString& Listar = "0", const QString& Empresa = {})
    {
        return Roda(g, TipoDeLucro, Listar, "01/06/2025", "30/06/2025", Empresa);
    }
    Resultado Fevereiro(Gadget g, const QString& TipoDeLucro, const QString& Empresa = {})
    {
        return Roda(g, TipoDeLucro, "0", "01/02/2025", "28/02/2025", Empresa);
    }

    static std::map<QString, Linha> PorCodigo(const std::vector<Linha>& linhas)
    {
        std::map<QString, Linha> m;
        for (const Linha& l : linhas) {
            EXPECT_TRUE(m.emplace(l.Codigo, l).second) << "two rows for " << l.Codigo.toStdString();
        }
        return m;
    }

    TConexao conexao;
    std::unique_ptr<db::Query> QryMVd;
    std::unique_ptr<db::Query> QryTotMVd;
};

using V = std::vector<Linha>;

// ---- Tessaly ----------------------------------------------------------------------------------

TEST_F(Statements, SalespeopleAtTheAveragePriceOfJune)
{
    const Resultado r = Junho(Gadget::Vendedores, "0");
    // 0001 has order 25006 as its second salesperson and 0006 as its first; the return 25009
    // is left out, the order 25010 that is not invoiced counts; 0008 (profit 50) is eighth.
    EXPECT_EQ(r.Linhas, (V{{"0003", 21, 790, 444.5, 345.5},
                           {"0004", 40, 720, 400, 320},
                           {"0001", 6, 750, 465, 285},
                           {"0002", 8, 740, 514, 226},
                           {"0006", 3, 300, 135, 165},
                           {"0007", 11, 360, 232, 128},
                           {"0005", 7, 310, 224, 86}}));
    ASSERT_EQ(r.Nomes.size(), 7u);
    EXPECT_EQ(r.Nomes[0], "Márcia Gonçalves");
    EXPECT_EQ(r.Nomes[1], "Roberto de Assunção Figueiredo Albuquerque");
    // 25006 once, for its first salesperson.
    EXPECT_EQ(r.Total, (Linha{"total", 95, 3820, 2379.5, 1440.5}));
}

TEST_F(Statements, SalespeopleByEachPriceType)
{
    struct Caso {
        const char* TipoDeLucro;
        V Linhas;
        Linha Total;
    };
    const Caso casos[] = {
        {"1",
         {{"0003", 21, 790, 404, 386}, {"0001", 6, 750, 420, 330}, {"0004", 40, 720, 400, 320},
          {"0002", 8, 740, 505, 235}, {"0006", 3, 300, 120, 180}, {"0007", 11, 360, 214, 146},
          {"0005", 7, 310, 210, 100}},
         {"total", 95, 3820, 2253, 1567}},
        {"4",
         {{"0003", 21, 790, 365, 425}, {"0004", 40, 720, 320, 400}, {"0001", 6, 750, 354, 396},
          {"0002", 8, 740, 480, 260}, {"0006", 3, 300, 84, 216}, {"0007", 11, 360, 170, 190},
          {"0005", 7, 310, 175, 135}},
         {"total", 95, 3820, 1964, 1856}},
        // Quantities in the standard unit (the boxes of 25005 count 70). 25003 has no stock
        // record of its grade and P25901 none at all; 25007's item of 250004 has no movement:
        // left out of the ranking, valued at the stock record's price in the total. 25002's
        // movement and stock record both have average price 0: 0 in the ranking, the cost
        // price 80 in the total.
        {"2",
         {{"0002", 8, 740, 111, 629}, {"0004", 40, 720, 392, 328}, {"0001", 6, 750, 456, 294},
          {"0006", 3, 300, 132, 168}, {"0005", 70, 310, 217, 93}, {"0003", 1, 90, 4.4, 85.6},
          {"0007", 1, 160, 111, 49}},
         {"total", 136, 2970, 1811.4, 1158.6}},
        {"3",
         {{"0004", 40, 720, 380, 340}, {"0001", 6, 750, 417, 333}, {"0002", 8, 740, 498, 242},
          {"0006", 3, 300, 123, 177}, {"0005", 70, 310, 203, 107}, {"0003", 1, 90, 4.2, 85.8},
          {"0007", 1, 160, 103, 57}},
         {"total", 136, 2970, 1715.2, 1254.8}},
        // Without a management cost of the order's day, 25007's item of 250004 counts nowhere.
        {"5",
         {{"0004", 40, 720, 360, 360}, {"0001", 6, 750, 402, 348}, {"0002", 8, 740, 482, 258},
          {"0006", 3, 300, 117, 183}, {"0005", 70, 310, 196, 114}, {"0003", 1, 90, 4.1, 85.9},
          {"0007", 1, 160, 102, 58}},
         {"total", 126, 2770, 1546.1, 1223.9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        const Resultado r = Junho(Gadget::Vendedores, c.TipoDeLucro);
        EXPECT_EQ(r.Linhas, c.Linhas);
        EXPECT_EQ(r.Total, c.Total);
    }
}

TEST_F(Statements, SalespeopleByEachCriterion)
{
    const auto codigos = [](const Resultado& r) {
        QStringList s;
        for (const Linha& l : r.Linhas)
            s << l.Codigo;
        return s.join(' ');
    };
    EXPECT_EQ(codigos(Junho(Gadget::Vendedores, "0", "1")), "0004 0003 0007 0002 0005 0001 0006");
    EXPECT_EQ(codigos(Junho(Gadget::Vendedores, "0", "2")), "0003 0001 0002 0004 0007 0005 0006");
    // No order line: seven of the eight, in whatever order the server gives, each right.
    const Resultado r = Junho(Gadget::Vendedores, "0", "3");
    EXPECT_EQ(r.Linhas.size(), 7u);
    const std::map<QString, Linha> todos = PorCodigo(
        {{"0001", 6, 750, 465, 285}, {"0002", 8, 740, 514, 226}, {"0003", 21, 790, 444.5, 345.5},
         {"0004", 40, 720, 400, 320}, {"0005", 7, 310, 224, 86}, {"0006", 3, 300, 135, 165},
         {"0007", 11, 360, 232, 128}, {"0008", 2, 150, 100, 50}});
    for (const auto& [codigo, linha] : PorCodigo(r.Linhas)) {
        ASSERT_TRUE(todos.count(codigo)) << codigo.toStdString();
        EXPECT_EQ(linha, todos.at(codigo));
    }
}

TEST_F(Statements, SalespeopleOfOneBranch)
{
    for (const char* tipo : {"0", "3"}) {
        SCOPED_TRACE(tipo);
        const Resultado r = Junho(Gadget::Vendedores, tipo, "0", "02");
        const bool atual = QString(tipo) == "0";
        ASSERT_EQ(r.Linhas.size(), 1u);
        const Linha linha = atual ? Linha{"0007", 11, 360, 232, 128} : Linha{"0007", 1, 160, 103, 57};
        const Linha total = atual ? Linha{"total", 11, 360, 232, 128} : Linha{"total", 11, 360, 213, 147};
        EXPECT_EQ(r.Linhas[0], linha);
        EXPECT_EQ(r.Total, total);
    }
    const Resultado r = Junho(Gadget::Vendedores, "0", "0", "01");
    EXPECT_EQ(r.Linhas.size(), 7u);
    for (const Linha& l : r.Linhas)
        EXPECT_NE(l.Codigo, "0007");
    EXPECT_EQ(r.Total, (Linha{"total", 84, 3460, 2147.5, 1312.5}));
}

TEST_F(Statements, SalespeopleCountedOnceAndInOneRow)
{
    // 25101's item of P25001 (three stock records, one of them the item's, and its PRDNCAD
    // row) counts once at its PRDNCAD cost; 0001 sold it and 250001: one row.
    struct Caso {
        const char* TipoDeLucro;
        const char* Empresa;
        V Linhas;
        Linha Total;
    };
    const Caso casos[] = {
        {"0", "",
         {{"0001", 3, 700, 470, 230}, {"0002", 1, 180, 100, 80}, {"0003", 1, 180, 100, 80}, {"0004", 3, 300, 240, 60}},
         {"total", 8, 1360, 910, 450}},
        {"1", "",
         {{"0001", 3, 700, 450, 250}, {"0002", 1, 180, 100, 80}, {"0003", 1, 180, 100, 80}, {"0004", 3, 300, 240, 60}},
         {"total", 8, 1360, 890, 470}},
        // The PRDNCAD half keeps to the branch too.
        {"0", "01",
         {{"0001", 3, 700, 470, 230}, {"0002", 1, 180, 100, 80}, {"0004", 3, 300, 240, 60}},
         {"total", 7, 1180, 810, 370}},
        // 25105's two lines of 250002 each take the order's last movement (cost 70, average 72).
        {"3", "", {{"0001", 2, 300, 198, 102}, {"0004", 3, 300, 210, 90}}, {"total", 7, 1180, 708, 472}},
        {"2", "", {{"0001", 2, 300, 218, 82}, {"0004", 3, 300, 216, 84}}, {"total", 7, 1180, 744, 436}},
        {"5", "", {{"0001", 2, 300, 192, 108}, {"0004", 3, 300, 207, 93}}, {"total", 5, 600, 399, 201}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.TipoDeLucro) + " " + c.Empresa);
        const Resultado r = Fevereiro(Gadget::Vendedores, c.TipoDeLucro, c.Empresa);
        EXPECT_EQ(PorCodigo(r.Linhas), PorCodigo(c.Linhas));
        EXPECT_EQ(r.Total, c.Total);
    }
}

TEST_F(Statements, SalespeopleWithoutAnySaleMovementStillHaveTheCompanyTotal)
{
    // On 05/02 only 25103 sold, an item without its stock movement: the prices of the sale's
    // day leave it out of the ranking, and the company total values it at the stock record's.
    for (const char* tipo : {"2", "3"}) {
        SCOPED_TRACE(tipo);
        const Resultado r = Roda(Gadget::Vendedores, tipo, "0", "05/02/2025", "05/02/2025");
        EXPECT_TRUE(r.Linhas.empty());
        EXPECT_EQ(r.Total, (Linha{"total", 1, 180, 100, 80}));
    }
}

// ---- Corvale ----------------------------------------------------------------------------------

TEST_F(Statements, ProductsAtTheAveragePriceOfJune)
{
    const Resultado r = Junho(Gadget::Produtos, "0");
    // Invoiced orders only (not 25010); 250003 sold in grade 0001 is valued from its grade
    // 0000 record; P25901 (profit 50) is eighth.
    EXPECT_EQ(r.Linhas, (V{{"250004/0000", 50, 920, 520, 400},
                           {"250003/0001", 20, 700, 440, 260},
                           {"250002/0000", 5, 600, 400, 200},
                           {"250001/0000", 4, 610, 442, 168},
                           {"250006/0000", 3, 300, 135, 165},
                           {"250005/0000", 7, 310, 224, 86},
                           {"250008/0000", 1, 90, 4.5, 85.5}}));
    ASSERT_EQ(r.Nomes.size(), 7u);
    EXPECT_EQ(r.Nomes[4], "Capacete de segurança");
    EXPECT_EQ(r.Total, (Linha{"total", 92, 3680, NaoLido, 1414.5}));

    // By sales value P25901, which has no product record, is seventh with an empty description.
    const Resultado v = Junho(Gadget::Produtos, "0", "2");
    ASSERT_EQ(v.Linhas.size(), 7u);
    EXPECT_EQ(v.Linhas[6], (Linha{"P25901/0000", 2, 150, 100, 50}));
    EXPECT_EQ(v.Nomes[6], "");
}

TEST_F(Statements, ProductsByEachPriceType)
{
    struct Caso {
        const char* TipoDeLucro;
        V Linhas;
        Linha Total;
    };
    const Caso casos[] = {
        {"1",
         {{"250004/0000", 50, 920, 510, 410}, {"250003/0001", 20, 700, 400, 300}, {"250001/0000", 4, 610, 404, 206},
          {"250002/0000", 5, 600, 400, 200}, {"250006/0000", 3, 300, 120, 180}, {"250005/0000", 7, 310, 210, 100},
          {"250008/0000", 1, 90, 4, 86}},
         {"total", 92, 3680, NaoLido, 1532}},
        {"4",
         {{"250004/0000", 50, 920, 400, 520}, {"250003/0001", 20, 700, 360, 340}, {"250001/0000", 4, 610, 360, 250},
          {"250002/0000", 5, 600, 360, 240}, {"250006/0000", 3, 300, 84, 216}, {"250005/0000", 7, 310, 175, 135},
          {"250008/0000", 1, 90, 5, 85}},
         {"total", 92, 3680, NaoLido, 1836}},
        // The item of 250004 without a movement is valued at the stock record's price in both.
        {"2",
         {{"250002/0000", 5, 600, 0, 600}, {"250004/0000", 50, 920, 512, 408}, {"250001/0000", 4, 610, 435, 175},
          {"250006/0000", 3, 300, 132, 168}, {"250005/0000", 70, 310, 217, 93}, {"250008/0000", 1, 90, 4.4, 85.6}},
         {"total", 133, 2830, 1700.4, 1129.6}},
        {"3",
         {{"250004/0000", 50, 920, 490, 430}, {"250001/0000", 4, 610, 397, 213}, {"250002/0000", 5, 600, 390, 210},
          {"250006/0000", 3, 300, 123, 177}, {"250005/0000", 70, 310, 203, 107}, {"250008/0000", 1, 90, 4.2, 85.8}},
         {"total", 133, 2830, 1607.2, 1222.8}},
        {"5",
         {{"250004/0000", 40, 720, 360, 360}, {"250001/0000", 4, 610, 387, 223}, {"250002/0000", 5, 600, 380, 220},
          {"250006/0000", 3, 300, 117, 183}, {"250005/0000", 70, 310, 196, 114}, {"250008/0000", 1, 90, 4.1, 85.9}},
         {"total", 123, 2630, 1444.1, 1185.9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.TipoDeLucro);
        const Resultado r = Junho(Gadget::Produtos, c.TipoDeLucro);
        EXPECT_EQ(r.Linhas, c.Linhas);
        EXPECT_EQ(r.Total, c.Total);
    }
}

TEST_F(Statements, ProductsCountedOnceAndInOneRow)
{
    // P25002 was sold once through each half with the same figures: one row with both sales.
    struct Caso {
        const char* TipoDeLucro;
        const char* Empresa;
        V Linhas;
        Linha Total;
    };
    const Caso casos[] = {
        {"0", "",
         {{"P25001/0000", 1, 400, 250, 150}, {"250001/0000", 2, 300, 220, 80}, {"P25002/0000", 2, 360, 200, 160},
          {"250002/0000", 3, 300, 240, 60}},
         {"total", 8, 1360, NaoLido, 450}},
        {"4", "",
         {{"P25001/0000", 1, 400, 250, 150}, {"250001/0000", 2, 300, 180, 120}, {"P25002/0000", 2, 360, 200, 160},
          {"250002/0000", 3, 300, 216, 84}},
         {"total", 8, 1360, NaoLido, 514}},
        // Price type 1 counts 25103's P25002, which has no PRDNCAD row, from its stock record
        // like the other types.
        {"1", "",
         {{"P25001/0000", 1, 400, 250, 150}, {"250001/0000", 2, 300, 200, 100}, {"P25002/0000", 2, 360, 200, 160},
          {"250002/0000", 3, 300, 240, 60}},
         {"total", 8, 1360, NaoLido, 470}},
        {"0", "01",
         {{"P25001/0000", 1, 400, 250, 150}, {"250001/0000", 2, 300, 220, 80}, {"P25002/0000", 1, 180, 100, 80},
          {"250002/0000", 3, 300, 240, 60}},
         {"total", 7, 1180, NaoLido, 370}},
        {"3", "",
         {{"P25001/0000", 1, 400, 200, 200}, {"250001/0000", 2, 300, 198, 102}, {"P25002/0000", 1, 180, 100, 80},
          {"250002/0000", 3, 300, 210, 90}},
         {"total", 7, 1180, 708, 472}},
        {"2", "",
         {{"P25001/0000", 1, 400, 210, 190}, {"250001/0000", 2, 300, 218, 82}, {"P25002/0000", 1, 180, 100, 80},
          {"250002/0000", 3, 300, 216, 84}},
         {"total", 7, 1180, 744, 436}},
        // The company total of type 5 takes no movement, so 25105's two movements change nothing.
        {"5", "", {{"250001/0000", 2, 300, 192, 108}, {"250002/0000", 3, 300, 207, 93}}, {"total", 5, 600, 399, 201}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.TipoDeLucro) + " " + c.Empresa);
        const Resultado r = Fevereiro(Gadget::Produtos, c.TipoDeLucro, c.Empresa);
        EXPECT_EQ(PorCodigo(r.Linhas), PorCodigo(c.Linhas));
        EXPECT_EQ(r.Total, c.Total);
    }
}

TEST_F(Statements, ProductWithoutItsPrdncadRowCountsUnderEveryPriceTypeOfTodaysPrices)
{
    // 25201 sells P25002, a "P" code with a stock record, on an order without its PRDNCAD row:
    // both gadgets count it from the stock record whatever the price type, so the company's
    // quantity and sales value do not change with the price type.
    for (const char* tipo : {"0", "1", "4"}) {
        SCOPED_TRACE(tipo);
        const Resultado p = Roda(Gadget::Produtos, tipo, "0", "01/08/2025", "31/08/2025");
        EXPECT_EQ(p.Linhas, (V{{"P25002/0000", 2, 250, 200, 50}}));
        EXPECT_EQ(p.Total, (Linha{"total", 2, 250, NaoLido, 50}));
        const Resultado v = Roda(Gadget::Vendedores, tipo, "0", "01/08/2025", "31/08/2025");
        EXPECT_EQ(v.Linhas, (V{{"0005", 2, 250, 200, 50}}));
        EXPECT_EQ(v.Total, (Linha{"total", 2, 250, 200, 50}));
    }
}

TEST_F(Statements, ProductStock)
{
    struct Caso {
        const char* Produto;
        const char* Grade;
        const char* Empresa;
        double Estoque;
    };
    const Caso casos[] = {
        {"250001", "0000", "", 10}, {"250001", "0000", "02", 3}, {"250004", "0000", "01", 100},
        {"250003", "0001", "", 0},  // kept under grade 0000
        {"P25901", "0000", "", 0},  // no stock record
    };
    for (const Caso& c : casos) {
        db::Query q(conexao.getBancoDados());
        q.sql() << abcprodutos::Estoque(!QString(c.Empresa).isEmpty());
        q.paramByName("CodProd").setAsString(c.Produto);
        q.paramByName("CodGrade").setAsString(c.Grade);
        if (!QString(c.Empresa).isEmpty())
            q.paramByName("CodEmpresa").setAsString(c.Empresa);
        q.open();
        EXPECT_DOUBLE_EQ(q.fieldByName("ESTOQUE").asFloat(), c.Estoque) << c.Produto << " " << c.Empresa;
    }
}

// ---- Both -------------------------------------------------------------------------------------

TEST_F(Statements, TheRankingsOwnPassGivesTheItemByItemCompanyTotal)
{
    // The prices of the sale's day: the ranking statements value the items in sums (per stock
    // record, per management cost, per salesperson pair) and read the company total in their
    // own pass; the company-total statement values every item by itself.
    for (Gadget g : {Gadget::Vendedores, Gadget::Produtos}) {
        const auto& textos = g == Gadget::Vendedores ? abcvendedores::Textos() : abcprodutos::Textos();
        for (const char* tipo : {"2", "3", "5"}) {
            for (const auto& [de, ate] : {std::pair{"01/06/2025", "30/06/2025"}, std::pair{"01/02/2025", "28/02/2025"}}) {
                for (const char* empresa : {"", "01"}) {
                    SCOPED_TRACE(std::string(g == Gadget::Vendedores ? "Tessaly " : "Corvale ") + tipo + " " + de + " "
                                 + empresa);
                    const Resultado r = Roda(g, tipo, "0", de, ate, empresa);
                    ASSERT_FALSE(r.Linhas.empty()) << "the total came from its own statement";
                    TConfig c(g == Gadget::Vendedores ? "GadGetABCVendedores" : "GadGetMaisVend");
                    c.setDataInicial(de);
                    c.setDataFinal(ate);
                    c.setEmpresa(empresa);
                    const std::unique_ptr<db::Query> q = conexao.NovaConsulta();
                    q->sql() << textos.TotalCustoDia(QString(tipo).toInt(), c.Empresa() != "");
                    ranking::VinculaParametros(*q, c, textos.ParametroEmpresa);
                    q->open();
                    EXPECT_EQ(r.Total, (Linha{"total", q->fieldByName("QUANTIDADE").asFloat(),
                                              q->fieldByName("TOTVENDA").asFloat(), q->fieldByName("TOTCUSTO").asFloat(),
                                              q->fieldByName("TOTLUCRO").asFloat()}));
                }
            }
        }
    }
}

TEST_F(Statements, EmptyPeriodGivesNoRowsAndZeroTotals)
{
    for (Gadget g : {Gadget::Vendedores, Gadget::Produtos}) {
        for (const char* tipo : {"0", "2"}) {
            const Resultado r = Roda(g, tipo, "0", "01/01/2025", "31/01/2025");
            EXPECT_TRUE(r.Linhas.empty());
            EXPECT_EQ(r.Total.Quantidade, 0);
            EXPECT_EQ(r.Total.Venda, 0);
            EXPECT_EQ(r.Total.Lucro, 0);
        }
    }
}

TEST_F(Statements, SettingsThatBuildNothingFail)
{
    struct Caso {
        const char* TipoDeLucro;
        const char* Listar;
        const char* DataInicial;
        bool Conversao; // a conversion error, else the setting told as one without meaning
    };
    const Caso casos[] = {
        // No statement for these: refused by name before one is looked for.
        {"6", "0", "01/06/2025", false},
        {"-1", "x", "01/06/2025", false}, // Listar is never read then
        {"abc", "0", "01/06/2025", true},
        {"", "0", "01/06/2025", true},
        {"0", "x", "01/06/2025", true},
        {"0", "0", "31/02/2025", true},
    };
    for (Gadget g : {Gadget::Vendedores, Gadget::Produtos}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.TipoDeLucro) + " / " + c.Listar + " / " + c.DataInicial);
            QryMVd.reset();
            QryTotMVd.reset();
            if (c.Conversao)
                EXPECT_THROW(Roda(g, c.TipoDeLucro, c.Listar, c.DataInicial, "30/06/2025"), brfmt::ConversionError);
            else
                EXPECT_THROW(Roda(g, c.TipoDeLucro, c.Listar, c.DataInicial, "30/06/2025"), cfg::ValorInvalido);
            const bool construiu = QString(c.TipoDeLucro) == "0" && QString(c.Listar) == "0";
            EXPECT_EQ(QryTotMVd != nullptr, construiu) << "a company total only once the ranking is written";
        }
    }
}

TEST_F(Statements, SettingTextNeverEntersTheStatement)
{
    for (Gadget g : {Gadget::Vendedores, Gadget::Produtos}) {
        for (const char* tipo : {"0", "3"}) {
            SCOPED_TRACE(tipo);
            const Resultado r = Junho(g, tipo, "0", "01");
            EXPECT_FALSE(r.Linhas.empty());
            const QString ranking = QryMVd->text();
            const QString total = QryTotMVd->text();
            // Longer than a branch code, so the server refuses the value; the text is the same.
            EXPECT_THROW(Junho(g, tipo, "0", "01' OR 1=1 --"), db::DatabaseError);
            EXPECT_EQ(QryMVd->text(), ranking);
            EXPECT_EQ(QryTotMVd->text(), total);
        }
    }
}

} // namespace
