// Sablin's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/sablin/tsablin.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Sablin);
}

namespace {

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Sablin");
    v.filiais = EstiloFiliais::Nome;
    v.nomeRotuloFilial = QStringLiteral("Label2");
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    return layout("Sablin", 206, 211,
                  QList<PecaLayout>{
                      moldura(-3, -4, 212, 200),
                      cabecalho(8, 0, 217, 31, "Saldo Disp./Circulante", 18),
                      rotulo("Label2", "RConfig", 15, 33, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 14, 48, 184, 21),
                      linha(14, 75, 184, 6, CinzaFosco),
                      rotulo("lblOpacidade", "RConfig", 15, 80, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 14, 96, 184, 21),
                      marca("ckbSempreVisivel", "RConfig", 13, 118, 120, 19, "Sempre Visível"),
                  } + botoes(23, 110, 154));
}

} // namespace

const Programa& programaSablin()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Sablin"),                        // program
            QStringLiteral("GSC"),                           // code
            QStringLiteral("GadGetSaldoDispCirc"),           // section
            QStringLiteral("NOME_GGT_SALDO_DISPCIRC"),       // display-name constant
            NOME_GGT_SALDO_DISPCIRC,                         // display name
            QStringLiteral("frmSaldoDispCirc"),              // host form name
            QStringLiteral("TSablin"),                       // gadget class
            QString()                                        // start-up code
        };
        // Its panels' titles in firebrick, its cash and bank bars' titles in white.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("lblTituloStyle1"), 0xFFB22222},
                             {QStringLiteral("StyleBook1"), QStringLiteral("lblCaixaStyle1"), 0xFFFFFFFF}};
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.livroDoForm = QStringLiteral("StyleBook1");
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TSablin(AOwner); };
        p.painel = {"ckbSablin", "Saldo Disponível/Circulante", "imgSablin", 1, {1, 424}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
