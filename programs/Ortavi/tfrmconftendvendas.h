#pragma once
// TFrmConfTendVendas: Ortavi's settings dialog, the shared dialog's frame (branch list,
// opacity, always on top, "Salvar", "Cancelar") with the sales target's own settings: the
// period, the business hours of the daily period, the target, which orders count and the
// display mode. Its life is the shared dialog's: made once at the first click of the settings
// button, hidden between openings, a save waiting for a running refresh.
//
// The program's descriptor (programa.cpp) names it as its own, so the gadget's settings button
// opens it through AbreConfiguracao (tfrmconfiguracao.h), which runs
// AbreConfiguracao<TFrmConfTendVendas>.
//
// What it checks, the only dialog that does:
// - the hour fields take digits and ":" only, five characters typed at most; Enter completes
//   "8" to "8:00" and "8:30" to "08:30";
// - the target is written back as "#0.00" while it is typed ("1" shows "1,00"); a text that is
//   no number shows "Valor invalido!" and becomes "0,00"; the clear button leaves it empty,
//   which the gadget reads as no target;
// - saving the daily period needs both hours to be times of day (H[:M[:S]], hours 0 to 23,
//   minutes and seconds 0 to 59, the gadget's own reading): otherwise "Hora Inválida", the
//   focus on that field and nothing stored.
//
// The settings shown again when the dialog is made (only when the settings file exists): a
// Periodo or Pedidos that is no whole number, or beyond its list, stops the dialog's creation as
// in the shared dialog; an empty Pedidos shows "Todos", as the gadget reads it.

#include "framework/dialogs/tfrmconfiguracao.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TFrmConfTendVendas : public TFrmConfiguracao {
    Q_OBJECT
public:
    TFrmConfTendVendas();
    ~TFrmConfTendVendas() override;

    void PbPeriodoChange(QObject* Sender);
    // OnChange and OnChangeTracking of the target: one body, run at every change of its text.
    void EditMetaChange(QObject* Sender);
    // Both hour fields, before the field handles the key. `KeyChar` cleared: the typed
    // character is dropped. Returns whether the key was dropped.
    bool edtHoraIniExpKeyDown(QObject* Sender, int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);

    QLabel* Label18 = nullptr;
    QComboBox* PbPeriodo = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edtHoraIniExp = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtHoraFimExp = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* EditMeta = nullptr;
    QGroupBox* grbTipoPedido = nullptr;
    QCheckBox* ckb51 = nullptr;
    QCheckBox* ckb55 = nullptr;
    QCheckBox* ckb56 = nullptr;
    QCheckBox* ckb65 = nullptr;
    QLabel* lblFaturados = nullptr;
    QComboBox* ppbFaturados = nullptr;
    QCheckBox* ckbDevolucoes = nullptr;
    QCheckBox* ckbTrocas = nullptr;
    QLabel* lblModo = nullptr;
    QComboBox* ppbModo = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool ConfereConfiguracao() override;
    void GravaConfiguracaoPropria(TConfig& Conf) const override;

private:
    void montaControles();
    void MostraTendVendas(const TConfig& Conf);
    // Enter in an hour field: the leading "0" and the ":00", as the field's own text says.
    void CompletaHora(QLineEdit* Edit);
    bool HoraValida(QLineEdit* Edit);

    bool FFormatandoMeta = false;
};
