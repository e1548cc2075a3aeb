#pragma once
// TPosicaoDialogos: where a gadget's dialogs (settings, about) open and how. A dialog is a
// top-level window placed in screen coordinates over the panel it belongs to, kept inside the
// primary screen, and shown modally and transient for the gadget's host window, so an
// always-on-top gadget never covers it.

#include <QPointF>

class QDialog;
class QWidget;
struct InformacoesGadget;

namespace ui {
class Control;
class HostForm;
class Rectangle;
} // namespace ui

class TPosicaoDialogos {
public:
    TPosicaoDialogos(ui::HostForm* Host, ui::Rectangle* Base);

    // Centred over `Painel`, its top at the gadget's top edge (at the panel's own top when
    // both are as wide).
    void SobrePainel(QWidget* Form, ui::Rectangle* Painel) const;
    // Its top moved to the gadget's top edge.
    void TopoNoGadget(QWidget* Form) const;
    // Pulled back inside the primary screen, wherever that screen lies.
    static void DentroDaTela(QWidget* Form);
    // Modal and transient for the host window; returns the dialog's result.
    int MostraModal(QDialog* Form) const;
    // The about box, created once, filled from `Info`, placed over `Painel` (its top then on
    // the gadget's top edge when `TopoNoGadget`), kept on the screen, the focus on its OK
    // button, shown modally.
    void AbreSobre(const InformacoesGadget& Info, ui::Rectangle* Painel, bool TopoNoGadget) const;

private:
    // Where a control's top left is on the screen.
    QPointF naTela(ui::Control* Controle) const;

    ui::HostForm* FHost;
    ui::Rectangle* FBase;
};
