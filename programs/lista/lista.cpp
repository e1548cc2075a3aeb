// The suite's gadget programs, one line each, in the order of the identity table (the panel
// shows them in the order their descriptors give). A program's facts are in its own folder,
// programs/<Name>/programa.cpp, which defines programa<Name>(). The build reads the P(<Name>)
// lines too (programs/lista/CMakeLists.txt): every list of all programs, in CMake, the tests and
// the scripts, is this one, so a new gadget is its gadget folder, its descriptor, its icon and a line.
#include "framework/programa/programa.h"

#define ZB_PROGRAMAS(P) \
    P(Marbone)          \
    P(Quillet)          \
    P(Tessaly)          \
    P(Pondrix)          \
    P(Corvale)          \
    P(Wendura)          \
    P(Sablin)           \
    P(Ortavi)           \
    P(Kelbrun)          \
    P(Dunmora)          \
    P(Fennick)          \
    P(Lisquet)          \
    P(Harvolt)

#define ZB_DECLARA(Nome) const Programa& programa##Nome();
ZB_PROGRAMAS(ZB_DECLARA)

const QList<const Programa*>& listaDeProgramas()
{
#define ZB_ENTRADA(Nome) &programa##Nome(),
    static const QList<const Programa*> lista = {ZB_PROGRAMAS(ZB_ENTRADA)};
#undef ZB_ENTRADA
    return lista;
}

// The control panel: a program with an icon, not a gadget.
const Programa& programaZembra();
const Programa* programaDoPainel() { return &programaZembra(); }
