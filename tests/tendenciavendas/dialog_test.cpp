// Ortavi's settings dialog on the running program: its host form, start-up and gadget against
// the fixture database. The fresh section, the hour fields, the target field, the hours check,
// the settings shown again and saved, a save that comes during a refresh.

#include "tendenciafixture.h"

#include "framework/config/gadgetidentities.h"
#include "programs/Ortavi/tfrmconftendvendas.h"
#include "tests/support/programatest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The literals hold accented UTF-8 text such as "Período", which `fromUtf8` keeps intact.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

class DialogoTendenciaTest : public zbtest::ProgramaTest {
protected:
    // Ortavi started on a section holding `secao` ("Key=Value\r\n" lines), its first refresh
    // run at 10:40 on 09/04/2031, as the program's main block and host form do.
    GadgetTendencia& inicia(const QByteArray& secao = {})
    {
        // Ends any earlier run first, so a test that calls this in a loop starts each case on a
        // new program. The clock is fixed before the start so the first refresh sees 10:40.
        // `EXPECT_TRUE` lets it return even if that refresh never ends.
        encerra();
        relogio.emplace(QDateTime(QDate(2031, 4, 9), QTime(10, 40)));
        iniciaPrograma<GadgetTendencia>(q("Ortavi"), "GadGetVendas", secao);
        EXPECT_TRUE(uitest::waitUntil([&] { return !gadget().AtualizacaoEmAndamento(); }));
        return gadget();
    }

    // The dialog is deleted before `ProgramaTest::encerra` ends the program, so it does not
    // outlive the gadget it was handed. Deleting a null pointer does nothing.
    void encerra() override
    {
        delete FrmConfiguracao.data();
        ProgramaTest::encerra();
        relogio.reset();
    }

    GadgetTendencia& gadget() { return *static_cast<GadgetTendencia*>(Gadget); }
    TConfig& config() { return *Inic->Configuracao(); }

    // The dialog as the settings button makes it, shown without a modal loop.
    TFrmConfTendVendas& dialogo()
    {
        // An existing dialog is reused and handed the gadget again. `show` instead of a modal loop
        // lets the test drive its controls directly.
        if (!FrmConfiguracao)
            FrmConfiguracao = new TFrmConfTendVendas();
        FrmConfiguracao->AdicionaGadget(&gadget());
        FrmConfiguracao->show();
        return *static_cast<TFrmConfTendVendas*>(FrmConfiguracao.data());
    }
    // Deleting the old dialog first makes the new one read the stored settings afresh.
    TFrmConfTendVendas& dialogoNovo()
    {
        delete FrmConfiguracao.data();
        return dialogo();
    }

    void espera()
    {
        // Inside this void helper, `ASSERT_TRUE` ends only the helper; the test goes on with the
        // failure recorded.
        ASSERT_TRUE(uitest::waitUntil([&] { return !gadget().AtualizacaoEmAndamento(); }));
    }

    // The value of `chave` in Ortavi's section of the file; "<ausente>" without its line.
    QString doArquivo(const QString& chave) const
    {
        // Only lines inside [GadGetVendas] are searched. The prefix includes '=', so "Meta"
        // matches "Meta=4020,00" and gives "4020,00" but never matches a longer key.
        bool dentro = false;
        for (QString linha : QString::fromLatin1(xdg->readIni()).split(q("\r\n"))) {
            if (linha.startsWith('[')) {
                dentro = linha == q("[GadGetVendas]");
                continue;
            }
            if (dentro && linha.startsWith(chave + '='))
                return linha.mid(chave.size() + 1);
        }
        return q("<ausente>");
    }

    static void digita(QLineEdit* e, const QString& texto, bool enter = false)
    {
        // Real key events run the field's filtering and formatting, which `setText` would bypass.
        e->setFocus();
        QTest::keyClicks(e, texto);
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    }

    std::optional<brfmt::FixedClock> relogio;
};

} // namespace

TEST_F(DialogoTendenciaTest, AFreshSectionRefreshesAndItsDialogOpensShowingItsDefaultsAndSaves)
{
    GadgetTendencia& g = inicia();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(g.Atualizacoes, 1);
    EXPECT_EQ(g.lblVendasGauge->text(), q("2.010,00"));
    EXPECT_EQ(g.lblPorcGauge->text(), q("0,00%"));
    EXPECT_EQ(g.lblPeriodo->text(), q("Período (Diária)"));
    // Business hours all day: 10 of 23 whole hours gone at 10:40.
    EXPECT_EQ(g.lblTendencia->text(), q("4.623,00"));
    // 2.010 x 23 / 10 = 4.623. The fresh section writes no TiposPedido line, so `doArquivo` gives
    // "<ausente>".
    for (const auto& [chave, valor] : {std::pair{"Meta", "0,00"}, {"HoraIniExp", "00:00"}, {"HoraFimExp", "23:59"},
                                       {"Devolucoes", "1"}, {"Trocas", "1"}, {"Pedidos", "2"}, {"Modo", "G"},
                                       {"TiposPedido", "<ausente>"}})
        EXPECT_EQ(doArquivo(q(chave)), q(valor)) << chave;

    // The settings button: the dialog opens showing them, and saves.
    QStringList mostrado;
    // Queued before `RConfClick`, so it runs once events are processed and the dialog exists. It
    // records what the dialog shows and saves a target of 4020. `ASSERT_TRUE` here leaves only the
    // lambda.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(FrmConfiguracao);
        auto* d = static_cast<TFrmConfTendVendas*>(FrmConfiguracao.data());
        mostrado << d->PbPeriodo->currentText() << d->edtHoraIniExp->text() << d->edtHoraFimExp->text()
                 << d->EditMeta->text() << d->ppbFaturados->currentText() << d->ppbModo->currentText()
                 << QString::number(d->edtHoraIniExp->isEnabled()) << QString::number(d->ckbDevolucoes->isChecked())
                 << QString::number(d->ckbTrocas->isChecked()) << QString::number(d->ckb51->isChecked());
        EXPECT_EQ(d->tabControl->currentIndex(), 0);
        d->EditMeta->setText(q("4020"));
        d->btnSalvarConf->click();
    });
    g.RConfClick(nullptr);
    espera();
    // The last four are the hours field enabled, then the returns, exchanges and order type 51
    // boxes.
    EXPECT_EQ(mostrado, (QStringList{q("Diária"), q("00:00"), q("23:59"), q("0,00"), q("Todos"), q("Velocímetro"),
                                     q("1"), q("1"), q("1"), q("0")}));
    EXPECT_FALSE(FrmConfiguracao->isVisible());
    EXPECT_EQ(doArquivo(q("Meta")), q("4020,00"));
    EXPECT_EQ(config().Meta(), q("4020,00"));
    EXPECT_EQ(g.Atualizacoes, 2);
    // 2.010 in sales against the new 4.020 target is 50%.
    EXPECT_EQ(g.lblPorcGauge->text(), q("50,00%"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
}

TEST_F(DialogoTendenciaTest, HourFieldsTakeDigitsAndAColonAndEnterCompletesThem)
{
    GadgetTendencia& g = inicia();
    TFrmConfTendVendas& d = dialogo();
    const int atualizacoes = g.Atualizacoes;
    // Each case gives the typed text, whether Enter follows, and the text the field must then
    // hold.
    const struct {
        const char* digitado;
        bool enter;
        const char* resultado;
    } casos[] = {
        {"8", true, "8:00"},
        {"8:3", true, "08:3"},        // the minutes are not padded
        {"12:30", true, "12:30"},
        {":30", true, "0:30"},
        {"a b-", false, ""},          // letters, blanks and signs are not typed
        {"1a2:b3", false, "12:3"},
        {"123456", false, "12345"},   // a sixth character cannot be typed
        {"1234", true, "1234:00"},    // completed beyond the limit, for the check to refuse
        {"8:300", true, "08:300"},
    };
    for (QLineEdit* e : {d.edtHoraIniExp, d.edtHoraFimExp}) {
        ASSERT_TRUE(e->isEnabled());
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.digitado) + (c.enter ? " Enter" : ""));
            e->clear();
            digita(e, q(c.digitado), c.enter);
            EXPECT_EQ(e->text(), q(c.resultado));
        }
        e->clear();
        digita(e, q("123"));
        // Backspace after "123" takes off the last digit, leaving "12".
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), q("12"));
    }
    // Enter only completes the hour: the dialog neither saves nor closes.
    EXPECT_TRUE(d.isVisible());
    // An unchanged refresh count shows no save ran.
    EXPECT_EQ(g.Atualizacoes, atualizacoes);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

    // "08:300" is not cut to a valid-looking "08:30": the save refuses it.
    d.edtHoraFimExp->clear();
    digita(d.edtHoraFimExp, q("8:300"), true);
    ASSERT_EQ(d.edtHoraFimExp->text(), q("08:300"));
    d.edtHoraIniExp->setText(q("08:00"));
    d.btnSalvarConf->click();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Hora Inválida")});
    EXPECT_EQ(d.focusWidget(), d.edtHoraFimExp);
}

// A save that is refused is all or nothing. The target, mode and opacity changed in the dialog
// reach neither the file, compared byte for byte, nor the settings in memory.
TEST_F(DialogoTendenciaTest, SavingTheDailyPeriodWithAnHourThatIsNoTimeStoresNothing)
{
    GadgetTendencia& g = inicia("HoraIniExp=08:00\r\nHoraFimExp=18:00\r\nMeta=100,00\r\n");
    const QByteArray arquivo = xdg->readIni();
    const int atualizacoes = g.Atualizacoes;
    TFrmConfTendVendas& d = dialogo();
    d.edtHoraIniExp->setText(q("25:00"));
    d.EditMeta->setText(q("900"));
    d.ppbModo->setCurrentIndex(1);
    d.ppbOpacidade->setCurrentIndex(2);
    d.btnSalvarConf->click();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Hora Inválida")});
    EXPECT_EQ(d.focusWidget(), d.edtHoraIniExp);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(xdg->readIni().toStdString(), arquivo.toStdString());
    EXPECT_EQ(config().HoraIniExp(), q("08:00"));
    EXPECT_EQ(config().Meta(), q("100,00"));
    EXPECT_EQ(config().Modo(), q("G"));
    EXPECT_EQ(config().Transparencia(), q("100"));
    EXPECT_EQ(g.Atualizacoes, atualizacoes);

    // Cleared between steps so each check sees only its own message.
    mensagens.clear();
    d.edtHoraIniExp->setText(q("7"));   // a bare hour is a time of day
    // "7" passes as a bare hour and the minutes 60 are refused, so focus goes to the end field.
    d.edtHoraFimExp->setText(q("18:60"));
    d.btnSalvarConf->click();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Hora Inválida")});
    EXPECT_EQ(d.focusWidget(), d.edtHoraFimExp);

    mensagens.clear();
    d.edtHoraFimExp->setText(q("18:3"));
    d.btnSalvarConf->click();
    espera();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(doArquivo(q("HoraIniExp")), q("7"));
    EXPECT_EQ(doArquivo(q("HoraFimExp")), q("18:3"));   // as typed; the gadget reads 18:03
    EXPECT_EQ(doArquivo(q("Modo")), q("T"));
    EXPECT_EQ(g.Atualizacoes, atualizacoes + 1);
    // Mode index 1 is saved as "T" and shows the thermometer.
    EXPECT_TRUE(g.imgTermometro->isVisibleTo(g.rtgGadget));
    // 3 of 11 hours gone at 10:40: 11 x 2.010 / 3.
    EXPECT_EQ(g.lblTendencia->text(), q("7.370,00"));
}

TEST_F(DialogoTendenciaTest, ThePeriodSwitchesTheHourFieldsAndOnlyTheDailyPeriodStoresThem)
{
    inicia("HoraIniExp=08:00\r\nHoraFimExp=18:00\r\n");
    TFrmConfTendVendas& d = dialogo();
    ASSERT_EQ(d.edtHoraIniExp->text(), q("08:00"));
    // Index 3 disables and blanks both hour fields. Back at 0 they are enabled but stay blank and
    // take focus, so a save then refuses the empty hour.
    d.PbPeriodo->setCurrentIndex(3);
    EXPECT_FALSE(d.edtHoraIniExp->isEnabled());
    EXPECT_FALSE(d.edtHoraFimExp->isEnabled());
    EXPECT_EQ(d.edtHoraIniExp->text(), q(""));
    EXPECT_EQ(d.edtHoraFimExp->text(), q(""));
    d.PbPeriodo->setCurrentIndex(0);
    EXPECT_TRUE(d.edtHoraIniExp->isEnabled());
    EXPECT_EQ(d.edtHoraIniExp->text(), q(""));
    EXPECT_EQ(d.focusWidget(), d.edtHoraIniExp);
    d.btnSalvarConf->click();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Hora Inválida")});

    mensagens.clear();
    d.PbPeriodo->setCurrentIndex(3);
    d.btnSalvarConf->click();
    espera();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    // Saved with index 3, the blank fields leave the stored hours as they were.
    EXPECT_EQ(doArquivo(q("Periodo")), q("3"));
    EXPECT_EQ(doArquivo(q("HoraIniExp")), q("08:00"));
    EXPECT_EQ(config().HoraFimExp(), q("18:00"));
    EXPECT_EQ(gadget().lblPeriodo->text(), q("Período (Mensal)"));

    TFrmConfTendVendas& novo = dialogoNovo();
    EXPECT_EQ(novo.PbPeriodo->currentIndex(), 3);
    EXPECT_FALSE(novo.edtHoraIniExp->isEnabled());
    EXPECT_EQ(novo.edtHoraIniExp->text(), q(""));
}

// Typing "1" gives "1,00" with the cursor after the digit, so the next "5" goes before the comma
// and gives "15,00".
TEST_F(DialogoTendenciaTest, TheTargetIsWrittenBackAsItIsTyped)
{
    GadgetTendencia& g = inicia("Meta=1500,00\r\n");
    TFrmConfTendVendas& d = dialogo();
    EXPECT_EQ(d.EditMeta->text(), q("1500,00"));

    d.EditMeta->clear();   // the clear button: left empty, no message
    EXPECT_EQ(d.EditMeta->text(), q(""));
    digita(d.EditMeta, q("1"));
    EXPECT_EQ(d.EditMeta->text(), q("1,00"));
    EXPECT_EQ(d.EditMeta->cursorPosition(), 1);
    digita(d.EditMeta, q("5"));
    EXPECT_EQ(d.EditMeta->text(), q("15,00"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

    // A non-digit reports the error, resets the field to "0,00" and keeps focus on it.
    digita(d.EditMeta, q("x"));
    EXPECT_EQ(mensagens.texts(), QStringList{q("Valor invalido!")});
    EXPECT_EQ(d.EditMeta->text(), q("0,00"));
    EXPECT_EQ(d.focusWidget(), d.EditMeta);

    // Saved empty: no target, which the gadget's refresh reads as such.
    mensagens.clear();
    d.EditMeta->clear();
    d.btnSalvarConf->click();
    espera();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(config().Meta(), q(""));
    EXPECT_EQ(doArquivo(q("Meta")), q(""));
    EXPECT_EQ(g.lblMeta->text(), q("0,00"));
    EXPECT_EQ(g.lblPorcGauge->text(), q("0,00%"));

    // A stored target that is no number is told as the dialog is made.
    config().setMeta(q("abc"));
    TFrmConfTendVendas& novo = dialogoNovo();
    EXPECT_EQ(mensagens.texts(), QStringList{q("Valor invalido!")});
    EXPECT_EQ(novo.EditMeta->text(), q("0,00"));
}

TEST_F(DialogoTendenciaTest, OrderTypesAreStoredBarredInTheirOrder)
{
    inicia();
    const struct {
        // Each box index stands for an order code. Checked codes are saved between bars in box
        // order, e.g. {0, 3} gives "|51|65|" and none gives "".
        std::vector<int> marcadas;   // 0: 51, 1: 55, 2: 56, 3: 65
        const char* guardado;
    } casos[] = {
        {{0, 1}, "|51|55|"}, {{3}, "|65|"}, {{0, 3}, "|51|65|"}, {{0, 1, 2, 3}, "|51|55|56|65|"}, {{}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        // A new dialog each case, so each starts from the list the case before saved.
        TFrmConfTendVendas& d = dialogoNovo();
        QCheckBox* caixas[] = {d.ckb51, d.ckb55, d.ckb56, d.ckb65};
        for (QCheckBox* b : caixas)
            b->setChecked(false);
        for (int i : c.marcadas)
            caixas[i]->setChecked(true);
        d.btnSalvarConf->click();
        espera();
        EXPECT_EQ(config().TiposPedido(), q(c.guardado));
    }
    // Emptied, the line stays empty: the earlier list does not come back at the next start.
    EXPECT_EQ(doArquivo(q("TiposPedido")), q(""));

    // The stored list is read back into the boxes it names.
    config().setTiposPedido(q("|55|56|"));
    TFrmConfTendVendas& d = dialogoNovo();
    EXPECT_EQ((QList<bool>{d.ckb51->isChecked(), d.ckb55->isChecked(), d.ckb56->isChecked(), d.ckb65->isChecked()}),
              (QList<bool>{false, true, true, false}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
}

TEST_F(DialogoTendenciaTest, StoredSettingsAreShownAgainAndSavedInTheirForms)
{
    const struct {
        const char* secao;
        int modo;
        const char* modoSalvo;
        bool devolucoes;
        bool trocas;
        int pedidos;
    } casos[] = {
        {"Modo=T\r\nDevolucoes=0\r\nTrocas=1\r\nPedidos=0\r\n", 1, "T", false, true, 0},
        {"Modo=G\r\nDevolucoes=1\r\nTrocas=0\r\nPedidos=1\r\n", 0, "G", true, false, 1},
        {"Modo=x\r\nDevolucoes=01\r\nTrocas=\r\nPedidos=2\r\n", 0, "G", false, true, 2},
        {"Modo=\r\nPedidos=\r\n", 0, "G", true, true, 2},   // empty: the fresh section's values
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.secao);
        inicia(c.secao);
        TFrmConfTendVendas& d = dialogo();
        EXPECT_EQ(d.ppbModo->currentIndex(), c.modo);
        EXPECT_EQ(d.ckbDevolucoes->isChecked(), c.devolucoes);
        EXPECT_EQ(d.ckbTrocas->isChecked(), c.trocas);
        EXPECT_EQ(d.ppbFaturados->currentIndex(), c.pedidos);
        d.btnSalvarConf->click();
        espera();
        EXPECT_EQ(doArquivo(q("Modo")), q(c.modoSalvo));
        EXPECT_EQ(doArquivo(q("Devolucoes")), q(c.devolucoes ? "1" : "0"));
        EXPECT_EQ(doArquivo(q("Trocas")), q(c.trocas ? "1" : "0"));
        EXPECT_EQ(doArquivo(q("Pedidos")), QString::number(c.pedidos));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    }

    // A stored order choice that is no whole number, or beyond the list: the dialog is not
    // made, its one message told, and the next click tries again.
    for (const char* pedidos : {"x", "3"}) {
        SCOPED_TRACE(pedidos);
        inicia();
        // Set after the start, so only the dialog, not the first refresh, meets the bad value.
        config().setPedidos(q(pedidos));
        mensagens.clear();
        gadget().RConfClick(nullptr);
        EXPECT_FALSE(FrmConfiguracao);
        EXPECT_EQ(mensagens.texts().size(), 1);
    }
}

TEST_F(DialogoTendenciaTest, WithoutTheSettingsFileTheDesignValuesShowAndSave)
{
    GadgetTendencia& g = inicia("Meta=500,00\r\nHoraIniExp=09:00\r\nModo=T\r\nPeriodo=3\r\n");
    // The file goes after the start, so the dialog shows its design values, not the section's;
    // saving then writes those values.
    ASSERT_TRUE(QFile::remove(xdg->iniPath()));
    TFrmConfTendVendas& d = dialogo();
    EXPECT_EQ(d.PbPeriodo->currentIndex(), 0);
    EXPECT_FALSE(d.edtHoraIniExp->isEnabled());
    EXPECT_EQ(d.edtHoraIniExp->text(), q("00:00"));
    EXPECT_EQ(d.edtHoraFimExp->text(), q("23:59"));
    EXPECT_EQ(d.EditMeta->text(), q("0,00"));
    EXPECT_EQ(d.ppbFaturados->currentText(), q("Todos"));
    EXPECT_TRUE(d.ckbDevolucoes->isChecked());
    EXPECT_TRUE(d.ckbTrocas->isChecked());
    EXPECT_FALSE(d.ckb51->isChecked() || d.ckb55->isChecked() || d.ckb56->isChecked() || d.ckb65->isChecked());
    EXPECT_EQ(d.ppbModo->currentIndex(), 0);

    d.btnSalvarConf->click();
    espera();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(config().HoraIniExp(), q("00:00"));
    EXPECT_EQ(config().HoraFimExp(), q("23:59"));
    EXPECT_EQ(config().Meta(), q("0,00"));
    EXPECT_EQ(config().Periodo(), q("0"));
    EXPECT_EQ(doArquivo(q("Modo")), q("G"));
    EXPECT_TRUE(g.imgGauge->isVisibleTo(g.rtgGadget));
}

TEST_F(DialogoTendenciaTest, ASaveThatComesDuringARefreshWaitsForItsEnd)
{
    GadgetTendencia& g = inicia("Meta=100,00\r\n");
    TFrmConfTendVendas& d = dialogo();
    d.EditMeta->setText(q("4020"));
    d.ppbFaturados->setCurrentIndex(2);

    // A refresh that fails shows its message while it still counts as running: the click on
    // "Salvar" then lands inside it.
    config().setPedidos(q("x"));
    bool clicouDurante = false;
    bool esperava = false;
    QString metaDurante;
    ui::MessageSink anterior = ui::setMessageSink([&](ui::MessageKind, const QString&) {
        if (clicouDurante || !g.AtualizacaoEmAndamento())
            return;
        clicouDurante = true;
        d.btnSalvarConf->click();
        // `SalvarPendente` true, with Meta still "100,00", shows the save waits for the refresh to
        // end.
        esperava = d.SalvarPendente();
        metaDurante = config().Meta();
    });
    const int atualizacoes = g.Atualizacoes;
    // The refresh is started by hand. After it, the deferred save stores order index 2 over "x"
    // and the target 4020, and refreshes again: 2 more refreshes, 2.010 / 4.020 = 50%.
    g.IniciarGadget(nullptr);
    espera();
    ui::setMessageSink(anterior);

    ASSERT_TRUE(clicouDurante);
    EXPECT_TRUE(esperava);
    EXPECT_EQ(metaDurante, q("100,00"));
    EXPECT_FALSE(d.SalvarPendente());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(config().Pedidos(), q("2"));
    EXPECT_EQ(doArquivo(q("Meta")), q("4020,00"));
    EXPECT_EQ(g.Atualizacoes, atualizacoes + 2);
    EXPECT_EQ(g.lblPorcGauge->text(), q("50,00%"));
}

// Both tabs as the dialog draws them, also saved for a look: each picture is its own tab's
// controls, showing the stored settings, with the other tab's hidden.
TEST_F(DialogoTendenciaTest, DialogRenderedForALook)
{
    inicia("HoraIniExp=08:00\r\nHoraFimExp=18:00\r\nMeta=4020,00\r\nTiposPedido=|51|55|\r\n");
    TFrmConfTendVendas& d = dialogo();
    const QList<QWidget*> configuracao{d.edtHoraIniExp, d.edtHoraFimExp, d.EditMeta, d.ckb51, d.ckb65, d.ckbTrocas};
    const QList<QWidget*> geral{d.ppbModo, d.lblModo};
    // Names of the visible widgets in list order, compared with `nomes` of the whole list: all
    // shown, or none.
    const auto mostra = [](const QList<QWidget*>& controles) {
        QStringList s;
        for (QWidget* w : controles)
            if (w->isVisible())
                s << w->objectName();
        return s;
    };
    const auto nomes = [](const QList<QWidget*>& controles) {
        QStringList s;
        for (QWidget* w : controles)
            s << w->objectName();
        return s;
    };

    // The pictures go to the current directory. The tabs must hide each other's controls, keep the
    // same size and draw differently.
    const QImage primeira = d.grab().toImage();
    primeira.save(QDir::current().filePath("ortavi_dialogo.png"));
    EXPECT_EQ(d.tabControl->currentIndex(), 0);
    EXPECT_EQ(mostra(configuracao), nomes(configuracao));
    EXPECT_EQ(mostra(geral), QStringList());
    EXPECT_EQ((QStringList{d.edtHoraIniExp->text(), d.edtHoraFimExp->text(), d.EditMeta->text()}),
              (QStringList{q("08:00"), q("18:00"), q("4020,00")}));
    EXPECT_EQ((QList<bool>{d.ckb51->isChecked(), d.ckb55->isChecked(), d.ckb56->isChecked(), d.ckb65->isChecked()}),
              (QList<bool>{true, true, false, false}));

    d.tabControl->setCurrentIndex(1);
    const QImage segunda = d.grab().toImage();
    segunda.save(QDir::current().filePath("ortavi_dialogo_geral.png"));
    EXPECT_EQ(mostra(configuracao), QStringList());
    EXPECT_EQ(mostra(geral), nomes(geral));
    EXPECT_EQ(d.ppbModo->currentIndex(), 0);
    EXPECT_EQ(segunda.size(), primeira.size());
    EXPECT_NE(segunda, primeira);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
}
