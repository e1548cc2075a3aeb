#pragma once
// The host form of a gadget program: the transparent, frameless form in screen coordinates
// that the gadget draws its panel on (ui::HostForm, whose window covers only the gadget),
// named, captioned and holding the style books as the program's identity says. Each program derives its own
// class (TfrmQuillet, TfrmABCVend, ...) that only passes its values.
//
// Creation runs FormCreate (the start-up, which may end the program by ProgramEnd); the
// first activation runs FormActivate, which creates the gadget and hands it the settings and
// the connection. The main block (ExecutaGadget) runs the hand-over as the event loop starts,
// just before it first shows the window, so the window maps where the gadget stands; a later
// activation of the window (where the window manager activates new windows at all) finds it
// done, since it runs only once.
//
// The globals of the host-form unit: Inic (the start-up object) and Gadget (the gadget);
// each program adds the form's own (frmQuillet, ...).

#include "platform/ui/hostform.h"

#include <QString>
#include <QStringList>

#include <functional>

class TGadget;
class TInicializacao;
struct GadgetIdentity;

extern TInicializacao* Inic;
extern TGadget* Gadget;

class TGadgetHostForm : public ui::HostForm {
    Q_OBJECT
public:
    using CriadorGadget = std::function<TGadget*(ui::HostForm* AOwner)>;

    // `programa`: the program's name in the identity table. `estilos`: its style books by
    // component name, in creation order; `estiloDoForm`: the one the form uses (may be empty).
    TGadgetHostForm(const QString& programa, const QStringList& estilos, const QString& estiloDoForm,
                    CriadorGadget criaGadget);
    ~TGadgetHostForm() override;

    const GadgetIdentity& identidade() const { return *FIdentidade; }

    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);

private:
    const GadgetIdentity* FIdentidade;
    CriadorGadget FCriaGadget;
};
