// Harvolt's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/contaspag/tcontaspag.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Harvolt);
}

namespace {

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Harvolt");
    v.sempreVisivelPorTexto = true;
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    return layout("Harvolt", 188, 206,
                  QList<PecaLayout>{
                      moldura(-2, -3, 193, 183),
                      cabecalho(13, 0, 167, 31, "Documentos a Pagar", 16),
                      rotulo("lblFilial", "RConfig", 13, 30, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 13, 45, 168, 21),
                      linha(12, 70, 168, 10, CinzaEscuro),
                      rotulo("lblOpacidade", "RConfig", 12, 74, 145, 17, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 12, 90, 168, 21),
                      marca("ckbSempreVisivel", "RConfig", 12, 112, 120, 19, "Sempre Visível"),
                  } + botoes(13, 101, 139));
}

} // namespace

const Programa& programaHarvolt()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Harvolt"),                       // program
            QStringLiteral("GCP"),                           // code
            QStringLiteral("GadGetCalendPagar"),             // section
            QStringLiteral("NOME_GGT_CONTAS_PAGAR"),         // display-name constant
            NOME_GGT_CONTAS_PAGAR,                           // display name
            QStringLiteral("frmContasPag"),                  // host form name
            QStringLiteral("TContasPag"),                    // gadget class
            QString()                                        // start-up code
        };
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("stbLabel")};
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TContasPag(AOwner); };
        p.painel = {"ckbContasPagar", "Contas a Pagar", "imgContasPagar", 9, {450, 143}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
