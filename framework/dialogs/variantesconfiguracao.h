#pragma once
// The thirteen variants of the settings dialog as data: what each program's dialog shows
// beside the common frame, which setting each control stores, in which form, and how the
// stored text is shown again. TFrmConfiguracao builds and reads every variant from here.

#include <QList>
#include <QString>
#include <QStringList>

class TConfig;

// How the branch list is filled and read back.
enum class EstiloFiliais {
    Codigo,        // "Todas as Filiais", then "CODEMPRESA - NOMEEMPRESA" per branch
    Nome,          // "Todas as Filiais", then NOMEEMPRESA alone
    NomeSemTodas,  // NOMEEMPRESA alone, no "Todas as Filiais"
};

enum class TipoControle {
    Lista,   // popup list: stores the selected item's index
    Numero,  // spin box: stores its whole value as decimal text
    Marca,   // check box: stores "1" ticked, "0" unticked
};

// How a stored text sets the control when the dialog is made.
enum class Releitura {
    Inteiro,            // a whole number, strictly: anything else stops the dialog's creation
    InteiroSeNaoVazio,  // as Inteiro; an empty text leaves the design state
    TextoNaCaixa,       // the text put into the box: a whole number or nothing happens
    TextoUm,            // ticked exactly when the text is "1"
};

struct ChaveConfig {
    const char* nome;  // the key in the gadget's section of the settings file
    QString (TConfig::*ler)() const;
    void (TConfig::*gravar)(const QString&);
};

// Returns the accessor pair of a TConfig property by its key name; nullptr for none.
const ChaveConfig* chaveConfig(const QString& nome);

// A text beside a control, with its component name.
struct RotuloConf {
    QString nome;
    QString texto;
    bool negrito = true;
    int tamanho = 0;  // pixels; 0 for the platform's default
};

// One setting of a variant and its control.
struct ControleConf {
    TipoControle tipo = TipoControle::Lista;
    QString nome;              // component name of the control ("ppbListar")
    QString chave;             // the setting it stores ("Listar")
    Releitura releitura = Releitura::Inteiro;
    QStringList itens;         // Lista: the items, index 0 first; Marca: its text in itens[0]
    int inicial = 0;           // design state: item index, box value or 1 for ticked
    int minimo = 0, maximo = 0;  // Numero
    RotuloConf acima;          // caption above the control (empty name: none)
    RotuloConf depois;         // text right of the control, on its row (empty name: none)
    bool mesmaLinha = false;   // on the row of the control before it
    int tamanhoFonte = 0;      // of the control's items; 0 for the default
};

struct AbaConf {
    QString nome;
    QString texto;
};

struct VarianteConf {
    QString programa;          // as in the gadget identity table ("Tessaly")
    QString titulo;            // text of Label1
    int tamanhoTitulo = 18;
    EstiloFiliais filiais = EstiloFiliais::Codigo;
    QString nomeRotuloFilial = QStringLiteral("lblFilial");
    // The tab control's name; empty when the variant has none. The first tab holds the
    // branch and the settings, the second (when named) opacity and always-on-top; with one
    // tab, those two lie below the tab control.
    QString nomeAbas;
    AbaConf abaConfig;
    AbaConf abaGeral;
    QList<ControleConf> controles;
    QString textoSempreVisivel = QStringLiteral("Sempre Visível");
    bool sempreVisivelPorTexto = false;  // shown ticked for the text "1", not the number 1
    quint32 corLinha = 0;                // ARGB of Line1; 0 when the variant has none
    RotuloConf rotuloOpacidade{QStringLiteral("lblOpacidade"), QStringLiteral("Opacidade")};
    int tamanhoFonteBotoes = 0;
    bool botoesNegrito = false;
};

// The thirteen variants, in the identity table's order.
const QList<VarianteConf>& variantesConfiguracao();
// The variant of a program by its name; nullptr for none.
const VarianteConf* varianteDoPrograma(const QString& programa);

// The opacity list: item i stores ValoresOpacidade[i].
extern const QStringList ItensOpacidade;
extern const QStringList ValoresOpacidade;
inline const QString TODAS_AS_FILIAIS = QStringLiteral("Todas as Filiais");
