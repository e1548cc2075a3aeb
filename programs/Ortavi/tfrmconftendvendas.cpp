#include "programs/Ortavi/tfrmconftendvendas.h"

#include "framework/config/tconfig.h"
#include "framework/dialogs/painelconfig.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int LimiteHora = 5;   // characters that may be typed into an hour field

const QStringList ItensPeriodo = {QStringLiteral("Diária"),     QStringLiteral("Semanal"),
                                  QStringLiteral("Quinzenal"),  QStringLiteral("Mensal"),
                                  QStringLiteral("Bimestral"),  QStringLiteral("Trimestral"),
                                  QStringLiteral("Semestral"),  QStringLiteral("Anual")};
const QStringList ItensPedidos = {QStringLiteral("Faturados"), QStringLiteral("Não Faturados"),
                                  QStringLiteral("Todos")};
const QStringList ItensModo = {QStringLiteral("Velocímetro"), QStringLiteral("Termômetro")};

// The controls of this variant that the shared dialog made from its layout, by name.
template <class T>
T* daTela(const QWidget* dialogo, const char* nome)
{
    auto* w = dialogo->findChild<T*>(QLatin1String(nome));
    if (!w)
        throw ui::Error(QStringLiteral("Controle \"%1\" não encontrado na tela de configurações.")
                            .arg(QLatin1String(nome)));
    return w;
}

// Text that may be longer than the field's typing limit: a completed hour such as "08:300"
// must reach the check as it stands, not cut to a valid-looking "08:30".
void escreveSemCortar(QLineEdit* e, const QString& texto)
{
    if (texto.size() > e->maxLength())
        e->setMaxLength(int(texto.size()));
    e->setText(texto);
}

int indiceDaLista(const QString& texto, const QComboBox* lista)
{
    const int n = brfmt::strToInt(texto);
    if (n < 0 || n >= lista->count())
        throw ui::Error(QStringLiteral("Índice da lista fora dos limites (%1)").arg(n));
    return n;
}

} // namespace

TFrmConfTendVendas::TFrmConfTendVendas() : TFrmConfiguracao(QStringLiteral("Ortavi"))
{
    montaControles();
    // FormCreate of this variant, after the frame's: the sales target's settings.
    if (QFileInfo::exists(desktop::settingsFilePath()))
        MostraTendVendas(*inicializacaoDaGadget().Configuracao());
}

TFrmConfTendVendas::~TFrmConfTendVendas() = default;

void TFrmConfTendVendas::montaControles()
{
    // Made by the shared dialog from Ortavi's layout; the items and design states are this
    // variant's.
    Label18 = daTela<QLabel>(this, "Label18");
    PbPeriodo = daTela<QComboBox>(this, "PbPeriodo");
    Label3 = daTela<QLabel>(this, "Label3");
    Label4 = daTela<QLabel>(this, "Label4");
    edtHoraIniExp = daTela<QLineEdit>(this, "edtHoraIniExp");
    Label2 = daTela<QLabel>(this, "Label2");
    edtHoraFimExp = daTela<QLineEdit>(this, "edtHoraFimExp");
    Label13 = daTela<QLabel>(this, "Label13");
    EditMeta = daTela<QLineEdit>(this, "EditMeta");
    grbTipoPedido = daTela<QGroupBox>(this, "grbTipoPedido");
    ckb51 = daTela<QCheckBox>(this, "ckb51");
    ckb55 = daTela<QCheckBox>(this, "ckb55");
    ckb56 = daTela<QCheckBox>(this, "ckb56");
    ckb65 = daTela<QCheckBox>(this, "ckb65");
    lblFaturados = daTela<QLabel>(this, "lblFaturados");
    ppbFaturados = daTela<QComboBox>(this, "ppbFaturados");
    ckbDevolucoes = daTela<QCheckBox>(this, "ckbDevolucoes");
    ckbTrocas = daTela<QCheckBox>(this, "ckbTrocas");
    lblModo = daTela<QLabel>(this, "lblModo");
    ppbModo = daTela<QComboBox>(this, "ppbModo");

    PbPeriodo->addItems(ItensPeriodo);
    PbPeriodo->setCurrentIndex(0);
    ppbFaturados->addItems(ItensPedidos);
    ppbFaturados->setCurrentIndex(2);
    ppbModo->addItems(ItensModo);
    ppbModo->setCurrentIndex(0);
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp})
        e->setMaxLength(LimiteHora);
    ckbDevolucoes->setChecked(true);
    ckbTrocas->setChecked(true);

    // The handlers: set up after the design state, which runs none of them.
    connect(PbPeriodo, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { PbPeriodoChange(PbPeriodo); }); });
    connect(EditMeta, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { EditMetaChange(EditMeta); }); });
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp}) {
        e->installEventFilter(this);
        // A completed hour longer than the typing limit lifted it; once the text is short
        // again, typing is limited as before.
        connect(e, &QLineEdit::textChanged, this, [e](const QString& t) {
            if (e->maxLength() > LimiteHora && t.size() <= LimiteHora)
                e->setMaxLength(LimiteHora);
        });
    }
}

void TFrmConfTendVendas::MostraTendVendas(const TConfig& Conf)
{
    // Selecting the stored period runs its change handler when the item changes.
    PbPeriodo->setCurrentIndex(indiceDaLista(Conf.Periodo(), PbPeriodo));
    const bool diaria = PbPeriodo->currentIndex() == 0;
    for (QLineEdit* e : {edtHoraIniExp, edtHoraFimExp})
        e->setEnabled(diaria);
    if (diaria) {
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
    ckbDevolucoes->setChecked(Conf.Devolucoes() == QLatin1String("1"));
    ckbTrocas->setChecked(Conf.Trocas() == QLatin1String("1"));
    const QString tipos = Conf.TiposPedido();
    const std::pair<QCheckBox*, const char*> caixas[] = {{ckb51, "51"}, {ckb55, "55"}, {ckb56, "56"}, {ckb65, "65"}};
    for (const auto& [caixa, codigo] : caixas)
        if (tipos.contains(QLatin1String(codigo)))
            caixa->setChecked(true);
    ppbModo->setCurrentIndex(Conf.Modo() == QLatin1String("T") ? 1 : 0);
}

void TFrmConfTendVendas::PbPeriodoChange(QObject*)
{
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
    if (FFormatandoMeta)
        return;
    const QString texto = EditMeta->text();
    // The clear button: no target.
    if (texto.isEmpty())
        return;
    struct Reescrevendo {
        bool& f;
        explicit Reescrevendo(bool& flag) : f(flag) { f = true; }
        ~Reescrevendo() { f = false; }
    };
    if (const auto valor = brfmt::tryStrToFloat(texto)) {
        const QString formatado = brfmt::formatFloat(QStringLiteral("#0.00"), *valor);
        if (formatado == texto)
            return;
        // The caret stays where the user typed: "1" then "5" gives "15,00", not "1,005".
        const int cursor = EditMeta->cursorPosition();
        Reescrevendo r(FFormatandoMeta);
        EditMeta->setText(formatado);
        EditMeta->setCursorPosition(std::min(cursor, int(formatado.size())));
        return;
    }
    Reescrevendo r(FFormatandoMeta);
    ui::showMessage(ui::MessageKind::Information, QStringLiteral("Valor invalido!"));
    EditMeta->setText(QStringLiteral("0,00"));
    EditMeta->setFocus();
}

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
    KeyChar = QChar();
    return true;
}

bool TFrmConfTendVendas::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && (Watched == edtHoraIniExp || Watched == edtHoraFimExp)) {
        auto* tecla = static_cast<QKeyEvent*>(Event);
        int key = tecla->key();
        QChar caractere = tecla->text().isEmpty() ? QChar() : tecla->text().at(0);
        bool descartada = false;
        ui::guarded([&] { descartada = edtHoraIniExpKeyDown(Watched, key, caractere, tecla->modifiers()); });
        return descartada;
    }
    return TFrmConfiguracao::eventFilter(Watched, Event);
}

void TFrmConfTendVendas::CompletaHora(QLineEdit* Edit)
{
    QString texto = Edit->text();
    QString aparado = texto.trimmed();
    const qsizetype doisPontos = aparado.indexOf(QLatin1Char(':'));
    if (!aparado.isEmpty() && (doisPontos == 0 || doisPontos == 1))
        escreveSemCortar(Edit, QLatin1Char('0') + texto);
    texto = Edit->text();
    aparado = texto.trimmed();
    if (!aparado.isEmpty() && !aparado.contains(QLatin1Char(':')))
        escreveSemCortar(Edit, texto + QStringLiteral(":00"));
}

bool TFrmConfTendVendas::HoraValida(QLineEdit* Edit)
{
    return brfmt::tryStrToTime(Edit->text().trimmed()).has_value();
}

bool TFrmConfTendVendas::ConfereConfiguracao()
{
    if (PbPeriodo->currentIndex() != 0)
        return true;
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
