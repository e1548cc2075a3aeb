/*
 * Builds a frameless settings dialog, laid out at fixed positions, for the database connection and
 * the gadgets' folder. FormCreate fills the fields from the saved settings or from defaults.
 * btnSalvarClick checks the fields in order, writes them to the UVariaveis values, saves them,
 * connects the database and closes the dialog. One event filter on the fields and the
 * background-like widgets does several jobs: Enter moves to the next field, the arrows are
 * steered, a "server:path" entry is split when the path field loses the focus, and left-button
 * presses start or stop a timer-driven drag. While the dialog exists, messages are parented to it,
 * and the destructor restores the previous parent.
 */
#include "panel/tfrmconfig.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "panel/pickers.h"
#include "panel/pictures.h"
#include "panel/uvariaveis.h"
#include "platform/ui/fonts.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// A group box whose border runs through the middle of its title, the title breaking the line:
// the connection group's controls are placed from Y 8 down, inside that border. (The desktop
// style would start the border below the whole title, through "Servidor".)
class MolduraPeloTitulo : public QProxyStyle {
public:
    // Moves the frame's top to half the title font's height, so a font 14 px high starts the
    // border at Y 7. Only titled group boxes are changed.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc == CC_GroupBox && sc == SC_GroupBoxFrame && g && !g->text.isEmpty())
            r.setTop(g->fontMetrics.height() / 2);
        return r;
    }

    // The desktop style's own frame adds the title's height again; this one is the box it is given.
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (pe != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QColor(0, 0, 0, 26));   // a light line, as the desktop style draws it
        p->setBrush(Qt::NoBrush);
        // Insetting the box by half a pixel centres the 1 px antialiased line on pixel rows, which
        // keeps it sharp.
        p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p->restore();
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc != CC_GroupBox || !g || g->text.isEmpty()) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        // The control is drawn in two passes from a copy of the option, which leaves the caller's
        // option unchanged: the frame first, then the rest.
        QStyleOptionGroupBox parte = *g;
        parte.subControls = g->subControls & SC_GroupBoxFrame;
        // The title's rectangle is widened by 2 px on each side and cut out of the clip, so the
        // border stops short of the text and leaves a small gap around it.
        const QRect titulo = subControlRect(cc, opt, SC_GroupBoxLabel, w).adjusted(-2, 0, 2, 0);
        p->save();
        p->setClipRegion(QRegion(g->rect) - titulo);
        QProxyStyle::drawComplexControl(cc, &parte, p, w);
        p->restore();
        // The second pass draws the remaining parts, the title among them, without the clip.
        parte.subControls = g->subControls & ~SC_GroupBoxFrame;
        QProxyStyle::drawComplexControl(cc, &parte, p, w);
    }
};

QFont fonte(int pixels, bool bold)
{
    ui::loadFonts();
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Returns the pointer it was given, so a widget can be created, named and stored in one
// expression.
template <typename W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// Labels size themselves to their text and let clicks through to what lies under them, so a
// press on a caption drags the dialog as a press on its background does.
QLabel* rotulo(QWidget* parent, const char* name, const QString& text, int x, int y, int px = 12, bool bold = false)
{
    auto* l = named(new QLabel(text, parent), name);
    // Plain text keeps a caption from being read as rich text; adjustSize comes after the font is
    // set, so the size fits the final text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(fonte(px, bold));
    l->move(x, y);
    l->adjustSize();
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLineEdit* campo(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, 22);
    return e;
}

QToolButton* botaoReticencias(QWidget* parent, const char* name, int x, int y)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(QStringLiteral("..."));
    b->setGeometry(x, y, 24, 22);
    // The ellipsis buttons take no focus, so neither Tab nor the Enter moves ever stop on them.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down; }

} // namespace

TfrmConfig::TfrmConfig(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui::loadFonts();
    // frmConfig points at this dialog while it lives; the destructor clears it only if it still
    // points here.
    frmConfig = this;
    // Its messages belong over it, not over the panel window it hides.
    mensagensAntes = ui::messageParent();
    ui::setMessageParent(this);
    setObjectName(QStringLiteral("frmConfig"));
    resize(274, 466);
    setFont(fonte(12, false));

    // Created first, so that it lies under every other control and takes the clicks between them.
    pnlFundo = named(new QWidget(this), "pnlFundo");
    // Sized to the whole dialog, and resizeEvent keeps it that way.
    pnlFundo->setGeometry(rect());

    lblTitulo = rotulo(this, "lblTitulo", QStringLiteral("Gadgets - Painel de Controle"), 8, 3);
    lblTitulo2 = rotulo(this, "lblTitulo2", QStringLiteral("Configurações"), 8, 15, 15, true);
    imgLogo = named(new QLabel(this), "imgLogo");
    imgLogo->setGeometry(217, 3, 50, 17);
    imgLogo->setPixmap(panel::logoPicture(50, 17));

    grbConexao = named(new QGroupBox(QStringLiteral(" Conexão"), this), "grbConexao");
    grbConexao->setGeometry(6, 42, 261, 87);
    // setStyle does not take ownership of the style, so the group box is made its parent and
    // deletes it along with itself.
    auto* moldura = new MolduraPeloTitulo;
    moldura->setParent(grbConexao);
    grbConexao->setStyle(moldura);
    rdbLocal = named(new QRadioButton(QStringLiteral("Local"), grbConexao), "rdbLocal");
    rdbLocal->setGeometry(6, 24, 54, 19);
    // Local is checked before the toggled signal is connected, so rdbRemotaChange does not run
    // here. The server field and the protocol list are disabled by hand to match.
    rdbLocal->setChecked(true);
    rdbRemota = named(new QRadioButton(QStringLiteral("Remota"), grbConexao), "rdbRemota");
    rdbRemota->setGeometry(61, 24, 68, 19);
    lblServidor = rotulo(grbConexao, "lblServidor", QStringLiteral("Servidor"), 128, 8);
    edtServidor = campo(grbConexao, "edtServidor", 129, 22, 116);
    edtServidor->setEnabled(false);
    lblProtocolo = rotulo(grbConexao, "lblProtocolo", QStringLiteral("Protocolo"), 128, 44);
    ppbProtocolo = named(new QComboBox(grbConexao), "ppbProtocolo");
    ppbProtocolo->addItems({QStringLiteral("TCP"), QStringLiteral("NamedPipe"), QStringLiteral("SPX")});
    // No protocol is selected at first; btnSalvarClick asks for one when the server is an address.
    ppbProtocolo->setCurrentIndex(-1);
    ppbProtocolo->setGeometry(129, 58, 116, 22);
    ppbProtocolo->setEnabled(false);

    tbcConfig = named(new QTabWidget(this), "tbcConfig");
    tbcConfig->setGeometry(6, 139, 261, 197);
    tbcConfig->tabBar()->setFont(fonte(12, true));
    tbcConfig->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 20px; padding: 0 6px; }"));
    // The tab pages are created without a parent; addTab reparents each one under the tab widget.
    tbiConfigBancoDados = named(new QWidget, "tbiConfigBancoDados");
    tbcConfig->addTab(tbiConfigBancoDados, QStringLiteral("Config. Banco de Dados"));
    lblCaminhoBanco = rotulo(tbiConfigBancoDados, "lblCaminhoBanco", QStringLiteral("Caminho do Banco de Dados"), 9, 6);
    edtCaminhoBanco = campo(tbiConfigBancoDados, "edtCaminhoBanco", 8, 21, 217);
    spbCaminhoBanco = botaoReticencias(tbiConfigBancoDados, "spbCaminhoBanco", 227, 21);
    lblUsuario = rotulo(tbiConfigBancoDados, "lblUsuario", QStringLiteral("Usuário (Banco de Dados)"), 9, 44);
    edtUsuario = campo(tbiConfigBancoDados, "edtUsuario", 8, 59, 243);
    lblSenha = rotulo(tbiConfigBancoDados, "lblSenha", QStringLiteral("Senha (Banco de Dados)"), 9, 82);
    edtSenha = campo(tbiConfigBancoDados, "edtSenha", 8, 97, 243);
    edtSenha->setEchoMode(QLineEdit::Password);
    lblConfSenha = rotulo(tbiConfigBancoDados, "lblConfSenha", QStringLiteral("Confir. Senha (Banco de Dados)"), 9, 120);
    edtConfSenha = campo(tbiConfigBancoDados, "edtConfSenha", 8, 135, 243);
    edtConfSenha->setEchoMode(QLineEdit::Password);

    tbiConfGeral = named(new QWidget, "tbiConfGeral");
    tbcConfig->addTab(tbiConfGeral, QStringLiteral("Config. Gerais"));
    lblDirGadgets = rotulo(tbiConfGeral, "lblDirGadgets", QStringLiteral("Pasta das Gadgets"), 8, 6);
    edtPasta = campo(tbiConfGeral, "edtPasta", 8, 21, 217);
    spbPastaGadgets = botaoReticencias(tbiConfGeral, "spbPastaGadgets", 227, 21);

    btnSalvar = named(new QPushButton(QStringLiteral("Salvar"), this), "btnSalvar");
    btnSalvar->setGeometry(49, 352, 80, 22);
    btnCancelar = named(new QPushButton(QStringLiteral("Cancelar"), this), "btnCancelar");
    btnCancelar->setGeometry(144, 352, 80, 22);
    for (QPushButton* b : {btnSalvar, btnCancelar}) {
        b->setFont(fonte(12, true));
        // Enter moves between the fields here; it must never press a button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    tmrMover = named(new QTimer(this), "tmrMover");
    // With an interval of 1 ms, the timer, once started for a drag, fires as often as the event
    // loop allows.
    tmrMover->setInterval(1);

    // The chain runs through the database tab's fields, the folder field, the connection group and
    // the two buttons; the ellipsis buttons are left out.
    setTabOrder(edtCaminhoBanco, edtUsuario);
    setTabOrder(edtUsuario, edtSenha);
    setTabOrder(edtSenha, edtConfSenha);
    setTabOrder(edtConfSenha, edtPasta);
    setTabOrder(edtPasta, edtServidor);
    setTabOrder(edtServidor, ppbProtocolo);
    setTabOrder(ppbProtocolo, rdbLocal);
    setTabOrder(rdbLocal, rdbRemota);
    setTabOrder(rdbRemota, btnSalvar);
    setTabOrder(btnSalvar, btnCancelar);

    // The filter watches the fields for Enter, arrows and loss of focus. It watches the
    // background, the tab widget, the group box and the logo for the drag presses.
    for (QObject* o : std::initializer_list<QObject*>{pnlFundo, tbcConfig, grbConexao, imgLogo, edtCaminhoBanco,
                                                      edtUsuario, edtSenha, edtConfSenha, edtServidor, rdbLocal,
                                                      rdbRemota, ppbProtocolo, btnSalvar, btnCancelar})
        o->installEventFilter(this);

    // Each handler runs inside ui::guarded, as FormCreate does.
    connect(rdbRemota, &QRadioButton::toggled, this, [this] { ui::guarded([this] { rdbRemotaChange(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnSalvarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelarClick(); }); });
    connect(spbCaminhoBanco, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { spbCaminhoBancoClick(); }); });
    connect(spbPastaGadgets, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { spbPastaGadgetsClick(); }); });
    connect(tmrMover, &QTimer::timeout, this, [this] { ui::guarded([this] { tmrMoverTimer(); }); });

    // FormCreate runs after the connections are made. So when it checks Remota, the toggled signal
    // runs rdbRemotaChange, which enables the server and protocol controls.
    ui::guarded([this] { FormCreate(); });
}

TfrmConfig::~TfrmConfig()
{
    // It is cleared only while it still names this dialog, and any other value is left in place.
    if (frmConfig == this)
        frmConfig = nullptr;
    if (ui::messageParent() == this)
        ui::setMessageParent(mensagensAntes);
    // Capturar is cleared unconditionally when the dialog goes.
    UVariaveis::Capturar = false;
}

// The folder of the running executable, used as the folder field's default when no settings are
// read.
QString TfrmConfig::pastaPadrao() { return QCoreApplication::applicationDirPath(); }

void TfrmConfig::FormCreate()
{
    if (const std::optional<UVariaveis::Configuracoes> lidas = UVariaveis::LeConfiguracoes()) {
        const ConfigConexao& conexao = lidas->Conexao;
        UVariaveis::Comp = lidas->Comp;
        edtPasta->setText(lidas->DiretorioGadgets);
        edtUsuario->setText(conexao.Usuario);
        // The fields show the password (as dots) and let it be edited: they hold it in clear.
        edtSenha->setText(conexao.Senha.toQString());
        edtConfSenha->setText(conexao.Senha.toQString());
        // A named server is saved as local with Comp "1" (see btnSalvarClick), so that pair is
        // shown as remote, as "R" is.
        const bool porNome = conexao.LocRem == QLatin1String("L") && lidas->Comp == QLatin1String("1");
        if (conexao.LocRem == QLatin1String("R") || porNome)
            rdbRemota->setChecked(true);
        else
            rdbLocal->setChecked(true);
        // A server given by name is stored in front of the path; the field shows the path alone.
        edtCaminhoBanco->setText(UVariaveis::caminhoSemServidor(conexao.CaminhoBanco, lidas->Comp));
        // The browse button picks local files only, so it is enabled only when Local is checked.
        spbCaminhoBanco->setEnabled(rdbLocal->isChecked());
        if (rdbRemota->isChecked()) {
            edtServidor->setText(conexao.Servidor);
            bool ok = false;
            // The protocol is stored as the list index. Text that is not a number, or that lies
            // outside 0 to 2, leaves no protocol selected.
            const int protocolo = conexao.Protocolo.toInt(&ok);
            ppbProtocolo->setCurrentIndex(ok && protocolo >= 0 && protocolo < ppbProtocolo->count() ? protocolo : -1);
        }
    } else {
        // When no settings are read, only the folder gets its default here; the other fields get
        // theirs below.
        edtPasta->setText(pastaPadrao());
    }
    // The empty fields get defaults after either branch, so settings that were read with blank
    // values are filled too.
    if (edtCaminhoBanco->text().trimmed().isEmpty())
        edtCaminhoBanco->setText(UVariaveis::retornaCaminho(QStringLiteral("BRONTEL")));
    if (edtUsuario->text().isEmpty())
        edtUsuario->setText(QStringLiteral("SYSDBA"));
    if (edtSenha->text().isEmpty())
        edtSenha->setText(UVariaveis::senhaPadraoAdministrador());
    if (edtConfSenha->text().isEmpty())
        edtConfSenha->setText(UVariaveis::senhaPadraoAdministrador());
    tbcConfig->setCurrentWidget(tbiConfigBancoDados);
    // The focus ends on the path field, also when rdbRemotaChange has moved it to the server
    // field.
    edtCaminhoBanco->setFocus();
}

bool TfrmConfig::IsWrongIP(const QString& ip)
{
    // Positions are 1-based, as the rules count them.
    int pontos = 0;
    qsizetype pos[3] = {0, 0, 0};
    for (qsizetype i = 0; i < ip.size(); ++i) {
        const QChar c = ip.at(i);
        if (c >= u'0' && c <= u'9')
            continue;
        if (c != u'.' || pontos == 3)
            return true;
        pos[pontos++] = i + 1;
    }
    const qsizetype tam = ip.size();
    // A leading or a trailing dot fails here.
    if (pontos != 3 || pos[0] == 1 || pos[2] == tam)
        return true;
    // A gap of 2 to 4 positions between dots means 1 to 3 digits, and a first dot at position 4 or
    // below limits the first group in the same way.
    if (pos[0] > 4 || pos[1] - pos[0] < 2 || pos[1] - pos[0] > 4 || pos[2] - pos[1] < 2 || pos[2] - pos[1] > 4 ||
        tam - pos[2] > 3)
        return true;
    const QString grupos[4] = {ip.left(pos[0] - 1), ip.mid(pos[0], pos[1] - pos[0] - 1),
                               ip.mid(pos[1], pos[2] - pos[1] - 1), ip.mid(pos[2])};
    for (int g = 0; g < 4; ++g) {
        const int valor = grupos[g].toInt();
        const bool zeroNaFrente = grupos[g].startsWith(u'0');
        if (valor > 255 || (zeroNaFrente && (g == 0 || valor != 0)))
            return true;
    }
    return false;
}

void TfrmConfig::aviso(const QString& texto, QWidget* campo)
{
    ui::showMessage(ui::MessageKind::Warning, texto);
    // focar selects the field's tab before giving it the focus.
    focar(campo);
}

void TfrmConfig::focar(QWidget* campo)
{
    // A field on the hidden tab cannot take the focus until its tab is shown.
    if (tbiConfGeral->isAncestorOf(campo))
        tbcConfig->setCurrentWidget(tbiConfGeral);
    else if (tbiConfigBancoDados->isAncestorOf(campo))
        tbcConfig->setCurrentWidget(tbiConfigBancoDados);
    campo->setFocus();
}

// The checks run in a fixed order. The first one that fails warns, focuses its field and ends the
// save, so nothing is written until all of them pass.
void TfrmConfig::btnSalvarClick()
{
    const QString pasta = edtPasta->text().trimmed();
    const QString caminho = edtCaminhoBanco->text().trimmed();
    const QString usuario = edtUsuario->text().trimmed();
    const QString senha = edtSenha->text().trimmed();
    const QString confirmacao = edtConfSenha->text().trimmed();
    const QString servidor = edtServidor->text().trimmed();
    const bool remota = rdbRemota->isChecked();

    if (pasta.isEmpty())
        return aviso(QStringLiteral("Informe a pasta das Gadgets!"), edtPasta);
    if (caminho.isEmpty())
        return aviso(QStringLiteral("Informe o caminho do banco de dados!"), edtCaminhoBanco);
    if (usuario.isEmpty())
        return aviso(QStringLiteral("Informe o usuário do banco de dados!"), edtUsuario);
    if (senha.isEmpty())
        return aviso(QStringLiteral("Informe a senha do banco de dados!"), edtSenha);
    if (confirmacao.isEmpty())
        return aviso(QStringLiteral("Confirme a senha do banco de dados!"), edtConfSenha);
    // On a mismatch both password fields are emptied, so the user types them again.
    if (senha != confirmacao) {
        edtSenha->clear();
        edtConfSenha->clear();
        return aviso(QStringLiteral("Senha do banco de dados não confirmada!"), edtSenha);
    }
    if (remota && servidor.isEmpty())
        return aviso(QStringLiteral("Informe o Servidor!"), edtServidor);
    // A protocol is needed only for a server given as an address; a name is accepted without one.
    if (remota && !IsWrongIP(servidor) && ppbProtocolo->currentIndex() < 0)
        return aviso(QStringLiteral("Informe o Protocolo da conexão!"), ppbProtocolo);

    using namespace UVariaveis;
    if (remota) {
        LocRem = QStringLiteral("R");
        Servidor = servidor;
        // The protocol is stored as its list index in text, so "NamedPipe" is stored as "1".
        Protocolo = QString::number(ppbProtocolo->currentIndex());
    } else {
        LocRem = QStringLiteral("L");
        Servidor.clear();
        Protocolo.clear();
    }
    CaminhoBanco = caminho;
    Comp = QStringLiteral("0");
    // A name is stored as a local connection with Comp "1" and the server in front of the path,
    // which is the form FormCreate recognises to show it as remote again. If no protocol was
    // chosen, Protocolo is "-1" here.
    if (remota && IsWrongIP(servidor)) {
        // A server given by name always goes in front of the path, whatever protocol was chosen.
        CaminhoBanco = caminhoComServidor(servidor, caminho);
        LocRem = QStringLiteral("L");
        Comp = QStringLiteral("1");
    }
    Usuario = usuario;
    Senha = senha;
    QString pastaFinal = pasta;
    // A trailing slash is added when it is missing, so "C:/Gadgets" becomes "C:/Gadgets/". The
    // field then shows the stored value.
    if (!pastaFinal.endsWith(u'/'))
        pastaFinal += u'/';
    edtPasta->setText(pastaFinal);
    DiretorioGadgets = pastaFinal;

    // The settings are written before the connection is made, and the dialog closes as accepted
    // only after both calls return.
    SalvaIni();
    ConectaBancoDados();
    accept();
}

// Cancelling rejects the dialog without touching the UVariaveis values.
void TfrmConfig::btnCancelarClick() { reject(); }

void TfrmConfig::spbCaminhoBancoClick()
{
    // A cancelled picker returns empty text, and the field is left as it was.
    const QString arquivo = panel::pickers().openFile(this);
    if (arquivo.isEmpty())
        return;
    edtCaminhoBanco->setText(arquivo);
    edtCaminhoBanco->selectAll();
    focar(edtCaminhoBanco);
}

QString TfrmConfig::SelecionarPasta(QWidget* wnd, const QString& Title)
{
    // The picker starts at the folder currently typed in the field.
    return panel::pickers().chooseFolder(wnd, Title, edtPasta->text().trimmed());
}

void TfrmConfig::spbPastaGadgetsClick()
{
    const QString pasta = SelecionarPasta(this, QStringLiteral("Informe em qual pasta se encontram as Gadgets"));
    if (pasta.isEmpty())
        return;
    edtPasta->setText(pasta);
    edtPasta->selectAll();
    focar(edtPasta);
}

void TfrmConfig::edtCaminhoBancoExit()
{
    const QString texto = edtCaminhoBanco->text().trimmed();
    // "srv:/dados/base.fdb" splits into the server "srv" and the path "/dados/base.fdb".
    // "C:\dados\base.fdb" has its colon at index 1 and stays as it is, as does text with no colon
    // (index -1).
    const qsizetype doisPontos = texto.indexOf(u':');
    // A colon in the second place is a drive letter; further on, a server's name ends there.
    if (doisPontos + 1 <= 2)
        return;
    edtCaminhoBanco->setText(texto.mid(doisPontos + 1));
    edtServidor->setText(texto.left(doisPontos));
    // Checking Remota runs rdbRemotaChange, which focuses the server field, so the focus is moved
    // on to the user field afterwards. If Remota was already checked, no change handler runs.
    rdbRemota->setChecked(true);
    edtUsuario->setFocus();
}

void TfrmConfig::rdbRemotaChange()
{
    const bool remota = rdbRemota->isChecked();
    edtServidor->setEnabled(remota);
    ppbProtocolo->setEnabled(remota);
    spbCaminhoBanco->setEnabled(!remota);
    if (remota) {
        edtServidor->setFocus();
    } else {
        // Going back to local empties the server and the protocol, so no remote values linger in
        // the fields.
        edtServidor->clear();
        ppbProtocolo->setCurrentIndex(-1);
    }
}

// Steps one item up or down without wrapping. From no selection (-1), a step forward selects the
// first item and a step back does nothing.
void TfrmConfig::MudaItemMenu(int passo)
{
    const int atual = ppbProtocolo->currentIndex();
    if (passo > 0 && atual < ppbProtocolo->count() - 1)
        ppbProtocolo->setCurrentIndex(atual + 1);
    else if (passo < 0 && atual > 0)
        ppbProtocolo->setCurrentIndex(atual - 1);
}

bool TfrmConfig::teclaEnter(QObject* watched)
{
    // Enter follows the field chain, and focar is used for the folder field because that field
    // lies on the other tab. A handled Enter returns true, so the control never sees the key.
    if (watched == edtCaminhoBanco)
        edtUsuario->setFocus();
    else if (watched == edtUsuario)
        edtSenha->setFocus();
    else if (watched == edtSenha)
        edtConfSenha->setFocus();
    else if (watched == edtConfSenha)
        focar(edtPasta);
    else if (watched == edtServidor)
        ppbProtocolo->setFocus();
    else if (watched == rdbLocal)
        focar(edtCaminhoBanco);
    else
        return false;
    return true;
}

bool TfrmConfig::eventFilter(QObject* watched, QEvent* event)
{
    // The flag is set inside the guarded lambda and read after it.
    bool consumido = false;
    ui::guarded([&] {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (isEnter(key)) {
                consumido = teclaEnter(watched);
            } else if (watched == ppbProtocolo && isArrow(key)) {
                // Right and Down move forward in the protocol list and Left and Up move back. The
                // keys are consumed, so the combo box does not also move.
                MudaItemMenu(key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1);
                consumido = true;
            } else if ((watched == rdbLocal || watched == rdbRemota) && isArrow(key)) {
                // Arrows neither move between nor choose the connection kinds.
                consumido = true;
            } else if (watched == btnSalvar && key == Qt::Key_Right) {
                // Between the two buttons, only Right from Salvar and Left from Cancelar are
                // handled.
                btnCancelar->setFocus();
                consumido = true;
            } else if (watched == btnCancelar && key == Qt::Key_Left) {
                btnSalvar->setFocus();
                consumido = true;
            }
            break;
        }
        case QEvent::FocusOut: {
            // Only a move of the focus inside the dialog leaves the field; a message box or
            // another window taking the focus for a while does not.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            if (watched == edtCaminhoBanco && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                edtCaminhoBancoExit();
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Only left-button presses and releases on these four widgets start and stop the drag.
            if ((watched == pnlFundo || watched == tbcConfig || watched == grbConexao || watched == imgLogo) &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (event->type() == QEvent::MouseButtonPress)
                    pnlFundoMouseDown();
                else
                    pnlFundoMouseUp();
            }
            break;
        default:
            break;
        }
    });
    // Events that are not consumed go on to QDialog's filter.
    return consumido || QDialog::eventFilter(watched, event);
}

void TfrmConfig::keyPressEvent(QKeyEvent* event)
{
    // The dialog ends through its two buttons only.
    if (event->key() == Qt::Key_Escape) {
        // Escape is accepted and dropped, so QDialog's default reject on Escape never runs.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmConfig::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient runs from the bottom edge (0) to the top (1). At the dialog's 466 px, the white
    // stop sits about 142 px above the bottom, near Y 324.
    QLinearGradient fundo(0, height(), 0, 0);
    // Of the stops that share the bottom edge, the last one is the colour seen there.
    fundo.setColorAt(0, QColor(0xC5, 0xC5, 0xC5));
    fundo.setColorAt(0.3055, QColor(0xFF, 0xFF, 0xFF));
    fundo.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
    p.fillRect(rect(), fundo);
}

void TfrmConfig::resizeEvent(QResizeEvent* event)
{
    // Keeps the background widget covering the whole dialog, so it still takes the clicks between
    // the controls.
    pnlFundo->setGeometry(rect());
    QDialog::resizeEvent(event);
}

// A press starts the drag with the timer, each tick moves the dialog and a release stops it, all
// through the UVariaveis drag functions.
void TfrmConfig::pnlFundoMouseDown() { UVariaveis::iniciarArrasto(this, tmrMover); }

void TfrmConfig::pnlFundoMouseUp() { UVariaveis::terminarArrasto(tmrMover); }

void TfrmConfig::tmrMoverTimer() { UVariaveis::moverArrasto(this); }
