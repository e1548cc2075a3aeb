#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/grid/ligastringgrid.h"
#include "framework/layouts/estilos.h"
#include "gadgets/finance/fluxocaixa/fluxocaixasql.h"

#include <QHeaderView>
#include <QTableView>

#include <exception>

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

struct Campo {
    const char* nome;
    const char* rotulo;
};
const Campo Campos[] = {
    {"MODELO", "Tipo"},
    {"CODIGO", "Código"},
    {"CLIFORN", "Nome"},
    {"CODDOC", "Documento"},
    {"DT_VENCIMENTO", "Vencimento"},
    {"VALORDOCTO", "Vlr. Documento"},
    {"VALORDESC", "Vlr. Desconto"},
    {"VALORPAGO", "Vlr. Pago"},
    {"JUROSMULTA", "Vlr. Juros/Multa"},
    {"JUROSMULTABO", "Vlr. Juros/Multa (Boleto)"},
    {"MVALOR", "Valor Total"},
};

struct Leitura {
    bool cabeca = false, dia = false, marca = false, detalhe = false;
    QDate data;
    QString filial;
    bool filialLida = false, detalheLido = false, diaLido = false;
    MarcacaoLida marcacao;
    std::vector<fluxocaixa::Documento> documentos;
    fluxocaixa::TotaisDoDia totais;
    std::exception_ptr erro;
};

// A grid row's texts: the interest columns of a receivable show "R$ -".
QStringList LinhaDaGrade(const fluxocaixa::Documento& d)
{
    const auto juros = [](const std::optional<double>& v) {
        return v ? brfmt::money(*v) : QStringLiteral("R$ -");
    };
    return {d.Modelo, d.Codigo, d.Nome, d.CodDoc, brfmt::dateTimeToStr(d.Vencimento), brfmt::money(d.ValorDocto),
            brfmt::money(d.ValorDesc), brfmt::money(d.ValorPago), juros(d.JurosMulta), juros(d.JurosMultaBO),
            brfmt::money(d.MValor)};
}

} // namespace

TFluxoCaixa::TFluxoCaixa(ui::HostForm* AOwner) : TGadgetResList(AOwner)
{
    FPedido = std::make_unique<QObject>();
    setInformacoes(NOME_GGT_FLUXO_CAIXA, VERSAO_GADGET, QStringLiteral("Crandel - Consulta de Fluxo de Caixa"),
                   QStringLiteral("É exibido o valor do fluxo de caixa do dia selecionado gerado pelas movimentações "
                                  "de recebimento e pagamento."));
    const QList<ui::GradientStop> gradPainel{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    const QList<ui::GradientStop> gradTotal{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};

    // ---- Detail panel.
    rtgDetalhe->setBounds(0, 0, 649, 231);
    rtgDetalhe->setRadius(16, 16);
    rtgDetalhe->fill().setGradient(gradPainel, PosGradIni, PosGradFim);
    rtgDetalhe->setVisible(false);

    hstDetalhes = std::make_unique<ui::WidgetHost>(nullptr);
    hstDetalhes->setParentControl(rtgDetalhe);
    auto* grade = new QTableView;
    grade->verticalHeader()->setVisible(false);
    grade->setShowGrid(false);
    grade->setSelectionMode(QAbstractItemView::NoSelection);
    grade->setFocusPolicy(Qt::NoFocus);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setStyleSheet(QStringLiteral("QTableView { font: 11px; border: none; }"
                                        "QTableView::item { border-bottom: 1px solid #D0D0D0; }"
                                        "QScrollBar:vertical { width: 8px; } QScrollBar:horizontal { height: 8px; }"));
    grade->horizontalHeader()->setDefaultSectionSize(90);
    grade->verticalHeader()->setDefaultSectionSize(18);
    hstDetalhes->setWidget(grade);
    hstDetalhes->setBounds(5, 16, 416, 164);
    stgDetalhes = grade;
    hstDetalhes->onMouseEnter = [this](ui::Control* s) { RFecharMouseEnter(s); };
    hstDetalhes->onMouseLeave = [this](ui::Control* s) { RFecharMouseLeave(s); };
    hstDetalhes->onMouseDown = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseDown(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };
    hstDetalhes->onMouseUp = [this](ui::Control* s, const ui::MouseEvent& e) {
        RMoverMouseUp(s, e.button, e.buttons, e.pos.x(), e.pos.y());
    };

    rrtTotList->setBounds(0, 198, 313, 33);
    rrtTotList->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    auto titulo = [&](ui::Control* pai, const char* t, const char* estilo, double x) {
        lblTitulos = CriarLabel(pai, QString(), Tahoma, QString::fromUtf8(t), 10, FontStyle::Bold, x, 2, 70,
                                TextAlign::Leading, false, true);
        lblTitulos->setStyleLookup(QLatin1String(estilo));
    };
    auto valor = [&](ui::Control* pai, const char* nome, double x) {
        ui::Label* l = CriarLabel(pai, QLatin1String(nome), Tahoma, QString(), 10, {}, x, 18, 70, TextAlign::Trailing,
                                  false, false);
        l->setStyleLookup(QStringLiteral("lblPagarStyle1"));
        return l;
    };
    auto separador = [&](ui::Control* pai, double x) {
        lnSeparador = new ui::Line(pai);
        lnSeparador->setParentControl(pai);
        lnSeparador->setLineType(ui::Line::Type::Left);
        lnSeparador->setBounds(x, 0, 1, 33);
    };
    titulo(rrtTotList, "A Pagar", "Label3Style1", 9);
    titulo(rrtTotList, "Pagos", "Label3Style1", 81);
    titulo(rrtTotList, "A Receber", "Label4Style1", 161);
    titulo(rrtTotList, "Recebidos", "Label4Style1", 233);
    lblPagar2 = valor(rrtTotList, "lblPagar2", 9);
    lblPagos = valor(rrtTotList, "lblPagos", 81);
    lblReceber2 = valor(rrtTotList, "lblReceber2", 161);
    lblRecebidos = valor(rrtTotList, "lblRecebidos", 233);
    separador(rrtTotList, 154);

    // ---- Summary panel.
    rtgResumo->setBounds(424, 0, 225, 231);
    rtgResumo->setRadius(16, 16);
    rtgResumo->fill().setGradient(gradPainel, PosGradIni, PosGradFim);
    lblTitRes->setText(QStringLiteral("Fluxo de Caixa"));

    Calendario = new ui::Calendar(rtgResumo);
    Calendario->setParentControl(rtgResumo);
    Calendario->setBounds(21, 20, 182, 164);
    Calendario->setSelectedDate(brfmt::Clock::today());
    Calendario->onChange = [this](ui::Calendar* s) { ChangeDoCalendario(s); };

    rrtTotRes->setBounds(0, 198, 161, 33);
    rrtTotRes->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    titulo(rrtTotRes, "A Pagar", "Label3Style1", 8);
    titulo(rrtTotRes, "A Receber", "Label4Style1", 85);
    separador(rrtTotRes, 83);
    lblPagar = valor(rrtTotRes, "lblPagar", 8);
    lblReceber = valor(rrtTotRes, "lblReceber", 85);

    lblNomeFilialMin = CriarLabel(rtgResumo, QString(), Tahoma, TODAS_AS_FILIAIS, 11, {}, 0, 182,
                                  225, TextAlign::Center, false, false);

    FMarcador = std::make_unique<MarcadorCalendario>(Calendario, cor(0xFF000000));
    FMarcador->Timer().onTimer = [this](ui::Timer* s) { tmrMarcaCanlendarioTimer(s); };

    imgLogoRes->setPos(165, 206);
    imgLogoList->setVisible(false);

    IniciarComWindows(getTitulo(), true);
    AjustaGadget(rtgDetalhe, false);
    AssociaEventosComuns(rtgDetalhe);
    AssociaEventosComuns(rtgResumo);
}

TFluxoCaixa::~TFluxoCaixa()
{
    // The program's end has joined the worker already; a gadget freed without it has it
    // joined here, before the queries the refresh reads go.
    EncerrarAtualizacoes();
}

void TFluxoCaixa::RMaximizarClick(QObject* Sender)
{
    TGadgetResList::RMaximizarClick(Sender);
    rtgResumo->setVisible(true);
    AtlVisibRrtRes(false);
    DetalharDoc();
}

void TFluxoCaixa::RMinimizarClick(QObject* Sender)
{
    TGadgetResList::RMinimizarClick(Sender);
    AtlVisibRrtRes(true);
}

void TFluxoCaixa::LimpaCalendario()
{
    FMarcador->Limpa();
}

void TFluxoCaixa::MarcaCalendario(bool MudaAutomatico)
{
    if (!FMarcador->Marca(MudaAutomatico))
        return;
    FPassos |= PassoMarca;
    IniciarGadget(FPedido.get());
}

void TFluxoCaixa::tmrMarcaCanlendarioTimer(QObject*)
{
    MarcaCalendario(false);
}

void TFluxoCaixa::DetalharDoc()
{
    FPassos |= PassoDetalhe;
    IniciarGadget(FPedido.get());
}

void TFluxoCaixa::ChangeDoCalendario(QObject*)
{
    FMarcador->Decodifica();
    // Restarted first: the markers follow a change of month whatever becomes of the queries.
    FMarcador->Reinicia();
    FPassos |= PassoDia;
    IniciarGadget(FPedido.get());
}

void TFluxoCaixa::CriarClientDataSet()
{
    if (CdsTemp)
        CdsTemp->close();
    CdsTemp = std::make_unique<data::MemTable>();
    for (const Campo& c : Campos)
        CdsTemp->addTextField(QLatin1String(c.nome), data::MemTable::DefaultTextSize, QString::fromUtf8(c.rotulo));
    CdsTemp->createDataSet();
}

void TFluxoCaixa::AtualizarGadget(QObject* Sender)
{
    auto lido = std::make_shared<Leitura>();
    if (Sender && Sender == FPedido.get()) {
        lido->dia = FPassos & PassoDia;
        lido->marca = FPassos & PassoMarca;
        lido->detalhe = FPassos & (PassoDetalhe | PassoDia);
    } else {
        lido->cabeca = lido->dia = lido->detalhe = true;
    }
    FPassos = 0;
    if (!Config() || (!Conexao() && !Exemplo())) {
        if (lido->marca)
            FMarcador->Libera();
        return;
    }
    if (lido->cabeca) {
        try {
            TGadgetResList::AtualizarGadget(Sender);
        } catch (...) {
            FMarcador->Libera();
            throw;
        }
        lido->marca = FMarcador->Marca(true);
    }
    // The grid is filled only while the large view shows it.
    lido->detalhe = lido->detalhe && rtgDetalhe->isVisibleTo(rtgGadget);
    FMarcador->Decodifica();
    lido->data = Calendario->selectedDate();
    lido->marcacao.Ano = FMarcador->AnoAtu;
    lido->marcacao.Mes = FMarcador->MesAtu;
    const QString empresa = Config()->Empresa();
    // The worker reads through these values only, never through the gadget.
    TConexao* const conexao = Conexao();
    const bool exemplo = Exemplo();

    Consultar(
        [lido, empresa, conexao, exemplo] {
            if (exemplo) {
                // The sample run's day and due days of the month (TGadget::Exemplo).
                lido->filial = TODAS_AS_FILIAIS;
                lido->filialLida = lido->cabeca;
                MarcacaoLida& m = lido->marcacao;
                for (int dia : {2, 5, 9, 12, 15, 19, 23, 26, 30})
                    m.Datas << QDate(m.Ano, m.Mes, dia);
                m.Lida = lido->marca;
                if (lido->detalhe) {
                    const QDateTime vence(lido->data, QTime(0, 0));
                    lido->documentos = {{QStringLiteral("Receber"), QStringLiteral("00231"),
                                         QStringLiteral("MERCADO BOA VISTA LTDA"), QStringLiteral("NF 4512/1"), vence,
                                         3250.00, 0, 0, std::nullopt, std::nullopt, 3250.00},
                                        {QStringLiteral("Pagar"), QStringLiteral("00087"),
                                         QStringLiteral("DISTRIBUIDORA SOL NASCENTE"), QStringLiteral("DP 889/2"), vence,
                                         1980.00, 0, 0, 0, 0, 1980.00}};
                    lido->detalheLido = true;
                }
                lido->totais = {12480.60, 4870.00, 9315.25, 3120.40};
                lido->diaLido = lido->dia;
                return;
            }
            try {
                if (lido->cabeca) {
                    lido->filial = FilialOuTodas(empresa);
                    lido->filialLida = true;
                }
                if (lido->marca) {
                    MarcacaoLida& m = lido->marcacao;
                    m.Datas = fluxocaixa::DatasPagarReceber(*conexao, empresa, QDate(m.Ano, m.Mes, 1));
                    m.Lida = true;
                }
                if (lido->detalhe) {
                    lido->documentos = fluxocaixa::DocumentosDe(*conexao, empresa, lido->data);
                    lido->detalheLido = true;
                }
                if (lido->dia) {
                    lido->totais = fluxocaixa::TotaisDe(*conexao, empresa, lido->data);
                    lido->diaLido = true;
                }
            } catch (...) {
                lido->erro = std::current_exception();
            }
        },
        [this, lido] {
            // What was read is shown, also when a later step failed.
            if (lido->filialLida)
                lblNomeFilialMin->setText(lido->filial);
            FMarcador->Termina(lido->marca, lido->marcacao);
            if (lido->detalheLido) {
                CriarClientDataSet();
                for (const fluxocaixa::Documento& d : lido->documentos) {
                    const QStringList linha = LinhaDaGrade(d);
                    CdsTemp->append();
                    for (int i = 0; i < linha.size(); ++i)
                        CdsTemp->field(i).setAsString(linha[i]);
                    CdsTemp->post();
                }
                LigaStringGrid(stgDetalhes, CdsTemp.get());
            }
            if (lido->diaLido) {
                const fluxocaixa::TotaisDoDia& t = lido->totais;
                lblReceber->setText(brfmt::money(t.AReceber));
                lblReceber2->setText(brfmt::money(t.AReceber));
                lblRecebidos->setText(brfmt::money(t.Recebido));
                lblPagar->setText(brfmt::money(t.APagar));
                lblPagar2->setText(brfmt::money(t.APagar));
                lblPagos->setText(brfmt::money(t.Pago));
            }
            // Told at each refresh it happens; a lost connection once per outage.
            if (lido->erro)
                std::rethrow_exception(lido->erro);
        });
}
