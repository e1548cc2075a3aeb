// The control panel's descriptor: a program of the suite with an icon of its own and no gadget.
#include "framework/programa/programa.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Zembra);
}

const Programa& programaZembra()
{
    static const Programa programa = [] {
        Programa p;
        p.identidade.program = QStringLiteral("Zembra");
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
