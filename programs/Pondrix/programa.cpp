// Pondrix's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/rentabilidade/trentabilidade.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Expands to the registration of the resource named Pondrix, so it runs each time this
    // function is called.
    Q_INIT_RESOURCE(Pondrix);
}

namespace {

// Installed below as the descriptor's padroes.
void padroes(TConfig& c)
{
    // Only Empresa is touched here: its getter, its setter and "00" are handed to PreencheVazio.
    c.PreencheVazio(&TConfig::Empresa, &TConfig::setEmpresa, "00");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Pondrix");
    // nomeRotuloFilial must name the "Filial" label that the layout creates as Label2; renaming
    // one without the other breaks the link.
    v.filiais = EstiloFiliais::NomeSemTodas;
    v.nomeRotuloFilial = QStringLiteral("Label2");
    // One extra list, bound by name to the layout's ppbPeriodo and stored as Periodo, with four
    // texts; Releitura::InteiroSeNaoVazio sets how the stored value is read back.
    v.controles = {
        variante::lista("ppbPeriodo", "Periodo", variante::textos({"Diário", "Semanal", "Mensal", "Anual"}),
                        Releitura::InteiroSeNaoVazio),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // Pieces are listed in order; ppbPeriodo and Label2 here are the names the variant above
    // refers to.
    return layout("Pondrix", 223, 272,
                  QList<PecaLayout>{
                      moldura(-3, -4, 229, 235),
                      cabecalho(8, 3, 217, 31, "Rentabilidade", 18),
                      rotulo("Label2", "RConfig", 15, 33, 120, 15, "Filial"),
                      lista("ppbEmpresas", "RConfig", 14, 48, 199, 21),
                      rotulo("lblPerido", "RConfig", 15, 72, 0, 0, "Período"),
                      lista("ppbPeriodo", "RConfig", 14, 88, 199, 21),
                      linha(14, 116, 199, 6, CinzaFosco),
                      rotulo("lblOpacidade", "RConfig", 15, 120, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 14, 136, 199, 21),
                      marca("ckbSempreVisivel", "RConfig", 13, 158, 120, 19, "Sempre Visível"),
                  } + botoes(31, 118, 184));
}

} // namespace

// Returns the same descriptor on every call; all of its parts are built on the first call.
const Programa& programaPondrix()
{
    // These statics are built once and outlive the call, so the descriptor's variante and layout
    // pointers stay valid.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    // The lambda runs once, so the descriptor is filled completely before any caller sees it.
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Pondrix"),                       // program
            QStringLiteral("GRT"),                           // code
            QStringLiteral("GadGetRent"),                    // section
            QStringLiteral("NOME_GGT_RENTABILIDADE"),        // display-name constant
            NOME_GGT_RENTABILIDADE,                          // display name
            QStringLiteral("frmRentabilidade"),              // host form name
            QStringLiteral("TRentabilidade"),                // gadget class
            QStringLiteral("GRT")                            // start-up code
        };
        // Unlike Marbone, Pondrix sets padroes, and its start-up code is "GRT" rather than empty.
        p.padroes = &padroes;
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.livroDoForm = QStringLiteral("StyleBook1");
        // Each call makes a new TRentabilidade for the given host form.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TRentabilidade(AOwner); };
        p.painel = {"ckbRentabilidade", "Rentabilidade", "imgRentabilidade", 10, {227, 424}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
