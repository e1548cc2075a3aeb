#pragma once
// TCalendario: the base of the receivables and payables calendars. A day card shows the
// selected day (number, month and year), the day's two amounts under their titles, a total
// box in the gadget's theme colour, the branch and the logo; the large view adds, below the
// card, a month calendar whose days with due documents carry a marker.
//
// The subclass gives the constructor the theme colour and its documents (its dates and day
// statements and its day total's column, calendario::Documentos), sets its texts, and supplies
// RConfClick. Its CalendarioChange calls MudaData.
//
// Refreshes (every one through IniciarGadget, one at a time, the statements on the worker):
// the worker reads and writes no member of the gadget. Its read, calendario::Le
// (calendariosql.h), is handed the connection, the steps, the branch, the dates and the
// documents by value; the sample run takes calendario::FigurasDeExemplo in its place. The
// steps are the marker's (MarcadorCalendario):
// - the full refresh (host form, refresh timer, settings save): the head (timer, opacity,
//   on top, icon, taskbar, the day and month labels), then on the worker a new connection,
//   the branch name, the day query and the month's due dates; the labels and the markers are
//   written at the end, each step's as far as the read got;
// - a date change: the day and month labels at once, the re-marking timer restarted, then a
//   refresh of the day's amounts alone (again on a new connection);
// - the re-marking timer: when the selected month differs from the marked one, a refresh of
//   the markers alone.
// The calendar takes no input from the start of a marking to its end, and is enabled again
// however the marking ends. A database error is shown in the server's words once while it
// repeats; the amounts keep their last texts and the next refresh tries again.

#include "framework/gadget/tgadget.h"
#include "gadgets/finance/calendario/calendariosql.h"
#include "gadgets/finance/marcacalendario/marcacalendario.h"
#include "platform/db/query.h"
#include "platform/ui/calendar.h"
#include "platform/ui/image.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class TConexao;

class TCalendario : public TGadget {
public:
    TCalendario(ui::HostForm* AOwner, const QColor& Tema, const calendario::Documentos& Documentos);
    ~TCalendario() override;

    void RMaximizarClick(QObject* Sender) override;
    void RMinimizarClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

    // The calendar's change event.
    virtual void CalendarioChange(QObject* Sender) = 0;

protected:
    void AtualizarGadget(QObject* Sender) override;

    // What CalendarioChange does: labels, the timer restarted, the day's amounts refreshed.
    void MudaData();
    // The card's day and month labels for `Data`.
    void MostraDia(const QDate& Data);

    QPointF PosGradIni{0.5, 1.0};
    QPointF PosGradFim{0.5, 0.0};
    QColor CorTema;
    ui::Label* lblTitulo = nullptr;
    ui::Label* LblDia = nullptr;
    ui::Label* lblMesAno = nullptr;
    ui::Label* lblValor1 = nullptr;
    ui::Label* lblValor2 = nullptr;
    ui::Label* lblTotalFinal = nullptr;
    ui::Label* lblNomeFilial = nullptr;
    ui::Label* lblTitRect1 = nullptr;
    ui::Label* lblTitRect2 = nullptr;
    ui::Label* lblTitTotal = nullptr;
    ui::Calendar* Calendario = nullptr;
    ui::Rectangle* RDia = nullptr;
    ui::Rectangle* RCalendario = nullptr;
    ui::Rectangle* rtgTotal = nullptr;
    ui::Image* imgLogo = nullptr;
    ui::RoundRect* rrtTitulo1 = nullptr;
    ui::RoundRect* rrtTitulo2 = nullptr;
    // Ano, Mes, AnoAtu.., tmrMarcaCanlendario, MarcaCalendario and the refreshes' steps.
    std::unique_ptr<MarcadorCalendario> FMarcador;
    // The subclass's documents, copied into each refresh's filter.
    calendario::Documentos FDocumentos;
    // Left empty: the refresh's statements are the worker's own, local to its read.
    std::unique_ptr<db::Query> QryVendas;
    std::unique_ptr<db::Query> QryBuscaData;
};
