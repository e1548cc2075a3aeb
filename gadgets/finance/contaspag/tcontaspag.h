#pragma once
// TContasPag, the gadget of Harvolt: the payables due on the selected day (their total, the
// part paid, the part still to pay) on the day calendar, in firebrick.

#include "gadgets/finance/calendario/tcalendario.h"

#include <QString>

// The gadget\'s display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CONTAS_PAGAR = QStringLiteral("Contas a Pagar");

class TContasPag : public TCalendario {
public:
    explicit TContasPag(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void CalendarioChange(QObject* Sender) override;
};
