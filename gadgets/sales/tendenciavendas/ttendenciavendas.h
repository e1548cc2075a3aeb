#pragma once
// TTendenciaVendas, the gadget of Ortavi: the net sales of the current period against the
// target the user set (Meta), and the trend: the sales the whole period will reach at the
// pace so far. Shown as a speedometer (the dial imgGauge beside the panel rtgPrincipal) or as
// a thermometer (imgTermometro beside rtgSecundario), as Modo says ("T": thermometer).
//
// The dial's needle lnPonteiro turns about its bottom end at (74, 76) of the dial: -100
// degrees at 0 %, upright at 50 %, +100 at 100 % and beyond. The thermometer's column rtgTerm
// rises from Y 113 of its picture one unit per percent; the mark lnTerm and the percentage
// label lblPorcTerm follow its top. A target of zero or below shows 0 % on both; a negative
// percentage draws no column while its label tells the value; the column is never drawn
// longer than the screen is high, the label keeping the true figure.
//
// A refresh reads its settings on the UI thread (a setting that is no number stops it with one
// message, the figures keeping their values), then the branch name and the sales on the
// refresh worker (tendvendas::Le), then writes the figures. Each refresh shows the large view again.

#include "framework/layouts/tgadgetsimples.h"
#include "gadgets/sales/tendenciavendas/vendassql.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QDate>
#include <QPointF>
#include <QString>
#include <QTime>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_TEND_VENDAS = QStringLiteral("Tendência de Vendas");

class TConexao;

class TTendenciaVendas : public TGadgetSimples {
public:
    explicit TTendenciaVendas(ui::HostForm* AOwner);

    void RFecharMouseEnter(QObject* Sender) override;
    void RFecharMouseLeave(QObject* Sender) override;
    void RMaximizarClick(QObject* Sender) override;
    void RMinimizarClick(QObject* Sender) override;
    void RConfClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

    // DataInicial and DataFinal of the configuration ("dd/mm/yyyy") by Periodo and today:
    //   0 today                          4 two months: Jan-Feb, Mar-Apr, ..., Nov-Dec
    //   1 Sunday to Saturday of this week 5 the quarter
    //   2 the 1st to the 15th, or the 16th to the month's end
    //   3 the month                      6 the half-year      7 the year
    // Any other whole number leaves both as they were; a Periodo that is none raises
    // brfmt::ConversionError.
    void AtualizaDatas();
    // The same for the day `Hoje`.
    void AtualizaDatas(const QDate& Hoje);

    // The needle's angle in degrees, clockwise: -100 below 0 %, +100 above 100 %, otherwise
    // 2 p - 100.
    static double AngDoValor(double Porcentagem);

    // The trend of `Vendas`. Daily (Periodo "0"): by whole business hours, `Agora` counted from
    // `HoraIni` (before opening: the hours still to the opening, as the ERP's report counts
    // them; after closing: no more than the day's length, so the trend is the sales made).
    // Otherwise by days from DataIni to today, both included, over the period's days.
    // No hour or day elapsed gives 0.
    static double CalculaTendencia(const QString& Periodo, double Vendas, const QDate& Hoje, const QTime& Agora,
                                   const QDate& DataIni, const QDate& DataFim, const QTime& HoraIni,
                                   const QTime& HoraFim);

protected:
    void AtualizarGadget(QObject* Sender) override;

    // A label owned by and placed on `Parent`, named `NomeLabel` (empty: unnamed), given in
    // this order family, size, style, alignment, text, width, height, word wrap, auto size,
    // X and Y.
    static ui::Label* CriarLabel(ui::Control* Parent, const QString& NomeLabel, const QString& Fonte,
                                 const QString& Texto, int Tamanho, ui::FontStyles Estilo, double X, double Y,
                                 double Width, double Height, ui::TextAlign Alinhamento, bool WordWrap,
                                 bool AutoSize);
    // The same settings but the height, on a label the caller has made and placed.
    static void ConfigLabel(ui::Label* ALabel, const QString& Fonte, const QString& Texto, int Tamanho,
                            ui::FontStyles Estilo, double X, double Y, double Width, ui::TextAlign Alinhamento,
                            bool WordWrap, bool AutoSize);

    double Tendencia = 0;
    double Porcentagem = 0;
    double ValorQry = 0;
    bool AtivDesDetTerm = false;   // the large view: the side's panel stays shown
    QPointF PosGradIni{0.5, 1};
    QPointF PosGradFim{0.5, 0};

    ui::Label* lblVendasGauge = nullptr;
    ui::Label* lblTendenciaGauge = nullptr;
    ui::Label* lblPeriodoGauge = nullptr;
    ui::Label* lblPeriodoGauge2 = nullptr;
    ui::Label* lblMetaGauge = nullptr;
    ui::Label* lblPorcGauge = nullptr;
    ui::Label* lblNomeFilialGau = nullptr;
    ui::Label* lblValorVenda = nullptr;
    ui::Label* lblTendencia = nullptr;
    ui::Label* lblPeriodo = nullptr;
    ui::Label* lblPeriodo2 = nullptr;
    ui::Label* lblMeta = nullptr;
    ui::Label* lblPorcTerm = nullptr;
    ui::Label* lblNomeFilialTer = nullptr;
    ui::Line* lnPonteiro = nullptr;
    ui::Line* lnTerm = nullptr;
    ui::Image* imgGauge = nullptr;
    ui::Image* imgTermometro = nullptr;
    ui::Image* imgDiversas = nullptr;   // the logo picture made last
    ui::RoundRect* rrtMetaGauge = nullptr;
    ui::RoundRect* rrtMetaTermo = nullptr;
    ui::Rectangle* rtgTerm = nullptr;
    ui::Rectangle* rtgSecundario = nullptr;

private:
    // The side the last refresh showed: the thermometer's (Modo "T") or the speedometer's.
    ui::Image* Figura() const;
    ui::Rectangle* Painel() const;
    // One side's panel: the gradient, the target box and the captions; its labels are returned
    // through the pointers.
    void MontaPainel(ui::Rectangle* Painel, ui::RoundRect*& Meta, double LarguraTitulo, ui::Label*& Vendas,
                     ui::Label*& Tend, ui::Label*& Per, ui::Label*& Per2, ui::Label*& ValorMeta, ui::Label*& Filial);
    ui::Image* NovaFigura(ui::Control* Parent, const QPixmap& Figura, double X, double Y, double W, double H);
    // The dial and the thermometer at `p` percent; `ComMeta` false: the 0 % state of both.
    void MostraPorcentagem(double p, bool ComMeta);

    bool FTermometro = false;
};
