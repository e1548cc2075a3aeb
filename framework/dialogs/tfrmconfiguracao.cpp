/*
 * Builds the shared settings dialog from a program's designed layout and its variant, fills it
 * from the settings file and writes it back on save. Construction resolves the variant, makes
 * every control in layout order and looks up the named controls the code needs. It then opens a
 * query, loads the branch list and shows the stored settings. FControles holds the variant's extra
 * controls in the variant's order, and MostraConfiguracao, GravaConfiguracao and controle all walk
 * it by that index. A save goes through GravacaoPendente so it never runs during a refresh, and
 * reject drops a save still waiting.
 */
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/painelconfig.h"
#include "framework/format/numberformat.h"
#include "framework/programa/programa.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/query.h"
#include "platform/desktop/settingsfile.h"
#include "platform/ui/fonts.h"
#include "platform/ui/messages.h"
#include "platform/ui/uierror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// Holds the dialog between clicks; the QPointer becomes null when the dialog is destroyed, so the
// next click builds a new one.
QPointer<TFrmConfiguracao> FrmConfiguracao;

namespace {

const QString FamiliaPadrao = QStringLiteral("Segoe UI");
// The title's style, "Label1Style1".
const QColor CorTitulo = QColor::fromRgba(0xFF404040);

// The control of a piece of the layout, one function for each kind of piece.
QWidget* criaCampo(const PecaLayout& p, QWidget* dono)
{
    auto* campo = new QLineEdit(p.texto, dono);
    if (p.centralizado)
        campo->setAlignment(Qt::AlignCenter);
    campo->setClearButtonEnabled(p.botaoLimpar);
    return campo;
}

QWidget* criaRotulo(const PecaLayout& p, QWidget* dono)
{
    auto* l = new QLabel(dono);
    l->setTextFormat(Qt::PlainText);
    l->setText(p.texto);
    if (p.centralizado)
        l->setAlignment(Qt::AlignCenter);
    // Only the title style changes the colour; a cor of 0 falls back to the title grey.
    if (p.estilo == QLatin1String("Label1Style1")) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, p.cor != 0 ? QColor::fromRgba(p.cor) : CorTitulo);
        l->setPalette(pal);
    }
    return l;
}

QWidget* criaLista(const PecaLayout& p, QWidget* dono, const ControleConf* conf)
{
    auto* lista = new QComboBox(dono);
    lista->setEditable(false);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The opacity list always gets the shared items, whatever the variant gives it; every other
    // list gets the variant's items.
    if (p.nome == QLatin1String("ppbOpacidade"))
        lista->addItems(ItensOpacidade);
    else if (conf)
        lista->addItems(conf->itens);
    // The variant's initial index takes precedence; without a variant entry the first item is
    // chosen when there is one.
    if (conf)
        lista->setCurrentIndex(conf->inicial);
    else if (lista->count() > 0)
        lista->setCurrentIndex(0);
    return lista;
}

QWidget* criaMarca(const PecaLayout& p, QWidget* dono, const ControleConf* conf)
{
    auto* marca = new QCheckBox(p.texto, dono);
    // Checked only when the initial value is exactly 1.
    if (conf)
        marca->setChecked(conf->inicial == 1);
    return marca;
}

QWidget* criaNumero(QWidget* dono, const ControleConf* conf)
{
    auto* caixa = new QSpinBox(dono);
    caixa->setSingleStep(1);
    if (conf) {
        // The range is set before the value, so the value is held within the variant's bounds.
        caixa->setRange(conf->minimo, conf->maximo);
        caixa->setValue(conf->inicial);
    }
    return caixa;
}

QWidget* criaBotao(const PecaLayout& p, QWidget* dono)
{
    auto* b = new QPushButton(p.texto, dono);
    // Enter in a field must not save.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void criaAba(const PecaLayout& p, QWidget* dono)
{
    // A tab page can only go into a tab control; any other parent is reported by the piece's name.
    auto* abas = qobject_cast<QTabWidget*>(dono);
    if (!abas)
        throw ui::Error(QStringLiteral("A aba \"%1\" não está num controle de abas.").arg(p.nome));
    auto* pagina = new QWidget(abas);
    pagina->setObjectName(p.nome);
    // The page carries the piece's name, so later pieces can name it as their parent and find it.
    abas->addTab(pagina, p.texto);
}

QWidget* criaPeca(const PecaLayout& p, QWidget* dono, const ControleConf* conf)
{
    switch (p.tipo) {
    case TipoPeca::Retangulo:
        return p.raio > 0 ? new PainelConfig(dono, p.raio) : new PainelConfig(dono);
    case TipoPeca::Faixa:
        return new FaixaTitulo(dono, QColor::fromRgba(p.cor), p.raio);
    case TipoPeca::Campo:
        return criaCampo(p, dono);
    case TipoPeca::Grupo:
        return new QGroupBox(p.texto, dono);
    case TipoPeca::Rotulo:
        return criaRotulo(p, dono);
    case TipoPeca::Lista:
        return criaLista(p, dono, conf);
    case TipoPeca::Marca:
        return criaMarca(p, dono, conf);
    case TipoPeca::Numero:
        return criaNumero(dono, conf);
    case TipoPeca::Linha:
        return new LinhaTopo(dono, QColor::fromRgba(p.cor));
    case TipoPeca::Botao:
        return criaBotao(p, dono);
    case TipoPeca::Abas:
        return new QTabWidget(dono);
    case TipoPeca::Aba:
        // Aba pieces are built by criaAba and never here; an Aba or any other kind that reaches
        // this point throws.
        break;
    }
    throw ui::Error(QStringLiteral("Peça \"%1\" de um tipo sem controle na tela de configurações.").arg(p.nome));
}

QString textoDe(const TConfig& conf, const QString& chave)
{
    // chaveConfig maps a key to member pointers on TConfig, one that reads its text and one that
    // writes it; an unknown key throws.
    const ChaveConfig* c = chaveConfig(chave);
    if (!c)
        throw ui::Error(QStringLiteral("Configuração desconhecida: %1").arg(chave));
    return (conf.*(c->ler))();
}

void gravaTexto(TConfig& conf, const QString& chave, const QString& valor)
{
    const ChaveConfig* c = chaveConfig(chave);
    if (!c)
        throw ui::Error(QStringLiteral("Configuração desconhecida: %1").arg(chave));
    (conf.*(c->gravar))(valor);
}

// The descriptor of the program whose host form is running; nullptr outside one.
const Programa* programaEmExecucao()
{
    // Null when there is no main form or when it is not a gadget host form.
    auto* host = dynamic_cast<TGadgetHostForm*>(mainForm());
    return host ? &host->descritor() : nullptr;
}

const VarianteConf& varianteDe(const QString& programa)
{
    QString nome = programa;
    // An empty name stands for the running program's own dialog.
    if (nome.isEmpty()) {
        if (const Programa* emExecucao = programaEmExecucao())
            nome = emExecucao->identidade.program;
    }
    // Only a program whose settings button opens the shared dialog has a variant and a layout.
    const VarianteConf* v = varianteDoPrograma(nome);
    if (!v || !layoutDoPrograma(nome))
        throw ui::Error(QStringLiteral("Não há tela de configurações para o programa \"%1\".").arg(nome));
    return *v;
}

} // namespace

// FVariante is resolved in the initialiser, so a program without a variant or layout throws before
// any widget is made.
TFrmConfiguracao::TFrmConfiguracao(const QString& Programa) : QDialog(nullptr), FVariante(&varianteDe(Programa))
{
    preparaJanelaDeConfiguracao(this);

    // The controls must exist before FormCreate fills them.
    montaTela();
    FormCreate(this);
}

TFrmConfiguracao::~TFrmConfiguracao() = default;

void TFrmConfiguracao::montaTela()
{
    // The layout exists at this point, because varianteDe already checked it for this program.
    montaTelaDesenhada(*layoutDoPrograma(FVariante->programa));

    // Each click runs inside ui::guarded, so an error thrown by the handler is shown as a message.
    connect(btnSalvarConf, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnSalvarConfClick(btnSalvarConf); }); });
    connect(BtnCancelarConf, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { BtnCancelarConfClick(BtnCancelarConf); }); });
}

void TFrmConfiguracao::montaTelaDesenhada(const LayoutConf& desenho)
{
    const VarianteConf& v = *FVariante;
    auto configDe = [&v](const QString& nome) -> const ControleConf* {
        for (const ControleConf& c : v.controles)
            if (c.nome == nome)
                return &c;
        return nullptr;
    };

    // Fixed to the designed client size; the window mask set at the end is cut for this size.
    setFixedSize(desenho.largura, desenho.altura);
    // Controls without a font of their own use the platform's default, Segoe UI at 12 pixels.
    ui::loadFonts();
    setFont(ui::makeFont(FamiliaPadrao, 12));
    PainelConfig* painel = nullptr;
    for (const PecaLayout& p : desenho.pecas) {
        // A parent must come earlier in the layout than its children, because exigeControle throws
        // for a name not yet made.
        QWidget* dono = p.pai.isEmpty() ? this : exigeControle(p.pai);
        if (p.tipo == TipoPeca::Aba) {
            criaAba(p, dono);
            continue;
        }
        QWidget* w = criaPeca(p, dono, configDe(p.nome));
        if (p.tipo == TipoPeca::Retangulo)
            RConfig = painel = static_cast<PainelConfig*>(w);
        else if (p.tipo == TipoPeca::Abas && !tabControl)
            tabControl = static_cast<QTabWidget*>(w);
        vestePeca(w, p);
    }
    // Once every tab has its text and the control its font.
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        ajustaAbas(abas);

    // These names must appear in every layout, and a missing one throws; qobject_cast gives null
    // when a control has a different type.
    Label1 = qobject_cast<QLabel*>(exigeControle(QStringLiteral("Label1")));
    lblFilial = qobject_cast<QLabel*>(exigeControle(v.nomeRotuloFilial));
    ppbEmpresas = qobject_cast<QComboBox*>(exigeControle(QStringLiteral("ppbEmpresas")));
    lblOpacidade = qobject_cast<QLabel*>(exigeControle(QStringLiteral("lblOpacidade")));
    ppbOpacidade = qobject_cast<QComboBox*>(exigeControle(QStringLiteral("ppbOpacidade")));
    ckbSempreVisivel = qobject_cast<QCheckBox*>(exigeControle(QStringLiteral("ckbSempreVisivel")));
    btnSalvarConf = qobject_cast<QPushButton*>(exigeControle(QStringLiteral("btnSalvarConf")));
    BtnCancelarConf = qobject_cast<QPushButton*>(exigeControle(QStringLiteral("BtnCancelarConf")));
    // Line1 is optional, so it is looked up without exigeControle.
    Line1 = findChild<QWidget*>(QStringLiteral("Line1"));
    // One widget per variant entry, in the same order, so FControles[i] belongs to entry i of the
    // variant's controls.
    for (const ControleConf& c : v.controles)
        FControles.push_back(exigeControle(c.nome));
    // Done last, once the frame has its final place.
    recortaPeloPainel(this, painel);
}

QWidget* TFrmConfiguracao::exigeControle(const QString& nome) const
{
    auto* w = findChild<QWidget*>(nome);
    if (!w)
        throw ui::Error(QStringLiteral("Controle \"%1\" não encontrado na tela de configurações.").arg(nome));
    return w;
}

void TFrmConfiguracao::vestePeca(QWidget* w, const PecaLayout& p) const
{
    w->setObjectName(p.nome);
    w->setEnabled(p.habilitado);
    // A control's font is its own or the dialog's, never its parent control's: the boxes
    // in a bold group box are not bold.
    QFont f = p.familia.isEmpty() ? font()
                                  : ui::makeFont(p.familia, p.tamanho > 0 ? p.tamanho : 12,
                                                 p.negrito ? ui::FontStyle::Bold : ui::FontStyles{});
    if (p.tamanho > 0)
        f.setPixelSize(p.tamanho);
    f.setBold(p.negrito);
    // Fitted after size and bold are set, so it shrinks from the font that will actually be drawn.
    if (p.larguraTexto > 0)
        f = ui::fittingFont(f, {p.texto}, p.larguraTexto);
    w->setFont(f);
    // The font is set before the geometry because sizeHint depends on it, and lugarDaPeca widens
    // text controls to that hint.
    w->setGeometry(lugarDaPeca(p, w->sizeHint()));
}

QWidget* TFrmConfiguracao::controle(const QString& nome) const
{
    // Matches by position in the variant's list, which only works while FControles keeps the same
    // length and order.
    for (size_t i = 0; i < FControles.size(); ++i)
        if (FVariante->controles.at(qsizetype(i)).nome == nome)
            return FControles[i];
    return nullptr;
}

void TFrmConfiguracao::SelecionaPrimeiraAba()
{
    if (tabControl)
        tabControl->setCurrentIndex(0);
}

void TFrmConfiguracao::FormCreate(QObject* /*Sender*/)
{
    // The query has to exist before CarregaEmpresas reads with it.
    CriaQueryBusca();
    CarregaEmpresas();
    // Without the file every control keeps its design state.
    if (QFileInfo::exists(desktop::settingsFilePath()))
        MostraConfiguracao(*inicializacaoDaGadget().Configuracao());
}

void TFrmConfiguracao::CriaQueryBusca()
{
    TConexao* conexao = inicializacaoDaGadget().Conexao();
    // Bound to the program connection's database and transaction, and closed at once so it starts
    // with no cursor open.
    qryBusca = std::make_unique<db::Query>(conexao->getBancoDados());
    qryBusca->setTransaction(conexao->getTransaction());
    qryBusca->close();
}

void TFrmConfiguracao::CarregaEmpresas()
{
    TConexao* conexao = inicializacaoDaGadget().Conexao();
    FFiliais = leFiliaisAtivas(*conexao, *qryBusca);

    const EstiloFiliais estilo = FVariante->filiais;
    ppbEmpresas->clear();
    // Except in the NomeSemTodas style, "Todas as Filiais" is the first item; it has no data,
    // which EmpresaSelecionada turns into an empty code.
    if (estilo != EstiloFiliais::NomeSemTodas)
        ppbEmpresas->addItem(TODAS_AS_FILIAIS);
    for (const FilialConf& f : FFiliais) {
        // In the Codigo style an item reads code, " - ", then name; in both styles the code is
        // kept as the item's data.
        const QString texto = estilo == EstiloFiliais::Codigo ? f.codigo + QStringLiteral(" - ") + f.nome : f.nome;
        ppbEmpresas->addItem(texto, f.codigo);
    }
    ppbEmpresas->setCurrentIndex(ppbEmpresas->count() > 0 ? 0 : -1);
}

void TFrmConfiguracao::MostraEmpresaGravada(const QString& Empresa)
{
    if (Empresa.isEmpty())
        return;
    // Branch i is at item i, or at i + 1 when the all-branches item comes first. An empty or
    // unknown code leaves the first item selected.
    const int primeira = FVariante->filiais == EstiloFiliais::NomeSemTodas ? 0 : 1;
    for (size_t i = 0; i < FFiliais.size(); ++i) {
        if (FFiliais[i].codigo == Empresa) {
            ppbEmpresas->setCurrentIndex(primeira + int(i));
            return;
        }
    }
}

void TFrmConfiguracao::MostraConfiguracao(const TConfig& Conf)
{
    MostraEmpresaGravada(Conf.Empresa());

    // The stored text is turned into a number and back before lookup; a value missing from
    // ValoresOpacidade keeps the design choice.
    const int opacidade = brfmt::strToInt(Conf.Transparencia());
    const int item = ValoresOpacidade.indexOf(QString::number(opacidade));
    if (item >= 0)
        ppbOpacidade->setCurrentIndex(item);

    // Some variants store always-on-top as the exact text "1", others as any text that reads as
    // the number 1.
    if (FVariante->sempreVisivelPorTexto)
        ckbSempreVisivel->setChecked(Conf.SempreVisivel() == QLatin1String("1"));
    else
        ckbSempreVisivel->setChecked(brfmt::strToInt(Conf.SempreVisivel()) == 1);

    for (size_t i = 0; i < FControles.size(); ++i) {
        const ControleConf& c = FVariante->controles.at(qsizetype(i));
        const QString texto = textoDe(Conf, c.chave);
        // An empty value of this kind keeps the control's design state.
        if (c.releitura == Releitura::InteiroSeNaoVazio && texto.isEmpty())
            continue;
        switch (c.releitura) {
        case Releitura::Inteiro:
        case Releitura::InteiroSeNaoVazio: {
            const int n = brfmt::strToInt(texto);
            if (auto* lista = qobject_cast<QComboBox*>(FControles[i])) {
                // An index outside the list throws instead of leaving the list with nothing
                // selected.
                if (n < 0 || n >= lista->count())
                    throw ui::Error(QStringLiteral("Índice da lista fora dos limites (%1)").arg(n));
                lista->setCurrentIndex(n);
            } else if (auto* caixa = qobject_cast<QSpinBox*>(FControles[i])) {
                caixa->setValue(n);
            }
            break;
        }
        // The box changes only when the text reads as an integer; any other text is ignored.
        case Releitura::TextoNaCaixa:
            if (auto* caixa = qobject_cast<QSpinBox*>(FControles[i]))
                if (const auto n = brfmt::tryStrToInt(texto))
                    caixa->setValue(*n);
            break;
        case Releitura::TextoUm:
            if (auto* marca = qobject_cast<QCheckBox*>(FControles[i]))
                marca->setChecked(texto == QLatin1String("1"));
            break;
        }
    }
}

QString TFrmConfiguracao::EmpresaSelecionada() const
{
    // "Todas as Filiais" carries no code.
    const int i = ppbEmpresas->currentIndex();
    return i < 0 ? QString() : ppbEmpresas->itemData(i).toString();
}

void TFrmConfiguracao::GravaConfiguracao(TConfig& Conf) const
{
    Conf.setEmpresa(EmpresaSelecionada());
    // An index with no entry, such as -1 when nothing is chosen, stores the first opacity value.
    Conf.setTransparencia(ValoresOpacidade.value(ppbOpacidade->currentIndex(), ValoresOpacidade.first()));
    Conf.setSempreVisivel(ckbSempreVisivel->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (size_t i = 0; i < FControles.size(); ++i) {
        const ControleConf& c = FVariante->controles.at(qsizetype(i));
        QString valor;
        // A list stores its index, a spin box its number and a check box "1" or "0"; any other
        // control stores empty text.
        if (auto* lista = qobject_cast<QComboBox*>(FControles[i]))
            valor = QString::number(lista->currentIndex());
        else if (auto* caixa = qobject_cast<QSpinBox*>(FControles[i]))
            valor = QString::number(caixa->value());
        else if (auto* marca = qobject_cast<QCheckBox*>(FControles[i]))
            valor = marca->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        gravaTexto(Conf, c.chave, valor);
    }
}

void TFrmConfiguracao::btnSalvarConfClick(QObject* /*Sender*/)
{
    // FGravacao runs salva now or after the gadget's running refresh, and a second click while a
    // save waits adds nothing.
    FGravacao.pede(FGadget, this, &TFrmConfiguracao::salva);
}

void TFrmConfiguracao::salva()
{
    ui::guarded([this] {
        // When ConfereConfiguracao refuses, the save stops and the dialog stays open.
        if (!ConfereConfiguracao())
            return;
        // The shared settings are written first and the subclass's own second, both before the
        // file is saved.
        gravaEAtualiza(FGadget, btnSalvarConf, [this](TConfig& conf) {
            GravaConfiguracao(conf);
            GravaConfiguracaoPropria(conf);
        });
        // The dialog closes only after a save that threw nothing; an error above leaves it open.
        accept();
    });
}

void TFrmConfiguracao::BtnCancelarConfClick(QObject* /*Sender*/)
{
    reject();
}

void TFrmConfiguracao::reject()
{
    // Covers the cancel button and any other route into reject, and drops a save still waiting for
    // a refresh so it cannot run later.
    FGravacao.cancela();
    QDialog::reject();
}

void AbreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    // A program with its own opener uses that; otherwise the shared dialog opens.
    const Programa* programa = programaEmExecucao();
    if (programa && programa->abreConfiguracao)
        programa->abreConfiguracao(Gadget, rtgComp);
    else
        AbreConfiguracao<TFrmConfiguracao>(Gadget, rtgComp);
}
