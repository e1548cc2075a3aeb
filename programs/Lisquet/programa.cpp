// Lisquet's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/contasrec/tcontasrec.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Lisquet);
}

namespace {

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Lisquet");
    v.sempreVisivelPorTexto = true;
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    return layout("Lisquet", 192, 225,
                  QList<PecaLayout>{
                      moldura(-4, -4, 200, 201),
                      cabecalho(8, 6, 0, 0, "Documentos a Receber", 16),
                      rotulo("lblFilial", "RConfig", 13, 37, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 13, 52, 177, 21),
                      linha(12, 79, 177, 10, CinzaEscuro),
                      rotulo("lblOpacidade", "RConfig", 12, 84, 145, 17, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 12, 100, 177, 21),
                      marca("ckbSempreVisivel", "RConfig", 12, 125, 120, 19, "Sempre Visível"),
                  } + botoes(16, 104, 153));
}

} // namespace

const Programa& programaLisquet()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Lisquet"),                       // program
            QStringLiteral("GCR"),                           // code
            QStringLiteral("GadGetCalendReceber"),           // section
            QStringLiteral("NOME_GGT_CONTAS_RECEBER"),       // display-name constant
            NOME_GGT_CONTAS_RECEBER,                         // display name
            QStringLiteral("frmContasRec"),                  // host form name
            QStringLiteral("TContasRec"),                    // gadget class
            QString()                                        // start-up code
        };
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TContasRec(AOwner); };
        p.painel = {"ckbContasReceber", "Contas a Receber", "imgContasReceber", 8, {450, 287}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
