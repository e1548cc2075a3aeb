#pragma once
// The host form of a gadget program: the transparent, frameless form in screen coordinates
// that the gadget draws its panel on (ui::HostForm, whose window covers only the gadget),
// named, captioned and holding the style books as the program's descriptor says. Each program
// derives its own class (its folder's tfrm*.h) that only passes its values.
//
// Creation runs FormCreate (the start-up, which may end the program by ProgramEnd); the
// first activation runs FormActivate, which creates the gadget and hands it the settings and
// the connection. The main block (ExecutaGadget) runs the hand-over as the event loop starts,
// just before it first shows the window, so the window maps where the gadget stands; a later
// activation of the window (where the window manager activates new windows at all) finds it
// done, since it runs only once.
//
// The globals of the host-form unit: Inic (the start-up object) and Gadget (the gadget);
// each program adds the form's own.

#include "framework/programa/programa.h"
#include "platform/ui/hostform.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TConfig;
class TGadget;
class TInicializacao;

extern TInicializacao* Inic;
extern TGadget* Gadget;

class TGadgetHostForm : public ui::HostForm {
    Q_OBJECT
public:
    using CriadorGadget = std::function<TGadget*(ui::HostForm* AOwner)>;

    // `programa`: the program's file name, which selects its descriptor in the program list. `estilos`: its style books by
    // component name, in creation order; `estiloDoForm`: the one the form uses (may be empty).
    TGadgetHostForm(const QString& programa, const QStringList& estilos, const QString& estiloDoForm,
                    CriadorGadget criaGadget);
    ~TGadgetHostForm() override;

    const Programa& descritor() const { return *FPrograma; }
    const GadgetIdentity& identidade() const { return FPrograma->identidade; }

    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);

    // The sample run that makes the program's picture for the panel's list (ExecutaGadget's
    // "--preview"): forms made while it is on skip the start-up, so no settings file, no
    // connection and no single-instance guard are needed.
    static void setModoExemplo(bool Ligado);
    static bool modoExemplo();
    // In the sample run: makes the gadget on its section's default settings (all branches,
    // the target and accounts a sample gives), runs one refresh on the gadget's sample figures
    // and returns the panels it shows, scaled down to fit `Largura` x `Altura` and centred on
    // a transparent ground; its text "Lugar" holds the room the gadget takes on the screen
    // (TGadget::AreaComMenu, "x,y,width,height"). Raises ui::Error when the refresh fails or
    // does not end.
    QImage PreviaDoGadget(int Largura, int Altura);

private:
    const Programa* FPrograma;
    CriadorGadget FCriaGadget;
    std::unique_ptr<TConfig> FConfigExemplo;
};

// The host forms linked into this executable, by their program's file name. Each program's form
// unit registers its class, so that a tool linking the forms of several programs (the demo's
// test) makes one from the program's name alone, as the program's main block would.
using CriadorHostForm = TGadgetHostForm* (*)();
bool registraHostForm(const char* programa, CriadorHostForm cria);
// A new form of `programa`; nullptr when its form is not linked here.
TGadgetHostForm* criaHostForm(const QString& programa);
