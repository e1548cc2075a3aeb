/*
 * Builds the balance gadget's two panels and fills them on each refresh. The list panel shows one
 * row per bank account, then a red bar with the cash, bank and total balances. The summary panel
 * shows the cash and bank balances under two title bars, with the total in a red bar below them.
 * AtualizarGadget runs the base refresh, then reads the branch caption, the accounts with their
 * balances and the cash balance through sablin::Le, or the sample figures. It writes those into
 * both panels, and SaldoBancos is summed here from the account rows. CalculaSaldoAtual keeps one
 * procedure object, StpSaldoBanco, for all its calls.
 */
#include "gadgets/finance/sablin/tsablin.h"

#include "framework/branch/nomefilial.h"
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/format/clock.h"
#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"
#include "framework/layouts/estilos.h"
#include "gadgets/finance/sablin/sablinsql.h"

namespace {

using ui::FontStyle;
using ui::TextAlign;
using namespace estilos;

// The style shared by the summary panel's two bar captions, "Saldo do Caixa" and "Saldo dos
// Bancos".
const QString EstiloCaixa = QStringLiteral("lblCaixaStyle1");

using sablin::Conta;

} // namespace

TSablin::TSablin(ui::HostForm* AOwner) : TGadgetResList(AOwner)
{
    setInformacoes(NOME_GGT_SALDO_DISPCIRC, VERSAO_GADGET, QStringLiteral("Vosprey - Consulta de Saldo Geral"),
                   QStringLiteral("Esta gadget exibe o valor montante (R$) que se tem em Caixa e em Banco, bem como a "
                                  "totalização destes valores."));
    // Both panels take this gradient, so they look alike whichever one is shown.
    const QList<ui::GradientStop> gradPainel{{0, cor(0xFFB4B4B4)}, {1, cor(0xFFE5E5E5)}};
    // The title bars' gradient has a third point left at its defaults: offset 0, no colour.
    const QList<ui::GradientStop> gradBarra{{0.2083, cor(0xFF606060)}, {1, cor(0xFF797979)}, {0, cor(0x00000000)}};

    // ---- List panel.
    rtgDetalhe->setBounds(0, 0, 522, 185);
    rtgDetalhe->setRadius(20, 20);
    rtgDetalhe->fill().setGradient(gradPainel, PosGradIni, PosGradFim);
    // Only the list panel is hidden here; the summary panel keeps its default visibility.
    rtgDetalhe->setVisible(false);

    lblTitList->setWidth(162);
    lblTitList->setText(QStringLiteral("Saldo Geral"));
    lblTitList->setStyleLookup(EstiloTitulo);

    struct Cabecalho {
        const char* nome;
        const char* texto;
        double x, w;
    };
    // The x positions match the row columns of CriaDetScroll only roughly: the bank code sits at
    // 10 here and at 0 in a row. The right-aligned "Saldo" header is made on its own below.
    const Cabecalho cabecalhos[] = {
        {"lblBancoList", "Banco", 10, 36},         {"lblNomBanList", "Nome do Banco", 52, 88},
        {"lblAgenList", "Agência", 150, 46},       {"lblNomAgenList", "Nome da Agência", 208, 100},
        {"lblContaList", "Conta", 352, 64},
    };
    for (const Cabecalho& c : cabecalhos)
        CriarLabel(rtgDetalhe, QLatin1String(c.nome), Tahoma, QString::fromUtf8(c.texto), 11, FontStyle::Bold, c.x, 25,
                   c.w, TextAlign::Leading, false, true);
    CriarLabel(rtgDetalhe, QStringLiteral("lblSaldoList"), Tahoma, QStringLiteral("Saldo"), 11, FontStyle::Bold, 389,
               25, 120, TextAlign::Trailing, false, false);
    CriarSeparador(rtgDetalhe, QStringLiteral("lnDetalhe"), 10, 43, 500, true);

    ScrollListagem->setSize(510, 88);

    // Shows TODAS_AS_FILIAIS until the first refresh writes the caption that was read.
    lblNomeFilialMax = CriarLabel(rtgDetalhe, QString(), Tahoma, TODAS_AS_FILIAIS, 12, {}, 0, 136, 522,
                                  TextAlign::Center, false, false);
    lblNomeFilialMax->setStyleLookup(EstiloTitulo);

    rrtTotList->setBounds(0, 151, 398, 34);
    rrtTotList->setFillColor(cor(0xFFB22222));
    // Each title's value label sits under it at y 17 with the same x (8 and 136), except the
    // total, which sits at 270 under its title at 262.
    const char* titulosTotais[][2] = {
        {"lblTitSCaixaList", "Saldo Caixa"}, {"lblTitSBancosList", "Saldo Bancos"}, {"lblTitSTotalList", "Saldo Total"}};
    const double xTitulos[] = {8, 136, 262};
    for (int i = 0; i < 3; ++i)
        CriarLabel(rrtTotList, QLatin1String(titulosTotais[i][0]), Tahoma, QLatin1String(titulosTotais[i][1]), 11,
                   FontStyle::Bold, xTitulos[i], 2, 120, TextAlign::Leading, false, true);
    lblSaldoCaixaMax = CriarLabel(rrtTotList, QStringLiteral("lblSaldoCaixaMax"), Tahoma, QString(), 11, {}, 8, 17,
                                  120, TextAlign::Trailing, false, false);
    lblSaldoBancoMax = CriarLabel(rrtTotList, QStringLiteral("lblSaldoBancoMax"), Tahoma, QString(), 11, {}, 136, 17,
                                  120, TextAlign::Trailing, false, false);
    lblSaldoTotalMax = CriarLabel(rrtTotList, QStringLiteral("lblSaldoTotalMax"), Tahoma, QString(), 11,
                                  FontStyle::Bold, 270, 17, 120, TextAlign::Trailing, false, false);
    // Two vertical lines split the 398-wide totals bar into three columns; lnSeparador is left
    // pointing at the second one, at x 260.
    for (double x : {134.0, 260.0}) {
        lnSeparador = new ui::Line(rrtTotList);
        lnSeparador->setParentControl(rrtTotList);
        lnSeparador->setLineType(ui::Line::Type::Left);
        lnSeparador->setBounds(x, 0, 1, 34);
    }

    imgLogoList->setPos(457, 6);

    // ---- Summary panel.
    rtgResumo->setBounds(305, 0, 217, 185);
    rtgResumo->setRadius(20, 20);
    rtgResumo->fill().setGradient(gradPainel, PosGradIni, PosGradFim);

    lblTitRes->setWidth(160);
    lblTitRes->setText(QStringLiteral("Saldo Geral"));
    lblTitRes->setStyleLookup(EstiloTitulo);

    // Makes one title bar on the summary panel at height `y`, with only its top-right and
    // bottom-left corners rounded; it is used for the cash bar at 34 and the bank bar at 81.
    auto barra = [&](double y) {
        auto* r = new ui::RoundRect(rtgResumo);
        r->setParentControl(rtgResumo);
        r->setBounds(0, y, 152, 21);
        r->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
        r->fill().setGradient(gradBarra, PosGradIni, PosGradFim);
        r->setStrokeColor(cor(0xFF797979));
        return r;
    };
    rrtCaixa = barra(34);
    rrtBancos = barra(81);
    lblCaixa = CriarLabel(rrtCaixa, QString(), SegoeUI, QStringLiteral("Saldo do Caixa"), 11, {}, 10, 2, 120,
                          TextAlign::Leading, false, true);
    lblCaixa->setStyleLookup(EstiloCaixa);
    lblBanco = CriarLabel(rrtBancos, QString(), SegoeUI, QStringLiteral("Saldo dos Bancos"), 11, {}, 10, 2, 120,
                          TextAlign::Leading, false, true);
    lblBanco->setStyleLookup(EstiloCaixa);

    lblNomeFilialMin = CriarLabel(rtgResumo, QString(), Tahoma, TODAS_AS_FILIAIS, 12, {}, 0, 136, 217,
                                  TextAlign::Center, false, false);
    lblNomeFilialMin->setStyleLookup(EstiloTitulo);

    lblSaldoCaixa = CriarLabel(rtgResumo, QStringLiteral("lblSaldoCaixa"), SegoeUI, QString(), 18, FontStyle::Bold, 0,
                               60, 210, TextAlign::Trailing, false, false);
    lblSaldoBanco = CriarLabel(rtgResumo, QStringLiteral("lblSaldoBanco"), SegoeUI, QString(), 18, FontStyle::Bold, 0,
                               105, 210, TextAlign::Trailing, false, false);

    rrtTotRes->setBounds(0, 151, 201, 34);
    rrtTotRes->setFillColor(cor(0xFFB22222));
    CriarLabel(rrtTotRes, QString(), SegoeUI, QStringLiteral("Saldo Total"), 11, FontStyle::Bold, 10, 2, 120,
               TextAlign::Leading, false, true);
    lblTotal = CriarLabel(rrtTotRes, QStringLiteral("lblTotal"), SegoeUI, QString(), 20, FontStyle::Bold, 5, 12, 193,
                          TextAlign::Trailing, false, false);
    lblTotal->setHeight(20);

    imgLogoRes->setPos(158, 6);

    AjustaGadget(rtgDetalhe, false);
    IniciarComWindows(getTitulo(), true);
}

TSablin::~TSablin() = default;

// The procedure object is made on the first call and reused by later ones. When `pDataMov` does
// not parse as a date, the answer is 0 and the procedure is not run, although the object has
// already been made.
double TSablin::CalculaSaldoAtual(const QString& pCodEmpresa, const QString& pCodBanco, const QString& pCodAgen,
                                  const QString& pConta, const QString& pDataMov, const QString& pNumOrd)
{
    if (!StpSaldoBanco)
        StpSaldoBanco = sablin::NovoSaldoBanco(*Conexao());
    const std::optional<QDate> dia = brfmt::tryStrToDate(pDataMov);
    if (!dia)
        return 0;
    return sablin::SaldoAtual(*StpSaldoBanco, pCodEmpresa, pCodBanco, pCodAgen, pConta, *dia, pNumOrd);
}

// `Index` counts from 1: the row's top is 15 × (Index − 1), so rows 1, 2 and 3 sit at 0, 15 and
// 30. Its separator is named after the index and lies along the row's foot at y 15.
void TSablin::CriaDetScroll(const QString& CodBan, const QString& NomeBan, const QString& CodAge,
                            const QString& NomeAge, const QString& Conta, const QString& Saldo, int Index)
{
    ui::Layout* linha = NovaLinha(15.0 * (Index - 1), 480, 15);
    struct Coluna {
        const QString& texto;
        double x, w;
        TextAlign alin;
    };
    // The widths overlap the next column's start, as the list was drawn; a long bank name
    // stops at the agency's column all the same (MostraLinhas).
    const Coluna colunas[] = {
        {CodBan, 0, 43, TextAlign::Leading},   {NomeBan, 42, 250, TextAlign::Leading},
        {CodAge, 140, 79, TextAlign::Leading}, {NomeAge, 198, 140, TextAlign::Leading},
        {Conta, 342, 78, TextAlign::Leading},  {Saldo, 379, 120, TextAlign::Trailing},
    };
    for (const Coluna& c : colunas) {
        ui::Label* l = CriarLabel(linha, QString(), Tahoma, c.texto, 11, {}, c.x, 0, c.w, c.alin, false, false);
        l->setHeight(15);
    }
    CriarSeparador(linha, QStringLiteral("lnSep") + QString::number(Index), 0, 15, 500, false);
}

// Nothing is read when the base refresh leaves PodeLer false. The read's filter is the configured
// branch and the current date, taken at each refresh.
void TSablin::AtualizarGadget(QObject* Sender)
{
    TGadgetResList::AtualizarGadget(Sender);
    if (!PodeLer())
        return;

    const sablin::Filtro filtro{Config()->Empresa(), brfmt::Clock::today()};

    ConsultarLista<sablin::Figuras>(
        LerFiguras(&sablin::Le, &sablin::FigurasDeExemplo, filtro),
        [this](const sablin::Figuras& lido) {
            lblNomeFilialMin->setText(lido.Filial);
            lblNomeFilialMax->setText(lido.Filial);

            // The bank balance is added up here, one account at a time. In the sample run that
            // gives 38450.20 + 21730.85 + 9815.40 = 69996.45, and with the cash of 4320.75 the
            // total is 74317.20. NumItens restarts at 1 so the first row sits at the top, and it
            // ends one past the number of accounts.
            SaldoCaixa = lido.Caixa;
            SaldoBancos = 0;
            NumItens = 1;
            for (const Conta& c : lido.Contas) {
                SaldoDaConta = c.Saldo;
                CriaDetScroll(c.CodBanco, c.NomeBanco, c.CodAgen, c.NomeAgen, c.Conta, brfmt::money(SaldoDaConta),
                              NumItens);
                SaldoBancos += SaldoDaConta;
                ++NumItens;
            }
            // LimpaScroll gets the row count kept from the previous refresh. NumLabs is then taken
            // anew from NumeroDeLinhas, so each refresh hands its count on to the next one.
            LimpaScroll(NumLabs);
            MostraLinhas();
            NumLabs = NumeroDeLinhas();

            // The same three figures go to the summary panel and to the list panel's totals bar,
            // so both panels agree whichever one is shown.
            lblSaldoCaixa->setText(brfmt::money(SaldoCaixa));
            lblSaldoBanco->setText(brfmt::money(SaldoBancos));
            lblTotal->setText(brfmt::money(SaldoCaixa + SaldoBancos));
            lblSaldoCaixaMax->setText(brfmt::money(SaldoCaixa));
            lblSaldoBancoMax->setText(brfmt::money(SaldoBancos));
            lblSaldoTotalMax->setText(brfmt::money(SaldoCaixa + SaldoBancos));

            // Called on both panels at the end of every fill, after this refresh's rows have been
            // created.
            AssociaEventosComuns(rtgDetalhe);
            AssociaEventosComuns(rtgResumo);
        });
}
