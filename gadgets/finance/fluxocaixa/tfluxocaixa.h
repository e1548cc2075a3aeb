#pragma once
// TFluxoCaixa, the gadget of Marbone: a month calendar whose days with payables or
// receivables due in situation "1", "3" or "5" carry a black marker, with the selected day's
// amounts still to pay and still to receive. The large view adds, to the left, the grid of
// the selected day's documents in those situations and the amounts already paid and received.
//
// Refreshes, one at a time, their statements (fluxocaixasql.h) on the refresh worker, their
// steps the marker's (MarcadorCalendario):
// - the full refresh: the layout's head, then the branch name, the month's due dates (the
//   forced marking), the grid's documents when the large view shows, and the day totals;
// - a date change: the grid (large view) and the day totals, the re-marking timer restarted
//   first, so the markers follow a change of month whatever becomes of the queries;
// - the re-marking timer: the markers alone, when the month differs from the marked one;
// - the large view: the grid for the selected date.
// The calendar takes no input during a marking and is enabled again however it ends.
// Labels by component name as fields: lblPagar, lblReceber (summary), lblPagar2, lblPagos,
// lblReceber2, lblRecebidos (detail).

#include "framework/layouts/tgadgetreslist.h"
#include "gadgets/finance/marcacalendario/marcacalendario.h"
#include "platform/data/memtable.h"
#include "platform/ui/calendar.h"
#include "platform/ui/widgethost.h"

#include <QDate>
#include <QPointF>
#include <QStringList>

#include <memory>
#include <vector>
#include <QString>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_FLUXO_CAIXA = QStringLiteral("Fluxo de Caixa");

class QTableView;

class TFluxoCaixa : public TGadgetResList {
public:
    explicit TFluxoCaixa(ui::HostForm* AOwner);
    ~TFluxoCaixa() override;

    void RMaximizarClick(QObject* Sender) override;
    void RMinimizarClick(QObject* Sender) override;

    void ChangeDoCalendario(QObject* Sender);

protected:
    void AtualizarGadget(QObject* Sender) override;

    // (Re)creates CdsTemp empty with its eleven fields.
    void CriarClientDataSet();
    // The grid's contents for the selected date (a refresh of the grid alone).
    void DetalharDoc();

    QPointF PosGradIni{0.5, 1.0};
    QPointF PosGradFim{0.5, 0.0};
    ui::Label* lblTitulos = nullptr;
    ui::Label* lblPagar2 = nullptr;
    ui::Label* lblPagos = nullptr;
    ui::Label* lblReceber2 = nullptr;
    ui::Label* lblRecebidos = nullptr;
    ui::Label* lblPagar = nullptr;
    ui::Label* lblReceber = nullptr;
    ui::Line* lnSeparador = nullptr;
    ui::Calendar* Calendario = nullptr;
    std::unique_ptr<ui::WidgetHost> hstDetalhes;   // the grid's host (no owner)
    QTableView* stgDetalhes = nullptr;
    std::unique_ptr<data::MemTable> CdsTemp;
    // Ano, Mes, AnoAtu.., tmrMarcaCalendario, MarcaCalendario and the refreshes' steps.
    std::unique_ptr<MarcadorCalendario> FMarcador;
};
