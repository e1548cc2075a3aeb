// Sablin's gadget on a real host form against the fixture database, read by component name,
// with "today" fixed on Tuesday 15/12/2026 (tests/fixtures/erp/data/30-finance.sql and
// 40-saldos.sql hold the accounts, their movements and the cash balances).

#include "framework/format/clock.h"
#include "gadgets/finance/sablin/tsablin.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using zbtest::Linha;
using zbtest::Linhas;
using zbtest::Texto;

// Re-exports TSablin's protected members, including CalculaSaldoAtual, so tests can call it and
// read the panels by component.
class Sablin : public TSablin {
public:
    using TSablin::TSablin;
    using TSablin::CalculaSaldoAtual;
    using TSablin::imgLogoList;
    using TSablin::imgLogoRes;
    using TSablin::lblBanco;
    using TSablin::lblCaixa;
    using TSablin::lblNomeFilialMax;
    using TSablin::lblNomeFilialMin;
    using TSablin::lblTitList;
    using TSablin::lblTitRes;
    using TSablin::NumLabs;
    using TSablin::QryConsSaldoBanco;
    using TSablin::QryConsSaldoCaixa;
    using TSablin::rrtBancos;
    using TSablin::rrtCaixa;
    using TSablin::rrtTotList;
    using TSablin::rrtTotRes;
    using TSablin::rtgDetalhe;
    using TSablin::rtgGadget;
    using TSablin::rtgResumo;
    using TSablin::ScrollListagem;
};

// Summary cash, bank, total, then the list's three.
QStringList Totais(Sablin& g)
{
    // Texto looks labels up by component name inside each panel: the total box holds lblTotal, and
    // the list's total bar holds its three amounts.
    return {Texto(g.rtgResumo, "lblSaldoCaixa"),       Texto(g.rtgResumo, "lblSaldoBanco"),
            Texto(g.rrtTotRes, "lblTotal"),             Texto(g.rrtTotList, "lblSaldoCaixaMax"),
            Texto(g.rrtTotList, "lblSaldoBancoMax"),    Texto(g.rrtTotList, "lblSaldoTotalMax")};
}

QStringList Tres(const QString& caixa, const QString& bancos, const QString& total)
{
    // The summary and the list show the same three figures, so the expected six repeat them.
    return {caixa, bancos, total, caixa, bancos, total};
}

// The list's rows of all branches, six columns each: bank, bank name, agency, agency name,
// account, balance.
const QList<QStringList> TodasAsContas{
    {"001", "Banco do Brasil", "1234-5", "Centro", "12345-6", "R$ 1.000,00"},
    {"001", "Banco do Brasil", "1234-5", "Centro", "12345-7", "R$ 1,00"},
    {"077", "Banco do Pinheiral", "0001", "<b>Matriz</b> & Filial", "10001-0", "R$ 3.765,44"},
    {"077", "Banco do Pinheiral", "0001", "<b>Matriz</b> & Filial", "10002-9", "R$ 1.500,00"},
    {"077", "Banco do Pinheiral", "0002", "Centro", "20001-5", "R$ 100.000,00"},
    {"212", "Banco do Sertão", "0100", "Praça Nova", "300-1", "R$ -80,25"},
    {"212", "Banco do Sertão", "0100", "Praça Nova", "301-X", "R$ 20,00"},
    {"212", "Banco do Sertão", "0100", "Praça Nova", "302-8", "R$ 12,34"},
    {"104", "Caixa Econômica Federal", "0456", "São José", "77777-7", "R$ 250,50"},
    {"104", "Caixa Econômica Federal", "0456", "São José", "98765-0", "R$ -250,50"},
    {"341", "Itaú Unibanco", "0789", "Avenida Brasil", "55555-1", "R$ 0,00"},
    {"341", "Itaú Unibanco", "0789", "Avenida Brasil", "66666-6", "R$ 10,00"},
};

// The fixture's procedure with its inputs declared in another order, refusing a NULL PNUMORD
// and the account "BLOQ" (a procedure that fails halfway through the list).
const char* ProcedimentoReordenado = R"(CREATE EXCEPTION E_SALDO 'saldo recusado';
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CALC_SALDO_ATUAL_MOVIBAN (
  PNUMORD     VARCHAR(10),
  PDATAMOV    DATE,
  PCONTA      VARCHAR(15),
  PCODAGEN    VARCHAR(6),
  PCODEMPRESA CHAR(2),
  PCODBANCO   CHAR(3))
RETURNS (PVLRSALDO NUMERIC(15,2))
AS
BEGIN
  IF (PNUMORD IS NULL) THEN
    EXCEPTION E_SALDO 'PNUMORD nulo';
  IF (PCONTA = 'BLOQ') THEN
    EXCEPTION E_SALDO 'Conta BLOQ bloqueada para consulta';
  PVLRSALDO = NULL;
  SELECT SALDOINICIAL FROM CONTAS
   WHERE CODEMPRESA = :PCODEMPRESA AND CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN AND CONTA = :PCONTA
    INTO :PVLRSALDO;
  IF (PVLRSALDO IS NULL) THEN
    EXIT;
  SELECT :PVLRSALDO + COALESCE(SUM(CASE DC WHEN 'C' THEN VALOR WHEN 'D' THEN -VALOR ELSE 0 END), 0)
    FROM MOVIBAN
   WHERE CODEMPRESA = :PCODEMPRESA AND CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN AND CONTA = :PCONTA
     AND DT_MOVIMENTO <= :PDATAMOV
    INTO :PVLRSALDO;
END^
SET TERM ; ^)";

class SablinTest : public zbtest::GadgetTest<Sablin> {
protected:
    void SetUp() override
    {
        GadgetTest::SetUp();
        // A new settings object per test. Changing config's branch later takes effect at the next
        // refresh.
        config = NovaConfig("GadGetSaldoDispCirc");
    }

    // One refresh that must show nothing and leave no statement open.
    void Atualiza(Sablin& g)
    {
        // After the refresh both queries must be released, even when the list is empty.
        AtualizaLista(g);
        EXPECT_EQ(g.QryConsSaldoBanco, nullptr);
        EXPECT_EQ(g.QryConsSaldoCaixa, nullptr);
    }

    // Pins today on 15/12/2026 for the whole test, which decides which cash balances and movements
    // count.
    brfmt::FixedClock relogio{QDate(2026, 12, 15)};
};

TEST_F(SablinTest, IsBuiltWithBothPanelsAndItsTexts)
{
    Sablin& g = Cria();
    EXPECT_EQ(g.Titulo(), "Saldo Disponivel/Circulante");
    EXPECT_EQ(g.Equivalencia(), "Vosprey - Consulta de Saldo Geral");
    EXPECT_EQ(g.Descricao(), "Esta gadget exibe o valor montante (R$) que se tem em Caixa e em Banco, bem como a "
                             "totalização destes valores.");
    // The summary at x 305 with width 217 ends at 522, the detail panel's width. The whole gadget
    // is 555 × 195 around them.
    EXPECT_EQ(g.rtgDetalhe->size(), QSizeF(522, 185));
    EXPECT_EQ(g.rtgDetalhe->xRadius(), 20);
    EXPECT_EQ(g.rtgResumo->pos(), QPointF(305, 0));
    EXPECT_EQ(g.rtgResumo->size(), QSizeF(217, 185));
    EXPECT_EQ(g.rtgGadget->size(), QSizeF(555, 195));
    EXPECT_TRUE(g.rtgResumo->isVisibleTo(g.rtgGadget));
    EXPECT_FALSE(g.rtgDetalhe->isVisibleTo(g.rtgGadget));
    // The gradient runs from bottom centre (0.5, 1) to top centre (0.5, 0).
    EXPECT_EQ(g.rtgDetalhe->fill().gradientStart(), QPointF(0.5, 1.0));
    EXPECT_EQ(g.rtgDetalhe->fill().gradientStop(), QPointF(0.5, 0.0));

    EXPECT_EQ(g.lblTitList->text(), "Saldo Geral");
    EXPECT_EQ(g.lblTitList->width(), 162);
    EXPECT_EQ(g.lblTitList->styleLookup(), "lblTituloStyle1");
    EXPECT_EQ(g.lblTitRes->width(), 160);
    // Every list heading sits at y 25 in bold. Only Saldo is trailing-aligned, with width 120
    // reaching x 509, inside the 510-wide scroll box.
    struct Rotulo {
        const char* nome;
        const char* texto;
        double x;
        ui::TextAlign alin;
    };
    for (const Rotulo& r : {Rotulo{"lblBancoList", "Banco", 10, ui::TextAlign::Leading},
                            Rotulo{"lblNomBanList", "Nome do Banco", 52, ui::TextAlign::Leading},
                            Rotulo{"lblAgenList", "Agência", 150, ui::TextAlign::Leading},
                            Rotulo{"lblNomAgenList", "Nome da Agência", 208, ui::TextAlign::Leading},
                            Rotulo{"lblContaList", "Conta", 352, ui::TextAlign::Leading},
                            Rotulo{"lblSaldoList", "Saldo", 389, ui::TextAlign::Trailing}}) {
        auto* l = qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent(r.nome));
        ASSERT_NE(l, nullptr) << r.nome;
        EXPECT_EQ(l->text(), QString::fromUtf8(r.texto));
        EXPECT_EQ(l->pos(), QPointF(r.x, 25)) << r.nome;
        EXPECT_EQ(l->horzAlign(), r.alin) << r.nome;
        EXPECT_EQ(l->fontStyle(), ui::FontStyles(ui::FontStyle::Bold));
    }
    EXPECT_EQ(qobject_cast<ui::Label*>(g.rtgDetalhe->findComponent("lblSaldoList"))->width(), 120);
    auto* linha = qobject_cast<ui::Line*>(g.rtgDetalhe->findComponent("lnDetalhe"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->pos(), QPointF(10, 43));
    EXPECT_EQ(linha->stroke().thickness(), 1.5);
    EXPECT_EQ(g.ScrollListagem->size(), QSizeF(510, 88));
    EXPECT_EQ(g.rrtTotList->pos(), QPointF(0, 151));
    EXPECT_EQ(g.rrtTotList->size(), QSizeF(398, 34));
    // The same colour the programs' style book gives the titles.
    EXPECT_EQ(g.rrtTotList->fill().color(), QColor::fromRgba(0xFFB22222));
    EXPECT_EQ(Texto(g.rrtTotList, "lblTitSCaixaList"), "Saldo Caixa");
    EXPECT_EQ(Texto(g.rrtTotList, "lblTitSBancosList"), "Saldo Bancos");
    EXPECT_EQ(Texto(g.rrtTotList, "lblTitSTotalList"), "Saldo Total");
    EXPECT_EQ(qobject_cast<ui::Label*>(g.rrtTotList->findComponent("lblSaldoTotalMax"))->pos(), QPointF(270, 17));
    EXPECT_EQ(g.imgLogoList->pos(), QPointF(457, 6));
    EXPECT_EQ(g.imgLogoRes->pos(), QPointF(158, 6));

    // The cash box sits at y 34 and the bank box at y 81.
    EXPECT_EQ(g.rrtCaixa->pos(), QPointF(0, 34));
    EXPECT_EQ(g.rrtBancos->pos(), QPointF(0, 81));
    EXPECT_EQ(g.rrtCaixa->size(), QSizeF(152, 21));
    EXPECT_EQ(g.rrtCaixa->stroke().color(), QColor::fromRgba(0xFF797979));
    EXPECT_EQ(g.lblCaixa->text(), "Saldo do Caixa");
    EXPECT_EQ(g.lblBanco->text(), "Saldo dos Bancos");
    EXPECT_EQ(g.lblCaixa->styleLookup(), "lblCaixaStyle1");
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Todas as Filiais");
    EXPECT_EQ(g.lblNomeFilialMax->text(), "Todas as Filiais");
    EXPECT_EQ(g.lblNomeFilialMax->width(), 522);
    auto* total = qobject_cast<ui::Label*>(g.rrtTotRes->findComponent("lblTotal"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->pos(), QPointF(5, 12));
    EXPECT_EQ(total->size(), QSizeF(193, 20));
    EXPECT_EQ(total->fontSize(), 20);
}

TEST_F(SablinTest, AllBranchesListEveryAccountAndAddUpEachBranchsCash)
{
    Sablin& g = Cria();
    Atualiza(g);
    // zbtest::Linhas returns the row count here. Linha(g, n) counts rows from 1.
    ASSERT_EQ(Linhas(g), 12);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Linha(g, n), TodasAsContas[n - 1]) << n;
    // Cash: branch 01's 300.00 of today and branch 02's 450.00 of yesterday; the 999.00 of
    // tomorrow does not count.
    EXPECT_EQ(Totais(g), Tres("R$ 750,00", "R$ 106.228,53", "R$ 106.978,53"));
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Todas as Filiais");
    // One set of labels per listed account.
    EXPECT_EQ(g.NumLabs, 12);

    // Rows 15 apart, the list taller than its box; each row wide enough for its balance and line.
    auto* ultima = qobject_cast<ui::Layout*>(g.ScrollListagem->findComponent("Lay12"));
    ASSERT_NE(ultima, nullptr);
    // Rows start at 0 and sit 15 apart, so row 12 is at (12 − 1) × 15 = 165. The list's 180 in
    // height exceeds the 88-tall box, which is why the vertical bar shows.
    EXPECT_EQ(ultima->y(), 165);
    EXPECT_EQ(ultima->height(), 15);
    EXPECT_GE(ultima->width(), 500);
    // Wide enough for the balance column, yet narrow enough not to run under the scroll bar.
    EXPECT_LE(ultima->width(), g.ScrollListagem->width() - ui::ScrollBox::barWidth);
    EXPECT_TRUE(g.ScrollListagem->isVerticalBarVisible());
    // Each row carries its own separator line, named after its number.
    EXPECT_NE(ultima->findComponent("lnSep12"), nullptr);

    ui::renderControl(g.rtgResumo).save(QDir::current().filePath("sablin_resumo.png"));
    g.RMaximizarClick(nullptr);
    ui::renderControl(g.rtgDetalhe).save(QDir::current().filePath("sablin_detalhe.png"));
}

// The cash of all branches is each branch's newest balance up to today, however far back it
// lies: branch 04's last one is from last year (older ones under it), a one-letter code's and
// an accented code's are recent, branch 06's newest is NULL (adding nothing, the 40.00 under it
// is not taken instead), branch 05 has a balance after today only.
TEST_F(SablinTest, TheCashOfAllBranchesTakesEachBranchsNewestBalanceHoweverOld)
{
    const QString banco = zbtest::freshDatabase("sablin");
    zbtest::runSql(banco, "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('04', '2025-11-20', 70.00);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('04', '2025-11-19', 5.00);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('04', '2023-01-02', 6.00);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('A', '2026-11-30', 0.25);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('É1', '2026-12-10', 1.00);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('06', '2026-12-01', NULL);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('06', '2026-10-01', 40.00);\n"
                          "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('05', '2026-12-20', 8.00);");
    Conecta(banco);
    Sablin& g = Cria();
    Atualiza(g);
    // Worked: 750,00 + 70,00 (branch 04's newest) + 0,25 + 1,00 + 0 (branch 06's NULL) = 821,25,
    // with branch 05's future 8,00 left out. The total is 821,25 + 106.228,53 = 107.049,78.
    EXPECT_EQ(Totais(g), Tres("R$ 821,25", "R$ 106.228,53", "R$ 107.049,78"));
}

TEST_F(SablinTest, EachBranchShowsItsOwnAccountsAndCash)
{
    Sablin& g = Cria();
    Atualiza(g);
    ASSERT_EQ(Linhas(g), 12);
    struct Caso {
        const char* empresa;
        const char* filial;
        QList<int> contas;   // rows of TodasAsContas, from 1
        QStringList totais;
    };
    // Branch 02's banks: 3.765,44 + 1.500,00 + 100.000,00 − 250,50 = 105.014,94. Branch 03's: 1 −
    // 80,25 + 20 + 12,34 + 250,50 + 10 = 213,59.
    const Caso casos[] = {
        {"01", "Filial Centro", {1, 11}, Tres("R$ 300,00", "R$ 1.000,00", "R$ 1.300,00")},
        {"02", "Filial São José", {3, 4, 5, 10}, Tres("R$ 450,00", "R$ 105.014,94", "R$ 105.464,94")},
        // Accounts, but no cash balance.
        {"03", "Filial Norte", {2, 6, 7, 8, 9, 12}, Tres("R$ 0,00", "R$ 213,59", "R$ 213,59")},
        // Neither: an empty list and zeros.
        {"00", "", {}, Tres("R$ 0,00", "R$ 0,00", "R$ 0,00")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        // The same gadget is refreshed with each branch in turn, without being recreated.
        config->setEmpresa(c.empresa);
        Atualiza(g);
        EXPECT_EQ(g.lblNomeFilialMin->text(), QString::fromUtf8(c.filial));
        EXPECT_EQ(g.lblNomeFilialMax->text(), QString::fromUtf8(c.filial));
        // No row of a longer list before survives.
        ASSERT_EQ(Linhas(g), c.contas.size());
        for (int n = 1; n <= c.contas.size(); ++n)
            EXPECT_EQ(Linha(g, n), TodasAsContas[c.contas[n - 1] - 1]) << n;
        EXPECT_EQ(Totais(g), c.totais);
    }
    // An empty branch code brings back every account and the all-branches caption.
    config->setEmpresa("");
    Atualiza(g);
    EXPECT_EQ(Linhas(g), 12);
    EXPECT_EQ(g.lblNomeFilialMin->text(), "Todas as Filiais");
}

TEST_F(SablinTest, TheBalanceOfAnAccountComesFromTheProcedureByName)
{
    Sablin& g = Cria();
    // Its own branch's account, today: the movement of 20/12 is not in it, nor is an account
    // found under another branch.
    EXPECT_DOUBLE_EQ(g.CalculaSaldoAtual("01", "001", "1234-5", "12345-6", "15/12/2026", ""), 1000.0);
    // Asking a day earlier gives 50 less, so the date bounds which movements are summed.
    EXPECT_DOUBLE_EQ(g.CalculaSaldoAtual("01", "001", "1234-5", "12345-6", "14/12/2026", ""), 950.0);
    EXPECT_DOUBLE_EQ(g.CalculaSaldoAtual("02", "001", "1234-5", "12345-6", "15/12/2026", ""), 0.0);
    // A date that does not convert gives 0 without a call; NULL reads 0.
    EXPECT_DOUBLE_EQ(g.CalculaSaldoAtual("01", "001", "1234-5", "12345-6", "31/02/2026", ""), 0.0);
    EXPECT_DOUBLE_EQ(g.CalculaSaldoAtual("01", "341", "0789", "55555-1", "15/12/2026", ""), 0.0);

    // The same figures from a procedure that declares its inputs in another order.
    Conecta(zbtest::freshDatabase("sablin", ProcedimentoReordenado));
    Sablin& outro = Cria();
    Atualiza(outro);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Linha(outro, n), TodasAsContas[n - 1]) << n;
    EXPECT_EQ(Totais(outro), Tres("R$ 750,00", "R$ 106.228,53", "R$ 106.978,53"));
}

TEST_F(SablinTest, ARefreshThatFailsHalfwayKeepsTheLastListAndSaysItEachTime)
{
    const QString banco = zbtest::freshDatabase("sablin", ProcedimentoReordenado);
    Conecta(banco);
    Sablin& g = Cria();
    Atualiza(g);
    ASSERT_EQ(Linhas(g), 12);

    // An account the procedure refuses, in the middle of the list (bank 104 sorts after 077).
    zbtest::runSql(banco, "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA, SALDOINICIAL)"
                          " VALUES ('02', '104', '0456', 'BLOQ', 1.00);");
    mensagens.clear();
    for (int tick = 0; tick < 3; ++tick)
        Roda(g);
    // One message per failed refresh: repeats are reported again, not deduplicated.
    ASSERT_EQ(mensagens.texts().size(), 3);
    for (const QString& texto : mensagens.texts())
        EXPECT_TRUE(texto.contains("Conta BLOQ bloqueada para consulta")) << texto.toStdString();
    // The list and the totals stay as the last good refresh left them.
    EXPECT_EQ(Linhas(g), 12);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Linha(g, n), TodasAsContas[n - 1]) << n;
    EXPECT_EQ(Totais(g), Tres("R$ 750,00", "R$ 106.228,53", "R$ 106.978,53"));
    // The bank query is released even after the failure.
    EXPECT_EQ(g.QryConsSaldoBanco, nullptr);

    // Once the account is readable again the next refresh shows it, and a new failure is told.
    zbtest::runSql(banco, "UPDATE CONTAS SET CONTA = 'LIVRE' WHERE CONTA = 'BLOQ';");
    Atualiza(g);
    // The renamed account becomes row 11, after the bank's two other accounts. Its 1,00 raises the
    // banks to 106.228,53 + 1 = 106.229,53.
    ASSERT_EQ(Linhas(g), 13);
    EXPECT_EQ(Linha(g, 11), (QStringList{"104", "Caixa Econômica Federal", "0456", "São José", "LIVRE", "R$ 1,00"}));
    EXPECT_EQ(Totais(g), Tres("R$ 750,00", "R$ 106.229,53", "R$ 106.979,53"));
    zbtest::runSql(banco, "UPDATE CONTAS SET CONTA = 'BLOQ' WHERE CONTA = 'LIVRE';");
    mensagens.clear();
    Roda(g);
    // The failure that comes back is reported once more, and the thirteen rows from before stay.
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(Linhas(g), 13);
}

TEST_F(SablinTest, ARefreshSeesWhatAnotherAttachmentCommitted)
{
    const QString banco = zbtest::freshDatabase("sablin");
    Conecta(banco);
    config->setEmpresa("01");
    Sablin& g = Cria();
    Atualiza(g);
    EXPECT_EQ(Totais(g), Tres("R$ 300,00", "R$ 1.000,00", "R$ 1.300,00"));

    zbtest::runSql(banco, "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA, SALDOINICIAL)"
                          " VALUES ('01', '104', '0456', '11111-0', 20.00);\n"
                          "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMORD, DT_MOVIMENTO, DC, VALOR)"
                          " VALUES ('01', '001', '1234-5', '12345-6', 6, '2026-12-15', 'C', 0.50);\n"
                          "UPDATE SALDOST SET SALDO = 310.00 WHERE CODEMPRESA = '01' AND DATASALDO = '2026-12-15';");
    Atualiza(g);
    // Branch 01 now lists three accounts: its two, plus the one inserted from the other
    // attachment.
    ASSERT_EQ(Linhas(g), 3);
    EXPECT_EQ(Linha(g, 1)[5], "R$ 1.000,50");
    EXPECT_EQ(Linha(g, 2), (QStringList{"104", "Caixa Econômica Federal", "0456", "São José", "11111-0", "R$ 20,00"}));
    // Worked: account 12345-6 gains 0,50 and becomes 1.000,50. The banks are 1.000,50 + 20,00 +
    // 0,00 = 1.020,50, and the total is 310,00 + 1.020,50 = 1.330,50.
    EXPECT_EQ(Totais(g), Tres("R$ 310,00", "R$ 1.020,50", "R$ 1.330,50"));
}

} // namespace
