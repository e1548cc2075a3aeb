// The variants of the shared dialog (every program's but Kelbrun's, whose dialog is its own):
// their frame and controls, their design state without a settings file, what each stores and
// how it is shown again.

#include "dialogfixture.h"

namespace {

// Branch lists as the branch combo shows them: with a code prefix, names only, and names without
// the all-branches entry. Each variant points at one of these, and the save test picks the last
// item of whichever list it gets.
const QStringList Codificada = {QStringLiteral("Todas as Filiais"), QStringLiteral("01 - Filial Centro"),
                                QStringLiteral("02 - Filial São José")};
const QStringList Nomeada = {QStringLiteral("Todas as Filiais"), QStringLiteral("Filial Centro"),
                             QStringLiteral("Filial São José")};
const QStringList NomeadaSemTodas = {QStringLiteral("Filial Centro"), QStringLiteral("Filial São José")};

// One setting control of a variant. The dialog's controle() finds it by its object name.
struct Controle {
    const char* nome;
    int design;     // item, value, or 1 for ticked, as the dialog is made without a file
    int escolhido;  // what the user picks in the round trip
    // Key that the save test passes to chaveConfig. Its reader must return escolhido as decimal
    // text after a save even when noArquivo is false, as for Quillet's hour boxes.
    const char* chave;
    bool noArquivo;  // the key reaches the settings file
};

// Expected frame of one program's dialog. The build test checks every field, and the save test
// reuses filiais and controles.
struct Variante {
    const char* programa;
    const char* titulo;
    // Title size in pixels, compared through pixels() so that a font sized in points also matches.
    int tamanho;
    const char* abas;  // tab control; "" for none
    QStringList textosAbas;
    const char* rotuloFilial;
    // Points at one of the shared lists above, which is compared whole with the branch combo's
    // items.
    const QStringList* filiais;
    // Only zero versus nonzero matters here: Line1 must exist exactly when this is nonzero, and
    // the colour itself is not checked.
    quint32 linha;  // ARGB of Line1, 0 for none
    // Expected caption of the always-on-top box; Marbone's is written without the accent.
    const char* sempreVisivel;
    QList<Controle> controles;
};

// Built once on first call as a function-local static and returned by reference. Both round-trip
// tests walk it in this order, and each entry starts its own program through inicia.
const QList<Variante>& variantes()
{
    static const QList<Variante> v = {
        {"Marbone", "Fluxo de Caixa", 22, "", {}, "lblFilial", &Codificada, 0xFFA9A9A9, "Sempre Visivel", {}},
        {"Quillet", "Vendas Por Hora", 18, "TabControl1", {"Configurações"}, "lblFilial", &Codificada,
         0xFFA9A9A9, "Sempre Visível",
         {{"SbHoraIni", 0, 6, "HoraIni", false}, {"SbHoraFim", 23, 22, "HoraFim", false}}},
        {"Tessaly", "Curva ABC Vendedores", 18, "tbcConfig", {"Configurações", "Geral"}, "lblFilial", &Nomeada, 0,
         "Sempre Visível",
         {{"ppbListar", 0, 2, "Listar", true},
          {"ppbPeriodo", 0, 4, "Periodo", true},
          {"ppbTpPreco", 0, 5, "TipoDeLucro", true}}},
        {"Pondrix", "Rentabilidade", 18, "", {}, "Label2", &NomeadaSemTodas, 0xFF696969, "Sempre Visível",
         {{"ppbPeriodo", 0, 3, "Periodo", true}}},
        {"Corvale", "Produtos Mais Vendidos", 17, "tbcConfiguracao", {"Configuração", "Geral"}, "lblFilial",
         &Codificada, 0, "Sempre Visível",
         {{"CbPeriodo", 0, 3, "Periodo", true},
          {"PListar", 0, 2, "Listar", true},
          {"pbTpPreco", 1, 4, "TipoDeLucro", true}}},
        {"Wendura", "Grupos Mais Vendidos", 18, "tbcConfiguracao", {"Configuração", "Geral"}, "lblFilial",
         &Codificada, 0, "Sempre Visível",
         {{"CbPeriodo", 0, 2, "Periodo", true},
          {"PListar", 0, 1, "Listar", true},
          {"pbTpPreco", 0, 3, "TipoDeLucro", true},
          {"ckbFaturados", 0, 1, "Faturados", true}}},
        {"Sablin", "Saldo Disp./Circulante", 18, "", {}, "Label2", &Nomeada, 0xFF696969, "Sempre Visível", {}},
        {"Ortavi", "Termometro de Vendas", 18, "tbcConfiguracao", {"Configuração", "Geral"}, "lblFilial",
         &Codificada, 0, "Sempre Visível", {}},
        {"Dunmora", "Indice de Inadimplência", 15, "tbcConfig", {"Configurações", "Geral"}, "lblFilial",
         &Codificada, 0, "Sempre Visível", {{"PbPeriodo", 0, 4, "Periodo", true}}},
        {"Fennick", "Ponto Crítico", 18, "", {}, "lblEmpresas", &Nomeada, 0xFF696969, "Sempre Visível",
         {{"spnMargem", 0, 150, "Margem", true}}},
        {"Lisquet", "Documentos a Receber", 16, "", {}, "lblFilial", &Codificada, 0xFFA9A9A9, "Sempre Visível", {}},
        {"Harvolt", "Documentos a Pagar", 16, "", {}, "lblFilial", &Codificada, 0xFFA9A9A9, "Sempre Visível", {}},
    };
    return v;
}

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Font size in pixels whatever unit it was set in. pixelSize is -1 for a font sized in points, and
// points then convert at 96 dpi (1 pt = 1/0.75 px), so 13.5 pt gives 18.
double pixels(const QFont& f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() / 0.75;
}

// Reads the single value a setting control stores, in the units of Controle.design and escolhido:
// combo index, spin value, or 1/0 for a check box. Any other widget records a failure and yields
// -1, which no table entry uses.
int valorDe(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return b->isChecked() ? 1 : 0;
    ADD_FAILURE() << "no setting control: " << w->objectName().toStdString();
    return -1;
}

// Inverse of valorDe for the round trip. A check box is ticked only for 1. A widget of another
// type is left as it is, and valorDe reports it when the value is read back.
void poe(QWidget* w, int valor)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(valor);
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setValue(valor);
    else if (auto* b = qobject_cast<QCheckBox*>(w))
        b->setChecked(valor == 1);
}

} // namespace

TEST_F(DialogTest, EachVariantBuildsItsFrameAndControlsInTheirDesignStateWhenTheFileIsGone)
{
    for (const Variante& v : variantes()) {
        SCOPED_TRACE(v.programa);
        // The file first holds values unlike the design (Periodo 3, 40% opacity, on top, branch
        // 02). If any of them showed up after the removal, the dialog would have kept the gadget's
        // loaded state instead of the design.
        inicia(q(v.programa), "Periodo=3\r\nTransparencia=40\r\nSempreVisivel=1\r\nEmpresa=02\r\n");
        // Deleted while the gadget runs: the first opening shows the design state.
        ASSERT_TRUE(QFile::remove(xdg().iniPath()));
        // The first opening after the file is gone; the missing file must raise no message.
        TFrmConfiguracao& d = dialogo();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();

        EXPECT_EQ(d.windowTitle(), q("Configurações"));
        EXPECT_EQ(d.Label1->text(), q(v.titulo));
        EXPECT_EQ(d.Label1->font().family(), q("Segoe UI Semibold"));
        EXPECT_DOUBLE_EQ(pixels(d.Label1->font()), v.tamanho);
        EXPECT_TRUE(d.Label1->font().bold());

        // abas is an empty string when the variant has no tab control, so testing its first
        // character chooses the case.
        if (*v.abas) {
            ASSERT_NE(d.tabControl, nullptr);
            EXPECT_EQ(d.tabControl->objectName(), q(v.abas));
            QStringList textos;
            for (int i = 0; i < d.tabControl->count(); ++i)
                textos << d.tabControl->tabText(i);
            EXPECT_EQ(textos, v.textosAbas);
            // The branch is on the first tab; opacity and always-on-top on "Geral" or below the tabs.
            EXPECT_TRUE(d.tabControl->widget(0)->isAncestorOf(d.ppbEmpresas));
            // Opacity sits inside the tab control only when there are two tabs, the second being
            // the general one. Quillet's single tab leaves it below the tabs.
            EXPECT_EQ(d.tabControl->isAncestorOf(d.ppbOpacidade), v.textosAbas.size() == 2);
        } else {
            EXPECT_EQ(d.tabControl, nullptr);
        }

        // The branch label's object name varies by variant (lblFilial, Label2, lblEmpresas), yet
        // the dialog exposes it as one member with the same text.
        EXPECT_EQ(d.lblFilial->objectName(), q(v.rotuloFilial));
        EXPECT_EQ(d.lblFilial->text(), q("Filial"));
        EXPECT_EQ(itens(d.ppbEmpresas), *v.filiais);
        EXPECT_EQ(d.ppbEmpresas->currentIndex(), 0);
        // Leading spaces pad the two-digit percentages. Index 0 is 100%, the design state.
        EXPECT_EQ(itens(d.ppbOpacidade),
                  QStringList({q("100%"), q("  80%"), q("  60%"), q("  40%"), q("  20%")}));
        EXPECT_EQ(d.ppbOpacidade->currentIndex(), 0);
        EXPECT_EQ(d.lblOpacidade->text(), q("Opacidade"));
        EXPECT_EQ(d.ckbSempreVisivel->text(), q(v.sempreVisivel));
        EXPECT_FALSE(d.ckbSempreVisivel->isChecked());
        EXPECT_EQ(d.Line1 != nullptr, v.linha != 0);

        EXPECT_EQ(d.btnSalvarConf->text(), q("Salvar"));
        EXPECT_EQ(d.BtnCancelarConf->text(), q("Cancelar"));
        for (QPushButton* b : {d.btnSalvarConf, d.BtnCancelarConf}) {
            // Neither button is default or auto-default, so Enter does not press either one
            // through the dialog's default-button handling.
            EXPECT_EQ(b->size(), QSize(80, 22));
            EXPECT_FALSE(b->autoDefault());
            EXPECT_FALSE(b->isDefault());
        }

        for (const Controle& c : v.controles) {
            QWidget* w = d.controle(q(c.nome));
            ASSERT_NE(w, nullptr) << c.nome;
            // controle() looks the widget up by name; this confirms that the widget returned is
            // the one named.
            EXPECT_EQ(w->objectName(), q(c.nome));
            EXPECT_EQ(valorDe(w), c.design) << c.nome;
        }
    }
}

TEST_F(DialogTest, ListItemsAndBoxRangesAreTheVariantsOwn)
{
    inicia(q("Tessaly"));
    // The directly built dialogs below then start from the design state rather than from stored
    // settings.
    ASSERT_TRUE(QFile::remove(xdg().iniPath()));  // every variant in its design state

    const QStringList periodos = {q("Mês Corrente"), q("Ultimos 07 Dias"), q("Ultimos 30 Dias"),
                                  q("Ultimos 60 Dias"), q("Ultimos 90 Dias")};
    const QStringList medidas = {q("Mais Rentável"), q("Mais Vendidos (Quantidade)"), q("Valor Total das Vendas")};
    const QStringList precos = {q("Preço Médio Atual"), q("Preço de Custo Atual"), q("Preço Médio do Dia da Venda"),
                                q("Preço de Custos do Dia da Venda"), q("Preço da Última Entrada"),
                                q("Preço de Custo Gerêncial")};
    // Corvale's price list is the shared list without its last entry. Wendura has a four-item list
    // of its own, spelled differently, so it is written out in full.
    const struct {
        const char* programa;
        const char* controle;
        QStringList itens;
    } listas[] = {
        {"Tessaly", "ppbListar", medidas},
        {"Tessaly", "ppbPeriodo", periodos},
        {"Tessaly", "ppbTpPreco", precos},
        {"Pondrix", "ppbPeriodo", {q("Diário"), q("Semanal"), q("Mensal"), q("Anual")}},
        {"Corvale", "CbPeriodo", periodos},
        {"Corvale", "PListar", medidas},
        {"Corvale", "pbTpPreco", precos.mid(0, 5)},
        {"Wendura", "CbPeriodo", periodos},
        {"Wendura", "PListar", {q("Código"), q("Maior Vendas"), q("Mais Vendidos (Quantidade)")}},
        {"Wendura", "pbTpPreco",
         {q("Preço Médio Atual"), q("Preço de Custo Atual"), q("Preço da Última Entrada"),
          q("Preço de Custo Gerencial")}},
        {"Dunmora", "PbPeriodo",
         {q("Mês Atual"), q("Ultimos 2 Meses"), q("Ultimos 3 Meses"), q("Ultimos 6 Meses"), q("Ultimos 12 Meses")}},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(std::string(l.programa) + " " + l.controle);
        // Built straight from the program name, outside the gadget, only to read its items.
        TFrmConfiguracao d(q(l.programa));
        auto* c = qobject_cast<QComboBox*>(d.controle(q(l.controle)));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(itens(c), l.itens);
    }

    const struct {
        const char* programa;
        const char* controle;
        int minimo, maximo;
        QStringList textos;  // the captions around the box
    } caixas[] = {
        {"Quillet", "SbHoraIni", 0, 23, {q("Horário de Funcionamento (Horas)"), q("h  ás")}},
        {"Quillet", "SbHoraFim", 0, 23, {q("h")}},
        {"Fennick", "spnMargem", 0, 1000, {q("Buscar Produtos que estiverem a"), q("% do Est. Mínimo")}},
    };
    for (const auto& c : caixas) {
        SCOPED_TRACE(c.controle);
        TFrmConfiguracao d(q(c.programa));
        auto* s = qobject_cast<QSpinBox*>(d.controle(q(c.controle)));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minimum(), c.minimo);
        EXPECT_EQ(s->maximum(), c.maximo);
        EXPECT_EQ(s->singleStep(), 1);
        QStringList rotulos;
        // Captions are searched among every label of the dialog, not just those next to the box.
        for (const QLabel* l : d.findChildren<QLabel*>())
            rotulos << l->text();
        for (const QString& t : c.textos)
            EXPECT_TRUE(rotulos.contains(t)) << t.toStdString();
    }
    TFrmConfiguracao wendura(q("Wendura"));
    auto* faturados = qobject_cast<QCheckBox*>(wendura.controle(q("ckbFaturados")));
    ASSERT_NE(faturados, nullptr);
    EXPECT_EQ(faturados->text(), q("Apenas Faturados"));
}

TEST_F(DialogTest, SavingWritesTheVariantsKeysAndNoOtherAndRefreshesOnceThenShowsThemAgain)
{
    for (const Variante& v : variantes()) {
        SCOPED_TRACE(v.programa);
        // The file starts with only position keys, so every other key present after the save was
        // written by the save.
        GadgetConf& g = inicia(q(v.programa), "PosX=100\r\nPosY=50\r\n");
        // Snapshot of the section's lines in order, for comparing the lines the save must leave
        // alone.
        const Secao antes = secaoDoArquivo();
        TFrmConfiguracao& d = dialogo();
        // Found by text because the lists differ. Whichever list is used, its last branch must be
        // stored as Empresa=02.
        d.ppbEmpresas->setCurrentIndex(d.ppbEmpresas->findText(v.filiais->last()));
        // Item 3 is "  40%", which must be stored as Transparencia=40.
        d.ppbOpacidade->setCurrentIndex(3);
        d.ckbSempreVisivel->setChecked(true);
        for (const Controle& c : v.controles)
            poe(d.controle(q(c.nome)), c.escolhido);

        // Captured before the save, which must refresh exactly once and open a new connection.
        const int atualizacoes = g.atualizacoes;
        const auto geracaoAntes = geracao();
        salva(d);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(g.atualizacoes, atualizacoes + 1);
        EXPECT_NE(geracao(), geracaoAntes);  // connected again

        // Keys that every variant writes. A variant's own keys are added only when noArquivo
        // holds.
        QMap<QString, QString> editadas = {
            {q("Empresa"), q("02")}, {q("Transparencia"), q("40")}, {q("SempreVisivel"), q("1")}};
        for (const Controle& c : v.controles) {
            const QString valor = QString::number(c.escolhido);
            // The reader comes from chaveConfig as a pointer to member and is called on the live
            // config.
            EXPECT_EQ((config().*(chaveConfig(q(c.chave))->ler))(), valor) << c.chave;
            if (c.noArquivo)
                editadas[q(c.chave)] = valor;
        }
        for (auto it = editadas.cbegin(); it != editadas.cend(); ++it)
            EXPECT_EQ(doArquivo(it.key()), it.value()) << it.key().toStdString();
        // Every other line stays as it was, where it was, and none is added.
        const auto outras = [&](Secao s) {
            s.removeIf([&](const auto& linha) { return editadas.contains(linha.first); });
            return s;
        };
        // Removing the edited keys from both copies leaves lines whose order and count must match,
        // so a moved or added line fails.
        EXPECT_EQ(outras(secaoDoArquivo()), outras(antes));
        // Neither hour key reaches the file in any variant, Quillet's included, whose hour boxes
        // are checked only through the config reader above.
        EXPECT_EQ(doArquivo(q("HoraIni")), q("<ausente>"));
        EXPECT_EQ(doArquivo(q("HoraFim")), q("<ausente>"));

        // The next run's first opening shows what was saved.
        TFrmConfiguracao& outro = dialogoNovo();
        // dialogoNovo opens a fresh dialog, as the next run would, so these values can only come
        // from what the save stored.
        EXPECT_EQ(outro.ppbEmpresas->currentText(), v.filiais->last());
        EXPECT_EQ(outro.ppbOpacidade->currentIndex(), 3);
        EXPECT_TRUE(outro.ckbSempreVisivel->isChecked());
        for (const Controle& c : v.controles)
            EXPECT_EQ(valorDe(outro.controle(q(c.nome))), c.escolhido) << c.nome;
    }
}
