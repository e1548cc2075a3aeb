/*
 * Builds the panel's shaped main window from a static table of gadget boxes derived from the
 * program descriptors. Each check box's row index is used both in `caixas` and in
 * `caixasGadgets()`, so a click shows the preview for that row and "Iniciar Gadgets" starts the
 * checked rows, top to bottom. Pressing and releasing the left button on the background or the
 * preview starts and stops a 1 ms timer that drags the window through UVariaveis. Every slot runs
 * inside `ui::guarded`. The settings dialog is created per click, placed by `posicaoConfig` and
 * freed when its modal loop ends.
 */
#include "panel/tfrmzembra.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/icons/timagensicones.h"
#include "panel/pictures.h"
#include "panel/tfrmconfig.h"
#include "panel/tfrmprints.h"
#include "panel/uvariaveis.h"
#include "platform/desktop/programtrust.h"
#include "platform/ui/fonts.h"
#include "platform/ui/messages.h"

#include <QBitmap>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

const QList<CaixaGadget>& caixasGadgets()
{
    // Each program's descriptor gives its box and its row; the codes are kept here as text.
    static std::vector<QByteArray> codigos;
    // The table is built once, on first call, and the same list is returned afterwards.
    static const QList<CaixaGadget> caixas = [] {
        QList<const Programa*> programas = listaDeProgramas();
        // stable_sort keeps descriptor order among programs with the same `ordem`.
        std::stable_sort(programas.begin(), programas.end(),
                         [](const Programa* a, const Programa* b) { return a->painel.ordem < b->painel.ordem; });
        // Reserving the full count means `codigos` never reallocates while it is filled. Both
        // statics live to program exit, so every `codigo` pointer taken from `constData()` stays
        // valid.
        codigos.reserve(size_t(programas.size()));
        QList<CaixaGadget> c;
        for (const Programa* p : programas) {
            codigos.push_back(p->identidade.code.toLatin1());
            c.append({p->painel.caixa, p->painel.texto, codigos.back().constData(), p->painel.previa});
        }
        return c;
    }();
    return caixas;
}

namespace {

QFont tahoma(int pixels, bool bold = false)
{
    // Where Tahoma itself is missing, a narrow family stands in, so the texts keep to their boxes.
    ui::loadFonts();
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* rotulo(QWidget* parent, const char* name, const QString& text, const QRect& geo, const QFont& font,
               const char* cor)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geo);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(cor)));
    // Labels let clicks through to `imgPainel`, whose event filter turns them into window drags.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

TFrmZembra::TFrmZembra(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // The fonts' stand-ins must be in place before the first text is measured.
    ui::loadFonts();
    FrmZembra = this;
    // Message boxes are parented to this window until the destructor clears it.
    ui::setMessageParent(this);
    setObjectName(QStringLiteral("FrmZembra"));
    setWindowTitle(QStringLiteral("Zembra"));
    // The panel's own icon, for its window and its message boxes.
    QGuiApplication::setWindowIcon(TImagensIcones::iconeDoPrograma(QStringLiteral("Zembra")));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Tamanho);

    const QPixmap fundo = panel::panelBackground();
    imgPainel = new QLabel(this);
    imgPainel->setObjectName(QStringLiteral("imgPainel"));
    imgPainel->setGeometry(QRect(QPoint(0, 0), Tamanho));
    imgPainel->setPixmap(fundo);
    // Only the drawn panel is the window: clicks on its transparent parts go to what lies below.
    setMask(QBitmap::fromImage(fundo.toImage().createAlphaMask(Qt::ThresholdAlphaDither)));

    lblTitulo = rotulo(imgPainel, "lblTitulo", QStringLiteral("Gadgets - Painel de Controle"), {51, 164, 259, 28},
                       tahoma(20), "#808080");
    lblTitulo2 = rotulo(imgPainel, "lblTitulo2", QStringLiteral("Listagem de Gadgets"), {51, 189, 287, 37},
                        tahoma(27, true), "#696969");

    scbChecks = new QScrollArea(imgPainel);
    scbChecks->setObjectName(QStringLiteral("scbChecks"));
    scbChecks->setGeometry(51, 268, 309, 176);
    scbChecks->setFrameShape(QFrame::NoFrame);
    scbChecks->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 8px; } QScrollBar:horizontal { height: 8px; }"));
    scbChecks->viewport()->setAutoFillBackground(false);
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("scbChecksConteudo"));
    lista->setAutoFillBackground(false);
    const QList<CaixaGadget>& tabela = caixasGadgets();
    for (int i = 0; i < tabela.size(); ++i) {
        auto* ckb = new QCheckBox(QString::fromUtf8(tabela[i].texto), lista);
        ckb->setObjectName(QString::fromLatin1(tabela[i].caixa));
        // Rows are 30 px apart: row 0 at y=2, row 1 at y=32, row 2 at y=62.
        ckb->setGeometry(8, 2 + 30 * i, 289, 19);
        ckb->setFont(tahoma(15, true));
        // `clicked` fires only on user interaction, so boxes ticked through `ckbTodosChange` do
        // not change the preview.
        connect(ckb, &QCheckBox::clicked, this, [this, i] { ui::guarded([this, i] { ckbGadgetClick(i); }); });
        // Appended in table order, so `caixas[i]` and `tabela[i]` describe the same gadget.
        caixas.append(ckb);
    }
    // The height covers the last row plus a 2 px margin. With 3 gadgets: 2 + 30*2 + 19 + 2 = 83
    // px.
    lista->setFixedSize(297, 2 + 30 * (int(tabela.size()) - 1) + 19 + 2);
    scbChecks->setWidget(lista);

    imgGadget = new QLabel(imgPainel);
    imgGadget->setObjectName(QStringLiteral("imgGadget"));
    imgGadget->setGeometry(368, 286, 219, 140);

    spbFechar = new QToolButton(imgPainel);
    spbFechar->setObjectName(QStringLiteral("spbFechar"));
    spbFechar->setText(QStringLiteral("X"));
    spbFechar->setGeometry(572, 19, 23, 23);
    spbFechar->setFont(tahoma(20, true));
    spbFechar->setFocusPolicy(Qt::NoFocus);

    btnIniciarGadgets = new QPushButton(QStringLiteral("Iniciar Gadgets"), imgPainel);
    btnIniciarGadgets->setObjectName(QStringLiteral("btnIniciarGadgets"));
    btnIniciarGadgets->setGeometry(236, 484, 169, 35);
    btnIniciarGadgets->setFont(tahoma(15, true));
    btnIniciarGadgets->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: none; border-radius: 3px; padding: 2px 5px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #696969, stop:0.5 #717171, stop:1 #303030); }"
        "QPushButton:hover { background: #808080; }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #707070, stop:1 #A9A9A9); }"
        "QPushButton:focus { border: 1px solid #A0A0A0; }"));

    ckbTodos = new QCheckBox(QStringLiteral("Todos"), imgPainel);
    ckbTodos->setObjectName(QStringLiteral("ckbTodos"));
    ckbTodos->setGeometry(59, 453, 142, 19);
    ckbTodos->setFont(tahoma(15));

    lnDivisor = new QFrame(imgPainel);
    lnDivisor->setObjectName(QStringLiteral("lnDivisor"));
    lnDivisor->setGeometry(61, 448, 289, 10);
    lnDivisor->setStyleSheet(QStringLiteral("QFrame#lnDivisor { border: none; border-top: 1px solid #A9A9A9; background: transparent; }"));
    lnDivisor->setAttribute(Qt::WA_TransparentForMouseEvents);

    spbConfiguracoes = new QPushButton(QStringLiteral("Configurações"), imgPainel);
    spbConfiguracoes->setObjectName(QString::fromUtf8("spbConfigurações"));
    spbConfiguracoes->setGeometry(478, 167, 109, 22);
    spbConfiguracoes->setFont(tahoma(12));
    spbConfiguracoes->setFocusPolicy(Qt::NoFocus);
    spbConfiguracoes->setStyleSheet(QStringLiteral(
        "QPushButton { color: #696969; text-align: right; padding: 2px 5px; border: none; border-radius: 3px;"
        " background: transparent; }"
        "QPushButton:hover { background: #C0C0C0; }"));
    Image1 = new QLabel(spbConfiguracoes);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 1, 23, 20);
    Image1->setPixmap(panel::settingsIcon(23, 20));
    // The icon lets clicks through to the button beneath it.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    tmrMover = new QTimer(this);
    tmrMover->setObjectName(QStringLiteral("tmrMover"));
    // A 1 ms interval makes the dragged window follow the cursor almost continuously.
    tmrMover->setInterval(1);

    // Only these two widgets start a drag; the check boxes and buttons keep their own clicks.
    imgPainel->installEventFilter(this);
    imgGadget->installEventFilter(this);
    connect(ckbTodos, &QCheckBox::toggled, this, [this] { ui::guarded([this] { ckbTodosChange(); }); });
    connect(btnIniciarGadgets, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnIniciarGadgetsClick(); }); });
    connect(spbConfiguracoes, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { spbConfiguracoesClick(); }); });
    connect(spbFechar, &QToolButton::clicked, this, [this] { ui::guarded([this] { spbFecharClick(); }); });
    connect(tmrMover, &QTimer::timeout, this, [this] { ui::guarded([this] { tmrMoverTimer(); }); });

    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(lugarNaTela(tela->geometry()).topLeft());

    // Loading the settings comes last, after the window is placed. An exception is handled by
    // `ui::guarded`, not by the constructor.
    ui::guarded([this] { FormCreate(); });
}

// The window is centred using QRect's integer centres. For a 1920x1080 screen at (0,0), the screen
// centre is (959,539) and the window centre is (320,291), so the top-left is (639,248).
QRect TFrmZembra::lugarNaTela(const QRect& tela)
{
    QRect janela(QPoint(0, 0), Tamanho);
    janela.moveTopLeft(tela.center() - janela.center());
    return janela;
}

TFrmZembra::~TFrmZembra()
{
    if (FrmZembra == this)
        FrmZembra = nullptr;
    // The message parent is released only if it is still this window.
    if (ui::messageParent() == this)
        ui::setMessageParent(nullptr);
}

void TFrmZembra::FormCreate()
{
    // Fills the panel's settings from the file when one exists. A stored password that cannot be
    // unprotected is reported once, at start-up.
    UVariaveis::CarregaConfig();
    if (UVariaveis::SenhaIlegivel)
        ui::showMessage(ui::MessageKind::Warning, MSG_SENHA_ILEGIVEL);
}

void TFrmZembra::ckbGadgetClick(int linha)
{
    // Without the previews form nothing changes. An unknown preview name sets a null pixmap, which
    // empties the label.
    if (frmPrints)
        imgGadget->setPixmap(frmPrints->imagem(QString::fromLatin1(caixasGadgets().at(linha).previa)));
}

namespace {

// Starts the program detached; empty when it started, otherwise why not.
QString iniciaPrograma(const QString& programa)
{
    const QFileInfo arquivo(programa);
    // The message names the folder, not the file, since the file itself is absent.
    if (!arquivo.exists())
        return QStringLiteral("o programa não foi encontrado em %1").arg(arquivo.absolutePath());
    if (!arquivo.isFile() || !arquivo.isExecutable())
        return QStringLiteral("o arquivo %1 não é um programa que se possa executar").arg(programa);
    QProcess processo;
    processo.setProgram(programa);
    // The program is started with no arguments, and the child outlives this process.
    if (!processo.startDetached())
        return QStringLiteral("o sistema não conseguiu iniciá-lo (%1)").arg(processo.errorString());
    return {};
}

void mostraFalhas(const QStringList& falhas)
{
    if (falhas.isEmpty())
        return;
    // The heading is singular for one failure and plural otherwise; each failure goes on its own
    // line.
    ui::showMessage(ui::MessageKind::Warning,
                    (falhas.size() == 1 ? QStringLiteral("A Gadget a seguir não foi iniciada:\n")
                                        : QStringLiteral("As Gadgets a seguir não foram iniciadas:\n")) +
                        falhas.join(u'\n'));
}

} // namespace

void TFrmZembra::ckbTodosChange()
{
    const bool marcado = ckbTodos->isChecked();
    // `findChildren` also returns `ckbTodos`. Its own `setChecked` with the current state does
    // nothing.
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        // The exact meta-object match skips any QCheckBox subclass.
        if (c->metaObject() == &QCheckBox::staticMetaObject)
            c->setChecked(marcado);
    }
}

void TFrmZembra::btnIniciarGadgetsClick()
{
    using UVariaveis::DiretorioGadgets;
    // A folder of only blanks counts as not given.
    if (DiretorioGadgets.trimmed().isEmpty()) {
        ui::showMessage(ui::MessageKind::Information,
                           QStringLiteral("Diretório das Gadgets não informado!\nInforme o diretório das Gadgets em "
                                          "'Configurações'."));
        return;
    }
    // The slash is appended to the stored global itself, so later program paths are built by plain
    // concatenation.
    if (!DiretorioGadgets.trimmed().endsWith(u'/'))
        DiretorioGadgets += u'/';
    if (!QFileInfo(DiretorioGadgets).isDir()) {
        ui::showMessage(ui::MessageKind::Information,
                           QStringLiteral("Não foi encontrado o diretório informado!\nConfira se o caminho da pasta "
                                          "das Gadgets foi informado corretamente."));
        return;
    }
    QStringList falhas;
    try {
        const QList<CaixaGadget>& tabela = caixasGadgets();
        // The folder is checked at most once, and only when at least one box is ticked. With
        // nothing ticked the click does nothing.
        bool pastaVerificada = false;
        for (int i = 0; i < tabela.size(); ++i) {
            if (!caixas[i]->isChecked())
                continue;
            const GadgetIdentity* gadget = findGadgetByCode(QString::fromLatin1(tabela[i].codigo));
            if (!gadget)
                throw std::runtime_error("Gadget desconhecida.");
            // A program that another user can change (or put in place, in a folder others can
            // write) would run that user's code as ours: it is not started. A folder of that
            // kind stops every start; a single such file only its own.
            if (!pastaVerificada) {
                pastaVerificada = true;
                const QString pasta = QDir::cleanPath(QFileInfo(DiretorioGadgets).absoluteFilePath());
                if (desktop::writableByOthers(pasta)) {
                    ui::showMessage(ui::MessageKind::Warning,
                                    QStringLiteral("As Gadgets não foram iniciadas: %1.\n%2")
                                        .arg(desktop::writableByOthersReason(pasta), desktop::MSG_SOMENTE_USUARIO_ALTERA));
                    return;
                }
            }
            const QString programa = DiretorioGadgets + gadget->program;
            const QString inseguro = desktop::programPathWritableByOthers(programa);
            if (!inseguro.isEmpty()) {
                ui::showMessage(ui::MessageKind::Warning,
                                QStringLiteral("A Gadget \"%1\" não foi iniciada: %2.\n%3")
                                    .arg(QString::fromUtf8(tabela[i].texto), desktop::writableByOthersReason(inseguro),
                                         desktop::MSG_SOMENTE_USUARIO_ALTERA));
                // Only this gadget is skipped; the remaining ticked ones are still tried.
                continue;
            }
            // Only the suite's own program names, run directly without a shell or arguments, so
            // whatever the folder's name holds cannot change what is run. A program that cannot
            // be started is told of once the others have been started.
            if (const QString motivo = iniciaPrograma(programa); !motivo.isEmpty())
                falhas << QStringLiteral("\"%1\" (%2): %3").arg(QString::fromUtf8(tabela[i].texto), gadget->program, motivo);
            else
                ++FIniciados;
        }
    } catch (const std::exception& e) {
        mostraFalhas(falhas);
        ui::showMessage(ui::MessageKind::Information,
                           QStringLiteral("Ocorreu um erro ao Inicializar as Gadgets!\n") + QString::fromUtf8(e.what()));
        return;
    }
    mostraFalhas(falhas);
}

QPoint TFrmZembra::posicaoConfig(const QRect& janela, const QSize& dialogo, int alturaMostrada, const QSize& tela)
{
    // Halves go to the even pixel.
    int left = int(std::nearbyint(janela.x() + janela.width() / 2.0 - dialogo.width() / 2.0));
    int top = int(std::nearbyint(janela.y() + janela.height() / 2.0 - dialogo.height() / 2.0));
    if (left < 0)
        left = 0;
    // The right edge is clamped after the left one, so a dialog wider than the screen ends with
    // its right edge on the screen edge.
    if (left + dialogo.width() > tela.width())
        left = tela.width() - dialogo.width();
    if (top < 0)
        top = 0;
    // The bottom is tested with the height the dialog is shown with, not its full height.
    if (top + alturaMostrada > tela.height())
        top = tela.height() - alturaMostrada;
    return {left, top};
}

void TFrmZembra::spbConfiguracoesClick()
{
    auto dialogo = std::make_unique<TfrmConfig>(this);
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Without a screen, the window's own size stands in for the screen.
    const QSize tamanhoTela = tela ? tela->geometry().size() : QSize(641, 584);
    // Placement uses the dialog's full size before it is cut to 390 px tall.
    const QPoint lugar = posicaoConfig(QRect(pos(), size()), dialogo->size(), 390, tamanhoTela);
    dialogo->resize(dialogo->width(), 390);
    dialogo->move(lugar);
    // The modal loop blocks here; the unique_ptr deletes the dialog on return, which also detaches
    // it from this parent.
    dialogo->exec();
}

void TFrmZembra::spbFecharClick()
{
    close();
    // Quitting as well ends the event loop even if other top-level windows remain.
    QCoreApplication::quit();
}

bool TFrmZembra::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == imgPainel || watched == imgGadget) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ui::guarded([&] {
            if (event->type() == QEvent::MouseButtonPress)
                imgPainelMouseDown();
            else
                imgPainelMouseUp();
        });
    }
    // The event is never swallowed, so the labels still receive it.
    return QWidget::eventFilter(watched, event);
}

// Records the cursor and window positions, then starts the timer that moves the window.
void TFrmZembra::imgPainelMouseDown() { UVariaveis::iniciarArrasto(this, tmrMover); }

void TFrmZembra::imgPainelMouseUp() { UVariaveis::terminarArrasto(tmrMover); }

void TFrmZembra::tmrMoverTimer() { UVariaveis::moverArrasto(this); }
