// Ortavi's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"
#include "programs/Ortavi/tfrmconftendvendas.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    Q_INIT_RESOURCE(Ortavi);
}

namespace {

// The sales target: the settings dialog's own design values. Without them a fresh section could
// neither refresh (Pedidos and Meta are read as numbers) nor open its dialog, the one place that
// writes them. The order types stay empty: every type counts.
void padroes(TConfig& c)
{
    c.PreencheVazio(&TConfig::Pedidos, &TConfig::setPedidos, "2");
    c.PreencheVazio(&TConfig::Meta, &TConfig::setMeta, "0,00");
    c.PreencheVazio(&TConfig::HoraIniExp, &TConfig::setHoraIniExp, "00:00");
    c.PreencheVazio(&TConfig::HoraFimExp, &TConfig::setHoraFimExp, "23:59");
    c.PreencheVazio(&TConfig::Devolucoes, &TConfig::setDevolucoes, "1");
    c.PreencheVazio(&TConfig::Trocas, &TConfig::setTrocas, "1");
    c.PreencheVazio(&TConfig::Modo, &TConfig::setModo, "G");
}

// A sample run shows the target against a goal, as a saved dialog would have it.
void exemplo(TConfig& c)
{
    c.setMeta(QStringLiteral("12000,00"));
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Ortavi");
    // The sales target's settings are TFrmConfTendVendas's own, beside the branch on the first tab.
    return v;
}

// Ortavi's dialog: the frame is RConf, its title on a grey bar with rounded top corners, the
// sales target's settings on the first tab and the display mode under the frame's on the second.
LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    PecaLayout quadro = moldura(1, 0, 249, 363, "RConf");
    quadro.raio = 10;

    PecaLayout de = rotulo("Label4", "tbiConfig", 86, 74, 0, 0, "De", Padrao);
    PecaLayout inicio = campo("edtHoraIniExp", "tbiConfig", 108, 71, 45, 22, "00:00");
    PecaLayout fim = campo("edtHoraFimExp", "tbiConfig", 183, 71, 45, 22, "23:59");
    for (PecaLayout* hora : {&inicio, &fim}) {
        hora->centralizado = true;
        hora->habilitado = false;
    }
    PecaLayout meta = campo("EditMeta", "tbiConfig", 12, 111, 216, 22, "0,00");
    meta.botaoLimpar = true;
    PecaLayout tipo51 = marca("ckb51", "grbTipoPedido", 7, 13, 176, 19, "51 - Digitação/Emissão de NF");
    tipo51.estilo = QStringLiteral("ckb51Style1");

    PecaLayout barra = peca(TipoPeca::Faixa, "rtgTitulo", "RConf", 0, 0, 249, 28);
    barra.cor = 0xFF787878;
    barra.raio = 10;

    // Auto-sized, and "De" follows at X 86: the text keeps a few pixels clear of it.
    PecaLayout expediente = rotulo("Label3", "tbiConfig", 12, 74, 0, 0, "Expediente:");
    expediente.larguraTexto = 70;

    return layout("Ortavi", 251, 364,
                  QList<PecaLayout>{
                      quadro,
                      abas("tbcConfiguracao", 4, 27, 240, 304, "RConf"),
                      aba("tbiConfig", "tbcConfiguracao", "Configuração"),
                      rotulo("lblFilial", "tbiConfig", 12, 0, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbiConfig", 12, 13, 216, 21),
                      rotulo("Label18", "tbiConfig", 12, 33, 200, 17, "Período"),
                      lista("PbPeriodo", "tbiConfig", 12, 47, 216, 21),
                      expediente,
                      de,
                      inicio,
                      rotulo("Label2", "tbiConfig", 160, 75, 16, 15, "as", Padrao),
                      fim,
                      rotulo("Label13", "tbiConfig", 12, 96, 200, 17, "Meta de vendas (R$)"),
                      meta,
                      grupo("grbTipoPedido", "tbiConfig", 12, 134, 219, 81, "Tipo de Pedido"),
                      tipo51,
                      marca("ckb55", "grbTipoPedido", 7, 28, 120, 19, "55 - PDV"),
                      marca("ckb56", "grbTipoPedido", 7, 43, 120, 19, "56 - ECF"),
                      marca("ckb65", "grbTipoPedido", 7, 58, 120, 19, "65 - O.S."),
                      rotulo("lblFaturados", "tbiConfig", 12, 213, 120, 15, "Pedidos"),
                      lista("ppbFaturados", "tbiConfig", 12, 226, 215, 21),
                      marca("ckbDevolucoes", "tbiConfig", 12, 248, 141, 19, "Considerar Devoluções"),
                      marca("ckbTrocas", "tbiConfig", 12, 264, 141, 19, "Considerar Trocas"),
                      aba("tbiGeral", "tbcConfiguracao", "Geral"),
                      rotulo("lblOpacidade", "tbiGeral", 12, 1, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "tbiGeral", 12, 14, 216, 21),
                      marca("ckbSempreVisivel", "tbiGeral", 12, 43, 120, 19, "Sempre Visível"),
                      rotulo("lblModo", "tbiGeral", 12, 72, 133, 15, "Visualizar no modo..."),
                      lista("ppbModo", "tbiGeral", 12, 88, 216, 21),
                      // The title bar lies over the tab control's top edge: made after it.
                      barra,
                      cabecalho(16, -2, 216, 31, "Termometro de Vendas", 18, "rtgTitulo", TituloNaFaixa),
                  } + botoes(39, 122, 335, Padrao, "RConf"));
}

void abreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    AbreConfiguracao<TFrmConfTendVendas>(Gadget, rtgComp);
}

} // namespace

const Programa& programaOrtavi()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Ortavi"),                        // program
            QStringLiteral("GTV"),                           // code
            QStringLiteral("GadGetVendas"),                  // section
            QStringLiteral("NOME_GGT_TEND_VENDAS"),          // display-name constant
            NOME_GGT_TEND_VENDAS,                            // display name
            QStringLiteral("frmTendVendas"),                 // host form name
            QStringLiteral("TTendenciaVendas"),              // gadget class
            QStringLiteral("GTV")                            // start-up code
        };
        p.padroes = &padroes;
        p.exemplo = &exemplo;
        // The dial's percentage asks for it; the host form keeps the book but does not use it.
        p.estilosDeRotulo = {{QStringLiteral("StyleBook1"), QStringLiteral("lblPorcGaugeStyle1"), 0xFFA9A9A9}};
        p.variante = &variante;
        p.layout = &layout;
        p.abreConfiguracao = &abreConfiguracao;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TTendenciaVendas(AOwner); };
        p.painel = {"ckbTendenciaVendas", "Tendencia de Vendas", "imgTendVendas", 3, {1, 143}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
