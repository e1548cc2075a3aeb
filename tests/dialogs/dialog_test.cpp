// The life of the dialog: stored values shown again, the branch list in its styles, cancel,
// the settings button's protocol, errors at the opening and at the save, and a save that comes
// while a refresh runs.

#include "dialogfixture.h"

#include "platform/ui/hostform.h"

#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

QString q(const char* s)
{
    // Literals are UTF-8 so accented texts such as "Filial São José" compare equal to the widgets'
    // text.
    return QString::fromUtf8(s);
}

// Runs `passo` once the modal dialog is up, then closes it with "Cancelar".
void quandoAberto(std::function<void(TFrmConfiguracao&)> passo)
{
    // The zero-delay timer fires once the event loop turns, which happens inside the modal
    // dialog's own loop that RConfClick enters; closing the dialog with Cancelar then ends that
    // loop and RConfClick returns.
    QTimer::singleShot(0, [passo] {
        ASSERT_TRUE(FrmConfiguracao);
        // A null step only opens the dialog and cancels it.
        if (passo)
            passo(*FrmConfiguracao);
        FrmConfiguracao->BtnCancelarConf->click();
    });
}

} // namespace

TEST_F(DialogTest, StoredFrameSettingsAreShownAgainAndSavedBackAsTheListHoldsThem)
{
    // programa picks the identity, secao is written under its section, and the rest is what the
    // dialog must show and what the file must hold after the save. opacidade is an index into
    // ppbOpacidade, so Quillet's stored 50 shows index 0 and is saved as "100".
    const struct {
        const char* programa;
        const char* secao;
        const char* filial;  // the branch item shown
        int opacidade;
        bool sempreVisivel;
        const char* empresaSalva;
        const char* transparenciaSalva;
    } casos[] = {
        {"Marbone", "Empresa=01\r\nTransparencia=100\r\nSempreVisivel=1\r\n", "01 - Filial Centro", 0, true, "01", "100"},
        {"Dunmora", "Empresa=02\r\nTransparencia=80\r\nSempreVisivel=0\r\n", "02 - Filial São José", 1, false, "02", "80"},
        // An inactive branch, a code no branch has, none at all: "Todas as Filiais".
        {"Harvolt", "Empresa=03\r\nTransparencia=60\r\n", "Todas as Filiais", 2, false, "", "60"},
        {"Ortavi", "Empresa=\r\nTransparencia=20\r\n", "Todas as Filiais", 4, false, "", "20"},
        // An opacity the list lacks shows "100%", and so it is saved.
        {"Quillet", "Empresa=01\r\nTransparencia=50\r\n", "01 - Filial Centro", 0, false, "01", "100"},
        // Always-on-top: the number 1, but the text "1" in the two day calendars.
        {"Corvale", "SempreVisivel=01\r\n", "Todas as Filiais", 0, true, "", "100"},
        {"Lisquet", "SempreVisivel=01\r\n", "Todas as Filiais", 0, false, "", "100"},
        {"Lisquet", "SempreVisivel=1\r\n", "Todas as Filiais", 0, true, "", "100"},
        // The named lists.
        {"Tessaly", "Empresa=02\r\n", "Filial São José", 0, false, "02", "100"},
        {"Sablin", "Empresa=03\r\n", "Todas as Filiais", 0, false, "", "100"},
        {"Fennick", "Empresa=01\r\n", "Filial Centro", 0, false, "01", "100"},
        // Without "Todas as Filiais" the first branch stands for a code no branch has.
        {"Pondrix", "", "Filial Centro", 0, false, "01", "100"},  // start-up default "00"
        {"Pondrix", "Empresa=02\r\n", "Filial São José", 0, false, "02", "100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + " " + c.secao);
        // inicia ends the previous run first, so each case starts from its own settings file.
        inicia(q(c.programa), c.secao);
        TFrmConfiguracao& d = dialogo();
        EXPECT_EQ(d.ppbEmpresas->currentText(), q(c.filial));
        EXPECT_EQ(d.ppbOpacidade->currentIndex(), c.opacidade);
        EXPECT_EQ(d.ckbSempreVisivel->isChecked(), c.sempreVisivel);
        salva(d);
        EXPECT_EQ(doArquivo(q("Empresa")), q(c.empresaSalva));
        EXPECT_EQ(config().Empresa(), q(c.empresaSalva));
        EXPECT_EQ(doArquivo(q("Transparencia")), q(c.transparenciaSalva));
        // The file always holds "1" or "0": Corvale's stored "01" shows checked and is saved as
        // "1".
        EXPECT_EQ(doArquivo(q("SempreVisivel")), q(c.sempreVisivel ? "1" : "0"));
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    }
}

// Each case changes the settings in memory after start-up and before the dialog is made, so what
// is shown comes from TConfig, not from the file.
TEST_F(DialogTest, VariantSettingsAreShownAgainAsEachIsRead)
{
    const struct {
        const char* programa;
        std::function<void(TConfig&)> guardado;  // the settings in memory before the opening
        const char* controle;
        int mostrado;
    } casos[] = {
        {"Tessaly", [](TConfig& c) { c.setListar("2"); }, "ppbListar", 2},
        {"Tessaly", [](TConfig& c) { c.setPeriodo(""); }, "ppbPeriodo", 0},  // empty: the design item
        {"Pondrix", [](TConfig& c) { c.setPeriodo(""); }, "ppbPeriodo", 0},
        {"Pondrix", [](TConfig& c) { c.setPeriodo("3"); }, "ppbPeriodo", 3},
        {"Corvale", [](TConfig& c) { c.setTipoDeLucro("4"); }, "pbTpPreco", 4},
        {"Wendura", [](TConfig& c) { c.setFaturados("1"); }, "ckbFaturados", 1},
        {"Wendura", [](TConfig& c) { c.setFaturados("01"); }, "ckbFaturados", 0},
        {"Wendura", [](TConfig& c) { c.setFaturados(""); }, "ckbFaturados", 0},
        {"Quillet", [](TConfig& c) { c.setHoraIni("7"); }, "SbHoraIni", 7},  // in memory only
        {"Quillet", [](TConfig&) {}, "SbHoraFim", 18},                       // start-up default
        {"Fennick", [](TConfig&) {}, "spnMargem", 20},                       // start-up default
        {"Fennick", [](TConfig& c) { c.setMargem("150"); }, "spnMargem", 150},
        // The text is put into the box: what is no whole number leaves the box alone.
        {"Fennick", [](TConfig& c) { c.setMargem("abc"); }, "spnMargem", 0},
        {"Dunmora", [](TConfig& c) { c.setPeriodo("4"); }, "PbPeriodo", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + " " + c.controle);
        inicia(q(c.programa));
        c.guardado(config());
        TFrmConfiguracao& d = dialogo();
        QWidget* w = d.controle(q(c.controle));
        ASSERT_NE(w, nullptr);
        // Stays -1 if the control is none of the three kinds, so the check then fails.
        int valor = -1;
        if (auto* l = qobject_cast<QComboBox*>(w))
            valor = l->currentIndex();
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            valor = s->value();
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            valor = b->isChecked();
        EXPECT_EQ(valor, c.mostrado);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    }
}

TEST_F(DialogTest, TwoBranchesOfOneNameKeepTheirOwnCodes)
{
    // Two active branches with the same name but codes L1 and L2: the list must keep a code per
    // item, not look it up by text.
    const QString banco = zbtest::freshDatabase(
        "dialogs_dup", "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('L1', 'Loja', 'S');\n"
                       "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('L2', 'Loja', 'S');\n");
    for (const char* programa : {"Tessaly", "Pondrix"}) {
        SCOPED_TRACE(programa);
        inicia(q(programa), {}, banco);
        TFrmConfiguracao& d = dialogo();
        // The last item is taken to be L2, the later insert; the two asserts check that both of
        // the last two items read "Loja".
        const int segunda = d.ppbEmpresas->count() - 1;
        ASSERT_EQ(d.ppbEmpresas->itemText(segunda), q("Loja"));
        ASSERT_EQ(d.ppbEmpresas->itemText(segunda - 1), q("Loja"));
        d.ppbEmpresas->setCurrentIndex(segunda);
        salva(d);
        EXPECT_EQ(doArquivo(q("Empresa")), q("L2"));
        // A dialog made anew must select the item by the stored code, L2, not the first item named
        // "Loja".
        EXPECT_EQ(dialogoNovo().ppbEmpresas->currentIndex(), segunda);

        // dialogo() reuses the fresh dialog; choosing the other "Loja" and saving puts L1 in
        // memory.
        dialogo().ppbEmpresas->setCurrentIndex(segunda - 1);
        salva(dialogo());
        EXPECT_EQ(config().Empresa(), q("L1"));
    }
}

TEST_F(DialogTest, WithNoActiveBranchOnlyTodasAsFiliaisIsListedAndNoCodeIsSaved)
{
    const QString banco = zbtest::freshDatabase("dialogs_none", "UPDATE FILIAIS SET FILIALATIVA = 'N';\n");
    const struct {
        const char* programa;
        QStringList itens;
    } casos[] = {
        {"Marbone", {q("Todas as Filiais")}},
        {"Fennick", {q("Todas as Filiais")}},
        {"Pondrix", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        // "Empresa=01" is stored, yet with no active branch the saved code is empty.
        inicia(q(c.programa), "Empresa=01\r\n", banco);
        TFrmConfiguracao& d = dialogo();
        EXPECT_EQ(itens(d.ppbEmpresas), c.itens);
        salva(d);
        EXPECT_EQ(doArquivo(q("Empresa")), q(""));
        // A successful save hides the dialog.
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(DialogTest, CancelStoresNothingButTheChangeIsStillShownAtTheNextOpening)
{
    GadgetConf& g = inicia(q("Tessaly"), "Transparencia=80\r\n");
    const QByteArray arquivo = xdg().readIni();
    const int atualizacoes = g.atualizacoes;
    // The connection's generation changes when it is reopened; cancel must not reopen it.
    const auto geracaoAntes = geracao();

    quandoAberto([](TFrmConfiguracao& d) {
        d.ppbOpacidade->setCurrentIndex(4);
        qobject_cast<QComboBox*>(d.controle(q("ppbListar")))->setCurrentIndex(1);
    });
    g.RConfClick(nullptr);

    EXPECT_EQ(xdg().readIni().toStdString(), arquivo.toStdString());
    EXPECT_EQ(config().Transparencia(), q("80"));
    EXPECT_EQ(config().Listar(), q("0"));
    EXPECT_EQ(g.atualizacoes, atualizacoes);
    EXPECT_EQ(geracao(), geracaoAntes);

    // Kept to check that the second opening reuses the same dialog object.
    TFrmConfiguracao* primeiro = FrmConfiguracao;
    int mostrada = -1;
    quandoAberto([&](TFrmConfiguracao& d) { mostrada = d.ppbOpacidade->currentIndex(); });
    g.RConfClick(nullptr);
    EXPECT_EQ(FrmConfiguracao.data(), primeiro);  // made once, kept hidden
    EXPECT_EQ(mostrada, 4);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

TEST_F(DialogTest, TheSettingsButtonOpensTheProgramsOwnDialogModallyBesideThePanel)
{
    // A gadget near the right edge: the dialog is pulled back onto the screen.
    GadgetConf& g = inicia(q("Dunmora"), "PosX=1800\r\nPosY=100\r\n");
    ASSERT_EQ(g.rtgGadget->pos(), QPointF(1800, 100));
    bool visto = false;
    quandoAberto([&](TFrmConfiguracao& d) {
        visto = true;
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.parentWidget(), host().window());  // transient for the gadget's window
        ASSERT_NE(d.tabControl, nullptr);
        EXPECT_EQ(d.tabControl->objectName(), q("tbcConfig"));  // Dunmora's own variant
        EXPECT_EQ(d.tabControl->currentIndex(), 0);
        // At x 1800 the dialog would pass the 1920-wide screen the fixture sets, so its right edge
        // is put on the screen's edge.
        EXPECT_EQ(d.x(), 1920 - d.width());
        EXPECT_EQ(d.y(), 100);
        EXPECT_EQ(d.gadget(), &g);
        // Switching to the second tab, so the next opening can be checked to start on the first
        // again.
        d.tabControl->setCurrentIndex(1);

        // Enter in a field does not save.
        const int atualizacoes = g.atualizacoes;
        d.ppbEmpresas->setFocus();
        QTest::keyClick(d.ppbEmpresas, Qt::Key_Return);
        QTest::keyClick(d.ppbOpacidade, Qt::Key_Enter);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(g.atualizacoes, atualizacoes);
    });
    g.RConfClick(nullptr);
    EXPECT_TRUE(visto);
    ASSERT_TRUE(FrmConfiguracao);
    EXPECT_FALSE(FrmConfiguracao->isVisible());

    // The next opening shows the first tab again, placed at the gadget's new place.
    g.rtgGadget->setPos(QPointF(400, 300));
    quandoAberto([&](TFrmConfiguracao& d) {
        EXPECT_EQ(d.tabControl->currentIndex(), 0);
        // Centred on a 180-wide span that starts at the gadget's x: a 300-wide dialog gives 400 +
        // (180 − 300) / 2 = 340.
        EXPECT_EQ(d.x(), int(std::nearbyint(400 + (180 - d.width()) / 2.0)));
        EXPECT_EQ(d.y(), 300);
    });
    g.RConfClick(nullptr);
}

TEST_F(DialogTest, AStoredValueThatIsNoNumberGivesOneMessageAndTheDialogOpensOnceMended)
{
    const struct {
        const char* programa;
        const char* ruim;
        const char* mensagem;
    } casos[] = {
        {"Dunmora", "Periodo=x\r\n", "'x' não é um valor inteiro válido"},
        {"Dunmora", "Periodo=7\r\n", "Índice da lista fora dos limites (7)"},  // beyond the list
        {"Corvale", "Listar=-1\r\n", "Índice da lista fora dos limites (-1)"},
        {"Marbone", "Transparencia=cem\r\n", "'cem' não é um valor inteiro válido"},
        {"Tessaly", "SempreVisivel=sim\r\n", "'sim' não é um valor inteiro válido"},
        {"Wendura", "TipoDeLucro=1,5\r\n", "'1,5' não é um valor inteiro válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + " " + c.ruim);
        // Each bad stored value must give exactly one message and leave no dialog.
        GadgetConf& g = inicia(q(c.programa), c.ruim);
        mensagens.clear();
        g.RConfClick(nullptr);
        EXPECT_EQ(mensagens.texts(), QStringList{q(c.mensagem)});
        EXPECT_FALSE(FrmConfiguracao);

        // Mended by hand, and read again as the next start reads it.
        const QByteArray chave = QByteArray(c.ruim).split('=').first();
        QByteArray arquivo = xdg().readIni();
        arquivo.replace(c.ruim, chave + "=1\r\n");
        xdg().writeIni(arquivo);
        // Reloads the file into memory, as the next start would.
        config().CarregarIni();
        mensagens.clear();
        bool aberto = false;
        quandoAberto([&](TFrmConfiguracao&) { aberto = true; });
        g.RConfClick(nullptr);
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    }
}

TEST_F(DialogTest, ASaveThatCannotWriteTheFileShowsWhyAndKeepsTheDialogOpen)
{
    GadgetConf& g = inicia(q("Dunmora"));
    TFrmConfiguracao& d = dialogo();
    qobject_cast<QComboBox*>(d.controle(q("PbPeriodo")))->setCurrentIndex(2);
    const QByteArray arquivo = xdg().readIni();
    const int atualizacoes = g.atualizacoes;
    const auto geracaoAntes = geracao();

    const auto permissoes = QFile::permissions(xdg().iniPath());
    // Only read permission is left, so the write fails.
    QFile::setPermissions(xdg().iniPath(), QFile::ReadOwner | QFile::ReadUser);
    salva(d);
    // Restored at once, so the second save below can write.
    QFile::setPermissions(xdg().iniPath(), permissoes);

    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(xdg().readIni().toStdString(), arquivo.toStdString());
    EXPECT_EQ(g.atualizacoes, atualizacoes);
    EXPECT_EQ(geracao(), geracaoAntes);
    // The new value is already in memory even though the file still holds the old one.
    EXPECT_EQ(config().Periodo(), q("2"));  // the memory already holds it

    mensagens.clear();
    d.btnSalvarConf->click();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(doArquivo(q("Periodo")), q("2"));
    // The save that succeeds runs exactly one refresh.
    EXPECT_EQ(g.atualizacoes, atualizacoes + 1);
}

TEST_F(DialogTest, ASaveClickedDuringARefreshWaitsForItsEnd)
{
    GadgetConf& g = inicia(q("Tessaly"));
    TFrmConfiguracao& d = dialogo();
    d.show();
    qobject_cast<QComboBox*>(d.controle(q("ppbPeriodo")))->setCurrentIndex(3);

    // The click comes while the refresh lets pending events run.
    const auto geracaoAntes = geracao();
    bool clicou = false;
    // corpo runs inside the refresh; the flag keeps the refresh that follows the save from
    // clicking again.
    g.corpo = [&] {
        if (clicou)
            return;
        clicou = true;
        d.btnSalvarConf->click();
        d.btnSalvarConf->click();  // a second click adds no second save
        EXPECT_TRUE(d.SalvarPendente());
        EXPECT_EQ(geracao(), geracaoAntes);  // the connection under this refresh stays open
        EXPECT_EQ(config().Periodo(), q("0"));
        EXPECT_TRUE(d.isVisible());
    };
    const int atualizacoes = g.atualizacoes;
    // Starts a refresh, during which corpo clicks; the save is held until the refresh ends.
    g.IniciarGadget(nullptr);

    EXPECT_TRUE(clicou);
    EXPECT_FALSE(d.SalvarPendente());
    EXPECT_NE(geracao(), geracaoAntes);
    EXPECT_EQ(doArquivo(q("Periodo")), q("3"));
    EXPECT_EQ(g.atualizacoes, atualizacoes + 2);  // this refresh, then the save's
    // A depth of 1 shows the save's refresh ran after the first one, not nested inside it.
    EXPECT_EQ(g.maiorProfundidade, 1);
    EXPECT_FALSE(d.isVisible());

    // "Cancelar" while the save waits: nothing is saved.
    d.show();
    qobject_cast<QComboBox*>(d.controle(q("ppbPeriodo")))->setCurrentIndex(1);
    const QByteArray arquivo = xdg().readIni();
    bool cancelou = false;
    g.corpo = [&] {
        if (cancelou)
            return;
        cancelou = true;
        d.btnSalvarConf->click();
        // Cancelar drops the pending save: the file and memory keep "3".
        d.BtnCancelarConf->click();
    };
    g.IniciarGadget(nullptr);
    EXPECT_EQ(xdg().readIni().toStdString(), arquivo.toStdString());
    EXPECT_EQ(config().Periodo(), q("3"));
    // Only this refresh ran; the dropped save ran none.
    EXPECT_EQ(g.atualizacoes, atualizacoes + 3);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}
