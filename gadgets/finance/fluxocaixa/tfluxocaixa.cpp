/*
 * Builds the cash flow gadget's two panels and drives its refreshes through a MarcadorCalendario.
 * The detail panel holds the document grid and the paid and open totals; the summary panel holds
 * the calendar and the day's amounts. Calendar changes, the maximise button and the marker's timer
 * all start a refresh with the marker's own sender. AtualizarGadget then takes the requested steps
 * from the marker and runs fluxocaixa::Le through ConsultarEmPassos. Afterwards it writes back
 * only what each step read. The grid is rebuilt from a fresh CdsTemp whose fields follow Campos,
 * in the order LinhaDaGrade returns its texts.
 */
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

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// One grid column: the CdsTemp field name and the caption shown in its header.
struct Campo {
    const char* nome;
    const char* rotulo;
};
// The order here is the order of CdsTemp's fields, and AtualizarGadget writes field i from text i
// of LinhaDaGrade, so both lists must keep the same eleven entries in the same order.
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

// A grid row's texts: the interest columns of a receivable show "R$ -".
QStringList LinhaDaGrade(const fluxocaixa::Documento& d)
{
    // An empty optional marks a receivable, so its two interest columns show a dash and not a zero
    // amount.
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
    setInformacoes(NOME_GGT_FLUXO_CAIXA, VERSAO_GADGET, QStringLiteral("Crandel - Consulta de Fluxo de Caixa"),
                   QStringLiteral("É exibido o valor do fluxo de caixa do dia selecionado gerado pelas movimentações "
                                  "de recebimento e pagamento."));
    // Both panels share the first gradient and both total bars the second, all drawn between
    // PosGradIni and PosGradFim.
    const QList<ui::GradientStop> gradPainel{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    const QList<ui::GradientStop> gradTotal{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};

    // ---- Detail panel.
    rtgDetalhe->setBounds(0, 0, 649, 231);
    rtgDetalhe->setRadius(16, 16);
    rtgDetalhe->fill().setGradient(gradPainel, PosGradIni, PosGradFim);
    // The detail panel starts hidden; AtualizarGadget checks its visibility before filling the
    // grid.
    rtgDetalhe->setVisible(false);

    // The host is made without an owner and held by hstDetalhes, and it is attached to the detail
    // panel as a control.
    hstDetalhes = std::make_unique<ui::WidgetHost>(nullptr);
    hstDetalhes->setParentControl(rtgDetalhe);
    // stgDetalhes keeps this pointer so each refresh can bind the rebuilt CdsTemp with
    // LigaStringGrid.
    auto* grade = new QTableView;
    grade->verticalHeader()->setVisible(false);
    grade->setShowGrid(false);
    // The grid only displays: no selection, no focus and no editing.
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
    // The hosted grid passes its mouse events to the same close and move handlers as the gadget's
    // panels.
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
    // Each call reassigns lblTitulos, so it ends pointing at the last caption made; the other
    // captions are kept only by their parent.
    auto titulo = [&](ui::Control* pai, const char* t, const char* estilo, double x) {
        lblTitulos = CriarLabel(pai, QString(), Tahoma, QString::fromUtf8(t), 10, FontStyle::Bold, x, 2, 70,
                                TextAlign::Leading, false, true);
        lblTitulos->setStyleLookup(QLatin1String(estilo));
    };
    // A right-aligned value label 70 wide at y 18, under the caption made at the same x, returned
    // so the caller keeps it in its field.
    auto valor = [&](ui::Control* pai, const char* nome, double x) {
        ui::Label* l = CriarLabel(pai, QLatin1String(nome), Tahoma, QString(), 10, {}, x, 18, 70, TextAlign::Trailing,
                                  false, false);
        l->setStyleLookup(QStringLiteral("lblPagarStyle1"));
        return l;
    };
    // Like titulo, each call reassigns lnSeparador.
    auto separador = [&](ui::Control* pai, double x) {
        lnSeparador = new ui::Line(pai);
        lnSeparador->setParentControl(pai);
        lnSeparador->setLineType(ui::Line::Type::Left);
        lnSeparador->setBounds(x, 0, 1, 33);
    };
    // Captions and values sit at x 9, 81, 161 and 233. The separator at 154 divides the paying
    // pair from the receiving pair.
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

    // The calendar opens on today, and each date change goes to ChangeDoCalendario.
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

    // This shows TODAS_AS_FILIAIS until a refresh's head step reads the branch caption.
    lblNomeFilialMin = CriarLabel(rtgResumo, QString(), Tahoma, TODAS_AS_FILIAIS, 11, {}, 0, 182,
                                  225, TextAlign::Center, false, false);

    // The marker starts refreshes through IniciarGadget with its own sender object, which Passos
    // later recognises.
    FMarcador = std::make_unique<MarcadorCalendario>(Calendario, cor(0xFF000000),
                                                     [this](QObject* s) { IniciarGadget(s); });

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

// After the base class switches to the large view, the summary stays visible and the grid is
// requested for the selected date, since the grid is filled only while it shows.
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

// Pede adds the grid step to any steps still pending and starts a refresh.
void TFluxoCaixa::DetalharDoc()
{
    FMarcador->Pede(MarcadorCalendario::PassoDetalhe);
}

void TFluxoCaixa::ChangeDoCalendario(QObject*)
{
    // MudaData reads the new date and restarts the re-marking timer before it asks for the day
    // totals and the grid.
    FMarcador->MudaData(MarcadorCalendario::PassoDia | MarcadorCalendario::PassoDetalhe);
}

void TFluxoCaixa::CriarClientDataSet()
{
    // The old table is closed before it is replaced, so each grid fill starts with no rows.
    if (CdsTemp)
        CdsTemp->close();
    CdsTemp = std::make_unique<data::MemTable>();
    // Every column is a text field; the values arrive already formatted by LinhaDaGrade.
    for (const Campo& c : Campos)
        CdsTemp->addTextField(QLatin1String(c.nome), data::MemTable::DefaultTextSize, QString::fromUtf8(c.rotulo));
    CdsTemp->createDataSet();
}

void TFluxoCaixa::AtualizarGadget(QObject* Sender)
{
    // Entregue is called only after ConsultarEmPassos has taken the request; the early return
    // below leaves liberacao without it.
    MarcadorCalendario::Liberacao liberacao(*FMarcador);
    // Passos clears the pending steps. From the marker's sender it keeps only those requested;
    // from any other sender it asks for head, day and grid.
    fluxocaixa::Filtro filtro = FMarcador->Passos(Sender);
    // The steps were already cleared above, so a refresh that cannot read drops them.
    if (!PodeLer())
        return;
    // On the head step, the base refresh runs first. Marca(true) then forces a re-marking, which
    // disables the calendar and clears its markers.
    if (filtro.Cabeca) {
        TGadgetResList::AtualizarGadget(Sender);
        filtro.Marca = FMarcador->Marca(true);
    }
    // The grid is filled only while the large view shows it.
    filtro.Detalhe = filtro.Detalhe && rtgDetalhe->isVisibleTo(rtgGadget);
    // Situa fills in the selected date, its year and month, and the branch from the configuration.
    FMarcador->Situa(filtro, Config()->Empresa());

    // The callback captures marca by value, because filtro ends with this call while the read is
    // still running.
    ConsultarEmPassos(
        &fluxocaixa::Le, &fluxocaixa::FigurasDeExemplo, filtro,
        [this, marca = filtro.Marca](const fluxocaixa::Figuras& lido) {
            // What was read is shown, also when a later step failed.
            if (lido.FilialLida)
                lblNomeFilialMin->setText(lido.Filial);
            // Termina applies markers that were read. If a marking was asked for but not read, it
            // re-enables the calendar so it does not stay disabled.
            FMarcador->Termina(marca, lido.Marcacao);
            if (lido.DetalheLido) {
                // Rows come in the order of lido.Documentos: receivables first, then payables.
                CriarClientDataSet();
                for (const fluxocaixa::Documento& d : lido.Documentos) {
                    const QStringList linha = LinhaDaGrade(d);
                    CdsTemp->append();
                    for (int i = 0; i < linha.size(); ++i)
                        CdsTemp->field(i).setAsString(linha[i]);
                    CdsTemp->post();
                }
                LigaStringGrid(stgDetalhes, CdsTemp.get());
            }
            if (lido.DiaLido) {
                const fluxocaixa::TotaisDoDia& t = lido.Totais;
                // The summary and the detail bars show the same to-receive and to-pay amounts.
                lblReceber->setText(brfmt::money(t.AReceber));
                lblReceber2->setText(brfmt::money(t.AReceber));
                lblRecebidos->setText(brfmt::money(t.Recebido));
                lblPagar->setText(brfmt::money(t.APagar));
                lblPagar2->setText(brfmt::money(t.APagar));
                lblPagos->setText(brfmt::money(t.Pago));
            }
        },
        // Told at each refresh it happens (a lost connection once per outage), in the
        // server's words as the calendars always have.
        TextoDaFalha::Proprio);
    liberacao.Entregue();
}
