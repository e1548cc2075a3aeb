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

#include <QHeaderView>
#include <QTableView>

#include <exception>

namespace {

using ui::FontStyle;
using ui::TextAlign;

const QString Tahoma = QStringLiteral("Tahoma");

QColor cor(QRgb argb)
{
    return QColor::fromRgba(argb);
}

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
    int anoMarca = 0, mesMarca = 0;
    QString filial;
    bool filialLida = false, datasLidas = false, detalheLido = false, diaLido = false;
    QList<QDate> datas;
    std::vector<QStringList> linhas;
    double aReceber = 0, recebido = 0, aPagar = 0, pago = 0;
    std::exception_ptr erro;
};

QString texto(const db::Query& q, const char* campo)
{
    return q.fieldByName(QLatin1String(campo)).asString();
}

QString dinheiro(const db::Query& q, const char* campo)
{
    return brfmt::money(q.fieldByName(QLatin1String(campo)).asFloat());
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

    lblNomeFilialMin = CriarLabel(rtgResumo, QString(), Tahoma, QStringLiteral("Todas as Filiais"), 11, {}, 0, 182,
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

std::unique_ptr<db::Query> TFluxoCaixa::NovaConsulta() const
{
    auto q = std::make_unique<db::Query>(Conexao()->getBancoDados());
    q->setTransaction(Conexao()->getTransaction());
    return q;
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
    if (!FMarcador->Inicia(MudaAutomatico))
        return;
    LimpaCalendario();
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

void TFluxoCaixa::BuscaDatasPagarReceber(const QDate& Data)
{
    QryBuscaDataPagarReceber = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryBuscaDataPagarReceber->sql();
    s << QStringLiteral("SELECT DT_VENCIMENTO FROM DOCUPAG WHERE DT_VENCIMENTO BETWEEN :PDataIni AND :PDataFim")
      << QStringLiteral("   AND (SITUACAO = \"1\" OR SITUACAO = \"3\" OR SITUACAO = \"5\")");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DOCUPAG.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" GROUP BY DT_Vencimento")
      << QStringLiteral("UNION ALL")
      << QStringLiteral("SELECT DT_VENCIMENTO FROM DOCUREC WHERE DT_VENCIMENTO BETWEEN :PDataIni AND :PDataFim")
      << QStringLiteral("   AND (SITUACAO = \"1\" OR SITUACAO = \"3\" OR SITUACAO = \"5\")");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" GROUP BY DT_Vencimento");
    const QDate primeiro(Data.year(), Data.month(), 1);
    QryBuscaDataPagarReceber->paramByName(QStringLiteral("PDataIni")).setAsDate(primeiro);
    QryBuscaDataPagarReceber->paramByName(QStringLiteral("PDataFim")).setAsDate(primeiro.addMonths(1).addDays(-1));
    if (!empresa.isEmpty())
        QryBuscaDataPagarReceber->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryBuscaDataPagarReceber->open();
}

void TFluxoCaixa::ExecQryReceber(const QDate& Data)
{
    QryReceber = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryReceber->sql();
    s << QStringLiteral("Select DocuRec.Dt_Vencimento, Sum(DocuRec.Valorpago) As Valorpago,")
      << QStringLiteral("       Sum(DocuRec.ValorDocto - DocuRec.ValorDesc - DocuRec.Valorpago - DocuRec.ValorDevol) As MValor")
      << QStringLiteral("  From DocuRec")
      << QStringLiteral(" Inner Join Carteir On Carteir.CodCart    = DocuRec.CodCart")
      << QStringLiteral("  Left Join Cliente On DocuRec.CodCliente = Cliente.CodCliente")
      << QStringLiteral(" Where DocuRec.Dt_Vencimento = :PDataIni")
      << QStringLiteral("   And (docurec.codmoeda = '01')")
      << QStringLiteral("   And (Carteir.ConsideraRec <> \"N\")");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group by DocuRec.Dt_Vencimento");
    QryReceber->paramByName(QStringLiteral("PDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryReceber->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryReceber->open();
}

void TFluxoCaixa::ExecQryPagar(const QDate& Data)
{
    QryPagar = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryPagar->sql();
    s << QStringLiteral("Select Docupag.Dt_Vencimento, Sum(Docupag.ValorPago) As ValorPago,")
      << QStringLiteral("       Sum( Docupag.ValorDocto - Docupag.ValorDesc - Docupag.ValorPago + DocuPag.JurosMulta) As MValor")
      << QStringLiteral("  From Docupag")
      << QStringLiteral("  Left Join Fornece On Fornece.CodFornec = Docupag.CodFornec")
      << QStringLiteral(" Where Docupag.Dt_Vencimento = :PDataIni")
      << QStringLiteral("   And (DocuPag.CodMoeda =  '01' )");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (Docupag.CodEmpresa = :CodEmpresa  )");
    s << QStringLiteral(" Group by Docupag.Dt_Vencimento");
    QryPagar->paramByName(QStringLiteral("PDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryPagar->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryPagar->open();
}

void TFluxoCaixa::ExecQryDetReceber(const QDate& Data)
{
    QryDetReceber = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryDetReceber->sql();
    s << QStringLiteral("Select Cliente.Nome, DocuRec.CodCliente, DocuRec.CodDocto, DocuRec.Dt_Vencimento,")
      << QStringLiteral("       DocuRec.ValorDocto, DocuRec.ValorDesc, DocuRec.ValorPago, DocuRec.ValorDevol,")
      << QStringLiteral("       (DocuRec.ValorDocto - DocuRec.ValorDesc - DocuRec.Valorpago - DocuRec.ValorDevol) As MValor")
      << QStringLiteral("  From DocuRec")
      << QStringLiteral(" Inner Join Carteir On Carteir.CodCart    = DocuRec.CodCart")
      << QStringLiteral("  Left Join Cliente On DocuRec.CodCliente = Cliente.CodCliente")
      << QStringLiteral(" Where DocuRec.Dt_Vencimento = :PDataIni")
      << QStringLiteral("   And DocuRec.Situacao In (\"1\", \"3\", \"5\")")
      << QStringLiteral("   And Carteir.ConsideraRec <> \"N\"");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (DocuRec.CodEmpresa = :CodEmpresa  )");
    QryDetReceber->paramByName(QStringLiteral("PDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryDetReceber->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryDetReceber->open();
}

void TFluxoCaixa::ExecQryDetPagar(const QDate& Data)
{
    QryDetPagar = NovaConsulta();
    const QString empresa = Config()->Empresa();
    QStringList& s = QryDetPagar->sql();
    s << QStringLiteral("Select Fornece.Nome, Docupag.CodFornec, Docupag.CodDocto, Docupag.Dt_Vencimento,")
      << QStringLiteral("       Docupag.ValorDocto, Docupag.ValorDesc, Docupag.ValorPago, Docupag.JurosMulta,")
      << QStringLiteral("       Docupag.JurosMultaBO,")
      << QStringLiteral("       (Docupag.ValorDocto - Docupag.ValorDesc - Docupag.ValorPago + Docupag.JurosMulta ) MValor")
      << QStringLiteral("  From Docupag")
      << QStringLiteral("  Left Join Fornece On Fornece.CodFornec = Docupag.CodFornec")
      << QStringLiteral(" Where Docupag.Dt_Vencimento = :PDataIni")
      // Every situation qualified: a supplier column of the same name must not be taken.
      << QStringLiteral("   And (Docupag.Situacao = \"1\" Or Docupag.Situacao = \"3\" Or Docupag.Situacao = \"5\")");
    if (!empresa.isEmpty())
        s << QStringLiteral("And (Docupag.CodEmpresa = :CodEmpresa  )");
    QryDetPagar->paramByName(QStringLiteral("PDataIni")).setAsDate(Data);
    if (!empresa.isEmpty())
        QryDetPagar->paramByName(QStringLiteral("CodEmpresa")).setAsString(empresa);
    QryDetPagar->open();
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
        lido->marca = FMarcador->Inicia(true);
        LimpaCalendario();
    }
    // The grid is filled only while the large view shows it.
    lido->detalhe = lido->detalhe && rtgDetalhe->isVisibleTo(rtgGadget);
    FMarcador->Decodifica();
    lido->data = Calendario->selectedDate();
    lido->anoMarca = FMarcador->AnoAtu;
    lido->mesMarca = FMarcador->MesAtu;
    const QString empresa = Config()->Empresa();

    Consultar(
        [this, lido, empresa] {
            if (Exemplo()) {
                // The sample run's day and due days of the month (TGadget::Exemplo).
                lido->filial = QStringLiteral("Todas as Filiais");
                lido->filialLida = lido->cabeca;
                for (int dia : {2, 5, 9, 12, 15, 19, 23, 26, 30})
                    lido->datas << QDate(lido->anoMarca, lido->mesMarca, dia);
                lido->datasLidas = lido->marca;
                if (lido->detalhe) {
                    const QString vence = brfmt::dateTimeToStr(QDateTime(lido->data, QTime(0, 0)));
                    lido->linhas = {{QStringLiteral("Receber"), QStringLiteral("00231"), QStringLiteral("MERCADO BOA VISTA LTDA"),
                                     QStringLiteral("NF 4512/1"), vence, QStringLiteral("R$ 3.250,00"),
                                     QStringLiteral("R$ 0,00"), QStringLiteral("R$ 0,00"), QStringLiteral("R$ -"),
                                     QStringLiteral("R$ -"), QStringLiteral("R$ 3.250,00")},
                                    {QStringLiteral("Pagar"), QStringLiteral("00087"), QStringLiteral("DISTRIBUIDORA SOL NASCENTE"),
                                     QStringLiteral("DP 889/2"), vence, QStringLiteral("R$ 1.980,00"),
                                     QStringLiteral("R$ 0,00"), QStringLiteral("R$ 0,00"), QStringLiteral("R$ 0,00"),
                                     QStringLiteral("R$ 0,00"), QStringLiteral("R$ 1.980,00")}};
                    lido->detalheLido = true;
                }
                lido->aReceber = 12480.60;
                lido->recebido = 4870.00;
                lido->aPagar = 9315.25;
                lido->pago = 3120.40;
                lido->diaLido = lido->dia;
                return;
            }
            try {
                if (lido->cabeca) {
                    lido->filial = empresa.isEmpty() ? QStringLiteral("Todas as Filiais") : NomeFilial(empresa);
                    lido->filialLida = true;
                }
                if (lido->marca) {
                    BuscaDatasPagarReceber(QDate(lido->anoMarca, lido->mesMarca, 1));
                    for (db::Query& q = *QryBuscaDataPagarReceber; !q.eof(); q.next()) {
                        // An exact match: a due date that carries a time of day is no day.
                        const QDateTime v = q.fieldByName(QStringLiteral("DT_VENCIMENTO")).asDateTime();
                        if (v.time() == QTime(0, 0))
                            lido->datas << v.date();
                    }
                    lido->datasLidas = true;
                }
                if (lido->detalhe) {
                    ExecQryDetReceber(lido->data);
                    for (db::Query& q = *QryDetReceber; !q.eof(); q.next())
                        lido->linhas.push_back(
                            {QStringLiteral("Receber"), texto(q, "CodCliente"), texto(q, "Nome"), texto(q, "CodDocto"),
                             brfmt::dateTimeToStr(q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime()),
                             dinheiro(q, "ValorDocto"), dinheiro(q, "ValorDesc"), dinheiro(q, "ValorPago"),
                             QStringLiteral("R$ -"), QStringLiteral("R$ -"), dinheiro(q, "MValor")});
                    ExecQryDetPagar(lido->data);
                    for (db::Query& q = *QryDetPagar; !q.eof(); q.next())
                        lido->linhas.push_back(
                            {QStringLiteral("Pagar"), texto(q, "CodFornec"), texto(q, "Nome"), texto(q, "CodDocto"),
                             brfmt::dateTimeToStr(q.fieldByName(QStringLiteral("Dt_Vencimento")).asDateTime()),
                             dinheiro(q, "ValorDocto"), dinheiro(q, "ValorDesc"), dinheiro(q, "ValorPago"),
                             dinheiro(q, "JurosMulta"), dinheiro(q, "JurosMultaBO"), dinheiro(q, "MValor")});
                    lido->detalheLido = true;
                }
                if (lido->dia) {
                    ExecQryReceber(lido->data);
                    if (!QryReceber->eof()) {
                        lido->aReceber = QryReceber->fieldByName(QStringLiteral("MValor")).asFloat();
                        lido->recebido = QryReceber->fieldByName(QStringLiteral("Valorpago")).asFloat();
                    }
                    ExecQryPagar(lido->data);
                    if (!QryPagar->eof()) {
                        lido->aPagar = QryPagar->fieldByName(QStringLiteral("MValor")).asFloat();
                        lido->pago = QryPagar->fieldByName(QStringLiteral("ValorPago")).asFloat();
                    }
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
            if (lido->datasLidas)
                FMarcador->Conclui(lido->anoMarca, lido->mesMarca, lido->datas);
            else if (lido->marca)
                FMarcador->Libera();
            if (lido->detalheLido) {
                CriarClientDataSet();
                for (const QStringList& linha : lido->linhas) {
                    CdsTemp->append();
                    for (int i = 0; i < linha.size(); ++i)
                        CdsTemp->field(i).setAsString(linha[i]);
                    CdsTemp->post();
                }
                LigaStringGrid(stgDetalhes, CdsTemp.get());
            }
            if (lido->diaLido) {
                lblReceber->setText(brfmt::money(lido->aReceber));
                lblReceber2->setText(brfmt::money(lido->aReceber));
                lblRecebidos->setText(brfmt::money(lido->recebido));
                lblPagar->setText(brfmt::money(lido->aPagar));
                lblPagar2->setText(brfmt::money(lido->aPagar));
                lblPagos->setText(brfmt::money(lido->pago));
            }
            // Told at each refresh it happens; a lost connection once per outage.
            if (lido->erro)
                std::rethrow_exception(lido->erro);
        });
}
