#pragma once
// The host form of a gadget program: the transparent, frameless form in screen coordinates
// that the gadget draws its panel on (ui::HostForm, whose window covers only the gadget),
// named, captioned, holding the style books and making the gadget as the program's descriptor
// (Programa) says. No program has a class of its own: its descriptor is all that differs.
//
// Creation runs FormCreate (the start-up, which may end the program by ProgramEnd); the
// first activation runs FormActivate, which creates the gadget and hands it the settings and
// the connection. The main block (ExecutaGadget) runs the hand-over as the event loop starts,
// just before it first shows the window, so the window maps where the gadget stands; a later
// activation of the window (where the window manager activates new windows at all) finds it
// done, since it runs only once.
//
// The globals of the host-form unit: Inic (the start-up object) and Gadget (the gadget).

#include "framework/programa/programa.h"
#include "platform/ui/hostform.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class TConfig;
class TGadget;
class TInicializacao;

extern TInicializacao* Inic;
extern TGadget* Gadget;

// The settings a sample run gives a program whose section is new: its code's defaults, all
// branches, the gadget at the origin, what the program's own dialog would have saved (its
// descriptor's sample settings) and a few cash accounts.
void preencheConfigExemplo(TConfig& cfg, const Programa& programa);

class TGadgetHostForm : public ui::HostForm {
    Q_OBJECT
public:
    using CriadorGadget = std::function<TGadget*(ui::HostForm* AOwner)>;

    // `programa`: the program's file name, which selects its descriptor in the program list
    // (std::logic_error when it is none). `criaGadget`: another gadget in place of the
    // descriptor's (a test's).
    explicit TGadgetHostForm(const QString& programa, CriadorGadget criaGadget = {});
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
