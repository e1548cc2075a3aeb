/*
 * Builds Kelbrun's settings dialog in code, fills it from the database and the stored settings,
 * and writes the choices back. The constructor calls montaTela, which creates the widgets and
 * connects their signals, and then FormCreate. FormCreate loads the branches, shows the stored
 * settings, loads the cash accounts and syncs "Selecionar Todas" with them. PodeVerSelTot is the
 * state these steps share. It stays false until loading ends and while ckbMarcarTodasClick ticks
 * every row, so the itemChanged handler does not scan the list once per change. Saving goes
 * through FGravacao into salva, and reject cancels a pending save.
 */
#include "programs/Kelbrun/tfrmconfcontascaixa.h"

#include "framework/config/contascaixa.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/painelconfig.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/format/numberformat.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/desktop/settingsfile.h"
#include "platform/ui/fonts.h"
#include "platform/ui/messages.h"
#include "platform/ui/uierror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

// A QPointer reads null once the dialog object has been deleted, so a stale address is never
// reused.
QPointer<TFrmConfContasCaixa> FrmConfContasCaixa;

namespace {

// The position in this list is what gets stored: salva writes the current index and
// MostraConfiguracao selects it again. For example, "Semestral" is stored as "3", so reordering
// the list changes the meaning of settings already saved.
const QStringList ItensPeriodo{QStringLiteral("Mês Corrente"), QStringLiteral("Bimestral"),
                               QStringLiteral("Trimestral"), QStringLiteral("Semestral"), QStringLiteral("Anual")};

// Sets the object name and geometry and returns the same pointer with its type intact, so a widget
// can be created, placed and assigned in one expression.
template <class W>
W* poe(W* w, const char* nome, int x, int y, int largura, int altura)
{
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(x, y, largura, altura);
    return w;
}

// Plain-text format keeps a label's text from being read as rich text. Labels are bold unless
// false is passed; Label1 passes false and then sets its own font.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura, int altura,
               bool negrito = true)
{
    auto* l = new QLabel(pai);
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return poe(l, nome, x, y, largura, altura);
}

// Each combo box is made read-only, so only the items this file adds can be chosen.
QComboBox* lista(QWidget* pai, const char* nome, int x, int y, int largura, int altura)
{
    auto* c = new QComboBox(pai);
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return poe(c, nome, x, y, largura, altura);
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y)
{
    auto* b = new QPushButton(texto, pai);
    // Enter in a field must not save.
    b->setAutoDefault(false);
    b->setDefault(false);
    return poe(b, nome, x, y, 80, 22);
}

} // namespace

// Pads only and never cuts. For example, ("FROM PCONTAS", 36) gives the 12 characters plus 24
// blanks. A text as long as Casas or longer, or a Casas of zero or less, comes back unchanged.
QString CompVazio(const QString& Texto, int Casas)
{
    return Texto.size() >= Casas ? Texto : Texto + QString(Casas - Texto.size(), QLatin1Char(' '));
}

QString TFrmConfContasCaixa::InstrucaoContas()
{
    // Each clause is shorter than its width, so the blanks are what separate the clauses. The
    // widths add up to 39+36+37+36 = 148. For example, "SELECT *" (8 characters) gains 31 blanks.
    return CompVazio(QStringLiteral("SELECT *"), 39) + CompVazio(QStringLiteral("FROM PCONTAS"), 36)
           + CompVazio(QStringLiteral("WHERE (StrLen(PCONTAS.CONTACX) = 7)"), 37)
           + CompVazio(QStringLiteral("Order By CONTACX"), 36);
}

// The dialog has no parent. montaTela must run before FormCreate, because FormCreate fills the
// combo boxes and the list that montaTela creates.
TFrmConfContasCaixa::TFrmConfContasCaixa() : QDialog(nullptr)
{
    preparaJanelaDeConfiguracao(this);

    montaTela();
    FormCreate(this);
}

TFrmConfContasCaixa::~TFrmConfContasCaixa() = default;

void TFrmConfContasCaixa::montaTela()
{
    setFixedSize(416, 338);
    ui::loadFonts();
    setFont(ui::makeFont(QStringLiteral("Segoe UI"), 12));

    // The panel starts at (-7,-7), so its first seven pixels on the top and left fall outside the
    // dialog's area.
    auto* painel = poe(new PainelConfig(this), "RConfig", -7, -7, 430, 306);
    RConfig = painel;

    Label1 = rotulo(RConfig, "Label1", QStringLiteral("Kelbrun"), 8, 10, 217, 31, false);
    Label1->setFont(ui::makeFont(QStringLiteral("Segoe UI Semibold"), 18, ui::FontStyle::Bold));
    {
        // The title's style, "Label1Style1".
        QPalette p = Label1->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(0xFF404040));
        Label1->setPalette(p);
    }

    TabControl1 = poe(new QTabWidget(RConfig), "TabControl1", 8, 42, 414, 222);
    tbiConfig = new QWidget(TabControl1);
    tbiConfig->setObjectName(QStringLiteral("tbiConfig"));
    TabControl1->addTab(tbiConfig, QStringLiteral("Configurações"));
    tbiGeral = new QWidget(TabControl1);
    tbiGeral->setObjectName(QStringLiteral("tbiGeral"));
    TabControl1->addTab(tbiGeral, QStringLiteral("Geral"));
    ajustaAbas(TabControl1);

    lblPeriodo = rotulo(tbiConfig, "lblPeriodo", QStringLiteral("Período"), 6, 5, 120, 15);
    ppbPeriodo = lista(tbiConfig, "ppbPeriodo", 6, 20, 158, 21);
    // Index 0 ("Mês Corrente") is the default; MostraConfiguracao replaces it when stored settings
    // are read.
    ppbPeriodo->addItems(ItensPeriodo);
    ppbPeriodo->setCurrentIndex(0);
    lblFilial = rotulo(tbiConfig, "lblFilial", QStringLiteral("Filial"), 183, 5, 120, 15);
    ppbEmpresas = lista(tbiConfig, "ppbEmpresas", 183, 20, 223, 21);
    Label2 = rotulo(tbiConfig, "Label2", QStringLiteral("Contas a Analisar"), 6, 43, 145, 17);
    ltbContas = poe(new QListWidget(tbiConfig), "ltbContas", 6, 60, 400, 118);
    ltbContas->setSelectionMode(QAbstractItemView::SingleSelection);
    ckbMarcarTodas = poe(new QCheckBox(QStringLiteral("Selecionar Todas"), tbiConfig), "ckbMarcarTodas", 6, 181, 120,
                         19);

    lblOpacidade = rotulo(tbiGeral, "lblOpacidade", QStringLiteral("Opacidade"), 6, 10, 120, 15);
    ppbOpacidade = lista(tbiGeral, "ppbOpacidade", 6, 26, 184, 21);
    // ItensOpacidade and ValoresOpacidade must share their order: salva maps this combo's index
    // into ValoresOpacidade, and MostraConfiguracao maps a stored value back through indexOf.
    ppbOpacidade->addItems(ItensOpacidade);
    ppbOpacidade->setCurrentIndex(0);
    ckbSempreVisivel = poe(new QCheckBox(QStringLiteral("Sempre Visível"), tbiGeral), "ckbSempreVisivel", 6, 61, 120,
                           19);

    btnSalvarConf = botao(RConfig, "btnSalvarConf", QStringLiteral("Salvar"), 131, 269);
    BtnCancelarConf = botao(RConfig, "BtnCancelarConf", QStringLiteral("Cancelar"), 219, 269);
    recortaPeloPainel(this, painel);

    connect(btnSalvarConf, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnSalvarConfClick(btnSalvarConf); }); });
    connect(BtnCancelarConf, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { BtnCancelarConfClick(BtnCancelarConf); }); });
    // Qt reports the click after the box changed: its new state is what the accounts take.
    connect(ckbMarcarTodas, &QCheckBox::clicked, this,
            [this] { ui::guarded([this] { ckbMarcarTodasClick(ckbMarcarTodas); }); });
    // itemChanged also fires for each row that ckbMarcarTodasClick ticks; PodeVerSelTot filters
    // those rows out inside ltbContasChangeCheck.
    connect(ltbContas, &QListWidget::itemChanged, this,
            [this](QListWidgetItem*) { ui::guarded([this] { ltbContasChangeCheck(ltbContas); }); });
}

void TFrmConfContasCaixa::SelecionaPrimeiraAba()
{
    TabControl1->setCurrentIndex(0);
}

void TFrmConfContasCaixa::FormCreate(QObject*)
{
    CarregaEmpresas();
    // Without the settings file, the controls keep the defaults set by montaTela and
    // CarregaEmpresas: all branches, the first opacity and "Mês Corrente".
    if (QFileInfo::exists(desktop::settingsFilePath()))
        MostraConfiguracao(*inicializacaoDaGadget().Configuracao());
    SelecionaPrimeiraAba();
    // The ticks are read by CarregaContasCaixa itself from Configuracao()->Contas(), whether or
    // not the file exists.
    CarregaContasCaixa();
    VerificaSelecaoTotal();
    // This flag is set only at the very end, so the row changes made while loading never trigger a
    // scan.
    PodeVerSelTot = true;
}

void TFrmConfContasCaixa::CarregaEmpresas()
{
    TConexao* conexao = inicializacaoDaGadget().Conexao();
    qryBusca = std::make_unique<db::Query>(conexao->getBancoDados());
    qryBusca->setTransaction(conexao->getTransaction());
    FFiliais = leFiliaisAtivas(*conexao, *qryBusca);
    ppbEmpresas->clear();
    // Index 0 is the all-branches entry and has no item data, so branch i sits at index 1+i. For
    // example, FFiliais[2] is at index 3.
    ppbEmpresas->addItem(TODAS_AS_FILIAIS);
    for (const FilialConf& f : FFiliais)
        ppbEmpresas->addItem(f.codigo + QStringLiteral(" - ") + f.nome, f.codigo);
    ppbEmpresas->setCurrentIndex(0);
}

void TFrmConfContasCaixa::MostraConfiguracao(const TConfig& Conf)
{
    // An empty code, or one that is not among the active branches, leaves the all-branches entry
    // selected from CarregaEmpresas.
    if (!Conf.Empresa().isEmpty()) {
        for (size_t i = 0; i < FFiliais.size(); ++i) {
            if (FFiliais[i].codigo == Conf.Empresa()) {
                ppbEmpresas->setCurrentIndex(1 + int(i));
                break;
            }
        }
    }
    // The stored value goes through strToInt and back to text, so the lookup compares plain
    // decimal forms; a value not in ValoresOpacidade leaves the first item.
    const int item = ValoresOpacidade.indexOf(QString::number(brfmt::strToInt(Conf.Transparencia())));
    if (item >= 0)
        ppbOpacidade->setCurrentIndex(item);
    // Only a value that converts to 1 ticks the box.
    ckbSempreVisivel->setChecked(brfmt::strToInt(Conf.SempreVisivel()) == 1);
    const int periodo = brfmt::strToInt(Conf.Periodo());
    // There are five periods, so only 0 to 4 are accepted. A stored "5" or "-1" throws a
    // ui::Error, which leaves the constructor.
    if (periodo < 0 || periodo >= ppbPeriodo->count())
        throw ui::Error(QStringLiteral("Índice da lista fora dos limites (%1)").arg(periodo));
    ppbPeriodo->setCurrentIndex(periodo);
}

void TFrmConfContasCaixa::ExecQryContaCX()
{
    TConexao* conexao = inicializacaoDaGadget().Conexao();
    // A new query replaces the previous one each time, and the unique_ptr destroys the old one.
    QryContaCX = std::make_unique<db::Query>(conexao->getBancoDados());
    QryContaCX->setTransaction(conexao->getTransaction());
    QryContaCX->close();
    QryContaCX->sql().clear();
    QryContaCX->sql() << InstrucaoContas();
    QryContaCX->open();
}

void TFrmConfContasCaixa::CarregaContasCaixa()
{
    // All rows are copied into this buffer first, so the list is filled after the query has been
    // closed.
    struct Conta {
        QString codigo, descricao, dc;
    };
    std::vector<Conta> contas;
    try {
        ExecQryContaCX();
        for (db::Query& q = *QryContaCX; !q.eof(); q.next())
            contas.push_back({q.fieldByName(QStringLiteral("CONTACX")).asString(),
                              q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                              q.fieldByName(QStringLiteral("DC")).asString()});
        // Read whole: closed now, the reconnection of a save cannot catch it open.
        QryContaCX->close();
    } catch (const db::DatabaseError& e) {
        // The guard is needed because QryContaCX is still null if the very first ExecQryContaCX
        // throws before assigning it.
        if (QryContaCX)
            QryContaCX->close();
        // The failure is recorded on the connection, then thrown again with a Portuguese prefix,
        // keeping the original message and error.
        inicializacaoDaGadget().Conexao()->registrarFalha(e);
        throw db::DatabaseError(QStringLiteral("Não foi possível ler as contas caixa do banco de dados.\n")
                                    + e.message(),
                                e);
    }
    // The ticks come from the codes of the stored list, read as the gadget reads them.
    const contascaixa::Lista gravada = contascaixa::LeLista(inicializacaoDaGadget().Configuracao()->Contas());
    ltbContas->clear();
    for (const Conta& c : contas) {
        // Any DC other than exactly "D", the empty string included, shows "Crédito".
        const QString tipo = c.dc == QLatin1String("D") ? QStringLiteral("Débito") : QStringLiteral("Crédito");
        // A row is ticked only if its code appears among the codes of the stored list.
        CriaContaCX(c.codigo, c.descricao, tipo, gravada.codigos.contains(c.codigo));
    }
}

void TFrmConfContasCaixa::CriaContaCX(const QString& ContaCaixa, const QString& Descricao, const QString& DC,
                                      bool Seleciona)
{
    // The code is padded to 10 characters, so a seven-character account gains three blanks before
    // the type. The bare code in UserRole lets ContasMarcadas skip parsing this text.
    auto* item = new QListWidgetItem(CompVazio(ContaCaixa, 10) + DC + QStringLiteral("   ") + Descricao);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(Qt::UserRole, ContaCaixa);
    // The check state is set before addItem, while the item is in no list yet, so no itemChanged
    // is emitted.
    item->setCheckState(Seleciona ? Qt::Checked : Qt::Unchecked);
    ltbContas->addItem(item);
}

void TFrmConfContasCaixa::ckbMarcarTodasClick(QObject*)
{
    // The flag spares one full-list scan per row: without it, n rows would cause n scans of up to
    // n rows each.
    PodeVerSelTot = false;
    const Qt::CheckState estado = ckbMarcarTodas->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ltbContas->count(); ++i)
        ltbContas->item(i)->setCheckState(estado);
    PodeVerSelTot = true;
}

void TFrmConfContasCaixa::ltbContasChangeCheck(QObject*)
{
    if (PodeVerSelTot)
        VerificaSelecaoTotal();
}

void TFrmConfContasCaixa::VerificaSelecaoTotal()
{
    bool todas = true;
    // The loop stops at the first unticked row. An empty list leaves todas true, so the box ends
    // up ticked.
    for (int i = 0; i < ltbContas->count() && todas; ++i)
        todas = ltbContas->item(i)->checkState() == Qt::Checked;
    // setChecked runs no click handler.
    ckbMarcarTodas->setChecked(todas);
}

QStringList TFrmConfContasCaixa::ContasMarcadas() const
{
    QStringList r;
    for (int i = 0; i < ltbContas->count(); ++i) {
        const QListWidgetItem* item = ltbContas->item(i);
        if (item->checkState() == Qt::Checked)
            r << item->data(Qt::UserRole).toString();
    }
    return r;
}

void TFrmConfContasCaixa::btnSalvarConfClick(QObject* /*Sender*/)
{
    // The save itself is in salva, handed to FGravacao together with the gadget and this dialog.
    FGravacao.pede(FGadget, this, &TFrmConfContasCaixa::salva);
}

void TFrmConfContasCaixa::salva()
{
    ui::guarded([this] {
        gravaEAtualiza(FGadget, btnSalvarConf, [this](TConfig& conf) {
            const int i = ppbEmpresas->currentIndex();
            // The all-branches entry has no data and stores an empty code, the same as no
            // selection (-1).
            conf.setEmpresa(i < 0 ? QString() : ppbEmpresas->itemData(i).toString());
            conf.setContas(contascaixa::FormataLista(ContasMarcadas()));
            // value() falls back to the first opacity when the index is out of range, for example
            // -1 with nothing selected.
            conf.setTransparencia(ValoresOpacidade.value(ppbOpacidade->currentIndex(), ValoresOpacidade.first()));
            // The period is stored as its list index, for example "Trimestral" as "2".
            conf.setPeriodo(QString::number(ppbPeriodo->currentIndex()));
            conf.setSempreVisivel(ckbSempreVisivel->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        });
        // accept runs only if gravaEAtualiza returns normally, so a thrown error leaves the dialog
        // open.
        accept();
    });
}

void TFrmConfContasCaixa::BtnCancelarConfClick(QObject*)
{
    reject();
}

// QDialog routes Esc and the window's close button through reject as well, so every way of closing
// without saving drops a pending save here.
void TFrmConfContasCaixa::reject()
{
    FGravacao.cancela();
    QDialog::reject();
}
