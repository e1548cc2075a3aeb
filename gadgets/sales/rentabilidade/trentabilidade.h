#pragma once
// TRentabilidade, the gadget of Pondrix: for the orders of the configured branch in the
// current day, week, month or year (Periodo 0 to 3), the sales and total cost, the acquisition
// cost and the other costs in percent of the sales, the gross and operating margins and the
// gross and operating profitability of the period, on one panel.
//
// A refresh runs the layout's head, reads the branch name (LeFilial, nomefilial.h) and writes
// the branch line, sets the period and writes its line, and then, as its second read
// (rentabilidade::Le), reads the period's order lines and runs the calculation module over
// them (apuracao.h); last it writes the value labels. The module and the item query live only
// inside that read and are freed on every path. A database error or a setting that is no
// number stops the refresh with its message, the value labels keeping what they showed.
//
// Controls by component name: on rtgPrincipal lblTitGadget, rrtFatTit (lblTitFat), rrtFatVal
// (lblTitVendaFat, lblTitCustoFat, lblValorVendaFat, lblValorCustoFat), rrtCustTit
// (lblTitCusto), rrtCustVal (lblTitAquisCusto, lblTitVendaCusto, lblValorAquisCusto,
// lblValorVendaCusto), lblNomeFilial, lblPeriodo, rtgTotais (lnSeparador1..3, lblTitMrgBruta,
// lblTitMrgOper, lblTitRtbBruta, lblTitRtbOper, lblValorMrgBruta, lblValorMrgOper,
// lblValorRtbBruta, lblValorRtbOper) and imgLogo.

#include "framework/layouts/tgadgetsimples.h"
#include "gadgets/sales/dmrent/calculoitem.h"
#include "platform/ui/image.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QDate>
#include <QPointF>
#include <QString>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_RENTABILIDADE = QStringLiteral("Rentabilidade");

class TRentabilidade : public TGadgetSimples {
public:
    explicit TRentabilidade(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

protected:
    void AtualizarGadget(QObject* Sender) override;

    // DataInicial and DataFinal of the configuration ("dd/mm/yyyy") for the day `Hoje` by
    // Periodo: 0 that day; 1 its week, Sunday to Saturday; 2 its month; 3 its year. Any other
    // whole number reads as 0; a Periodo that is no whole number raises
    // brfmt::ConversionError and changes nothing. Returns the period line.
    QString AtualizaDatas(const QDate& Hoje);
    // The eight value labels at 0.
    void LimpaCampos();

    // The general operating cost, tax and other cost percentages handed to the module.
    double MCustoOp = 0;
    double MCustoVd = 0;
    double MCustoFn = 0;
    // The results of the last calculation and the period's totals of the last refresh.
    rentabilidade::Resultado Resultado;
    rentabilidade::Totais Totais;

    QPointF PosGradIni{0.5, 1};
    QPointF PosGradFim{0.5, 0};

    ui::Label* lblTitGadget = nullptr;
    ui::RoundRect* rrtFatTit = nullptr;
    ui::RoundRect* rrtFatVal = nullptr;
    ui::RoundRect* rrtCustTit = nullptr;
    ui::RoundRect* rrtCustVal = nullptr;
    ui::Rectangle* rtgTotais = nullptr;
    ui::Line* lnSeparador1 = nullptr;
    ui::Line* lnSeparador2 = nullptr;
    ui::Line* lnSeparador3 = nullptr;
    ui::Label* lblTitFat = nullptr;
    ui::Label* lblTitVendaFat = nullptr;
    ui::Label* lblTitCustoFat = nullptr;
    ui::Label* lblValorVendaFat = nullptr;
    ui::Label* lblValorCustoFat = nullptr;
    ui::Label* lblTitCusto = nullptr;
    ui::Label* lblTitAquisCusto = nullptr;
    ui::Label* lblTitVendaCusto = nullptr;
    ui::Label* lblValorAquisCusto = nullptr;
    ui::Label* lblValorVendaCusto = nullptr;
    ui::Label* lblNomeFilial = nullptr;
    ui::Label* lblPeriodo = nullptr;
    ui::Label* lblTitMrgBruta = nullptr;
    ui::Label* lblTitMrgOper = nullptr;
    ui::Label* lblTitRtbBruta = nullptr;
    ui::Label* lblTitRtbOper = nullptr;
    ui::Label* lblValorMrgBruta = nullptr;
    ui::Label* lblValorMrgOper = nullptr;
    ui::Label* lblValorRtbBruta = nullptr;
    ui::Label* lblValorRtbOper = nullptr;
    ui::Image* imgLogo = nullptr;

private:
    static void ConfigLabel(ui::Label* lblOwner, const QString& Fonte, const QString& Texto, int Tamanho,
                            ui::FontStyles Estilo, double X, double Y, double Width, ui::TextAlign Alinhamento,
                            bool WordWrap, bool AutoSize);
    ui::Label* NovoLabel(ui::Control* Parent, const QString& Nome, const QString& Fonte, const QString& Texto,
                         int Tamanho, ui::FontStyles Estilo, double X, double Y, double Width,
                         ui::TextAlign Alinhamento, bool AutoSize, const QString& EstiloLabel = QString());
};
