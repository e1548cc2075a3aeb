#pragma once
// The variants of the settings dialog as data: what each program's dialog shows beside the
// common frame, which setting each control stores, in which form, and how the stored text is
// shown again. Each program's descriptor holds its own; TFrmConfiguracao builds and reads every
// variant from there.

#include "framework/branch/nomefilial.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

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

// One setting of a variant and its control. Its place, caption and font are the layout's.
struct ControleConf {
    TipoControle tipo = TipoControle::Lista;
    QString nome;              // component name of the control ("ppbListar")
    QString chave;             // the setting it stores ("Listar")
    Releitura releitura = Releitura::Inteiro;
    QStringList itens;         // Lista: the items, index 0 first
    int inicial = 0;           // design state: item index, box value or 1 for ticked
    int minimo = 0, maximo = 0;  // Numero
};

// What a program's dialog stores and shows beside the common frame. The program's designed
// layout (layoutsconfiguracao.h) gives every control's place, text and font, the title and the
// line included.
struct VarianteConf {
    QString programa;          // as in the program's identity
    EstiloFiliais filiais = EstiloFiliais::Codigo;
    QString nomeRotuloFilial = QStringLiteral("lblFilial");
    QList<ControleConf> controles;
    bool sempreVisivelPorTexto = false;  // shown ticked for the text "1", not the number 1
};

// The builders of the programs' variants.
namespace variante {

inline QStringList textos(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* t : l)
        r << QString::fromUtf8(t);
    return r;
}

inline ControleConf lista(const char* nome, const char* chave, QStringList itens,
                          Releitura releitura = Releitura::Inteiro, int inicial = 0)
{
    ControleConf c;
    c.tipo = TipoControle::Lista;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = releitura;
    c.itens = std::move(itens);
    c.inicial = inicial;
    return c;
}

inline ControleConf numero(const char* nome, const char* chave, int minimo, int maximo, int inicial,
                           Releitura releitura)
{
    ControleConf c;
    c.tipo = TipoControle::Numero;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = releitura;
    c.minimo = minimo;
    c.maximo = maximo;
    c.inicial = inicial;
    return c;
}

inline ControleConf marca(const char* nome, const char* chave)
{
    ControleConf c;
    c.tipo = TipoControle::Marca;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = Releitura::TextoUm;
    return c;
}

// The lists the ranking dialogs share: the period, what the ranking measures and the price
// its profit is reckoned on.
inline const QStringList PeriodosABC =
    textos({"Mês Corrente", "Ultimos 07 Dias", "Ultimos 30 Dias", "Ultimos 60 Dias", "Ultimos 90 Dias"});
inline const QStringList MedidasABC = textos({"Mais Rentável", "Mais Vendidos (Quantidade)", "Valor Total das Vendas"});
inline const QStringList PrecosABC =
    textos({"Preço Médio Atual", "Preço de Custo Atual", "Preço Médio do Dia da Venda",
            "Preço de Custos do Dia da Venda", "Preço da Última Entrada", "Preço de Custo Gerêncial"});

} // namespace variante

// The programs' variants, in the program list's order.
const QList<VarianteConf>& variantesConfiguracao();
// The variant of a program by its name; nullptr for none.
const VarianteConf* varianteDoPrograma(const QString& programa);

// The opacity list: item i stores ValoresOpacidade[i].
extern const QStringList ItensOpacidade;
extern const QStringList ValoresOpacidade;
