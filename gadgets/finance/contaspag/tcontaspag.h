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

protected:
    QList<QDate> LeDatas(const TConexao& Conexao, const QString& Empresa, const QDate& Data) const override;
    DiaLido LeDia(const TConexao& Conexao, const QString& Empresa, const QDate& Data) const override
    {
        return ExecQryPagar(Conexao, Empresa, Data);
    }
    QString CampoTotalDoDia() const override { return QStringLiteral("APAGAR"); }
    DiaLido ExecQryPagar(const TConexao& Conexao, const QString& Empresa, const QDate& Data) const;
};
