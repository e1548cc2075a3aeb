#pragma once
// A program of the suite as data: its identity, the defaults of a fresh section, what its
// settings dialog shows and where, the dialog of its own where it has one, its style books'
// label colours, its entry in the panel's list and its icon. The framework reads programs only
// through these descriptors and names none: each program's folder defines its own
// (programs/<Name>/programa.cpp), and the program list (programs/lista) gathers them, one line
// each. The panel, the demo tool, the tests and the benchmarks link that list; a gadget program
// holds its own descriptor only, which its main block (written by the build) gives it as a list
// of one, so that it links its own gadget and none of the others.

#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QStringList>

class TConfig;
class TGadget;
struct LayoutConf;
struct VarianteConf;

namespace ui {
class HostForm;
class Rectangle;
}

struct GadgetIdentity {
    QString program;             // the program file's name (no extension on Linux)
    QString code;                // gadget code, three capitals
    QString section;             // its section of the settings file
    QString displayNameConstant; // name of the display-name constant ("NOME_GGT_...")
    QString displayName;         // its text
    QString hostFormName;        // component name of the host form, also the single-instance name
    QString gadgetClass;         // the gadget's class
    QString startupCode;         // what the host form passes to InstanciaVariaveis (may be empty;
                                 // a program whose section has defaults of its own passes its code)
};

// A label style that one of the program's style books defines: the book's component name, the
// style's name and its text colour.
struct EstiloDeRotulo {
    QString livro;
    QString estilo;
    QRgb cor;
};

// The program's check box in the panel's list of gadgets.
struct CaixaNoPainel {
    const char* caixa = "";   // the check box's name
    const char* texto = "";   // its text
    const char* previa = "";  // its preview picture in frmPrints
    int ordem = 0;            // its row, top to bottom, also the order the programs are started in
    QPoint lugarDaPrevia;     // where frmPrints holds that picture
};

struct Programa {
    GadgetIdentity identidade;
    // The defaults of a fresh section beyond those every gadget gets, filled where the setting
    // is empty; InstanciaVariaveis runs them for the program's code. nullptr: none.
    void (*padroes)(TConfig&) = nullptr;
    // What a sample run (the panel's preview) gives the section beyond its defaults, where the
    // program's own dialog would have saved it. nullptr: nothing.
    void (*exemplo)(TConfig&) = nullptr;
    // The section's account list (key ContasCaixa) can outgrow what one read of the file
    // returns, so it is read as plain text.
    bool contasEmTexto = false;
    QList<EstiloDeRotulo> estilosDeRotulo;
    // The host form's style books by component name, in creation order, and the one the form
    // itself uses (empty: none).
    QStringList livrosDeEstilo;
    QString livroDoForm;
    // Makes the program's gadget on its host form (nullptr: a program with no gadget, the panel).
    TGadget* (*criaGadget)(ui::HostForm* AOwner) = nullptr;
    // Its variant of the shared settings dialog and the dialog's designed layout (nullptr for a
    // program whose settings button opens a dialog of its own and no designed shared one).
    const VarianteConf* variante = nullptr;
    const LayoutConf* layout = nullptr;
    // The settings button's protocol for a program whose dialog is its own (or a subclass of
    // the shared one): made once, given the gadget, shown over the panel. nullptr: the shared
    // dialog.
    void (*abreConfiguracao)(TGadget* Gadget, ui::Rectangle* rtgComp) = nullptr;
    CaixaNoPainel painel;
    // Registers the program's icon, ":/programas/<program>.svg", with the resource system.
    void (*iniciaIcone)() = nullptr;
};

// Defined by the program list: the suite's gadget programs, in its order (the identity table's),
// and the control panel, a program with an icon but no gadget. In a gadget program: the program
// itself, and no panel (nullptr).
const QList<const Programa*>& listaDeProgramas();
const Programa* programaDoPainel();

// The gadget program by its file name, by its gadget code or by its section (exact letter
// case); nullptr when there is none.
const Programa* programaPorNome(const QString& nome);
const Programa* programaPorCodigo(const QString& codigo);
const Programa* programaPorSecao(const QString& secao);
// Any program of the list with an icon by its file name, the panel included; nullptr for none.
const Programa* programaComIcone(const QString& nome);
