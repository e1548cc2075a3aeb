// Kelbrun's descriptor: its identity, its settings and its own dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/contascaixa/tcontascaixa.h"
#include "programs/Kelbrun/tfrmconfcontascaixa.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Kelbrun);
}

namespace {

void abreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    AbreConfContasCaixa(Gadget, rtgComp);
}

} // namespace

const Programa& programaKelbrun()
{
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Kelbrun"),                       // program
            QStringLiteral("GCC"),                           // code
            QStringLiteral("GadGetContaCaixa"),              // section
            QStringLiteral("NOME_GGT_CONTAS_CAIXA"),         // display-name constant
            NOME_GGT_CONTAS_CAIXA,                           // display name
            QStringLiteral("frmContasCaixa"),                // host form name
            QStringLiteral("TContasCaixa"),                  // gadget class
            QString()                                        // start-up code
        };
        p.contasEmTexto = true;
        p.abreConfiguracao = &abreConfiguracao;
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TContasCaixa(AOwner); };
        p.painel = {"ckbContasCaixa", "Contas Caixa", "imgContaCaixa", 11, {227, 143}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
