#pragma once
// The designed layout of the settings dialog of each program whose dialog is the shared one or
// a subclass of it: every control with its kind, parent, place, size, text and font, in the
// order they are made (a later control lies over an earlier one). What a control stores, its
// items and its design value come from the program's variant (variantesconfiguracao.h), or for
// a subclass's own controls from the subclass; TFrmConfiguracao builds the dialog. Each
// program's descriptor holds its own layout.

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
    QString programa;  // as in the program's identity
    int largura = 0;   // the client area
    int altura = 0;
    QList<PecaLayout> pecas;
};

// Where a control goes, given the size its text asks for: a label of width 0 takes that size;
// a label or check box whose text the installed font draws wider than its designed box is
// widened to it (a centred label on the same centre, kept inside its parent's left edge), so no
// text is cut; the rest keep their box.
QRect lugarDaPeca(const PecaLayout& p, QSize pedido);

// The layout of a program's dialog (its descriptor's); nullptr for a program whose dialog has
// no designed layout.
const LayoutConf* layoutDoPrograma(const QString& programa);
// Every designed layout, in the program list's order.
const QList<LayoutConf>& layoutsConfiguracao();

// The tab headers of every tabbed layout.
constexpr int AlturaAba = 20;
constexpr int LarguraAba = 80;

// The builders of the programs' layouts.
namespace desenho {

struct Fonte {
    int tamanho = 0;
    bool negrito = false;
    QString familia;
};

inline const Fonte Padrao{};
inline const Fonte Negrito{0, true, {}};
inline const Fonte Negrito10{10, true, {}};
inline const Fonte Normal10{10, false, {}};

inline Fonte titulo(int tamanho)
{
    return Fonte{tamanho, true, QStringLiteral("Segoe UI Semibold")};
}

inline PecaLayout peca(TipoPeca tipo, const char* nome, const char* pai, int x, int y, int w, int h, const char* texto = "",
                const Fonte& f = Padrao)
{
    PecaLayout p;
    p.tipo = tipo;
    p.nome = QString::fromLatin1(nome);
    p.pai = QString::fromLatin1(pai);
    p.x = x;
    p.y = y;
    p.largura = w;
    p.altura = h;
    p.texto = QString::fromUtf8(texto);
    p.familia = f.familia;
    p.tamanho = f.tamanho;
    p.negrito = f.negrito;
    return p;
}

inline PecaLayout moldura(int x, int y, int w, int h, const char* nome = "RConfig")
{
    return peca(TipoPeca::Retangulo, nome, "", x, y, w, h);
}

// The style book's title text: dark grey on the frame's light picture, white on a title bar.
constexpr quint32 TituloNoQuadro = 0xFF404040;
constexpr quint32 TituloNaFaixa = 0xFFFFFFFF;

// Label1: the dialog's title, in the title style.
inline PecaLayout cabecalho(int x, int y, int w, int h, const char* texto, int tamanho, const char* pai = "RConfig",
                     quint32 cor = TituloNoQuadro)
{
    PecaLayout p = peca(TipoPeca::Rotulo, "Label1", pai, x, y, w, h, texto, titulo(tamanho));
    p.estilo = QStringLiteral("Label1Style1");
    p.cor = cor;
    return p;
}

inline PecaLayout rotulo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto,
                  const Fonte& f = Negrito)
{
    return peca(TipoPeca::Rotulo, nome, pai, x, y, w, h, texto, f);
}

inline PecaLayout lista(const char* nome, const char* pai, int x, int y, int w, int h, const Fonte& f = Padrao)
{
    return peca(TipoPeca::Lista, nome, pai, x, y, w, h, "", f);
}

inline PecaLayout marca(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto)
{
    return peca(TipoPeca::Marca, nome, pai, x, y, w, h, texto);
}

inline PecaLayout numero(const char* nome, const char* pai, int x, int y, int w, int h)
{
    return peca(TipoPeca::Numero, nome, pai, x, y, w, h);
}

inline PecaLayout linha(int x, int y, int w, int h, quint32 cor)
{
    PecaLayout p = peca(TipoPeca::Linha, "Line1", "RConfig", x, y, w, h);
    p.cor = cor;
    return p;
}

inline PecaLayout abas(const char* nome, int x, int y, int w, int h, const char* pai = "RConfig")
{
    return peca(TipoPeca::Abas, nome, pai, x, y, w, h);
}

inline PecaLayout campo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto)
{
    return peca(TipoPeca::Campo, nome, pai, x, y, w, h, texto);
}

inline PecaLayout grupo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto,
                 const Fonte& f = Negrito)
{
    return peca(TipoPeca::Grupo, nome, pai, x, y, w, h, texto, f);
}

inline PecaLayout aba(const char* nome, const char* pai, const char* texto)
{
    return peca(TipoPeca::Aba, nome, pai, 0, 0, LarguraAba, AlturaAba, texto);
}

// "Salvar" and "Cancelar", 80 x 22 on the frame.
inline QList<PecaLayout> botoes(int xSalvar, int xCancelar, int y, const Fonte& f = Padrao, const char* pai = "RConfig")
{
    return {peca(TipoPeca::Botao, "btnSalvarConf", pai, xSalvar, y, 80, 22, "Salvar", f),
            peca(TipoPeca::Botao, "BtnCancelarConf", pai, xCancelar, y, 80, 22, "Cancelar", f)};
}

constexpr quint32 CinzaEscuro = 0xFFA9A9A9;
constexpr quint32 CinzaFosco = 0xFF696969;

inline LayoutConf layout(const char* programa, int largura, int altura, QList<PecaLayout> pecas)
{
    return LayoutConf{QString::fromLatin1(programa), largura, altura, std::move(pecas)};
}

} // namespace desenho

class QTabWidget;
// Gives the tab control's headers their designed size (LarguraAba x AlturaAba, the whole box,
// no padding) and a size of its font at which every tab's text fits inside a header.
void ajustaAbas(QTabWidget* abas);
