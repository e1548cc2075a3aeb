// Marbone's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/fluxocaixa/tfluxocaixa.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Expands to the registration of the resource named Marbone, so it runs each time this
    // function is called.
    Q_INIT_RESOURCE(Marbone);
}

namespace {

// Only the program name is set; every other field keeps its default value.
VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Marbone");
    return v;
}

// Its first argument matches the program name in the variant, and its control names follow the
// shared dialog's RConfig and pp prefixes.
LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The pieces are listed in order, and the buttons from botoes are appended after them.
    return layout("Marbone", 209, 211,
                  QList<PecaLayout>{
                      moldura(-4, -3, 217, 185),
                      cabecalho(25, -1, 165, 31, "Fluxo de Caixa", 22),
                      rotulo("lblFilial", "RConfig", 15, 27, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 15, 42, 190, 21),
                      linha(15, 69, 190, 6, CinzaEscuro),
                      rotulo("lblOpacidade", "RConfig", 14, 75, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 15, 90, 190, 21),
                      marca("ckbSempreVisivel", "RConfig", 15, 113, 120, 19, "Sempre Visivel"),
                  } + botoes(25, 113, 140));
}

} // namespace

// Returns the same descriptor on every call; all of its parts are built on the first call.
const Programa& programaMarbone()
{
    // Function-local statics are built once, on first use, and outlive the call, so the pointers
    // stored in the descriptor below stay valid.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    // The lambda runs once, so the descriptor is filled completely before any caller sees it and
    // stays const afterwards.
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Marbone"),                       // program
            QStringLiteral("GFC"),                           // code
            QStringLiteral("GadGetFluxoCaixa"),              // section
            QStringLiteral("NOME_GGT_FLUXO_CAIXA"),          // display-name constant
            NOME_GGT_FLUXO_CAIXA,                            // display name
            QStringLiteral("frmFluxoCaixa"),                 // host form name
            QStringLiteral("TFluxoCaixa"),                   // gadget class
            QString()                                        // start-up code
        };
        // Each entry names a style book, a style in that book and a colour value.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("Label3Style1"), 0xFF8B0000},
                             {QStringLiteral("StyleBook1"), QStringLiteral("Label4Style1"), 0xFF00008B},
                             {QStringLiteral("StyleBook1"), QStringLiteral("lblPagarStyle1"), 0xFFA9A9A9}};
        // No padroes, exemplo or abreConfiguracao is assigned, so those fields keep Programa's
        // defaults.
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.livroDoForm = QStringLiteral("StyleBook1");
        // Each call makes a new TFluxoCaixa for the given host form.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TFluxoCaixa(AOwner); };
        p.painel = {"ckbFluxoCaixa", "Fluxo de Caixa", "imgFluxoCaixa", 7, {450, 424}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
