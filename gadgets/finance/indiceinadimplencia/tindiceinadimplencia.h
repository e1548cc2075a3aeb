#pragma once
// TIndiceInadimplencia, the gadget of Dunmora: the receivables of a period that were paid late
// or are overdue, and their share of all receivables of the period, the default index. The
// period ends today (or with the current month); one panel, no large and small view.
//
// A refresh reads the period on the UI thread (a Periodo that is no number stops it with one
// message, the figures keeping their values), the branch name and the two sums on the refresh
// worker, then writes the figures.

#include "framework/layouts/tgadgetsimples.h"
#include "platform/ui/image.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QDate>
#include <QPointF>
#include <QString>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_INDICE_INADIM = QStringLiteral("Indice de Inadimplência");

class TConexao;

class TIndiceInadimplencia : public TGadgetSimples {
public:
    explicit TIndiceInadimplencia(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

    // DataInicial and DataFinal of the configuration ("dd/mm/yyyy") by Periodo and today:
    //   0  the current month, first to last day
    //   1, 2, 3, 4  the last 2, 3, 6 or 12 months: from today's day number that many months
    //      back (the last day of that month where it has no such day: 31/05 two months back is
    //      28/02 or 29/02) to today
    // Any other whole number leaves both as they were; a Periodo that is none raises
    // brfmt::ConversionError.
    void AtualizaDatas();
    void AtualizaDatas(const QDate& Hoje);

    // "mm/yyyy" of month `VFMes` of `VFAno` for 1 to 12; for 0 and below a month of the year
    // before, without leading zero: 0 gives "12/", -3 "9/" and so on to -11 "1/", then
    // VFAno - 1. Other months give the empty text.
    static QString RetMesAno(int VFMes, int VFAno);

protected:
    void AtualizarGadget(QObject* Sender) override;

    QPointF PosGradIni{0.5, 1};
    QPointF PosGradFim{0.5, 0};
    ui::RoundRect* rrtPercentual = nullptr;
    ui::Label* lblTitulo = nullptr;
    ui::Label* lblReceber = nullptr;
    ui::Label* lblNomeFilial = nullptr;
    ui::Label* lblPeriodo = nullptr;
    ui::Label* lblTitPercentual = nullptr;
    ui::Label* lblPercentual = nullptr;
    ui::Image* imgLogo = nullptr;
    double TotalGeral = 0;      // all receivables of the period
    double TotalAReceber = 0;   // those in arrears
};
