#include "framework/startup/tgadgethostform.h"

#include "framework/programa/programa.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/icons/timagensicones.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/terminationsignals.h"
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

// The label styles the program's descriptor gives its style books, by the book's component name.
void preencheEstilos(const Programa& programa, ui::StyleBook* livro)
{
    for (const EstiloDeRotulo& e : programa.estilosDeRotulo) {
        if (livro->name() == e.livro)
            livro->setLabelStyle(e.estilo, QColor::fromRgba(e.cor));
    }
}

const Programa& programaDe(const QString& nome)
{
    const Programa* p = programaPorNome(nome);
    if (!p)
        throw std::logic_error("programa fora da lista de programas: " + nome.toStdString());
    return *p;
}
bool gModoExemplo = false;

} // namespace

void preencheConfigExemplo(TConfig& cfg, const Programa& programa)
{
    cfg.InstanciaVariaveis(programa.identidade.code);
    cfg.setEmpresa(QString());
    cfg.setPosX(QStringLiteral("0"));
    cfg.setPosY(QStringLiteral("0"));
    if (programa.exemplo)
        programa.exemplo(cfg);
    if (cfg.Contas().isEmpty())
        cfg.setContas(QStringLiteral("('1.1.01', '1.1.02', '1.1.05')"));
}

void TGadgetHostForm::setModoExemplo(bool Ligado) { gModoExemplo = Ligado; }
bool TGadgetHostForm::modoExemplo() { return gModoExemplo; }

TGadgetHostForm::TGadgetHostForm(const QString& programa, CriadorGadget criaGadget)
    : FPrograma(&programaDe(programa)), FCriaGadget(std::move(criaGadget))
{
    if (!FCriaGadget)
        FCriaGadget = FPrograma->criaGadget;
    if (!FCriaGadget)
        throw std::logic_error("programa sem gadget: " + programa.toStdString());
    setName(FPrograma->identidade.hostFormName);
    window()->setWindowTitle(QStringLiteral("Form1"));
    // The program's own icon: its windows', its message boxes' and its tray icon's.
    QGuiApplication::setWindowIcon(TImagensIcones::iconeDoPrograma(programa));
    for (const QString& nome : FPrograma->livrosDeEstilo) {
        auto* livro = new ui::StyleBook(this);
        livro->setName(nome);
        preencheEstilos(*FPrograma, livro);
        if (nome == FPrograma->livroDoForm)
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
    Inic = new TInicializacao(this, FPrograma->identidade.section, FPrograma->identidade.startupCode);
    // The form's coordinates are already the screen's, as a form covering the screen from
    // its origin would have them; ui::HostForm sizes its window to what the gadget draws.
}

void TGadgetHostForm::FormActivate(QObject* /*Sender*/)
{
    if (!Inic || !Inic->IniciandoGadget())
        return;
    EscondeBarraTarefa();
    Inic->setIniciandoGadget(false);
    // Where the gadget's constructor may wait on the font cache's lock.
    desktop::TerminationSignals::holdForTest("ZB_TEST_HOLD_START");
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
    FConfigExemplo = std::make_unique<TConfig>(FPrograma->identidade.section);
    preencheConfigExemplo(*FConfigExemplo, *FPrograma);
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
    p.end();
    // The room the gadget takes on the screen, for whoever lays several out side by side.
    const QRect lugar = Gadget->AreaComMenu().toAlignedRect();
    img.setText(QStringLiteral("Lugar"),
                QStringLiteral("%1,%2,%3,%4").arg(lugar.x()).arg(lugar.y()).arg(lugar.width()).arg(lugar.height()));
    return img;
}
