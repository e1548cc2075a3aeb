#pragma once
// The designed layout of the settings dialog of each program whose dialog is the shared one or
// built on it (Ortavi's): every control with its kind, parent, place, size, text and font, in
// the order they are made (a later control lies over an earlier one). What a control stores,
// its items and its design value come from the program's variant (variantesconfiguracao.h), or
// for Ortavi's own controls from TFrmConfTendVendas; TFrmConfiguracao builds the dialog.

#include <QList>
#include <QRect>
#include <QString>

enum class TipoPeca {
    Retangulo,  // RConfig: the frame, a picture stretched over it
    Rotulo,     // label
    Lista,      // popup list
    Marca,      // check box
    Numero,     // spin box
    Linha,      // a line along the top edge of its box
    Botao,
    Abas,       // tab control
    Aba,        // one tab of the tab control named as its parent; its place is its order
    Faixa,      // a solid rectangle with only its two top corners rounded (a title bar)
    Campo,      // one-line edit
    Grupo,      // group box with its title
};

struct PecaLayout {
    TipoPeca tipo = TipoPeca::Rotulo;
    QString nome;
    QString pai;  // component name of the parent; empty: the dialog itself
    int x = 0, y = 0;
    int largura = 0, altura = 0;  // a label of width 0 takes the size of its text
    QString texto;                // labels, check boxes, buttons and tabs
    QString familia;              // empty: the platform's default family
    int tamanho = 0;              // pixels; 0: the default size
    bool negrito = false;
    bool centralizado = false;
    quint32 cor = 0;    // Linha: its ARGB colour; Faixa: its fill
    QString estilo;     // the style looked up for the control ("Label1Style1"); empty: none
    int raio = 0;       // Retangulo, Faixa: the corners' radius; 0: the frame's usual one
    // Labels: a text drawn wider than this many pixels takes a smaller size of its font that
    // fits them, where a wider box would run into the next control or the tab's border
    // (0: no limit).
    int larguraTexto = 0;
    bool habilitado = true;
    bool botaoLimpar = false;  // Campo: a clear button inside the edit
};

struct LayoutConf {
    QString programa;  // as in the gadget identity table
    int largura = 0;   // the client area
    int altura = 0;
    QList<PecaLayout> pecas;
};

// Where a control goes, given the size its text asks for: a label of width 0 takes that size;
// a label or check box whose text the installed font draws wider than its designed box is
// widened to it (a centred label on the same centre, kept inside its parent's left edge), so no
// text is cut; the rest keep their box.
QRect lugarDaPeca(const PecaLayout& p, QSize pedido);

// The layout of a program's dialog; nullptr for a program whose dialog has no designed layout.
const LayoutConf* layoutDoPrograma(const QString& programa);
const QList<LayoutConf>& layoutsConfiguracao();

// The tab headers of every tabbed layout.
constexpr int AlturaAba = 20;
constexpr int LarguraAba = 80;

class QTabWidget;
// Gives the tab control's headers their designed size (LarguraAba x AlturaAba, the whole box,
// no padding) and a size of its font at which every tab's text fits inside a header.
void ajustaAbas(QTabWidget* abas);
