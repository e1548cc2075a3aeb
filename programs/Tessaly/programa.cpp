// Tessaly's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/abcvendedores/tabcvendedores.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Q_INIT_RESOURCE takes the resource file's base name, so Tessaly must match that file's name.
    Q_INIT_RESOURCE(Tessaly);
}

namespace {

void padroes(TConfig& c)
{
    // Defaults Listar to "0" and TipoDeLucro to "1" through PreencheVazio, using each setting's
    // getter and setter.
    c.PreencheVazio(&TConfig::Listar, &TConfig::setListar, "0");
    c.PreencheVazio(&TConfig::TipoDeLucro, &TConfig::setTipoDeLucro, "1");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Tessaly");
    v.filiais = EstiloFiliais::Nome;
    // ppbListar, ppbPeriodo and ppbTpPreco match the lista pieces of desenhoDoDialogo and feed
    // Listar, Periodo and TipoDeLucro. Only Periodo is read back as an integer when it is not
    // empty; the other two give no Releitura. The branch list shows names.
    v.controles = {
        variante::lista("ppbListar", "Listar", variante::MedidasABC),
        variante::lista("ppbPeriodo", "Periodo", variante::PeriodosABC, Releitura::InteiroSeNaoVazio),
        variante::lista("ppbTpPreco", "TipoDeLucro", variante::PrecosABC),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The dialog is 232 by 253 and has two tabs of tbcConfig. tbiConfigC holds the branch,
    // listing, period and price-type pickers, each with a Negrito10 label above a Normal10 list.
    // tbiConfigG holds the opacity and always-visible controls. The tab control ends at y 214 (37
    // + 177), and botoes takes Negrito10.
    return layout("Tessaly", 232, 253,
                  QList<PecaLayout>{
                      moldura(-4, -5, 239, 263),
                      cabecalho(8, 5, 217, 31, "Curva ABC Vendedores", 18),
                      abas("tbcConfig", 7, 37, 224, 177),
                      aba("tbiConfigC", "tbcConfig", "Configurações"),
                      rotulo("lblFilial", "tbiConfigC", 14, 5, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbiConfigC", 14, 18, 199, 21),
                      rotulo("lblListar", "tbiConfigC", 12, 39, 200, 17, "Listar", Negrito10),
                      lista("ppbListar", "tbiConfigC", 12, 55, 200, 21, Normal10),
                      rotulo("lblPeriodo", "tbiConfigC", 12, 78, 200, 17, "Período", Negrito10),
                      lista("ppbPeriodo", "tbiConfigC", 12, 93, 200, 21, Normal10),
                      rotulo("lblTpPreco", "tbiConfigC", 12, 114, 200, 25, "Tipo de Preço p/ Cálculo do Lucro", Negrito10),
                      lista("ppbTpPreco", "tbiConfigC", 12, 133, 200, 21, Normal10),
                      aba("tbiConfigG", "tbcConfig", "Geral"),
                      rotulo("lblOpacidade", "tbiConfigG", 12, 16, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "tbiConfigG", 12, 31, 200, 21),
                      marca("ckbSempreVisivel", "tbiConfigG", 12, 68, 120, 19, "Sempre Visível"),
                  } + botoes(33, 121, 218, Negrito10));
}

} // namespace

const Programa& programaTessaly()
{
    // Built once on the first call and kept until exit, so the Programa can hold the addresses of
    // these two statics.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Tessaly"),                       // program
            QStringLiteral("GCV"),                           // code
            QStringLiteral("GadGetABCVendedores"),           // section
            QStringLiteral("NOME_GGT_CABC_VENDEDOR"),        // display-name constant
            NOME_GGT_CABC_VENDEDOR,                          // display name
            QStringLiteral("frmABCVend"),                    // host form name
            QStringLiteral("TABCVendedores"),                // gadget class
            QStringLiteral("GCV")                            // start-up code
        };
        p.padroes = &padroes;
        // The ranking layout picks the book by the panels' opacity: a dark-grey label text or a black one.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("labelstyle"), 0xFFA9A9A9},
                             {QStringLiteral("StyleBook2"), QStringLiteral("labelstyle"), 0xFF000000}};
        p.variante = &variante;
        p.layout = &layout;
        // StyleBook2 comes first, as in TfrmABCVend, and no livroDoForm is set, because that form
        // passes an empty form book.
        p.livrosDeEstilo = {QStringLiteral("StyleBook2"), QStringLiteral("StyleBook1")};
        // This is the same factory that TfrmABCVend passes to its base.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TABCVendedores(AOwner); };
        p.painel = {"ckbTessaly", "Ranking de Vendedores", "imgAbcVendedor", 4, {450, 1}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
