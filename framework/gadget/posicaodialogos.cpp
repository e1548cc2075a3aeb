/*
 * Places a gadget's dialogs on the screen and shows them modally. Screen positions come from
 * mapping a control's scene origin through the host form; SobrePainel centres a dialog over a
 * panel, TopoNoGadget can move its top to the gadget's top, and DentroDaTela clamps it to the
 * primary screen last. AbreSobre runs these steps in that order on the shared about box, then
 * MostraModal.
 */
#include "framework/gadget/posicaodialogos.h"

#include "framework/about/glassbutton.h"
#include "framework/about/tfrmabout.h"
#include "platform/ui/hostform.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// Dialog positions round halves to the even pixel (1290.5 gives 1290, 1291.5 gives 1292), as
// every dialog placement of the suite does, the panel's included.
int arredonda(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

TPosicaoDialogos::TPosicaoDialogos(ui::HostForm* Host, ui::Rectangle* Base) : FHost(Host), FBase(Base) {}

QPointF TPosicaoDialogos::naTela(ui::Control* Controle) const
{
    // Scene coordinates of the control, taken to the screen by the host window.
    return FHost->mapToScreen(Controle->mapToScene(QPointF(0, 0)));
}

void TPosicaoDialogos::SobrePainel(QWidget* Form, ui::Rectangle* Painel) const
{
    // The panel's place on the form is taken through the host window to the screen.
    const QPointF gadget = naTela(FBase);
    const QPointF painel = naTela(Painel);
    const double W = Painel->width();
    const double F = Form->width();
    double left, top;
    // Both unequal cases centre the same way; only the top differs. A 200-wide panel at x 1000
    // under a 300-wide form gives left 950.
    if (W < F) {
        left = painel.x() - (F - W) / 2;
        top = gadget.y();
    } else if (W == F) {
        left = painel.x();
        top = painel.y();
    } else {
        left = painel.x() + (W - F) / 2;
        top = gadget.y();
    }
    Form->move(arredonda(left), arredonda(top));
}

void TPosicaoDialogos::TopoNoGadget(QWidget* Form) const
{
    Form->move(Form->x(), arredonda(naTela(FBase).y()));
}

void TPosicaoDialogos::DentroDaTela(QWidget* Form)
{
    const QRect tela = ui::primaryScreenGeometry();
    int left = Form->x();
    int top = Form->y();
    // The right-edge check comes after the left one: a 2000-wide form on a 1920-wide screen at x 0
    // ends at left -80, its right edge on the screen's.
    if (left < tela.x())
        left = tela.x();
    if (left + Form->width() > tela.x() + tela.width())
        left = tela.x() + tela.width() - Form->width();
    if (top < tela.y())
        top = tela.y();
    // The same order for the height: the bottom edge wins over the top.
    if (top + Form->height() > tela.y() + tela.height())
        top = tela.y() + tela.height() - Form->height();
    Form->move(left, top);
}

int TPosicaoDialogos::MostraModal(QDialog* Form) const
{
    // The property marks a dialog already made transient, so reopening the same dialog does not
    // repeat it.
    if (!Form->property("zbTransienteGadget").toBool()) {
        ui::makeTransientFor(Form, FHost);
        Form->setProperty("zbTransienteGadget", true);
    }
    return Form->exec();
}

void TPosicaoDialogos::AbreSobre(const InformacoesGadget& Info, ui::Rectangle* Painel, bool TopoNoGadget) const
{
    // frmAbout is kept and reused; only its contents are reloaded each time.
    if (!frmAbout)
        frmAbout = new TfrmAbout();
    frmAbout->CarregaInformacoes(&Info);
    SobrePainel(frmAbout, Painel);
    // Before DentroDaTela, so the clamp to the screen has the last word.
    if (TopoNoGadget)
        this->TopoNoGadget(frmAbout);
    DentroDaTela(frmAbout);
    // Focus is set before exec, which opens the dialog with it on OK.
    frmAbout->btnOk->setFocus();
    MostraModal(frmAbout);
}
