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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TFrmConfiguracao> FrmConfiguracao;

namespace {

const QString FamiliaTitulo = QStringLiteral("Segoe UI Semibold");
const QString FamiliaPadrao = QStringLiteral("Segoe UI");
// The title's style, "Label1Style1".
const QColor CorTitulo = QColor::fromRgba(0xFF404040);
constexpr int LarguraListas = 200;

QLabel* criaRotulo(QWidget* parent, const RotuloConf& r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(r.nome);
    l->setTextFormat(Qt::PlainText);
    l->setText(r.texto);
    QFont f = l->font();
    if (r.tamanho > 0)
        f.setPixelSize(r.tamanho);
    f.setBold(r.negrito);
    l->setFont(f);
    return l;
}

QComboBox* criaLista(QWidget* parent, const QString& nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    c->setEditable(false);
    // Long item texts open a wider popup instead of widening the dialog.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumWidth(LarguraListas);
    return c;
}

QString textoDe(const TConfig& conf, const QString& chave)
{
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
    auto* host = dynamic_cast<TGadgetHostForm*>(mainForm());
    return host ? &host->descritor() : nullptr;
}

const VarianteConf& varianteDe(const QString& programa)
{
    QString nome = programa;
    if (nome.isEmpty()) {
        if (const Programa* emExecucao = programaEmExecucao())
            nome = emExecucao->identidade.program;
    }
    const VarianteConf* v = varianteDoPrograma(nome);
    if (!v)
        throw ui::Error(QStringLiteral("Não há tela de configurações para o programa \"%1\".").arg(nome));
    return *v;
}

} // namespace

TFrmConfiguracao::TFrmConfiguracao(const QString& Programa) : QDialog(nullptr), FVariante(&varianteDe(Programa))
{
    preparaJanelaDeConfiguracao(this);

    montaTela();
    FormCreate(this);
}

TFrmConfiguracao::~TFrmConfiguracao() = default;

void TFrmConfiguracao::montaTela()
{
    if (const LayoutConf* desenho = layoutDoPrograma(FVariante->programa))
        montaTelaDesenhada(*desenho);
    else
        montaTelaEmColunas();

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
    auto pai = [this](const QString& nome) -> QWidget* {
        if (nome.isEmpty())
            return this;
        auto* w = findChild<QWidget*>(nome);
        if (!w)
            throw ui::Error(QStringLiteral("Controle \"%1\" não encontrado na tela de configurações.").arg(nome));
        return w;
    };

    setFixedSize(desenho.largura, desenho.altura);
    // Controls without a font of their own use the platform's default, Segoe UI at 12 pixels.
    ui::loadFonts();
    setFont(ui::makeFont(FamiliaPadrao, 12));
    PainelConfig* painel = nullptr;
    for (const PecaLayout& p : desenho.pecas) {
        QWidget* dono = pai(p.pai);
        QWidget* w = nullptr;
        switch (p.tipo) {
        case TipoPeca::Retangulo:
            w = RConfig = painel = p.raio > 0 ? new PainelConfig(dono, p.raio) : new PainelConfig(dono);
            break;
        case TipoPeca::Faixa:
            w = new FaixaTitulo(dono, QColor::fromRgba(p.cor), p.raio);
            break;
        case TipoPeca::Campo: {
            auto* campo = new QLineEdit(p.texto, dono);
            if (p.centralizado)
                campo->setAlignment(Qt::AlignCenter);
            campo->setClearButtonEnabled(p.botaoLimpar);
            w = campo;
            break;
        }
        case TipoPeca::Grupo:
            w = new QGroupBox(p.texto, dono);
            break;
        case TipoPeca::Rotulo: {
            auto* l = new QLabel(dono);
            l->setTextFormat(Qt::PlainText);
            l->setText(p.texto);
            if (p.centralizado)
                l->setAlignment(Qt::AlignCenter);
            if (p.estilo == QLatin1String("Label1Style1")) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, p.cor != 0 ? QColor::fromRgba(p.cor) : CorTitulo);
                l->setPalette(pal);
            }
            w = l;
            break;
        }
        case TipoPeca::Lista: {
            auto* lista = new QComboBox(dono);
            lista->setEditable(false);
            lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            if (p.nome == QLatin1String("ppbOpacidade"))
                lista->addItems(ItensOpacidade);
            else if (const ControleConf* c = configDe(p.nome))
                lista->addItems(c->itens);
            if (const ControleConf* c = configDe(p.nome))
                lista->setCurrentIndex(c->inicial);
            else if (lista->count() > 0)
                lista->setCurrentIndex(0);
            w = lista;
            break;
        }
        case TipoPeca::Marca: {
            auto* marca = new QCheckBox(p.texto, dono);
            if (const ControleConf* c = configDe(p.nome))
                marca->setChecked(c->inicial == 1);
            w = marca;
            break;
        }
        case TipoPeca::Numero: {
            auto* caixa = new QSpinBox(dono);
            caixa->setSingleStep(1);
            if (const ControleConf* c = configDe(p.nome)) {
                caixa->setRange(c->minimo, c->maximo);
                caixa->setValue(c->inicial);
            }
            w = caixa;
            break;
        }
        case TipoPeca::Linha:
            w = new LinhaTopo(dono, QColor::fromRgba(p.cor));
            break;
        case TipoPeca::Botao: {
            auto* b = new QPushButton(p.texto, dono);
            // Enter in a field must not save.
            b->setAutoDefault(false);
            b->setDefault(false);
            w = b;
            break;
        }
        case TipoPeca::Abas: {
            auto* abas = new QTabWidget(dono);
            if (!tabControl)
                tabControl = abas;
            w = abas;
            break;
        }
        case TipoPeca::Aba: {
            auto* abas = qobject_cast<QTabWidget*>(dono);
            if (!abas)
                throw ui::Error(QStringLiteral("A aba \"%1\" não está num controle de abas.").arg(p.nome));
            auto* pagina = new QWidget(abas);
            pagina->setObjectName(p.nome);
            abas->addTab(pagina, p.texto);
            continue;
        }
        }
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
        if (p.larguraTexto > 0)
            f = ui::fittingFont(f, {p.texto}, p.larguraTexto);
        w->setFont(f);
        w->setGeometry(lugarDaPeca(p, w->sizeHint()));
    }
    // Once every tab has its text and the control its font.
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        ajustaAbas(abas);

    auto exige = [this](const QString& nome) {
        auto* w = findChild<QWidget*>(nome);
        if (!w)
            throw ui::Error(QStringLiteral("Controle \"%1\" não encontrado na tela de configurações.").arg(nome));
        return w;
    };
    Label1 = qobject_cast<QLabel*>(exige(QStringLiteral("Label1")));
    lblFilial = qobject_cast<QLabel*>(exige(v.nomeRotuloFilial));
    ppbEmpresas = qobject_cast<QComboBox*>(exige(QStringLiteral("ppbEmpresas")));
    lblOpacidade = qobject_cast<QLabel*>(exige(QStringLiteral("lblOpacidade")));
    ppbOpacidade = qobject_cast<QComboBox*>(exige(QStringLiteral("ppbOpacidade")));
    ckbSempreVisivel = qobject_cast<QCheckBox*>(exige(QStringLiteral("ckbSempreVisivel")));
    btnSalvarConf = qobject_cast<QPushButton*>(exige(QStringLiteral("btnSalvarConf")));
    BtnCancelarConf = qobject_cast<QPushButton*>(exige(QStringLiteral("BtnCancelarConf")));
    Line1 = findChild<QWidget*>(QStringLiteral("Line1"));
    for (const ControleConf& c : v.controles)
        FControles.push_back(exige(c.nome));
    recortaPeloPainel(this, painel);
}

void TFrmConfiguracao::montaTelaEmColunas()
{
    const VarianteConf& v = *FVariante;

    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* painel = new PainelConfig(this);
    RConfig = painel;
    RConfig->setObjectName(QStringLiteral("RConfig"));
    externo->addWidget(RConfig);

    auto* corpo = new QVBoxLayout(RConfig);
    corpo->setContentsMargins(12, 6, 12, 10);
    corpo->setSpacing(3);

    Label1 = new QLabel(RConfig);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(v.titulo);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(ui::makeFont(FamiliaTitulo, v.tamanhoTitulo, ui::FontStyle::Bold));
    corpo->addWidget(Label1);

    QWidget* paginaConfig = RConfig;
    QVBoxLayout* areaConfig = corpo;
    QWidget* paginaGeral = RConfig;
    QVBoxLayout* areaGeral = corpo;
    auto novaPagina = [](QTabWidget* abas, const AbaConf& a, QVBoxLayout*& area) {
        auto* pagina = new QWidget(abas);
        pagina->setObjectName(a.nome);
        area = new QVBoxLayout(pagina);
        area->setContentsMargins(8, 6, 8, 6);
        area->setSpacing(3);
        abas->addTab(pagina, a.texto);
        return pagina;
    };
    if (!v.nomeAbas.isEmpty()) {
        tabControl = new QTabWidget(RConfig);
        tabControl->setObjectName(v.nomeAbas);
        corpo->addWidget(tabControl);
        paginaConfig = novaPagina(tabControl, v.abaConfig, areaConfig);
        if (!v.abaGeral.nome.isEmpty())
            paginaGeral = novaPagina(tabControl, v.abaGeral, areaGeral);
    }

    lblFilial = criaRotulo(paginaConfig, RotuloConf{v.nomeRotuloFilial, QStringLiteral("Filial")});
    areaConfig->addWidget(lblFilial);
    ppbEmpresas = criaLista(paginaConfig, QStringLiteral("ppbEmpresas"));
    areaConfig->addWidget(ppbEmpresas);

    for (const ControleConf& c : v.controles) {
        QWidget* w = nullptr;
        switch (c.tipo) {
        case TipoControle::Lista: {
            auto* lista = criaLista(paginaConfig, c.nome);
            lista->addItems(c.itens);
            lista->setCurrentIndex(c.inicial);
            w = lista;
            break;
        }
        case TipoControle::Numero: {
            auto* caixa = new QSpinBox(paginaConfig);
            caixa->setObjectName(c.nome);
            caixa->setRange(c.minimo, c.maximo);
            caixa->setSingleStep(1);
            caixa->setValue(c.inicial);
            caixa->setMinimumWidth(65);
            w = caixa;
            break;
        }
        case TipoControle::Marca: {
            auto* marca = new QCheckBox(paginaConfig);
            marca->setObjectName(c.nome);
            marca->setChecked(c.inicial == 1);
            w = marca;
            break;
        }
        }
        FControles.push_back(w);
        areaConfig->addWidget(w);
    }
    areaConfig->addStretch();

    lblOpacidade = criaRotulo(paginaGeral, RotuloConf{QStringLiteral("lblOpacidade"), QStringLiteral("Opacidade")});
    areaGeral->addWidget(lblOpacidade);
    ppbOpacidade = criaLista(paginaGeral, QStringLiteral("ppbOpacidade"));
    ppbOpacidade->addItems(ItensOpacidade);
    ppbOpacidade->setCurrentIndex(0);
    areaGeral->addWidget(ppbOpacidade);
    ckbSempreVisivel = new QCheckBox(QStringLiteral("Sempre Visível"), paginaGeral);
    ckbSempreVisivel->setObjectName(QStringLiteral("ckbSempreVisivel"));
    areaGeral->addWidget(ckbSempreVisivel);
    if (paginaGeral != RConfig)
        areaGeral->addStretch();

    auto* botoes = new QHBoxLayout();
    botoes->setSpacing(8);
    botoes->addStretch();
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, RConfig);
        b->setObjectName(QLatin1String(nome));
        b->setFixedSize(80, 22);
        // Enter in a field must not save.
        b->setAutoDefault(false);
        b->setDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnSalvarConf = botao("btnSalvarConf", QStringLiteral("Salvar"));
    BtnCancelarConf = botao("BtnCancelarConf", QStringLiteral("Cancelar"));
    botoes->addStretch();
    corpo->addSpacing(6);
    corpo->addLayout(botoes);

    // The gadget places the dialog by its width, so the size is settled before any showing.
    adjustSize();
    setFixedSize(size());
    externo->activate();
    recortaPeloPainel(this, painel);
}

QWidget* TFrmConfiguracao::controle(const QString& nome) const
{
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
    CriaQueryBusca();
    CarregaEmpresas();
    // Without the file every control keeps its design state.
    if (QFileInfo::exists(desktop::settingsFilePath()))
        MostraConfiguracao(*inicializacaoDaGadget().Configuracao());
}

void TFrmConfiguracao::CriaQueryBusca()
{
    TConexao* conexao = inicializacaoDaGadget().Conexao();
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
    if (estilo != EstiloFiliais::NomeSemTodas)
        ppbEmpresas->addItem(TODAS_AS_FILIAIS);
    for (const FilialConf& f : FFiliais) {
        const QString texto = estilo == EstiloFiliais::Codigo ? f.codigo + QStringLiteral(" - ") + f.nome : f.nome;
        ppbEmpresas->addItem(texto, f.codigo);
    }
    ppbEmpresas->setCurrentIndex(ppbEmpresas->count() > 0 ? 0 : -1);
}

void TFrmConfiguracao::MostraEmpresaGravada(const QString& Empresa)
{
    if (Empresa.isEmpty())
        return;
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

    const int opacidade = brfmt::strToInt(Conf.Transparencia());
    const int item = ValoresOpacidade.indexOf(QString::number(opacidade));
    if (item >= 0)
        ppbOpacidade->setCurrentIndex(item);

    if (FVariante->sempreVisivelPorTexto)
        ckbSempreVisivel->setChecked(Conf.SempreVisivel() == QLatin1String("1"));
    else
        ckbSempreVisivel->setChecked(brfmt::strToInt(Conf.SempreVisivel()) == 1);

    for (size_t i = 0; i < FControles.size(); ++i) {
        const ControleConf& c = FVariante->controles.at(qsizetype(i));
        const QString texto = textoDe(Conf, c.chave);
        if (c.releitura == Releitura::InteiroSeNaoVazio && texto.isEmpty())
            continue;
        switch (c.releitura) {
        case Releitura::Inteiro:
        case Releitura::InteiroSeNaoVazio: {
            const int n = brfmt::strToInt(texto);
            if (auto* lista = qobject_cast<QComboBox*>(FControles[i])) {
                if (n < 0 || n >= lista->count())
                    throw ui::Error(QStringLiteral("Índice da lista fora dos limites (%1)").arg(n));
                lista->setCurrentIndex(n);
            } else if (auto* caixa = qobject_cast<QSpinBox*>(FControles[i])) {
                caixa->setValue(n);
            }
            break;
        }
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
    Conf.setTransparencia(ValoresOpacidade.value(ppbOpacidade->currentIndex(), ValoresOpacidade.first()));
    Conf.setSempreVisivel(ckbSempreVisivel->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (size_t i = 0; i < FControles.size(); ++i) {
        const ControleConf& c = FVariante->controles.at(qsizetype(i));
        QString valor;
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
    FGravacao.pede(FGadget, this, &TFrmConfiguracao::salva);
}

void TFrmConfiguracao::salva()
{
    ui::guarded([this] {
        if (!ConfereConfiguracao())
            return;
        gravaEAtualiza(FGadget, btnSalvarConf, [this](TConfig& conf) {
            GravaConfiguracao(conf);
            GravaConfiguracaoPropria(conf);
        });
        accept();
    });
}

void TFrmConfiguracao::BtnCancelarConfClick(QObject* /*Sender*/)
{
    reject();
}

void TFrmConfiguracao::reject()
{
    FGravacao.cancela();
    QDialog::reject();
}

void AbreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    const Programa* programa = programaEmExecucao();
    if (programa && programa->abreConfiguracao)
        programa->abreConfiguracao(Gadget, rtgComp);
    else
        AbreConfiguracao<TFrmConfiguracao>(Gadget, rtgComp);
}
