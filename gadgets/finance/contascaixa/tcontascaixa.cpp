/*
 * Builds the cash-account balance gadget on the list base. The large view lists the movement sum
 * of each account, and the small view ranks the top five; both show the debit and credit totals
 * and the branch. A refresh first turns the Periodo setting into the settings' start and end dates
 * and checks them. It then hands LerFiguras a filter by value; the completion rebuilds the list
 * and ranking labels and adds up debits and credits. LimpaResumo finds the ranking labels by the
 * numbered names the refresh gives them, so those names have to match.
 */
#include "gadgets/finance/contascaixa/tcontascaixa.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/funcoesvariaveis.h"
#include "framework/format/numberformat.h"
#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"
#include "gadgets/finance/contascaixa/contascaixasql.h"
#include "gadgets/finance/contascaixa/periodo.h"

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// One title serves both views.
const QString TituloPaineis = QStringLiteral("Saldo Conta Caixa");

using contascaixa::Movimento;

} // namespace

// The base supplies the panels, title labels, scroll area, total boxes and logos. This constructor
// sizes them and adds the headings and the total labels.
TContasCaixa::TContasCaixa(ui::HostForm* AOwner) : TGadgetResList(AOwner)
{
    setInformacoes(NOME_GGT_CONTAS_CAIXA, VERSAO_GADGET, QStringLiteral("Vosprey - Consulta do Saldos das Contas"),
                   QStringLiteral("São exibidas as receitas e/ou despesas e ranqueadas de acordo com seu valor em "
                                  "determinado período (Mês, Bimestre, Trimestre, Semestre ou Ano corrente)."));
    const QList<ui::GradientStop> gradPainel{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    const QList<ui::GradientStop> gradTotal{{0, cor(0xFF454545)}, {1, cor(0xFF828282)}};

    // ---- Large view.
    rtgDetalhe->setSize(569, 197);
    rtgDetalhe->setRadius(25, 25);
    rtgDetalhe->fill().setGradient(gradPainel, PosGradIni, PosGradFim);

    lblTitList->setWidth(162);
    lblTitList->setText(TituloPaineis);

    CriarLabel(rtgDetalhe, QStringLiteral("lblTipoList"), Tahoma, QStringLiteral("Tipo"), 11, FontStyle::Bold, 10, 25,
               120, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblContaList"), Tahoma, QStringLiteral("Conta"), 11, FontStyle::Bold, 75,
               25, 120, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblDescList"), Tahoma, QStringLiteral("Descrição"), 11, FontStyle::Bold,
               140, 25, 120, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblValorList"), Tahoma, QStringLiteral("Valor"), 11, FontStyle::Bold, 433,
               25, 120, TextAlign::Trailing, false, false);
    CriarSeparador(rtgDetalhe, QStringLiteral("lnDetalhe"), 10, 40, 543, true);

    // The list starts at y 42, just under the heading separator at y 40.
    ScrollListagem->setY(42);

    lblNomeFilialMax = new ui::Label(rtgDetalhe);
    lblNomeFilialMax->setParentControl(rtgDetalhe);
    ConfigLabel(lblNomeFilialMax, Tahoma, TODAS_AS_FILIAIS, 12, {}, 0, 146, 569, TextAlign::Center, false, false);

    // The total box fills the panel's bottom: 163 + 34 = 197, the panel's height.
    rrtTotList->setBounds(0, 163, 265, 34);
    rrtTotList->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    CriarLabel(rrtTotList, QStringLiteral("lblDebList"), Tahoma, QStringLiteral("Débito"), 11, FontStyle::Bold, 8, 2,
               120, TextAlign::Leading, false, true);
    CriarLabel(rrtTotList, QStringLiteral("lblCreList"), Tahoma, QStringLiteral("Crédito"), 11, FontStyle::Bold, 136,
               2, 120, TextAlign::Leading, false, true);
    lblValDebList = new ui::Label(rrtTotList);
    lblValDebList->setParentControl(rrtTotList);
    ConfigLabel(lblValDebList, Tahoma, QString(), 11, {}, 8, 17, 120, TextAlign::Trailing, false, false);
    lblValCredList = new ui::Label(rrtTotList);
    lblValCredList->setParentControl(rrtTotList);
    ConfigLabel(lblValCredList, Tahoma, QString(), 11, {}, 136, 17, 120, TextAlign::Trailing, false, false);
    lnSeparador = new ui::Line(rrtTotList);
    lnSeparador->setParentControl(rrtTotList);
    lnSeparador->setLineType(ui::Line::Type::Left);
    lnSeparador->setBounds(133, 0, 1, 34);

    imgLogoList->setPos(500, 172);
    imgLogoList->setBitmap(TImagensIcones::instance().imgLogoCinzaEscuro());

    // ---- Small view.
    rtgResumo->setX(304);
    rtgResumo->setSize(265, 197);
    rtgResumo->setRadius(25, 25);
    rtgResumo->fill().setGradient(gradPainel, PosGradIni, PosGradFim);

    lblTitRes->setWidth(160);
    lblTitRes->setText(TituloPaineis);

    CriarLabel(rtgResumo, QStringLiteral("lblRanking"), SegoeUI, QStringLiteral("Ranking - Top 5"), 13,
               FontStyle::Bold, 135, 21, 120, TextAlign::Trailing, false, false);
    CriarLabel(rtgResumo, QStringLiteral("lblTipoRes"), Tahoma, QStringLiteral("Tipo"), 11, FontStyle::Bold, 10, 40,
               120, TextAlign::Leading, false, true);
    CriarLabel(rtgResumo, QStringLiteral("lblContaRes"), Tahoma, QStringLiteral("Conta"), 11, FontStyle::Bold, 75, 40,
               120, TextAlign::Leading, false, true);
    CriarLabel(rtgResumo, QStringLiteral("lblValorRes"), Tahoma, QStringLiteral("Valor"), 11, FontStyle::Bold, 135,
               40, 120, TextAlign::Trailing, false, false);
    CriarSeparador(rtgResumo, QStringLiteral("lnResumo"), 10, 55, 245, true);

    lblNomeFilialMin = new ui::Label(rtgResumo);
    lblNomeFilialMin->setParentControl(rtgResumo);
    ConfigLabel(lblNomeFilialMin, Tahoma, TODAS_AS_FILIAIS, 12, {}, 0, 146, 265, TextAlign::Center, false, false);

    rrtTotRes->setBounds(0, 163, 201, 34);
    rrtTotRes->fill().setGradient(gradTotal, PosGradIni, PosGradFim);
    CriarLabel(rrtTotRes, QStringLiteral("lblDebRes"), Tahoma, QStringLiteral("Débito"), 11, FontStyle::Bold, 7, 2,
               120, TextAlign::Leading, false, true);
    CriarLabel(rrtTotRes, QStringLiteral("lblCreRes"), Tahoma, QStringLiteral("Crédito"), 11, FontStyle::Bold, 103, 2,
               120, TextAlign::Leading, false, true);
    lblValDebRes = new ui::Label(rrtTotRes);
    lblValDebRes->setParentControl(rrtTotRes);
    ConfigLabel(lblValDebRes, Tahoma, QString(), 11, {}, 7, 17, 90, TextAlign::Trailing, false, false);
    lblValCredRes = new ui::Label(rrtTotRes);
    lblValCredRes->setParentControl(rrtTotRes);
    ConfigLabel(lblValCredRes, Tahoma, QString(), 11, {}, 103, 17, 90, TextAlign::Trailing, false, false);
    lnSeparador = new ui::Line(rrtTotRes);
    lnSeparador->setParentControl(rrtTotRes);
    lnSeparador->setLineType(ui::Line::Type::Left);
    lnSeparador->setBounds(100, 0, 1, 34);

    imgLogoRes->setPos(202, 172);
    imgLogoRes->setBitmap(TImagensIcones::instance().imgLogoCinzaEscuro());

    AjustaGadget(rtgDetalhe, false);
    IniciarComWindows(getTitulo(), true);
}

TContasCaixa::~TContasCaixa() = default;

void TContasCaixa::RConfClick(QObject*)
{
    AbreConfiguracao(this, PainelDosDialogos());
}

void TContasCaixa::AtualizaDatas(const QDate& Hoje)
{
    // An invalid date falls back to the clock's today.
    const QDate hoje = Hoje.isValid() ? Hoje : brfmt::Clock::today();
    const std::optional<contascaixa::Periodo> periodo = contascaixa::PeriodoDe(brfmt::strToInt(Config()->Periodo()), hoje);
    // An index outside 0 to 4 leaves the stored dates unchanged, for VerificaDatasDoPeriodo to
    // judge.
    if (!periodo)
        return;
    Config()->setDataInicial(periodo->Inicial);
    Config()->setDataFinal(periodo->Final);
}

void TContasCaixa::ExecQryContaCXSelecionadas(const QString& Contas, const QString& Empresa, const QDate& Inicio,
                                              const QDate& Fim)
{
    // The statement is kept in the member and left open for the caller to read.
    QrySelecContaCX = Conexao()->NovaConsulta();
    contascaixa::AbreMovimentos(*QrySelecContaCX, Contas, Empresa, Inicio, Fim);
}

void TContasCaixa::LimpaResumo()
{
    // Removes the five ranking rows by the names the refresh gives them. A name that is not found,
    // because fewer than five rows were made last time, gives a null cast and is skipped.
    for (int n = 1; n <= 5; ++n) {
        const QString num = QString::number(n);
        for (const QString& nome : {QStringLiteral("lblDC"), QStringLiteral("lblConta"), QStringLiteral("lblValor")}) {
            if (auto* l = qobject_cast<ui::Label*>(rtgResumo->findComponent(nome + num)))
                delete l;
        }
        DestroiSeparador(rtgResumo, QStringLiteral("lnSepar") + num);
    }
}

void TContasCaixa::CriaDetScroll(const QString& Tipo, const QString& Conta, const QString& Descricao,
                                 const QString& Valor, int Index)
{
    // Index counts from 1, so row n is placed at 15 × (n − 1): the first row at 0, the third at
    // 30.
    ui::Layout* linha = NovaLinha(15.0 * (Index - 1), 480, 15);
    struct Coluna {
        QString texto;
        double x, w;
        TextAlign alin;
    };
    const Coluna colunas[] = {
        {Tipo == QLatin1String("C") ? QStringLiteral("Crédito") : QStringLiteral("Débito"), 0, 200,
         TextAlign::Leading},
        {Conta, 65, 200, TextAlign::Leading},
        {Descricao, 130, 200, TextAlign::Leading},
        {Valor, 459, 84, TextAlign::Trailing},
    };
    for (const Coluna& c : colunas) {
        ui::Label* l = CriarLabel(linha, QString(), Tahoma, c.texto, 11, {}, c.x, 0, c.w, c.alin, false, false);
        l->setHeight(15);
    }
    // The separator's name carries the row index, like the separators of the ranking rows.
    CriarSeparador(linha, QStringLiteral("lnSep") + QString::number(Index), 0, 15, 542, false);
}

void TContasCaixa::AtualizarGadget(QObject* Sender)
{
    // The base's refresh runs first, and PodeLer then decides whether to read at all.
    TGadgetResList::AtualizarGadget(Sender);
    if (!PodeLer())
        return;

    const QString empresa = Config()->Empresa();
    const QString contas = Config()->Contas();
    // The period is settled here: a Periodo or a date that does not convert stops the refresh
    // with its message before any statement runs.
    AtualizaDatas();
    cfg::VerificaDatasDoPeriodo(*Config());
    // The dates are parsed back from the settings' text form, and every value is copied into the
    // filter, so the worker reads no setting.
    const contascaixa::Filtro filtro{empresa, contas, brfmt::strToDate(Config()->DataInicial()),
                                     brfmt::strToDate(Config()->DataFinal())};

    ConsultarLista<contascaixa::Figuras>(
        LerFiguras(&contascaixa::Le, &contascaixa::FigurasDeExemplo, filtro),
        [this](const contascaixa::Figuras& lido) {
            lblNomeFilialMin->setText(lido.Filial);
            lblNomeFilialMax->setText(lido.Filial);

            // The new list is built off-screen first; the ranking rows are made once it stands.
            VlrDebito = 0;
            VlrCredito = 0;
            int n = 1;
            for (const Movimento& m : lido.Linhas) {
                CriaDetScroll(m.DC, m.Conta, m.Descricao, brfmt::money(m.Valor), n);
                if (m.DC == QLatin1String("C"))
                    VlrCredito += m.Valor;
                else if (m.DC == QLatin1String("D"))
                    VlrDebito += m.Valor;
                ++n;
            }

            LimpaResumo();
            n = 1;
            // The rows arrive largest first, so the first five are the top five. With y = 15n +
            // 40, row 1's labels sit at 55 and its separator at 70, and row 5's at 115 and 130.
            for (const Movimento& m : lido.Linhas) {
                if (n > 5)
                    break;
                const double y = 15.0 * n + 40;
                const QString num = QString::number(n);
                // "Dédito" is the system's own text for the ranking rows, kept as it has always
                // been shown there (the list says "Débito").
                const QString tipo = m.DC == QLatin1String("C") ? QStringLiteral("Crédito") : QStringLiteral("Dédito");
                CriarLabel(rtgResumo, QStringLiteral("lblDC") + num, Tahoma, tipo, 10, {}, 10, y, 65,
                           TextAlign::Leading, false, false);
                CriarLabel(rtgResumo, QStringLiteral("lblConta") + num, Tahoma, m.Conta, 10, {}, 75, y, 65,
                           TextAlign::Leading, false, false);
                CriarLabel(rtgResumo, QStringLiteral("lblValor") + num, Tahoma, brfmt::money(m.Valor), 10, {}, 135, y,
                           120, TextAlign::Trailing, false, false);
                CriarSeparador(rtgResumo, QStringLiteral("lnSepar") + num, 10, 15.0 * n + 55, 245, false);
                ++n;
            }
            // LimpaScroll takes the previous count before NumLabs is updated, so this count is
            // kept for the next refresh.
            LimpaScroll(NumLabs);
            MostraLinhas();
            NumLabs = int(lido.Linhas.size());

            // Both views show the same two totals.
            lblValDebRes->setText(brfmt::money(VlrDebito));
            lblValDebList->setText(brfmt::money(VlrDebito));
            lblValCredRes->setText(brfmt::money(VlrCredito));
            lblValCredList->setText(brfmt::money(VlrCredito));

            // These calls run last, once this refresh's labels exist.
            AssociaEventosComuns(rtgDetalhe);
            AssociaEventosComuns(rtgResumo);
        });
}
