#pragma once
// TCalendario: the base of the receivables and payables calendars. A day card shows the
// selected day (number, month and year), the day's two amounts under their titles, a total
// box in the gadget's theme colour, the branch and the logo; the large view adds, below the
// card, a month calendar whose days with due documents carry a marker.
//
// The subclass gives the theme colour to the constructor, sets its texts, and supplies the
// day query (LeDia), the dates query (LeDatas), its day total's column and RConfClick. Its
// CalendarioChange calls MudaData.
//
// Refreshes (every one through IniciarGadget, one at a time, the statements on the worker):
// the worker reads and writes no member of the gadget. Its read, calendario::Le
// (calendariosql.h), is handed the connection and the steps, the branch and the dates by
// value, and reaches the gadget only to call LeDia and LeDatas, which run on statements of
// their own; the sample run takes calendario::FigurasDeExemplo in its place.
// - the full refresh (host form, refresh timer, settings save): the head (timer, opacity,
//   on top, icon, taskbar, the day and month labels), then on the worker a new connection,
//   the branch name, the day query and the month's due dates; the labels and the markers are
//   written at the end;
// - a date change: the day and month labels at once, the re-marking timer restarted, then a
//   refresh of the day's amounts alone (again on a new connection);
// - the re-marking timer: when the selected month differs from the marked one, a refresh of
//   the markers alone.
// The calendar takes no input from the start of a marking to its end, and is enabled again
// however the marking ends. A database error is shown once while it repeats; the amounts keep
// their last texts and the next refresh tries again.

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
    TCalendario(ui::HostForm* AOwner, const QColor& Tema);
    ~TCalendario() override;

    void RMaximizarClick(QObject* Sender) override;
    void RMinimizarClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

    // The calendar's change event.
    virtual void CalendarioChange(QObject* Sender) = 0;

    // The marking (shared with the cash-flow calendar): MarcaCalendario(False) is the timer's.
    void MarcaCalendario(bool MudaAutomatico);
    void LimpaCalendario();
    void tmrMarcaCanlendarioTimer(QObject* Sender);

protected:
    void AtualizarGadget(QObject* Sender) override;

    // The day's amounts read by the day query.
    using DiaLido = calendario::DiaLido;

    // On the worker, from the arguments alone (no member is read): the dates routine of the
    // marking, the due dates of the month of `Data` for the branch `Empresa` (all when
    // empty), on a statement of its own on `Conexao`.
    virtual QList<QDate> LeDatas(const TConexao& Conexao, const QString& Empresa, const QDate& Data) const = 0;
    // The day routine, on the same terms: the amounts due on `Data`, zero without documents.
    virtual DiaLido LeDia(const TConexao& Conexao, const QString& Empresa, const QDate& Data) const = 0;
    // The day query's column of the day's total (ARECEBER or APAGAR).
    virtual QString CampoTotalDoDia() const = 0;

    // What CalendarioChange does: labels, the timer restarted, the day's amounts refreshed.
    void MudaData();
    // LeDatas on the documents table `Tabela`: the dates statement (calendariosql.h) of
    // `Data`'s month and the branch `Empresa`, read.
    static QList<QDate> LeDatasDe(const TConexao& Conexao, calendario::Documentos Tabela, const QString& Empresa,
                                  const QDate& Data);
    // The day's amounts on the opened day statement `Qry`: the total in `CampoTotal` and
    // VLRPAGO of its row, zero without one.
    static DiaLido LeDiaDe(db::Query& Qry, const QString& CampoTotal);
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
    std::unique_ptr<MarcadorCalendario> FMarcador;   // Ano, Mes, AnoAtu.., tmrMarcaCanlendario
    // Left empty: the refresh's statements are the worker's own, local to LeDia and LeDatas.
    std::unique_ptr<db::Query> QryVendas;
    std::unique_ptr<db::Query> QryBuscaData;

private:
    enum Passo { PassoDia = 1, PassoMarca = 2 };
    std::unique_ptr<QObject> FPedido;   // the sender of this class's own partial refreshes
    int FPassos = 0;
};
