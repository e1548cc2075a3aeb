#include "framework/startup/tgadgethostform.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/icons/timagensicones.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/messages.h"
#include "platform/ui/stylebook.h"

#include "framework/config/tconfig.h"
#include "platform/ui/uierror.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <stdexcept>

TInicializacao* Inic = nullptr;
TGadget* Gadget = nullptr;

namespace {

// The label styles the style books of each program define, by the book's component name.
// The ranking programs switch between a dark-grey and a black label text (the ranking layout
// picks the book by the panels' opacity); the other programs' books get theirs with their gadgets.
// Sablin titles its panels in firebrick and its cash and bank bars in white; Fennick draws its
// titles, branch and counts in crimson and, on its dark panels, every other label in white.
struct EstiloDeLabel {
    const char* programa;
    const char* livro;
    const char* estilo;
    QRgb cor;
};
constexpr EstiloDeLabel kEstilosDeLabel[] = {
    {"Tessaly", "StyleBook1", "labelstyle", 0xFFA9A9A9}, {"Tessaly", "StyleBook2", "labelstyle", 0xFF000000},
    {"Corvale", "StyleBook1", "labelstyle", 0xFFA9A9A9}, {"Corvale", "StyleBook2", "labelstyle", 0xFF000000},
    {"Wendura", "StyleBook1", "labelstyle", 0xFFA9A9A9}, {"Wendura", "StyleBook2", "labelstyle", 0xFF000000},
    {"Sablin", "StyleBook1", "lblTituloStyle1", 0xFFB22222}, {"Sablin", "StyleBook1", "lblCaixaStyle1", 0xFFFFFFFF},
    {"Fennick", "StyleBook1", "lblNomeFilialMinStyle1", 0xFFDC143C}, {"Fennick", "StyleBook1", "labelstyle", 0xFFFFFFFF},
    {"Marbone", "StyleBook1", "Label3Style1", 0xFF8B0000}, {"Marbone", "StyleBook1", "Label4Style1", 0xFF00008B},
    {"Marbone", "StyleBook1", "lblPagarStyle1", 0xFFA9A9A9},
    // The dial's percentage asks for it; the host form keeps the book but does not use it.
    {"Ortavi", "StyleBook1", "lblPorcGaugeStyle1", 0xFFA9A9A9},
};

void preencheEstilos(const QString& programa, ui::StyleBook* livro)
{
    for (const EstiloDeLabel& e : kEstilosDeLabel) {
        if (programa == QLatin1String(e.programa) && livro->name() == QLatin1String(e.livro))
            livro->setLabelStyle(QLatin1String(e.estilo), QColor::fromRgba(e.cor));
    }
}

const GadgetIdentity& identityOf(const QString& programa)
{
    const GadgetIdentity* id = findGadgetByProgram(programa);
    if (!id)
        throw std::logic_error("programa fora da tabela das gadgets: " + programa.toStdString());
    return *id;
}
bool gModoExemplo = false;

// The settings a sample run gives a program whose section is new: its code's defaults, all
// branches, the gadget at the origin, and for the sales target and the cash accounts what
// their dialogs would have saved.
void preencheConfigExemplo(TConfig& cfg, const GadgetIdentity& id)
{
    cfg.InstanciaVariaveis(id.code);
    cfg.setEmpresa(QString());
    cfg.setPosX(QStringLiteral("0"));
    cfg.setPosY(QStringLiteral("0"));
    if (id.code == QLatin1String("GTV"))
        cfg.setMeta(QStringLiteral("12000,00"));
    if (cfg.Contas().isEmpty())
        cfg.setContas(QStringLiteral("('1.1.01', '1.1.02', '1.1.05')"));
}

} // namespace

void TGadgetHostForm::setModoExemplo(bool Ligado) { gModoExemplo = Ligado; }
bool TGadgetHostForm::modoExemplo() { return gModoExemplo; }

TGadgetHostForm::TGadgetHostForm(const QString& programa, const QStringList& estilos, const QString& estiloDoForm,
                                 CriadorGadget criaGadget)
    : FIdentidade(&identityOf(programa)), FCriaGadget(std::move(criaGadget))
{
    setName(FIdentidade->hostFormName);
    window()->setWindowTitle(QStringLiteral("Form1"));
    // The program's own icon: its windows', its message boxes' and its tray icon's.
    QGuiApplication::setWindowIcon(TImagensIcones::iconeDoPrograma(programa));
    for (const QString& nome : estilos) {
        auto* livro = new ui::StyleBook(this);
        livro->setName(nome);
        preencheEstilos(programa, livro);
        if (nome == estiloDoForm)
            setStyleBook(livro);
    }
    setMainForm(this);
    // The host window runs it inside ui::guarded.
    onActivate = [this] { FormActivate(this); };
    FormCreate(this);
}

TGadgetHostForm::~TGadgetHostForm()
{
    if (mainForm() == this)
        setMainForm(nullptr);
}

void TGadgetHostForm::FormCreate(QObject* /*Sender*/)
{
    if (gModoExemplo)
        return;
    Inic = new TInicializacao(this, FIdentidade->section, FIdentidade->startupCode);
    // The form's coordinates are already the screen's, as a form covering the screen from
    // its origin would have them; ui::HostForm sizes its window to what the gadget draws.
}

void TGadgetHostForm::FormActivate(QObject* /*Sender*/)
{
    if (!Inic || !Inic->IniciandoGadget())
        return;
    EscondeBarraTarefa();
    Inic->setIniciandoGadget(false);
    Gadget = FCriaGadget(this);
    Gadget->setInicializacao(Inic);
    Gadget->setConfig(Inic->getConfiguracao());
    Gadget->setConexao(Inic->getConexao());
    Gadget->PosicionaGadGet();
    // The gadget is no QObject: the first refresh has no sender.
    Gadget->IniciarGadget(nullptr);
}

QImage TGadgetHostForm::PreviaDoGadget(int Largura, int Altura)
{
    FConfigExemplo = std::make_unique<TConfig>(FIdentidade->section);
    preencheConfigExemplo(*FConfigExemplo, *FIdentidade);
    Gadget = FCriaGadget(this);
    Gadget->setExemplo(true);
    Gadget->setConfig(FConfigExemplo.get());
    Gadget->PosicionaGadGet();
    Gadget->IniciarGadget(nullptr);
    // The figures are written on the UI thread once the sample "statements" have run.
    const QDeadlineTimer prazo(15000);
    while (Gadget->AtualizacaoEmAndamento() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (Gadget->AtualizacaoEmAndamento())
        throw ui::Error(QStringLiteral("A gadget não terminou de mostrar os valores de exemplo."));
    // Deferred work (layouts, charts) settles before the picture is taken.
    QCoreApplication::processEvents();

    const QRectF area = Gadget->AreaDosPaineis();
    if (area.isEmpty())
        throw ui::Error(QStringLiteral("A gadget não mostrou nenhum painel."));
    QImage img(Largura, Altura, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Drawn at the smaller size, not shrunk from a bitmap, so the texts stay sharp.
    const double escala = std::min({1.0, Largura / area.width(), Altura / area.height()});
    const QSizeF tamanho(area.width() * escala, area.height() * escala);
    const QRectF alvo(QPointF((Largura - tamanho.width()) / 2, (Altura - tamanho.height()) / 2), tamanho);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene()->render(&p, alvo, area, Qt::KeepAspectRatio);
    return img;
}
