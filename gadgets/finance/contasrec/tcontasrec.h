#pragma once
// TContasRec, the gadget of Lisquet: the receivables due on the selected day (their total,
// the part received, the part still to receive) on the day calendar, in royal blue.

#include "gadgets/finance/calendario/tcalendario.h"

#include <QString>

// The gadget\'s display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CONTAS_RECEBER = QStringLiteral("Contas a Receber");

class TContasRec : public TCalendario {
public:
    explicit TContasRec(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void CalendarioChange(QObject* Sender) override;
};
