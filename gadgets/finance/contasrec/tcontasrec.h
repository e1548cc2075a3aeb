#pragma once
// TContasRec, the gadget of Lisquet: the receivables due on the selected day (their total,
// the part received, the part still to receive) on the day calendar, in royal blue.

#include "gadgets/finance/calendario/tcalendario.h"

class TContasRec : public TCalendario {
public:
    explicit TContasRec(ui::HostForm* AOwner);

    void RConfClick(QObject* Sender) override;
    void CalendarioChange(QObject* Sender) override;

protected:
    void BuscaDatas(const QDate& Data) override;
    void ExecQryDia(const QDate& Data) override { ExecQryReceber(Data); }
    QString CampoTotalDoDia() const override { return QStringLiteral("ARECEBER"); }
    void ExecQryReceber(const QDate& Data);
};
