// Kelbrun end to end against the fixture database: its gadget on the program's real host form,
// started from a temporary settings file, and its settings dialog; "today" is Tuesday
// 15/12/2026 (tests/fixtures/erp/data/30-finance.sql and 50-contascaixa.sql hold the accounts
// and their movements). Also the stored account list's reader and writer.

#include "framework/config/contascaixa.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "programs/Kelbrun/tfrmconfcontascaixa.h"
#include "framework/format/clock.h"
#include "gadgets/finance/contascaixa/tcontascaixa.h"
#include "platform/ui/render.h"
#include "tests/support/gadgettest.h"
#include "tests/support/programatest.h"
#include "tests/ui/uitest.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using contascaixa::Modo;

// ---- The stored list.

TEST(ListaContasCaixa, ReadsTheQuotedCodesAndNothingElse)
{
    // Each case pairs a stored ContasCaixa text with the mode LeLista must report and the codes it
    // must extract, in first-seen order.
    struct Caso {
        const char* texto;
        Modo modo;
        QStringList codigos;
    };
    // Worked readings: blank or whitespace-only text is Todas. A doubled quote inside a quoted
    // code reads as one quote, so ('3010''07') gives 3010'07. A repeated code is kept once. An
    // empty '' code is skipped. Anything after a closing quote, such as "OR 1=1 --", is ignored.
    // Text with no non-empty quoted code, like (1010001) or (''), is Nenhuma, not Todas.
    const Caso casos[] = {
        {"", Modo::Todas, {}},
        {"  \r", Modo::Todas, {}},
        {"('1010001','1010005')", Modo::Algumas, {"1010001", "1010005"}},
        {"('1010001')\r", Modo::Algumas, {"1010001"}},
        {"('1010001','1010005','1010001')", Modo::Algumas, {"1010001", "1010005"}},
        {"('3010''07')", Modo::Algumas, {"3010'07"}},
        {"('1010001') OR 1=1 --", Modo::Algumas, {"1010001"}},
        {"('1010001'') OR (''1''=''1')", Modo::Algumas, {"1010001') OR ('1'='1"}},
        {"x'2010001' y ;'2010002", Modo::Algumas, {"2010001"}},  // the unterminated last code is dropped
        {"('','1010002')", Modo::Algumas, {"1010002"}},
        {"(1010001)", Modo::Nenhuma, {}},
        {"abc", Modo::Nenhuma, {}},
        {"('')", Modo::Nenhuma, {}},
    };
    // Each expectation streams the case's text, so a failure names the input that broke it.
    for (const Caso& c : casos) {
        const contascaixa::Lista l = contascaixa::LeLista(QString::fromUtf8(c.texto));
        // The mode is compared as int so a failure prints a plain number.
        EXPECT_EQ(int(l.modo), int(c.modo)) << c.texto;
        EXPECT_EQ(l.codigos, c.codigos) << c.texto;
    }
}

// FormataLista is LeLista's inverse. An empty list writes an empty string, which LeLista reads
// back as Todas. Codes are quoted, comma-joined without spaces, and inner quotes are doubled.
TEST(ListaContasCaixa, WritesTheStoredFormAndReadsItBack)
{
    EXPECT_EQ(contascaixa::FormataLista({}), "");
    EXPECT_EQ(contascaixa::FormataLista({"1010001"}), "('1010001')");
    EXPECT_EQ(contascaixa::FormataLista({"1010001", "1010005"}), "('1010001','1010005')");
    EXPECT_EQ(contascaixa::FormataLista({"3010'07"}), "('3010''07')");
    // The round trip must survive codes made only of quotes. For example, "'" is written as four
    // quotes between the parentheses and read back as one quote.
    for (const QStringList& codigos : {QStringList{"1010001", "1010005"}, QStringList{"3010'07", "'", "a''b"}})
        EXPECT_EQ(contascaixa::LeLista(contascaixa::FormataLista(codigos)).codigos, codigos);
}

// CondicaoContas(column, count, prefix) builds numbered placeholders in IN groups of at most 1500,
// OR-joined inside one pair of parentheses. For 3001 codes that is 1500 + 1500 + 1, so three IN
// groups and two ORs.
TEST(ListaContasCaixa, ConditionHasGroupsOfAtMost1500Values)
{
    EXPECT_EQ(contascaixa::CondicaoContas("C", 2, "P"), "(C IN (:P1,:P2))");
    const QString c = contascaixa::CondicaoContas("C", 3001, "P");
    EXPECT_EQ(c.count(" IN ("), 3);
    EXPECT_EQ(c.count(" OR "), 2);
    EXPECT_TRUE(c.contains(":P1500) OR C IN (:P1501,"));
    EXPECT_TRUE(c.endsWith("OR C IN (:P3001))"));
}

// ---- The program.

class Kelbrun : public TContasCaixa {
public:
    using TContasCaixa::TContasCaixa;
    using TContasCaixa::ExecQryContaCXSelecionadas;
    using TContasCaixa::imgLogoList;
    using TContasCaixa::imgLogoRes;
    using TContasCaixa::lblNomeFilialMax;
    using TContasCaixa::lblNomeFilialMin;
    using TContasCaixa::lblTitList;
    using TContasCaixa::lblTitRes;
    using TContasCaixa::lblValCredList;
    using TContasCaixa::lblValCredRes;
    using TContasCaixa::lblValDebList;
    using TContasCaixa::lblValDebRes;
    using TContasCaixa::NumLabs;
    using TContasCaixa::QrySelecContaCX;
    using TContasCaixa::rrtTotList;
    using TContasCaixa::rrtTotRes;
    using TContasCaixa::rtgDetalhe;
    using TContasCaixa::rtgGadget;
    using TContasCaixa::rtgResumo;
    using TContasCaixa::ScrollListagem;
};

// The branch label the gadget shows when the settings name no branch.
const QString Todas = QStringLiteral("Todas as Filiais");

// Each test starts Kelbrun through the program's host with a settings file holding only the
// section it passes. Helpers read the gadget's rows, ranking, totals and the raw file.
class KelbrunTest : public zbtest::ProgramaTest {
protected:
    // Kelbrun started with its section holding `secao` ("Key=Value\r\n" lines), its first
    // refresh ended.
    Kelbrun& inicia(const QByteArray& secao = {}, const QString& banco = zbtest::databaseName())
    {
        // Ending first lets a test call inicia again, for example in a loop, without the previous
        // gadget or dialog staying alive.
        encerra();
        iniciaPrograma<Kelbrun>(QStringLiteral("Kelbrun"), "GadGetContaCaixa", secao, banco);
        // Rows, ranking and totals are only filled once the refresh ends, so every helper relies
        // on this wait.
        EXPECT_TRUE(uitest::waitForRefresh(g()));
        return g();
    }

    // The dialog is deleted before the base teardown so it does not outlive the gadget it was
    // attached to. Deleting a null pointer does nothing when no dialog was opened.
    void encerra() override
    {
        delete FrmConfContasCaixa.data();
        ProgramaTest::encerra();
    }

    // iniciaPrograma created the gadget as a Kelbrun, so this downcast reaches the members Kelbrun
    // re-exports.
    Kelbrun& g() { return *static_cast<Kelbrun*>(Gadget); }
    TConfig& config() { return *Inic->Configuracao(); }

    // A null sender reruns the gadget's refresh, which reads the in-memory settings again. This is
    // how config() changes take effect.
    void atualiza()
    {
        g().IniciarGadget(nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(g()));
    }

    // The dialog is made once and reused, but the current gadget is attached on every call so its
    // controls reflect that gadget's settings.
    TFrmConfContasCaixa& dialogo()
    {
        if (!FrmConfContasCaixa)
            FrmConfContasCaixa = new TFrmConfContasCaixa();
        FrmConfContasCaixa->AdicionaGadget(static_cast<TContasCaixa*>(&g()));
        return *FrmConfContasCaixa;
    }
    // Forces a new dialog so its controls are loaded from the settings as they stand now, not from
    // a previous opening.
    TFrmConfContasCaixa& dialogoNovo()
    {
        delete FrmConfContasCaixa.data();
        return dialogo();
    }
    // Save writes the settings and triggers a refresh of the gadget, which is waited for before
    // the test reads results.
    void salva(TFrmConfContasCaixa& d)
    {
        d.show();
        d.btnSalvarConf->click();
        EXPECT_TRUE(uitest::waitForRefresh(g()));
    }

    // The value of ContasCaixa as the file holds it.
    QString noArquivo() const
    {
        // The file is read raw and split on CRLF. mid(12) skips "ContasCaixa=". "<ausente>" lets a
        // test tell a missing key from an empty value.
        for (const QString& linha : QString::fromUtf8(xdg->readIni()).split("\r\n"))
            if (linha.startsWith("ContasCaixa="))
                return linha.mid(12);
        return QStringLiteral("<ausente>");
    }

    // The four columns of list row n.
    QStringList linha(int n) { return zbtest::Linha(g(), n); }
    // List rows are numbered from 1 up to NumeroDeLinhas().
    QList<QStringList> linhas()
    {
        QList<QStringList> r;
        for (int n = 1; n <= g().NumeroDeLinhas(); ++n)
            r << linha(n);
        return r;
    }
    // Ranking row n: kind, account, amount; empty when it is not there.
    QStringList ranking(int n)
    {
        // Labels are looked up by name plus the row number, and missing ones are skipped, so a
        // ranking row that was not built yields an empty list.
        QStringList s;
        for (const char* nome : {"lblDC", "lblConta", "lblValor"})
            if (auto* l = qobject_cast<ui::Label*>(g().rtgResumo->findComponent(nome + QString::number(n))))
                s << l->text();
        return s;
    }
    // Debit and credit, small view then large view.
    QStringList totais()
    {
        // Order: small view debit, small view credit, large view debit, large view credit.
        return {g().lblValDebRes->text(), g().lblValCredRes->text(), g().lblValDebList->text(),
                g().lblValCredList->text()};
    }
    // Both views must show the same pair, so the expected list repeats it.
    static QStringList totais(const char* deb, const char* cred) { return {deb, cred, deb, cred}; }

    // Holds "today" at 15/12/2026 for the fixture, so the default month is December 2026.
    brfmt::FixedClock relogio{QDate(2026, 12, 15)};
};

// The expected December rows for all branches, largest amount first whatever the kind. Tests pick
// rows by index: 1 is 1010001, 3 is 2010002, 7 is 3010003, 12 is 3010'07.
const QList<QStringList> DezembroTodas{
    {"Débito", "2010001", "Aluguel", "R$ 3.200,00"},
    {"Crédito", "1010001", "Vendas à vista", "R$ 2.780,00"},
    {"Crédito", "1010002", "Recebimento de clientes", "R$ 600,00"},
    {"Débito", "2010002", "Energia elétrica", "R$ 320,50"},
    {"Débito", "2010003", "Transferência entre caixas", "R$ 100,00"},
    {"Crédito", "3010001", "Caixa da loja", "R$ 45,00"},
    {"Débito", "3010002", "Fretes", "R$ 30,00"},
    {"Crédito", "3010003", "Troco", "R$ 25,00"},
    {"Débito", "3010004", "Correios", "R$ 20,00"},
    {"Crédito", "3010005", "Doações", "R$ 15,00"},
    {"Débito", "2010004", "Ajustes de caixa", "R$ 12,30"},
    {"Débito", "3010006", "Lanches", "R$ 10,00"},
    {"Crédito", "3010'07", "Conta com aspa", "R$ 5,00"},
};

// The small summary view shows at start, and the detail view is built but hidden. Sizes and
// positions are the designed ones.
TEST_F(KelbrunTest, IsBuiltWithBothViewsAndItsTexts)
{
    Kelbrun& k = inicia();
    EXPECT_EQ(k.Titulo(), "Contas Caixa");
    EXPECT_EQ(k.Equivalencia(), "Vosprey - Consulta do Saldos das Contas");
    EXPECT_EQ(k.rtgDetalhe->size(), QSizeF(569, 197));
    EXPECT_EQ(k.rtgResumo->pos(), QPointF(304, 0));
    EXPECT_EQ(k.rtgResumo->size(), QSizeF(265, 197));
    EXPECT_TRUE(k.rtgResumo->isVisibleTo(k.rtgGadget));
    EXPECT_FALSE(k.rtgDetalhe->isVisibleTo(k.rtgGadget));
    EXPECT_EQ(k.lblTitList->text(), "Saldo Conta Caixa");
    EXPECT_EQ(k.lblTitRes->text(), "Saldo Conta Caixa");
    EXPECT_EQ(k.ScrollListagem->y(), 42);
    EXPECT_EQ(k.rrtTotList->pos(), QPointF(0, 163));
    EXPECT_EQ(k.rrtTotRes->size(), QSizeF(201, 34));
    EXPECT_EQ(k.imgLogoList->pos(), QPointF(500, 172));
    EXPECT_EQ(k.imgLogoRes->pos(), QPointF(202, 172));
    auto* ranking = qobject_cast<ui::Label*>(k.rtgResumo->findComponent("lblRanking"));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->text(), "Ranking - Top 5");
    EXPECT_EQ(ranking->pos(), QPointF(135, 21));
}

TEST_F(KelbrunTest, EveryAccountRankedLargestFirstWithBothTotals)
{
    Kelbrun& k = inicia();
    // The first refresh against the fixture must raise no message.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(linhas(), DezembroTodas);
    // NumLabs counts the list rows built, here all 13 accounts.
    EXPECT_EQ(k.NumLabs, 13);
    // The ranking's kind reads "Dédito" for anything but a credit; DC NULL and 'A' count in no total.
    EXPECT_EQ(ranking(1), QStringList({"Dédito", "2010001", "R$ 3.200,00"}));
    EXPECT_EQ(ranking(2), QStringList({"Crédito", "1010001", "R$ 2.780,00"}));
    EXPECT_EQ(ranking(5), QStringList({"Dédito", "2010003", "R$ 100,00"}));
    // Only five ranking rows exist, so a sixth is absent.
    EXPECT_TRUE(ranking(6).isEmpty());
    EXPECT_EQ(qobject_cast<ui::Label*>(k.rtgResumo->findComponent("lblValor5"))->y(), 115);
    EXPECT_NE(k.rtgResumo->findComponent("lnSepar5"), nullptr);
    // Debit is 3.200,00 + 320,50 + 30,00 + 20,00 + 10,00 = 3.580,50. The 100,00 and 12,30 rows
    // shown as Débito are left out. Credit is 2.780 + 600 + 45 + 25 + 15 + 5 = 3.470,00.
    EXPECT_EQ(totais(), totais("R$ 3.580,50", "R$ 3.470,00"));
    EXPECT_EQ(k.lblNomeFilialMin->text(), Todas);

    // The last row at 15 x 12; a row shows whole, the amount to 543 and the line to 542.
    auto* ultima = qobject_cast<ui::Layout*>(k.ScrollListagem->findComponent("Lay13"));
    ASSERT_NE(ultima, nullptr);
    // Rows stand 15 apart from zero, so row 13 sits at 12 × 15 = 180.
    EXPECT_EQ(ultima->y(), 180);
    EXPECT_GE(ultima->width(), 543);
    EXPECT_NE(ultima->findComponent("lnSep13"), nullptr);

    // Both views are saved as images in the working directory. RMaximizarClick switches to the
    // detail view before it is rendered.
    ui::renderControl(k.rtgResumo).save(QDir::current().filePath("kelbrun_resumo.png"));
    k.RMaximizarClick(nullptr);
    ui::renderControl(k.rtgDetalhe).save(QDir::current().filePath("kelbrun_detalhe.png"));

    // Three accounts next: rows 4 and 5 of the ranking and the older list rows are gone.
    config().setContas("('1010001','2010002','3010003')");
    atualiza();
    // The three rows keep largest-first order.
    EXPECT_EQ(linhas(), QList<QStringList>({DezembroTodas[1], DezembroTodas[3], DezembroTodas[7]}));
    EXPECT_EQ(ranking(3), QStringList({"Crédito", "3010003", "R$ 25,00"}));
    EXPECT_TRUE(ranking(4).isEmpty());
    // Rows beyond the new count are removed, not just hidden.
    EXPECT_EQ(k.ScrollListagem->findComponent("Lay4"), nullptr);
    // Debit is 2010002's 320,50. Credit is 2.780,00 + 25,00 = 2.805,00.
    EXPECT_EQ(totais(), totais("R$ 320,50", "R$ 2.805,00"));
}

TEST_F(KelbrunTest, StoredListChoosesTheAccountsAndNeverEntersTheStatement)
{
    Kelbrun& k = inicia("ContasCaixa=('1010001','2010002')\r\n");
    EXPECT_EQ(config().Contas(), "('1010001','2010002')");
    EXPECT_EQ(linhas(), QList<QStringList>({DezembroTodas[1], DezembroTodas[3]}));

    struct Caso {
        const char* contas;
        int linhas;
        const char* debito;
        const char* credito;
    };
    // Per case: an empty list means every account (13 rows). A trailing CR is ignored. Text after
    // the closing quote is ignored, so only 1010001 counts. The doubled-quote text reads as one
    // long code that matches nothing. Unquoted text reads no code and shows nothing. An unknown
    // code shows nothing with zero totals.
    const Caso casos[] = {
        {"", 13, "R$ 3.580,50", "R$ 3.470,00"},
        {"('1010001')\r", 1, "R$ 0,00", "R$ 2.780,00"},
        {"('3010''07')", 1, "R$ 0,00", "R$ 5,00"},
        {"('1010001') OR 1=1 --", 1, "R$ 0,00", "R$ 2.780,00"},
        {"('1010001'') OR (''1''=''1')", 0, "R$ 0,00", "R$ 0,00"},
        {"(1010001)", 0, "R$ 0,00", "R$ 0,00"},
        {"('9999999')", 0, "R$ 0,00", "R$ 0,00"},
    };
    for (const Caso& c : casos) {
        config().setContas(QString::fromUtf8(c.contas));
        atualiza();
        EXPECT_EQ(k.NumeroDeLinhas(), c.linhas) << c.contas;
        EXPECT_EQ(totais(), totais(c.debito, c.credito)) << c.contas;
    }
    // An unreadable list says nothing at each refresh.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

    // The statement's text depends on how many codes were read, not on the stored text.
    config().setDataInicial("01/12/2026");
    // Builds the statement directly for branch 01 in December, takes its text, then drops the
    // query so the next call starts anew.
    auto texto = [&](const QString& contas) {
        k.ExecQryContaCXSelecionadas(contas, "01", QDate(2026, 12, 1), QDate(2026, 12, 31));
        const QString t = k.QrySelecContaCX->text();
        k.QrySelecContaCX.reset();
        return t;
    };
    const QString limpo = texto("('1010001')");
    // Only 1010001 is read from this text, so the statement equals the one for the plain list.
    EXPECT_EQ(texto("('1010001') OR 1=1 --"), limpo);
    // A code no account can have (longer than the column) leaves the restriction matching nothing.
    EXPECT_EQ(texto("('1010001'') OR (''1''=''1')"), texto("(1010001)"));
    EXPECT_TRUE(texto("(1010001)").contains("AND 1 = 0"));
    // The code itself never appears. It goes in through the :PCONTA1 parameter.
    EXPECT_FALSE(limpo.contains("1010001"));
    EXPECT_TRUE(limpo.contains("AND (MOVIMEN.CONTACX IN (:PCONTA1))"));
}

TEST_F(KelbrunTest, BranchAndPeriodNarrowTheMovements)
{
    // Branch 01 alone gives 1010001 2.350,00 instead of the 2.780,00 for all branches.
    Kelbrun& k = inicia("Empresa=01\r\nContasCaixa=('1010001','2010001','3010001')\r\n");
    EXPECT_EQ(k.lblNomeFilialMin->text(), "Filial Centro");
    EXPECT_EQ(k.lblNomeFilialMax->text(), "Filial Centro");
    EXPECT_EQ(linhas(), QList<QStringList>({{"Crédito", "1010001", "Vendas à vista", "R$ 2.350,00"},
                                            {"Débito", "2010001", "Aluguel", "R$ 2.000,00"},
                                            {"Crédito", "3010001", "Caixa da loja", "R$ 45,00"}}));
    // The quarter October to December takes October's 70,00 and November's 900,00 in.
    config().setPeriodo("2");
    atualiza();
    EXPECT_EQ(linha(1), QStringList({"Crédito", "1010001", "Vendas à vista", "R$ 3.250,00"}));
    EXPECT_EQ(linha(3), QStringList({"Crédito", "3010001", "Caixa da loja", "R$ 115,00"}));
    EXPECT_EQ(config().DataInicial(), "01/10/2026");
    EXPECT_EQ(config().DataFinal(), "31/12/2026");
}

TEST_F(KelbrunTest, PeriodBoundsFollowTheMonth)
{
    Kelbrun& k = inicia();
    struct Caso {
        const char* periodo;
        QDate hoje;
        const char* inicial;
        const char* final;
    };
    // Period 0 is the current month (February 2024 ends on the 29th). Period 1 pairs months
    // Jan–Feb, Nov–Dec and so on. Period 2 gives the quarter, 3 the half year split at 1 July, and
    // 4 the whole year. "9" leaves the dates as the case before it set them, so this case depends
    // on its place in the list.
    const Caso casos[] = {
        {"0", QDate(2024, 2, 10), "01/02/2024", "29/02/2024"},
        {"1", QDate(2026, 2, 10), "01/01/2026", "28/02/2026"},
        {"1", QDate(2024, 1, 31), "01/01/2024", "29/02/2024"},
        {"1", QDate(2026, 11, 3), "01/11/2026", "31/12/2026"},
        {"1", QDate(2026, 12, 15), "01/11/2026", "31/12/2026"},
        {"2", QDate(2026, 5, 20), "01/4/2026", "30/06/2026"},
        {"2", QDate(2026, 11, 20), "01/10/2026", "31/12/2026"},
        {"2", QDate(2026, 1, 2), "01/1/2026", "31/03/2026"},
        {"3", QDate(2026, 6, 30), "01/01/2026", "30/06/2026"},
        {"3", QDate(2026, 7, 1), "01/07/2026", "31/12/2026"},
        {"4", QDate(2026, 8, 8), "01/01/2026", "31/12/2026"},
        {"9", QDate(2026, 8, 8), "01/01/2026", "31/12/2026"},  // unchanged
    };
    for (const Caso& c : casos) {
        config().setPeriodo(c.periodo);
        // AtualizaDatas takes "today" as an argument, so each case sets its own date without the
        // fixture's clock.
        k.AtualizaDatas(c.hoje);
        EXPECT_EQ(config().DataInicial(), c.inicial) << c.periodo << " " << c.hoje.toString().toStdString();
        EXPECT_EQ(config().DataFinal(), c.final) << c.periodo;
    }
}

TEST_F(KelbrunTest, PeriodThatIsNoNumberStopsTheRefreshWithOneMessage)
{
    Kelbrun& k = inicia();
    // ASSERT so the later checks compare against a full first refresh.
    ASSERT_EQ(k.NumeroDeLinhas(), 13);
    config().setPeriodo("x");
    mensagens.clear();
    atualiza();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().contains("'x'")) << mensagens.texts().first().toStdString();
    // A period that is no number stops the refresh before anything is cleared, so the previous
    // rows and totals remain.
    EXPECT_EQ(k.NumeroDeLinhas(), 13);
    EXPECT_EQ(totais(), totais("R$ 3.580,50", "R$ 3.470,00"));

    // A branch code longer than the ERP's: told by key and value.
    config().setPeriodo("0");
    config().setEmpresa("ABC");
    mensagens.clear();
    atualiza();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Valor inválido para a chave \"Empresa\" da seção "
                                                            "\"GadGetContaCaixa\" do arquivo de configurações: "
                                                            "\"ABC\".")});
    EXPECT_EQ(k.NumeroDeLinhas(), 13);
    EXPECT_EQ(totais(), totais("R$ 3.580,50", "R$ 3.470,00"));
}

// A whole number beyond the period list keeps the dates of the last refresh, which goes on
// with them and with the branch the settings now name; only a start that has no dates yet
// cannot go on, told by key and value.
TEST_F(KelbrunTest, PeriodBeyondTheListKeepsTheDatesOfTheLastRefresh)
{
    // Both a too-large and a negative whole number are outside the period list.
    for (const char* valor : {"9", "-5"}) {
        SCOPED_TRACE(valor);
        mensagens.clear();
        Kelbrun& k = inicia(QByteArray("Periodo=") + valor + "\r\n");
        EXPECT_EQ(mensagens.texts(),
                  QStringList{QStringLiteral("Valor inválido para a chave \"Periodo\" da seção \"GadGetContaCaixa\" "
                                             "do arquivo de configurações: \"%1\".")
                                  .arg(valor)});
        // At start there are no earlier dates, so nothing is listed.
        EXPECT_EQ(k.NumeroDeLinhas(), 0);

        // The quarter of branch 01, then the quarter of all branches, then the unlisted period
        // with branch 01: the quarter's movements of branch 01.
        config().setPeriodo("2");
        config().setEmpresa("01");
        atualiza();
        const QList<QStringList> trimestreCentro = linhas();
        const QStringList totaisCentro = totais();
        // Switching to all branches moves the last refresh away from the branch-01 result. The
        // ASSERT confirms the rows really differ.
        config().setEmpresa("");
        atualiza();
        ASSERT_NE(linhas(), trimestreCentro);
        mensagens.clear();
        config().setPeriodo(valor);
        config().setEmpresa("01");
        // With no earlier valid period at hand, the quarter dates kept from the last refresh are
        // used with the now-named branch 01.
        atualiza();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        EXPECT_EQ(config().DataInicial(), "01/10/2026");
        EXPECT_EQ(config().DataFinal(), "31/12/2026");
        EXPECT_EQ(k.lblNomeFilialMin->text(), "Filial Centro");
        EXPECT_EQ(linhas(), trimestreCentro);
        EXPECT_EQ(totais(), totaisCentro);
    }
}

// ---- The dialog.

QStringList textos(QListWidget* l)
{
    // Texts of the list's items in display order.
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

TEST_F(KelbrunTest, DialogListsTheAccountsAndTicksTheStoredOnes)
{
    // The stored list names a quoted code and a code that no account has.
    inicia("Periodo=3\r\nEmpresa=02\r\nContasCaixa=('1010001','3010''07','9999999')\r\n");
    TFrmConfContasCaixa& d = dialogo();
    EXPECT_EQ(TFrmConfContasCaixa::InstrucaoContas().size(), 148);
    // Accounts are listed in code order, so 3010'07 comes before 3010001. The kind shown here can
    // differ from the gadget's list, for 2010003 and 2010004.
    EXPECT_EQ(textos(d.ltbContas), QStringList({"1010001   Crédito   Vendas à vista",
                                                "1010002   Crédito   Recebimento de clientes",
                                                "2010001   Débito   Aluguel",
                                                "2010002   Débito   Energia elétrica",
                                                "2010003   Crédito   Transferência entre caixas",
                                                "2010004   Crédito   Ajustes de caixa",
                                                "3010'07   Crédito   Conta com aspa",
                                                "3010001   Crédito   Caixa da loja",
                                                "3010002   Débito   Fretes",
                                                "3010003   Crédito   Troco",
                                                "3010004   Débito   Correios",
                                                "3010005   Crédito   Doações",
                                                "3010006   Débito   Lanches"}));
    // Only stored codes that are listed get ticked, so 9999999 is not. Not every account is
    // ticked, so the select-all box stays clear.
    EXPECT_EQ(d.ContasMarcadas(), QStringList({"1010001", "3010'07"}));
    EXPECT_FALSE(d.ckbMarcarTodas->isChecked());
    // Periodo=3 selects the fourth item, Semestral.
    EXPECT_EQ(d.ppbPeriodo->currentIndex(), 3);
    EXPECT_EQ(d.ppbEmpresas->currentText(), "02 - Filial São José");
    EXPECT_EQ(d.TabControl1->currentIndex(), 0);

    // Saved unchanged: the code no longer listed is dropped, the quote written doubled.
    salva(d);
    EXPECT_EQ(noArquivo(), "('1010001','3010''07')");
    EXPECT_EQ(config().Periodo(), "3");
    EXPECT_EQ(config().Empresa(), "02");
    EXPECT_TRUE(d.isHidden());
    // Saving refreshed the gadget with branch 02.
    EXPECT_EQ(g().lblNomeFilialMin->text(), "Filial São José");

    d.grab().toImage().save(QDir::current().filePath("kelbrun_configuracao.png"));
}

TEST_F(KelbrunTest, SelectAllTicksAndUnticksEveryAccount)
{
    inicia();
    TFrmConfContasCaixa& d = dialogo();
    const int n = d.ltbContas->count();
    ASSERT_EQ(n, 13);
    // With no stored list, nothing is ticked.
    EXPECT_TRUE(d.ContasMarcadas().isEmpty());
    EXPECT_FALSE(d.ckbMarcarTodas->isChecked());

    // Clicks go to a shown dialog.
    d.show();
    d.ckbMarcarTodas->click();
    EXPECT_TRUE(d.ckbMarcarTodas->isChecked());
    EXPECT_EQ(d.ContasMarcadas().size(), n);
    d.ckbMarcarTodas->click();
    EXPECT_TRUE(d.ContasMarcadas().isEmpty());

    // Ticking the last unticked account by hand ticks the box; unticking one unticks it.
    for (int i = 0; i < n; ++i)
        d.ltbContas->item(i)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.ckbMarcarTodas->isChecked());
    d.ltbContas->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(d.ckbMarcarTodas->isChecked());

    // Only the quoted code, then none: the file holds what was saved, the gadget follows.
    d.ckbMarcarTodas->click();
    d.ckbMarcarTodas->click();
    // Item 6 is 3010'07 in code order.
    d.ltbContas->item(6)->setCheckState(Qt::Checked);
    salva(d);
    EXPECT_EQ(noArquivo(), "('3010''07')");
    EXPECT_EQ(linhas(), QList<QStringList>({DezembroTodas[12]}));
    d.ltbContas->item(6)->setCheckState(Qt::Unchecked);
    salva(d);
    // No tick writes an empty value, which reads as every account, so all 13 rows come back.
    EXPECT_EQ(noArquivo(), "");
    EXPECT_EQ(g().NumeroDeLinhas(), 13);

    // Every account ticked: every seven-character code in code order, read back whole.
    d.ckbMarcarTodas->click();
    salva(d);
    const QString todas = noArquivo();
    EXPECT_TRUE(todas.startsWith("('1010001','1010002','2010001',")) << todas.toStdString();
    EXPECT_EQ(contascaixa::LeLista(todas).codigos.size(), n);
    // A new dialog reads that full list, finds every account ticked, and so ticks the box.
    EXPECT_TRUE(dialogoNovo().ckbMarcarTodas->isChecked());
}

TEST_F(KelbrunTest, DialogTicksNothingForAListNoCodeCanBeReadFrom)
{
    // The stored text reads as one code no account has, so nothing is listed.
    inicia("ContasCaixa=('1010001'') OR (''1''=''1')\r\n");
    EXPECT_EQ(g().NumeroDeLinhas(), 0);
    TFrmConfContasCaixa& d = dialogo();
    // That code is not in the dialog's list, so no item is ticked.
    EXPECT_TRUE(d.ContasMarcadas().isEmpty());
}

TEST_F(KelbrunTest, DialogControlsStandWhereTheyWereDesigned)
{
    inicia();
    TFrmConfContasCaixa& d = dialogo();
    EXPECT_EQ(d.size(), QSize(416, 338));
    struct Peca {
        const char* nome;
        const char* pai;
        QRect caixa;
        const char* texto;
    };
    // Each entry gives a control's name, its parent's name, its geometry in the parent, and its
    // text. RConfig sits at -7,-7 inside the form.
    const Peca pecas[] = {
        {"RConfig", "FrmConfiguracao", {-7, -7, 430, 306}, ""},
        {"Label1", "RConfig", {8, 10, 217, 31}, "Kelbrun"},
        {"TabControl1", "RConfig", {8, 42, 414, 222}, ""},
        {"lblPeriodo", "tbiConfig", {6, 5, 120, 15}, "Período"},
        {"ppbPeriodo", "tbiConfig", {6, 20, 158, 21}, ""},
        {"lblFilial", "tbiConfig", {183, 5, 120, 15}, "Filial"},
        {"ppbEmpresas", "tbiConfig", {183, 20, 223, 21}, ""},
        {"Label2", "tbiConfig", {6, 43, 145, 17}, "Contas a Analisar"},
        {"ltbContas", "tbiConfig", {6, 60, 400, 118}, ""},
        {"ckbMarcarTodas", "tbiConfig", {6, 181, 120, 19}, "Selecionar Todas"},
        {"lblOpacidade", "tbiGeral", {6, 10, 120, 15}, "Opacidade"},
        {"ppbOpacidade", "tbiGeral", {6, 26, 184, 21}, ""},
        {"ckbSempreVisivel", "tbiGeral", {6, 61, 120, 19}, "Sempre Visível"},
        {"btnSalvarConf", "RConfig", {131, 269, 80, 22}, "Salvar"},
        {"BtnCancelarConf", "RConfig", {219, 269, 80, 22}, "Cancelar"},
    };
    for (const Peca& p : pecas) {
        auto* w = d.findChild<QWidget*>(p.nome);
        ASSERT_NE(w, nullptr) << p.nome;
        EXPECT_EQ(w->parentWidget()->objectName(), p.pai) << p.nome;
        EXPECT_EQ(w->geometry(), p.caixa) << p.nome;
        QString texto;
        // Only labels and buttons carry text. Other controls are expected to give an empty one.
        if (auto* l = qobject_cast<QLabel*>(w))
            texto = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texto = b->text();
        EXPECT_EQ(texto, QString::fromUtf8(p.texto)) << p.nome;
    }
    EXPECT_EQ(d.TabControl1->tabText(0), "Configurações");
    EXPECT_EQ(d.TabControl1->tabText(1), "Geral");
    EXPECT_TRUE(d.Label1->font().bold());
    QStringList periodos;
    for (int i = 0; i < d.ppbPeriodo->count(); ++i)
        periodos << d.ppbPeriodo->itemText(i);
    // Item order is the Periodo value: 0 is the current month through 4 the whole year.
    EXPECT_EQ(periodos, QStringList({"Mês Corrente", "Bimestral", "Trimestral", "Semestral", "Anual"}));
}

TEST_F(KelbrunTest, DialogFrameShowsTheStoredSettingsAndItsDesignStateWithoutTheFile)
{
    // Same reading as noArquivo, for any key.
    auto doArquivo = [this](const QString& chave) {
        for (const QString& linha : QString::fromUtf8(xdg->readIni()).split("\r\n"))
            if (linha.startsWith(chave + "="))
                return linha.mid(chave.size() + 1);
        return QStringLiteral("<ausente>");
    };
    // Each case gives a section, the branch and opacity index the dialog must show, the
    // always-visible tick, and what Save must write back.
    const struct {
        const char* secao;
        const char* filial;  // the branch item shown
        int opacidade;
        bool sempreVisivel;
        const char* empresaSalva;
        const char* transparenciaSalva;
    } casos[] = {
        // A code no branch has: "Todas as Filiais", saved as no code.
        {"Empresa=99\r\nTransparencia=40\r\n", "Todas as Filiais", 3, false, "", "40"},
        {"Empresa=01\r\nTransparencia=80\r\nSempreVisivel=1\r\n", "01 - Filial Centro", 1, true, "01", "80"},
        // An opacity the list lacks shows "100%", and so it is saved.
        {"Transparencia=50\r\n", "Todas as Filiais", 0, false, "", "100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.secao);
        inicia(c.secao);
        TFrmConfContasCaixa& d = dialogoNovo();
        EXPECT_EQ(d.ppbEmpresas->currentText(), QString::fromUtf8(c.filial));
        EXPECT_EQ(d.ppbOpacidade->currentIndex(), c.opacidade);
        EXPECT_EQ(d.ckbSempreVisivel->isChecked(), c.sempreVisivel);
        salva(d);
        EXPECT_EQ(doArquivo("Empresa"), c.empresaSalva);
        EXPECT_EQ(doArquivo("Transparencia"), c.transparenciaSalva);
        EXPECT_EQ(doArquivo("SempreVisivel"), c.sempreVisivel ? "1" : "0");
        // Unknown branch codes and unlisted opacities are settled silently.
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    }

    // Deleted while the gadget runs: the first opening shows the design state.
    inicia("Periodo=3\r\nTransparencia=40\r\nSempreVisivel=1\r\nEmpresa=02\r\n");
    // Removing the file after start leaves the running gadget as it was. Only the new dialog is
    // affected.
    ASSERT_TRUE(QFile::remove(xdg->iniPath()));
    TFrmConfContasCaixa& d = dialogoNovo();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_EQ(d.windowTitle(), "Configurações");
    EXPECT_EQ(d.Label1->font().family(), "Segoe UI Semibold");
    const QFont titulo = d.Label1->font();
    // The title must be 18 pixels, whether the font was set in pixels or in points, converting
    // points at 0.75 per pixel.
    EXPECT_DOUBLE_EQ(titulo.pixelSize() > 0 ? titulo.pixelSize() : titulo.pointSizeF() / 0.75, 18);
    EXPECT_TRUE(titulo.bold());
    QStringList filiais, opacidades;
    for (int i = 0; i < d.ppbEmpresas->count(); ++i)
        filiais << d.ppbEmpresas->itemText(i);
    for (int i = 0; i < d.ppbOpacidade->count(); ++i)
        opacidades << d.ppbOpacidade->itemText(i);
    EXPECT_EQ(filiais, QStringList({"Todas as Filiais", "01 - Filial Centro", "02 - Filial São José"}));
    EXPECT_EQ(opacidades, QStringList({"100%", "  80%", "  60%", "  40%", "  20%"}));
    // With no file, every choice sits on its first item despite the values the gadget started
    // with.
    EXPECT_EQ(d.ppbEmpresas->currentIndex(), 0);
    EXPECT_EQ(d.ppbOpacidade->currentIndex(), 0);
    EXPECT_EQ(d.ppbPeriodo->currentIndex(), 0);
    EXPECT_FALSE(d.ckbSempreVisivel->isChecked());
    for (QPushButton* b : {d.btnSalvarConf, d.BtnCancelarConf}) {
        EXPECT_FALSE(b->autoDefault());
        EXPECT_FALSE(b->isDefault());
    }
}

// More accounts than one IN list may hold: all of them ticked, saved and ranked.
TEST_F(KelbrunTest, SelectAllOverSixteenHundredAccounts)
{
    // Adds 1600 credit accounts, '4' plus the number padded to six digits (4000001 to 4001600).
    // Each gets one movement of 1 in branch 02 on 10/12/2026.
    const QString banco = zbtest::freshDatabase(
        "kelbrun1600", "SET TERM ^ ;\n"
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                       "  WHILE (I <= 1600) DO BEGIN\n"
                       "    INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('4' || LPAD(:I, 6, '0'), 'Conta ' || :I, 'C');\n"
                       "    INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)\n"
                       "      VALUES ('02', 1000 + :I, '4' || LPAD(:I, 6, '0'), '2026-12-10', 1);\n"
                       "    I = I + 1;\n"
                       "  END\n"
                       "END^\n"
                       "SET TERM ; ^\n");
    inicia({}, banco);
    EXPECT_EQ(config().CaminhoBanco(), banco);
    // The 13 fixture accounts plus 1600 new ones.
    EXPECT_EQ(g().NumeroDeLinhas(), 1613);
    TFrmConfContasCaixa& d = dialogo();
    ASSERT_EQ(d.ltbContas->count(), 1613);
    d.show();
    d.ckbMarcarTodas->click();
    salva(d);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    // All 1613 codes are read back. CondicaoContas then needs two IN groups, 1500 + 113.
    EXPECT_EQ(contascaixa::LeLista(noArquivo()).codigos.size(), 1613);
    EXPECT_EQ(g().NumeroDeLinhas(), 1613);
    // Debit is unchanged. Credit gains 1600 × 1,00: 3.470,00 + 1.600,00 = 5.070,00.
    EXPECT_EQ(totais(), totais("R$ 3.580,50", "R$ 5.070,00"));
}

} // namespace
