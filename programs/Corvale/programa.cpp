// Corvale's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/abcprodutos/tabcprodutos.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Kept outside the anonymous namespace, because Q_INIT_RESOURCE cannot be used inside a
    // namespace; its argument is the base name of the resource file.
    Q_INIT_RESOURCE(Corvale);
}

namespace {

void padroes(TConfig& c)
{
    // Gives Listar "0" and TipoDeLucro "1" through PreencheVazio, passing each getter and setter
    // as a pair.
    c.PreencheVazio(&TConfig::Listar, &TConfig::setListar, "0");
    c.PreencheVazio(&TConfig::TipoDeLucro, &TConfig::setTipoDeLucro, "1");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Corvale");
    // Each entry ties a dialog control's name to a setting name and its list of choices. The same
    // names (CbPeriodo, PListar, pbTpPreco) appear as lists on tbiConfig in desenhoDoDialogo.
    v.controles = {
        variante::lista("CbPeriodo", "Periodo", variante::PeriodosABC),
        variante::lista("PListar", "Listar", variante::MedidasABC),
        variante::lista("pbTpPreco", "TipoDeLucro", variante::PrecosABC.mid(0, 5), Releitura::Inteiro, 1),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The dialog is 234 by 258. Its pieces are listed in order, each control naming the tab page
    // it sits on, and botoes appends the buttons after them.
    return layout("Corvale", 234, 258,
                  QList<PecaLayout>{
                      moldura(-4, -5, 241, 250),
                      cabecalho(17, 6, 207, 31, "Produtos Mais Vendidos", 17),
                      abas("tbcConfiguracao", 4, 37, 232, 170),
                      aba("tbiConfig", "tbcConfiguracao", "Configuração"),
                      rotulo("lblFilial", "tbiConfig", 16, 0, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbiConfig", 16, 13, 200, 21),
                      rotulo("Label3", "tbiConfig", 16, 37, 200, 11, "Período"),
                      lista("CbPeriodo", "tbiConfig", 16, 48, 200, 21),
                      rotulo("Label13", "tbiConfig", 16, 71, 200, 13, "Listar"),
                      lista("PListar", "tbiConfig", 16, 84, 200, 21),
                      rotulo("Label2", "tbiConfig", 16, 109, 200, 12, "Tipo de Preço p/ Cálculo do Lucro"),
                      lista("pbTpPreco", "tbiConfig", 16, 122, 200, 21),
                      aba("tbiGeral", "tbcConfiguracao", "Geral"),
                      rotulo("lblOpacidade", "tbiGeral", 16, 3, 120, 15, "Opacidade", Padrao),
                      lista("ppbOpacidade", "tbiGeral", 16, 18, 200, 21),
                      marca("ckbSempreVisivel", "tbiGeral", 16, 47, 120, 19, "Sempre Visível"),
                  } + botoes(37, 125, 209));
}

} // namespace

const Programa& programaCorvale()
{
    // These are function-local statics, built once on the first call. p.variante and p.layout
    // point at them, so the pointers stay valid for the rest of the program.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    // The lambda runs at once, so the const descriptor is filled in once and then only read.
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Corvale"),                       // program
            QStringLiteral("GPM"),                           // code
            QStringLiteral("GadGetMaisVend"),                // section
            QStringLiteral("NOME_GGT_CABC_PRODUTOS"),        // display-name constant
            NOME_GGT_CABC_PRODUTOS,                          // display name
            QStringLiteral("frmAbcProdutos"),                // host form name
            QStringLiteral("TABCProdutos"),                  // gadget class
            QStringLiteral("GPM")                            // start-up code
        };
        p.padroes = &padroes;
        // The ranking layout picks the book by the panels' opacity: a dark-grey label text or a black one.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("labelstyle"), 0xFFA9A9A9},
                             {QStringLiteral("StyleBook2"), QStringLiteral("labelstyle"), 0xFF000000}};
        p.variante = &variante;
        p.layout = &layout;
        // These are the same two style book names, in the same order, that TfrmAbcProdutos passes
        // to TGadgetHostForm.
        p.livrosDeEstilo = {QStringLiteral("StyleBook2"), QStringLiteral("StyleBook1")};
        // This factory is the same one TfrmAbcProdutos hands to its base.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TABCProdutos(AOwner); };
        p.painel = {"ckbAbcProdutos", "Produtos Mais Vendidos", "imgAbcProdutos", 0, {1, 1}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
