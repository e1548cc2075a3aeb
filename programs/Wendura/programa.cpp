// Wendura's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/abcgrupos/tabcgrupos.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Q_INIT_RESOURCE takes the resource file's base name, so Wendura must match that file's name.
    Q_INIT_RESOURCE(Wendura);
}

namespace {

void padroes(TConfig& c)
{
    // Defaults Listar to "0" and TipoDeLucro to "1", the first entry of PListar and the second of
    // pbTpPreco, through PreencheVazio.
    c.PreencheVazio(&TConfig::Listar, &TConfig::setListar, "0");
    c.PreencheVazio(&TConfig::TipoDeLucro, &TConfig::setTipoDeLucro, "1");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Wendura");
    // Each setting holds its entry's position in the list. The tests set Listar to 0, 1 and 2 and
    // get the ranking by code, by sales value and by quantity, and they set TipoDeLucro to 3 for
    // the management cost. CbPeriodo takes PeriodosABC and gives no Releitura.
    v.controles = {
        variante::lista("CbPeriodo", "Periodo", variante::PeriodosABC),
        variante::lista("PListar", "Listar", variante::textos({"Código", "Maior Vendas", "Mais Vendidos (Quantidade)"})),
        variante::lista("pbTpPreco", "TipoDeLucro",
                        variante::textos({"Preço Médio Atual", "Preço de Custo Atual", "Preço da Última Entrada",
                                          "Preço de Custo Gerencial"})),
        variante::marca("ckbFaturados", "Faturados"),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The dialog is 234 by 287, and its tab control ends at y 220 (36 + 184). tbiConfig holds the
    // branch, period, listing and price pickers plus the invoiced-only box, and tbiGeral holds the
    // opacity and always-visible controls. botoes takes Normal10.
    return layout("Wendura", 234, 287,
                  QList<PecaLayout>{
                      moldura(-4, -5, 239, 263),
                      cabecalho(8, 5, 217, 31, "Grupos Mais Vendidos", 18),
                      abas("tbcConfiguracao", 7, 36, 224, 184),
                      aba("tbiConfig", "tbcConfiguracao", "Configuração"),
                      rotulo("lblFilial", "tbiConfig", 12, 0, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbiConfig", 12, 13, 200, 21),
                      rotulo("Label3", "tbiConfig", 12, 32, 200, 17, "Período", Negrito10),
                      lista("CbPeriodo", "tbiConfig", 12, 47, 200, 21, Normal10),
                      rotulo("Label13", "tbiConfig", 12, 67, 200, 17, "Listar", Negrito10),
                      lista("PListar", "tbiConfig", 12, 82, 200, 21, Normal10),
                      rotulo("Label2", "tbiConfig", 12, 100, 200, 25, "Tipo de Preço p/ Cálculo do Lucro", Negrito10),
                      lista("pbTpPreco", "tbiConfig", 12, 120, 200, 21, Normal10),
                      marca("ckbFaturados", "tbiConfig", 12, 143, 120, 19, "Apenas Faturados"),
                      aba("tbiGeral", "tbcConfiguracao", "Geral"),
                      rotulo("lblOpacidade", "tbiGeral", 12, 1, 120, 15, "Opacidade", Negrito10),
                      lista("ppbOpacidade", "tbiGeral", 12, 16, 200, 21),
                      marca("ckbSempreVisivel", "tbiGeral", 12, 44, 120, 19, "Sempre Visível"),
                  } + botoes(35, 123, 222, Normal10));
}

} // namespace

const Programa& programaWendura()
{
    // Built once on the first call and kept until exit, so the Programa can hold the addresses of
    // these two statics.
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Wendura"),                       // program
            QStringLiteral("GCG"),                           // code
            QStringLiteral("GadGetGrupMaisVend"),            // section
            QStringLiteral("NOME_GGT_CABC_GRUPOS"),          // display-name constant
            NOME_GGT_CABC_GRUPOS,                            // display name
            QStringLiteral("frmABCGrupos"),                  // host form name
            QStringLiteral("TABCGrupos"),                    // gadget class
            QStringLiteral("GCG")                            // start-up code
        };
        p.padroes = &padroes;
        // The ranking layout picks the book by the panels' opacity: a dark-grey label text or a black one.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("labelstyle"), 0xFFA9A9A9},
                             {QStringLiteral("StyleBook2"), QStringLiteral("labelstyle"), 0xFF000000}};
        p.variante = &variante;
        p.layout = &layout;
        // StyleBook1 comes before StyleBook2, the order TfrmABCGrupos passes to its base, and no
        // livroDoForm is set, because that form passes an empty one.
        p.livrosDeEstilo = {QStringLiteral("StyleBook1"), QStringLiteral("StyleBook2")};
        // This is the same factory that TfrmABCGrupos passes to its base.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TABCGrupos(AOwner); };
        p.painel = {"ckbWendura", "Ranking de Grupos", "imgAbcGrupo", 5, {227, 1}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
