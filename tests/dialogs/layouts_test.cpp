// The designed settings dialogs: each program's dialog holds every control of its layout under
// its name, none cut or off the client area the design gives; a PNG of each is written beside
// the test for a look. (What each variant shows and stores: variants_test.cpp.)

#include "tests/dialogs/dialogfixture.h"

#include "framework/dialogs/layoutsconfiguracao.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// The tab of `pagina` in the tab control that holds it; -1 for none.
int indiceDaAba(const QWidget* pagina, QTabWidget** abas)
{
    for (QWidget* w = pagina->parentWidget(); w; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            *abas = t;
            return t->indexOf(const_cast<QWidget*>(pagina));
        }
    return -1;
}

QStringList itensDe(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// What the layout promises beyond its own figures: each of its controls made once under its
// name, the tabs in the order they are listed, no text cut by its box or run off the dialog, and
// no control taking its font from a bold parent.
void confereControle(const TFrmConfiguracao& d, const PecaLayout& p, QMap<QString, int>& abas)
{
    SCOPED_TRACE(p.nome.toStdString());
    const QList<QWidget*> achados = d.findChildren<QWidget*>(p.nome);
    ASSERT_EQ(achados.size(), 1);
    QWidget* w = achados.first();

    if (p.tipo == TipoPeca::Aba) {
        QTabWidget* dono = nullptr;
        const int indice = indiceDaAba(w, &dono);
        ASSERT_NE(dono, nullptr);
        EXPECT_EQ(dono->objectName(), p.pai);
        EXPECT_EQ(indice, abas[p.pai]++);
        // The header holds its whole text.
        EXPECT_LE(ui::textWidth(dono->tabBar()->font(), dono->tabText(indice)), LarguraAba);
        return;
    }
    if (p.tipo == TipoPeca::Rotulo || p.tipo == TipoPeca::Marca) {
        EXPECT_GE(w->width(), w->sizeHint().width()) << "text cut";
    }
    if (p.larguraTexto > 0) {
        EXPECT_LE(ui::textWidth(w->font(), p.texto), p.larguraTexto);
    }
    // A text widened past its box may run over the frame's edge, never off the dialog.
    const QRect naTela(w->mapTo(&d, QPoint()), w->size());
    if (p.tipo == TipoPeca::Rotulo || p.tipo == TipoPeca::Marca) {
        EXPECT_TRUE(d.rect().contains(naTela.center())) << "off the dialog";
    } else if (p.tipo != TipoPeca::Retangulo) {
        EXPECT_TRUE(d.rect().contains(naTela)) << "off the dialog";
    }
    if (!p.negrito) {
        EXPECT_FALSE(w->font().bold());
    }
}

} // namespace

TEST_F(DialogTest, EachDesignedDialogHoldsItsLayoutControlByControl)
{
    // The client areas as designed, and the programs that have a dialog of their own instead.
    const QMap<QString, QSize> areas{
        {q("Marbone"), {209, 211}}, {q("Quillet"), {222, 299}}, {q("Tessaly"), {232, 253}},
        {q("Pondrix"), {223, 272}}, {q("Corvale"), {234, 258}}, {q("Wendura"), {234, 287}},
        {q("Sablin"), {206, 211}},  {q("Dunmora"), {233, 215}}, {q("Fennick"), {226, 251}},
        {q("Lisquet"), {192, 225}}, {q("Harvolt"), {188, 206}}, {q("Ortavi"), {251, 364}},
    };
    for (auto it = areas.cbegin(); it != areas.cend(); ++it)
        EXPECT_NE(layoutDoPrograma(it.key()), nullptr) << it.key().toStdString();
    EXPECT_EQ(layoutDoPrograma(q("Kelbrun")), nullptr);

    const QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(q("dialogos"));
    QDir().mkpath(pasta);
    for (const LayoutConf& l : layoutsConfiguracao()) {
        SCOPED_TRACE(l.programa.toStdString());
        inicia(l.programa);
        // Without the settings file the controls keep their design state.
        ASSERT_TRUE(QFile::remove(xdg().iniPath()));
        TFrmConfiguracao& d = dialogoDoPrograma(l.programa);
        if (areas.contains(l.programa)) {
            EXPECT_EQ(d.size(), areas.value(l.programa));
        }
        QMap<QString, int> abas;
        for (const PecaLayout& p : l.pecas)
            confereControle(d, p, abas);
        // Every setting of the variant has its control in the layout.
        for (const ControleConf& c : d.variante().controles)
            EXPECT_NE(d.controle(c.nome), nullptr) << c.nome.toStdString();
        d.grab().toImage().save(QDir(pasta).filePath(l.programa + q(".png")));
    }
}

// Ortavi's dialog is its own variant on the shared one; it is made from the layout too.
TEST_F(DialogTest, OrtavisDialogShowsItsDesignStateOnItsLayout)
{
    inicia(q("Ortavi"));
    ASSERT_TRUE(QFile::remove(xdg().iniPath()));
    auto& d = static_cast<TFrmConfTendVendas&>(dialogoDoPrograma(q("Ortavi")));
    EXPECT_EQ(d.RConfig->objectName(), q("RConf"));
    EXPECT_EQ(itensDe(d.PbPeriodo), (QStringList{q("Diária"), q("Semanal"), q("Quinzenal"), q("Mensal"),
                                                 q("Bimestral"), q("Trimestral"), q("Semestral"), q("Anual")}));
    EXPECT_EQ(itensDe(d.ppbFaturados), (QStringList{q("Faturados"), q("Não Faturados"), q("Todos")}));
    EXPECT_EQ(d.ppbFaturados->currentIndex(), 2);
    EXPECT_EQ(itensDe(d.ppbModo), (QStringList{q("Velocímetro"), q("Termômetro")}));
    EXPECT_EQ(d.ppbModo->currentIndex(), 0);
    EXPECT_TRUE(d.ckbDevolucoes->isChecked());
    EXPECT_TRUE(d.ckbTrocas->isChecked());
    for (QCheckBox* c : {d.ckb51, d.ckb55, d.ckb56, d.ckb65}) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->font().bold()) << c->objectName().toStdString();  // the group's title alone is bold
    }
    EXPECT_TRUE(d.grbTipoPedido->font().bold());
    EXPECT_EQ(d.edtHoraIniExp->maxLength(), 5);
    // The title lies on its bar, the bar over the tab control's top edge.
    auto* barra = d.findChild<QWidget*>(q("rtgTitulo"));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(d.Label1->parentWidget(), barra);
    const QObjectList irmaos = d.RConfig->children();
    EXPECT_GT(irmaos.indexOf(barra), irmaos.indexOf(d.tabControl));
    // The bar's grey beside the title.
    const QImage imagem = d.grab().toImage();
    EXPECT_EQ(imagem.pixelColor(d.RConfig->mapTo(&d, QPoint(120, 2))).rgb(), qRgb(0x78, 0x78, 0x78));
}

// A few places and states read straight from the design, so the table itself is checked too.
TEST_F(DialogTest, DesignedDialogsPlaceTheirControlsAsDrawn)
{
    struct Caso {
        const char* programa;
        const char* controle;
        QRect geometria;
    };
    const Caso casos[] = {
        {"Marbone", "RConfig", {-4, -3, 217, 185}},       {"Marbone", "BtnCancelarConf", {113, 140, 80, 22}},
        {"Quillet", "SbHoraFim", {116, 75, 65, 22}},      {"Tessaly", "ppbTpPreco", {12, 133, 200, 21}},
        {"Corvale", "pbTpPreco", {16, 122, 200, 21}},     {"Wendura", "PListar", {12, 82, 200, 21}},
        {"Dunmora", "ppbOpacidade", {20, 20, 186, 22}},   {"Fennick", "Line1", {11, 117, 214, 7}},
        {"Lisquet", "lblOpacidade", {12, 84, 145, 17}},   {"Harvolt", "btnSalvarConf", {13, 139, 80, 22}},
        {"Pondrix", "ppbPeriodo", {14, 88, 199, 21}},     {"Sablin", "ppbEmpresas", {14, 48, 184, 21}},
        {"Ortavi", "RConf", {1, 0, 249, 363}},            {"Ortavi", "rtgTitulo", {0, 0, 249, 28}},
        {"Ortavi", "edtHoraFimExp", {183, 71, 45, 22}},   {"Ortavi", "ckb65", {7, 58, 120, 19}},
        {"Ortavi", "ppbFaturados", {12, 226, 215, 21}},   {"Ortavi", "ppbModo", {12, 88, 216, 21}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + " " + c.controle);
        inicia(q(c.programa));
        TFrmConfiguracao& d = dialogoDoPrograma(q(c.programa));
        auto* w = d.findChild<QWidget*>(q(c.controle));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometria);
    }

    inicia(q("Quillet"));
    ASSERT_TRUE(QFile::remove(xdg().iniPath()));
    auto* fim = qobject_cast<QSpinBox*>(dialogoNovo().controle(q("SbHoraFim")));
    ASSERT_NE(fim, nullptr);
    EXPECT_EQ(fim->value(), 23);
    EXPECT_EQ(fim->maximum(), 23);
    auto* horario = dialogoNovo().findChild<QLabel*>(q("Label4"));
    ASSERT_NE(horario, nullptr);
    EXPECT_EQ(horario->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    inicia(q("Corvale"));
    ASSERT_TRUE(QFile::remove(xdg().iniPath()));
    auto* preco = qobject_cast<QComboBox*>(dialogoNovo().controle(q("pbTpPreco")));
    ASSERT_NE(preco, nullptr);
    EXPECT_EQ(preco->currentIndex(), 1);
    EXPECT_EQ(preco->count(), 5);

    inicia(q("Tessaly"));
    TFrmConfiguracao& tessaly = dialogoNovo();
    EXPECT_EQ(tessaly.btnSalvarConf->font().pixelSize(), 10);
    EXPECT_TRUE(tessaly.btnSalvarConf->font().bold());
    auto* geral = tessaly.findChild<QWidget*>(q("tbiConfigG"));
    ASSERT_NE(geral, nullptr);
    EXPECT_TRUE(geral->isAncestorOf(tessaly.ppbOpacidade));
    EXPECT_EQ(tessaly.tabControl->objectName(), q("tbcConfig"));
}
