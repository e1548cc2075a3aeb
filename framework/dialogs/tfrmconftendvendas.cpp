/*
 * The sales-target variant of the shared settings dialog, built for the "Ortavi" program. The base
 * constructor builds the frame and runs FormCreate; this constructor then adds its own controls to
 * the first two tabs and, when the settings file exists, shows the stored values. While the dialog
 * is open, the period list enables the hour fields only for the daily item, the target field
 * rewrites itself to two decimals, and the hour fields filter keys through eventFilter and
 * complete their text on Enter. On "Salvar", ConfereConfiguracao checks the hours and
 * GravaConfiguracaoPropria stores every value as text.
 */
#include "framework/dialogs/tfrmconftendvendas.h"

#include "framework/config/tconfig.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/settingsfile.h"
#include "platform/ui/messages.h"
#include "platform/ui/uierror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// escreveSemCortar may raise this limit for a long text, and the hour fields' textChanged handler
// lowers it back once the text is short again.
constexpr int LimiteHora = 5;   // characters that may be typed into an hour field

// The item's index is what gets stored as Periodo, so the order matters; index 0, "Diária", is the
// only period that enables the hour fields.
const QStringList ItensPeriodo = {QStringLiteral("Diária"),     QStringLiteral("Semanal"),
                                  QStringLiteral("Quinzenal"),  QStringLiteral("Mensal"),
                                  QStringLiteral("Bimestral"),  QStringLiteral("Trimestral"),
                                  QStringLiteral("Semestral"),  QStringLiteral("Anual")};
const QStringList ItensPedidos = {QStringLiteral("Faturados"), QStringLiteral("Não Faturados"),
                                  QStringLiteral("Todos")};
// Index 1 is stored as "T" and index 0 as "G"; when reading, any value other than "T" selects
// index 0.
const QStringList ItensModo = {QStringLiteral("Velocímetro"), QStringLiteral("Termômetro")};

// Plain text format, so the label's text is shown as written and never read as markup.
QLabel* rotulo(QWidget* parent, const char* nome, const QString& texto, bool negrito)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    QFont f = l->font();
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

// Not editable, so the index is the only value the list holds; `inicial` stays selected until
// stored settings replace it.
QComboBox* lista(QWidget* parent, const char* nome, const QStringList& itens, int inicial)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(false);
    c->addItems(itens);
    c->setCurrentIndex(inicial);
    return c;
}

QCheckBox* marca(QWidget* parent, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, parent);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

// Hour fields start disabled; only the daily period enables them, in MostraTendVendas or
// PbPeriodoChange.
QLineEdit* campoHora(QWidget* parent, const char* nome, const QString& texto)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(LimiteHora);
    e->setText(texto);
    e->setFixedSize(45, 22);
    e->setEnabled(false);
    return e;
}

// A page's column of controls; the last item is the stretch that keeps them at the top.
QVBoxLayout* colunaDa(QTabWidget* abas, int pagina)
{
    // Throws when the tab control, the page or a QVBoxLayout on it is missing; for page 0 the
    // message names "aba 1".
    QWidget* w = abas ? abas->widget(pagina) : nullptr;
    auto* coluna = w ? qobject_cast<QVBoxLayout*>(w->layout()) : nullptr;
    if (!coluna)
        throw ui::Error(QStringLiteral("A tela de configurações não tem a aba %1.").arg(pagina + 1));
    return coluna;
}

void insereAntesDoFim(QVBoxLayout* coluna, QWidget* w)
{
    // count() - 1 is the position of the closing stretch, so successive calls stack the widgets
    // top to bottom in call order, above it.
    coluna->insertWidget(coluna->count() - 1, w);
}

// Text that may be longer than the field's typing limit: a completed hour such as "08:300"
// must reach the check as it stands, not cut to a valid-looking "08:30".
void escreveSemCortar(QLineEdit* e, const QString& texto)
{
    // For "08:300" (6 characters), the limit is raised to 6 before setText; otherwise setText
    // would cut the text to 5 characters.
    if (texto.size() > e->maxLength())
        e->setMaxLength(int(texto.size()));
    e->setText(texto);
}

int indiceDaLista(const QString& texto, const QComboBox* lista)
{
    const int n = brfmt::strToInt(texto);
    // Rejects indexes the list cannot show; for example, "3" on the three-item order list throws,
    // as does any negative number.
    if (n < 0 || n >= lista->count())
        throw ui::Error(QStringLiteral("Índice da lista fora dos limites (%1)").arg(n));
    return n;
}

} // namespace

TFrmConfTendVendas::TFrmConfTendVendas() : TFrmConfiguracao(QStringLiteral("Ortavi"))
{
    // Needs the frame's tabControl and its pages. Any throw from here leaves no dialog object
    // behind.
    montaControles();
    // FormCreate of this variant, after the frame's: the sales target's settings.
    if (QFileInfo::exists(desktop::settingsFilePath())) {
        // With a settings file but no loaded configuration there is nothing to show, so the dialog
        // is refused.
        if (!Inic || !Inic->Configuracao())
            throw ui::Error(QStringLiteral("A gadget ainda não foi iniciada."));
        MostraTendVendas(*Inic->Configuracao());
    }
}

TFrmConfTendVendas::~TFrmConfTendVendas() = default;

void TFrmConfTendVendas::montaControles()
{
    // colunaDa has already checked that page 0 exists, so `pagina` on the next line is not null.
    QVBoxLayout* config = colunaDa(tabControl, 0);
    QWidget* pagina = tabControl->widget(0);

    Label18 = rotulo(pagina, "Label18", QStringLiteral("Período"), true);
    insereAntesDoFim(config, Label18);
    PbPeriodo = lista(pagina, "PbPeriodo", ItensPeriodo, 0);
    insereAntesDoFim(config, PbPeriodo);

    auto* linhaHoras = new QWidget(pagina);
    auto* horas = new QHBoxLayout(linhaHoras);
    horas->setContentsMargins(0, 2, 0, 2);
    horas->setSpacing(6);
    Label3 = rotulo(linhaHoras, "Label3", QStringLiteral("Expediente:"), true);
    Label4 = rotulo(linhaHoras, "Label4", QStringLiteral("De"), false);
    edtHoraIniExp = campoHora(linhaHoras, "edtHoraIniExp", QStringLiteral("00:00"));
    Label2 = rotulo(linhaHoras, "Label2", QStringLiteral("as"), false);
    edtHoraFimExp = campoHora(linhaHoras, "edtHoraFimExp", QStringLiteral("23:59"));
    horas->addWidget(Label3);
    // The stretch keeps "Expediente:" on the left and pushes the "De … as …" group to the right
    // edge.
    horas->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, edtHoraIniExp, Label2, edtHoraFimExp})
        horas->addWidget(w);
    insereAntesDoFim(config, linhaHoras);

    Label13 = rotulo(pagina, "Label13", QStringLiteral("Meta de vendas (R$)"), true);
    insereAntesDoFim(config, Label13);
    EditMeta = new QLineEdit(pagina);
    EditMeta->setObjectName(QStringLiteral("EditMeta"));
    EditMeta->setClearButtonEnabled(true);
    EditMeta->setText(QStringLiteral("0,00"));
    insereAntesDoFim(config, EditMeta);

    grbTipoPedido = new QGroupBox(QStringLiteral("Tipo de Pedido"), pagina);
    grbTipoPedido->setObjectName(QStringLiteral("grbTipoPedido"));
    QFont titulo = grbTipoPedido->font();
    titulo.setBold(true);
    grbTipoPedido->setFont(titulo);
    auto* tipos = new QVBoxLayout(grbTipoPedido);
    tipos->setContentsMargins(7, 2, 7, 4);
    tipos->setSpacing(0);
    ckb51 = marca(grbTipoPedido, "ckb51", QStringLiteral("51 - Digitação/Emissão de NF"), false);
    ckb55 = marca(grbTipoPedido, "ckb55", QStringLiteral("55 - PDV"), false);
    ckb56 = marca(grbTipoPedido, "ckb56", QStringLiteral("56 - ECF"), false);
    ckb65 = marca(grbTipoPedido, "ckb65", QStringLiteral("65 - O.S."), false);
    for (QCheckBox* c : {ckb51, ckb55, ckb56, ckb65}) {
        // The title alone is bold.
        QFont f = c->font();
        f.setBold(false);
        c->setFont(f);
        tipos->addWidget(c);
    }
    insereAntesDoFim(config, grbTipoPedido);

    lblFaturados = rotulo(pagina, "lblFaturados", QStringLiteral("Pedidos"), true);
    insereAntesDoFim(config, lblFaturados);
    ppbFaturados = lista(pagina, "ppbFaturados", ItensPedidos, 2);
    insereAntesDoFim(config, ppbFaturados);
    ckbDevolucoes = marca(pagina, "ckbDevolucoes", QStringLiteral("Considerar Devoluções"), true);
    insereAntesDoFim(config, ckbDevolucoes);
    ckbTrocas = marca(pagina, "ckbTrocas", QStringLiteral("Considerar Trocas"), true);
    insereAntesDoFim(config, ckbTrocas);

    // The second tab holds only the display mode.
    QVBoxLayout* geral = colunaDa(tabControl, 1);
    QWidget* paginaGeral = tabControl->widget(1);
    lblModo = rotulo(paginaGeral, "lblModo", QStringLiteral("Visualizar no modo..."), true);
    insereAntesDoFim(geral, lblModo);
    ppbModo = lista(paginaGeral, "ppbModo", ItensModo, 0);
    insereAntesDoFim(geral, ppbModo);

    // The handlers: set up after the design state, which runs none of them.
    connect(PbPeriodo, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { PbPeriodoChange(PbPeriodo); }); });
    connect(EditMeta, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { EditMetaChange(EditMeta); }); });
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp}) {
        e->installEventFilter(this);
        // A completed hour longer than the typing limit lifted it; once the text is short
        // again, typing is limited as before.
        connect(e, &QLineEdit::textChanged, this, [e](const QString& t) {
            // Only lowers a limit that escreveSemCortar raised, and only when the text again fits
            // within LimiteHora.
            if (e->maxLength() > LimiteHora && t.size() <= LimiteHora)
                e->setMaxLength(LimiteHora);
        });
    }

    // The frame fixed the dialog's size before these controls were there: the layouts, from
    // the pages up, are measured again.
    setMinimumSize(0, 0);
    // Clears the fixed size set by the frame so that adjustSize can grow the dialog to fit the new
    // controls.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Goes from the pages outward to the dialog, so each outer layout measures inner layouts that
    // are already updated.
    for (QWidget* w : std::initializer_list<QWidget*>{pagina, paginaGeral, tabControl, RConfig, this}) {
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
        w->updateGeometry();
    }
    adjustSize();
    // Fixes the dialog again at its new natural size.
    setFixedSize(size());
}

void TFrmConfTendVendas::MostraTendVendas(const TConfig& Conf)
{
    // Selecting the stored period runs its change handler when the item changes.
    PbPeriodo->setCurrentIndex(indiceDaLista(Conf.Periodo(), PbPeriodo));
    // Set explicitly because setCurrentIndex emits no signal when the index stays 0, so
    // PbPeriodoChange does not run in that case.
    const bool diaria = PbPeriodo->currentIndex() == 0;
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp})
        e->setEnabled(diaria);
    if (diaria) {
        // The stored text goes in whole, even if it is longer than 5 characters, so an invalid
        // hour is caught by the save check instead of being cut into a valid-looking one.
        escreveSemCortar(edtHoraIniExp, Conf.HoraIniExp());
        escreveSemCortar(edtHoraFimExp, Conf.HoraFimExp());
    } else {
        edtHoraIniExp->clear();
        edtHoraFimExp->clear();
    }

    // The target field's handler runs on the stored text: a text that is no number is told.
    EditMeta->setText(Conf.Meta());

    // A section the dialog never saved holds no order choice: "Todos", as the gadget reads it.
    ppbFaturados->setCurrentIndex(Conf.Pedidos().isEmpty() ? 2 : indiceDaLista(Conf.Pedidos(), ppbFaturados));
    // Only the text "1" checks the box; any other value, including empty, leaves it unchecked.
    ckbDevolucoes->setChecked(Conf.Devolucoes() == QLatin1String("1"));
    ckbTrocas->setChecked(Conf.Trocas() == QLatin1String("1"));
    const QString tipos = Conf.TiposPedido();
    // Works by substring matching; for example, "|51|65|" checks ckb51 and ckb65. Boxes are only
    // ever checked here, never unchecked.
    const std::pair<QCheckBox*, const char*> caixas[] = {{ckb51, "51"}, {ckb55, "55"}, {ckb56, "56"}, {ckb65, "65"}};
    for (const auto& [caixa, codigo] : caixas)
        if (tipos.contains(QLatin1String(codigo)))
            caixa->setChecked(true);
    ppbModo->setCurrentIndex(Conf.Modo() == QLatin1String("T") ? 1 : 0);
}

void TFrmConfTendVendas::PbPeriodoChange(QObject*)
{
    // Any period other than daily empties and disables both hour fields.
    if (PbPeriodo->currentIndex() != 0) {
        for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp}) {
            e->setEnabled(false);
            e->clear();
        }
        return;
    }
    // Whatever they hold: empty after an earlier switch away, so hours must be typed again.
    edtHoraIniExp->setEnabled(true);
    edtHoraFimExp->setEnabled(true);
    edtHoraIniExp->setFocus();
}

void TFrmConfTendVendas::EditMetaChange(QObject*)
{
    // Set while this handler rewrites the text, so the textChanged signal caused by its own
    // setText returns here.
    if (FFormatandoMeta)
        return;
    const QString texto = EditMeta->text();
    // The clear button: no target.
    if (texto.isEmpty())
        return;
    // The destructor clears the flag on every way out, including when setText or the message
    // throws.
    struct Reescrevendo {
        bool& f;
        explicit Reescrevendo(bool& flag) : f(flag) { f = true; }
        ~Reescrevendo() { f = false; }
    };
    if (const auto valor = brfmt::tryStrToFloat(texto)) {
        const QString formatado = brfmt::formatFloat(QStringLiteral("#0.00"), *valor);
        // Text already in "#0.00" form ends the handler without any rewrite.
        if (formatado == texto)
            return;
        // The caret stays where the user typed: "1" then "5" gives "15,00", not "1,005".
        const int cursor = EditMeta->cursorPosition();
        Reescrevendo r(FFormatandoMeta);
        EditMeta->setText(formatado);
        // Clamped because the formatted text may be shorter than the text that was typed.
        EditMeta->setCursorPosition(std::min(cursor, int(formatado.size())));
        return;
    }
    // Not a number: the field is reset to "0,00" under the flag, so the reset does not run this
    // handler again.
    Reescrevendo r(FFormatandoMeta);
    ui::showMessage(ui::MessageKind::Information, QStringLiteral("Valor invalido!"));
    EditMeta->setText(QStringLiteral("0,00"));
    EditMeta->setFocus();
}

// Returning true discards the key. Enter completes the hour but returns false, so the key is still
// delivered to the field.
bool TFrmConfTendVendas::edtHoraIniExpKeyDown(QObject* Sender, int& Key, QChar& KeyChar, Qt::KeyboardModifiers)
{
    auto* edit = qobject_cast<QLineEdit*>(Sender);
    if (!edit)
        return false;
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        CompletaHora(edit);
        return false;
    }
    // Keys without a character (Backspace, Delete, the arrows, Tab) and control characters
    // keep working; of the printable ones only digits and ":" are typed.
    if (KeyChar.isNull() || !KeyChar.isPrint())
        return false;
    const char16_t c = KeyChar.unicode();
    if ((c >= u'0' && c <= u'9') || c == u':')
        return false;
    // Clearing the character has no effect on the field; eventFilter acts only on the return
    // value.
    KeyChar = QChar();
    return true;
}

bool TFrmConfTendVendas::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && (Watched == edtHoraIniExp || Watched == edtHoraFimExp)) {
        auto* tecla = static_cast<QKeyEvent*>(Event);
        int key = tecla->key();
        // Keys with no text pass a null character, which the key handler lets through.
        QChar caractere = tecla->text().isEmpty() ? QChar() : tecla->text().at(0);
        bool descartada = false;
        // `descartada` stays false unless the handler returns, so in that case the key reaches the
        // field.
        ui::guarded([&] { descartada = edtHoraIniExpKeyDown(Watched, key, caractere, tecla->modifiers()); });
        return descartada;
    }
    // Events from other objects, and non-key events, go to the base class.
    return TFrmConfiguracao::eventFilter(Watched, Event);
}

void TFrmConfTendVendas::CompletaHora(QLineEdit* Edit)
{
    QString texto = Edit->text();
    QString aparado = texto.trimmed();
    const qsizetype doisPontos = aparado.indexOf(QLatin1Char(':'));
    if (!aparado.isEmpty() && (doisPontos == 0 || doisPontos == 1))
        escreveSemCortar(Edit, QLatin1Char('0') + texto);
    // Read again because the first step may already have changed the text.
    texto = Edit->text();
    aparado = texto.trimmed();
    if (!aparado.isEmpty() && !aparado.contains(QLatin1Char(':')))
        escreveSemCortar(Edit, texto + QStringLiteral(":00"));
}

bool TFrmConfTendVendas::HoraValida(QLineEdit* Edit)
{
    // Trimmed, so surrounding spaces alone do not make an hour invalid.
    return brfmt::tryStrToTime(Edit->text().trimmed()).has_value();
}

bool TFrmConfTendVendas::ConfereConfiguracao()
{
    // Hours are neither checked nor stored for non-daily periods.
    if (PbPeriodo->currentIndex() != 0)
        return true;
    // The start hour is checked first; the first invalid field gets focus, and nothing is stored.
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp}) {
        if (!HoraValida(e)) {
            ui::showMessage(ui::MessageKind::Information, QStringLiteral("Hora Inválida"));
            e->setFocus();
            return false;
        }
    }
    return true;
}

void TFrmConfTendVendas::GravaConfiguracaoPropria(TConfig& Conf) const
{
    const int periodo = PbPeriodo->currentIndex();
    // Stored as the index in text form, which is the form indiceDaLista reads back.
    Conf.setPeriodo(QString::number(periodo));
    // The hours belong to the daily period; saving another period leaves them as they were.
    if (periodo == 0) {
        Conf.setHoraIniExp(edtHoraIniExp->text());
        Conf.setHoraFimExp(edtHoraFimExp->text());
    }
    Conf.setMeta(EditMeta->text());
    Conf.setDevolucoes(ckbDevolucoes->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Conf.setTrocas(ckbTrocas->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Conf.setPedidos(QString::number(ppbFaturados->currentIndex()));
    QString tipos;
    const std::pair<QCheckBox*, const char*> caixas[] = {{ckb51, "51"}, {ckb55, "55"}, {ckb56, "56"}, {ckb65, "65"}};
    for (const auto& [caixa, codigo] : caixas)
        if (caixa->isChecked())
            tipos += QLatin1String(codigo) + QLatin1Char('|');
    if (!tipos.isEmpty())
        tipos.prepend(QLatin1Char('|'));
    Conf.setTiposPedido(tipos);
    Conf.setModo(ppbModo->currentIndex() == 1 ? QStringLiteral("T") : QStringLiteral("G"));
}
