// Dunmora's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/finance/indiceinadimplencia/tindiceinadimplencia.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this stays outside the anonymous one.
    Q_INIT_RESOURCE(Dunmora);
}

namespace {

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Dunmora");
    // Only one setting is offered: PbPeriodo's five fixed period texts, stored under Periodo.
    v.controles = {
        variante::lista("PbPeriodo", "Periodo",
                        variante::textos({"Mês Atual", "Ultimos 2 Meses", "Ultimos 3 Meses", "Ultimos 6 Meses",
                                          "Ultimos 12 Meses"})),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The dialog is 233 by 215. PbPeriodo sits on tbConfig under the same name the variant uses,
    // and botoes appends the buttons.
    return layout("Dunmora", 233, 215,
                  QList<PecaLayout>{
                      moldura(-2, -3, 235, 161),
                      cabecalho(28, 3, 0, 0, "Indice de Inadimplência", 15),
                      abas("tbcConfig", 4, 28, 227, 94),
                      aba("tbConfig", "tbcConfig", "Configurações"),
                      rotulo("lblFilial", "tbConfig", 20, -1, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbConfig", 20, 14, 177, 21),
                      rotulo("lblPeriodo", "tbConfig", 20, 35, 155, 15, "Período"),
                      lista("PbPeriodo", "tbConfig", 20, 49, 177, 21),
                      aba("tbGeral", "tbcConfig", "Geral"),
                      rotulo("lblOpacidade", "tbGeral", 20, 5, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "tbGeral", 20, 20, 186, 22),
                      marca("ckbSempreVisivel", "tbGeral", 18, 43, 120, 19, "Sempre Visível"),
                  } + botoes(32, 123, 123));
}

} // namespace

const Programa& programaDunmora()
{
    // These statics are built on the first call and outlive the descriptor that points at them.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        // Unlike Corvale's, this identity leaves the start-up code empty.
        p.identidade = {
            QStringLiteral("Dunmora"),                       // program
            QStringLiteral("GII"),                           // code
            QStringLiteral("GadGetIndiceInadiplecia"),       // section
            QStringLiteral("NOME_GGT_INDICE_INADIM"),        // display-name constant
            NOME_GGT_INDICE_INADIM,                          // display name
            QStringLiteral("frmIndInad"),                    // host form name
            QStringLiteral("TIndiceInadimplencia"),          // gadget class
            QString()                                        // start-up code
        };
        // No padroes, label styles or style books are set, which matches the empty style book list
        // that TfrmIndInad passes.
        p.variante = &variante;
        p.layout = &layout;
        // This factory is the same one TfrmIndInad hands to its base.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TIndiceInadimplencia(AOwner); };
        p.painel = {"ckbIndiceInadimplencia", "Índice de Inadimplência", "imgIndiceInadimplencia", 12, {227, 287}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
