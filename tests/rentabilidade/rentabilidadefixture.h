#pragma once
// A private copy of the fixture database for the profitability tests, created once per test
// program with the branches 07 to 09 of tests/fixtures/erp/data/40-rentabilidade.sql, and the
// parameter rows of the worked examples set again before every test:
// cost rule 1, commission rule '1', commissions counted at 3 % a month, receivables from the
// order date. A test that needs other parameters sets them with Sql().

#include "framework/connection/tconexao.h"
#include "gadgets/sales/dmrent/tdmrentabilidade.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

class RentabilidadeBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (zbtest::haveDatabase() && Banco().isEmpty())
            Banco() = zbtest::freshDatabase(
                QStringLiteral("rentabilidade"),
                QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('07', 'Loja Centro', NULL);\n"
                               "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('08', 'Loja Sul', NULL);\n"
                               "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('09', 'Loja Norte', NULL);"));
    }

    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        ASSERT_FALSE(Banco().isEmpty());
        Sql(QStringLiteral("DELETE FROM PARARENTABILIDADE; INSERT INTO PARARENTABILIDADE VALUES (1, '1');\n"
                           "DELETE FROM PARAPDV; INSERT INTO PARAPDV VALUES ('S', 0.03);\n"
                           "DELETE FROM PARATLM; INSERT INTO PARATLM VALUES ('N', 'N');"));
        conexao = std::make_unique<TConexao>();
        conexao->setConfiguracao("L", "", "", Banco(), zbtest::user(), zbtest::password());
        ASSERT_TRUE(conexao->conectarBanco()) << conexao->ultimoErro().toStdString();
    }

    static QString& Banco()
    {
        static QString nome;
        return nome;
    }

    // Runs SQL on the private database from another attachment, and commits.
    static void Sql(const QString& sql) { zbtest::runSql(Banco(), sql); }

    std::unique_ptr<TdmRentabilidade> Modulo(const QString& empresa, const QDate& hoje = QDate(2013, 10, 15))
    {
        auto m = std::make_unique<TdmRentabilidade>();
        m->AdicionaGadget({conexao->getBancoDados(), empresa, hoje});
        m->AssociaConexoes();
        return m;
    }

    // The two item rows of order O1 (example A), as the gadget's item query gives them.
    static std::array<rentabilidade::LinhaPedido, 2> ExemploA()
    {
        rentabilidade::LinhaPedido cabec;
        cabec.CodEmpresa = "07";
        cabec.TipoPedido = "51";
        cabec.CodPedido = "101";
        cabec.CodPrazo = "R03";
        cabec.CodVendedor = "R05";
        cabec.DataPedido = QDateTime(QDate(2013, 10, 9), QTime(0, 0));
        cabec.TotalPedido = 100;
        cabec.Frete = 15;
        std::array<rentabilidade::LinhaPedido, 2> linhas{cabec, cabec};
        linhas[0].CodProd = "R1001";
        linhas[0].CodGrade = "0000";
        linhas[0].Quantidade = 10;
        linhas[0].PrecoUnit = 5;
        linhas[0].DescontoVlr = 0.5;
        linhas[1].CodProd = "R1002";
        linhas[1].CodGrade = "0000";
        linhas[1].Quantidade = 2;
        linhas[1].PrecoUnit = 27.5;
        return linhas;
    }

    std::unique_ptr<TConexao> conexao;
};
