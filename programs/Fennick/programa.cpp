// Fennick's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/pontocritico/tpontocritico.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Fennick);
}

namespace {

void padroes(TConfig& c)
{
    c.PreencheVazio(&TConfig::Margem, &TConfig::setMargem, "20");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Fennick");
    v.filiais = EstiloFiliais::Nome;
    v.nomeRotuloFilial = QStringLiteral("lblEmpresas");
    v.controles = {
        variante::numero("spnMargem", "Margem", 0, 1000, 0, Releitura::TextoNaCaixa),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    return layout("Fennick", 226, 251,
                  QList<PecaLayout>{
                      moldura(-3, -5, 234, 233),
                      cabecalho(8, 3, 202, 31, "Ponto Crítico", 18),
                      rotulo("lblEmpresas", "RConfig", 12, 32, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 11, 45, 214, 21),
                      rotulo("lblMargem", "RConfig", 20, 70, 0, 0, "Buscar Produtos que estiverem a"),
                      numero("spnMargem", "RConfig", 22, 85, 72, 22),
                      rotulo("lblMargem2", "RConfig", 98, 89, 115, 15, "% do Est. Mínimo"),
                      linha(11, 117, 214, 7, CinzaFosco),
                      rotulo("lblOpacidade", "RConfig", 11, 123, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 11, 138, 214, 21),
                      marca("ckbSempreVisivel", "RConfig", 10, 159, 120, 19, "Sempre Visível"),
                  } + botoes(33, 121, 185));
}

} // namespace

const Programa& programaFennick()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Fennick"),                       // program
            QStringLiteral("GPP"),                           // code
            QStringLiteral("GadGetProdsCritico"),            // section
            QStringLiteral("NOME_GGT_PONTO_CRITICO"),        // display-name constant
            NOME_GGT_PONTO_CRITICO,                          // display name
            QStringLiteral("frmPontoCritico"),               // host form name
            QStringLiteral("TPontoCritico"),                 // gadget class
            QStringLiteral("GPP")                            // start-up code
        };
        p.padroes = &padroes;
        // Its titles, branch and counts in crimson and, on its dark panels, every other label in white.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("lblNomeFilialMinStyle1"), 0xFFDC143C},
                             {QStringLiteral("StyleBook1"), QStringLiteral("labelstyle"), 0xFFFFFFFF}};
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.livroDoForm = QStringLiteral("StyleBook1");
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TPontoCritico(AOwner); };
        p.painel = {"ckbFennick", "Produtos em Ponto Crítico", "imgPontoCritico", 2, {672, 1}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
