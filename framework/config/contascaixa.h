#pragma once
// The stored list of cash accounts (key ContasCaixa of the cash-account gadget's section): the
// chosen account codes, each between single quotes, separated by commas without blanks, the
// whole between parentheses, "('1010001','1010005')"; the empty text for every account. The
// program's settings dialog writes it and reads its ticks from it, the gadget filters its movements by it. The
// text never becomes part of a statement: it is read into codes, and each code is bound.

#include <QString>
#include <QStringList>

namespace contascaixa {

enum class Modo {
    Todas,    // empty text: no restriction to accounts
    Algumas,  // the codes read
    Nenhuma,  // a text from which no code could be read: the restriction matches nothing
};

struct Lista {
    Modo modo = Modo::Todas;
    QStringList codigos;  // in the order of the text, each once
};

// Reads the codes of a stored list. Blanks at the ends (a line end of a file written on
// Windows among them) are ignored; an empty text is every account. A code is the text
// between a pair of single quotes, where two quotes stand for one; text outside quotes
// (parentheses, commas, anything else) is ignored, an unterminated last code and empty codes
// are dropped, and a code met again is dropped.
Lista LeLista(const QString& Texto);

// The stored form of `Codigos`, in their order, a quote inside a code doubled; empty for none.
QString FormataLista(const QStringList& Codigos);

// The most values one IN list may hold on the server.
constexpr int MaximoPorGrupo = 1500;

// The condition that MOVIMEN.CONTACX (or `Coluna`) is one of `Quantos` codes bound as the
// parameters Prefixo1 .. PrefixoN: "(C IN (:P1,...,:P1500) OR C IN (:P1501,...))", groups of at
// most MaximoPorGrupo values. The text depends on the count alone.
QString CondicaoContas(const QString& Coluna, int Quantos, const QString& Prefixo);

} // namespace contascaixa
