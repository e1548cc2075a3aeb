// Quillet's descriptor: its identity, its settings and its dialog, its place in the panel and its icon.
#include "framework/config/tconfig.h"
#include "framework/dialogs/layoutsconfiguracao.h"
#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/quillet/tquillet.h"

// The resource lives in a static library: it is registered when the icon is first asked for.
static void iniciaIcone()
{
    // Q_INIT_RESOURCE takes the base name of the resource file, so Quillet here must match that
    // file's name.
    Q_INIT_RESOURCE(Quillet);
}

namespace {

// Gives PreencheVazio each hour setting's getter, setter and default text: "8" for HoraIni and
// "18" for HoraFim, the two ends of the working hours that the dialog labels.
void padroes(TConfig& c)
{
    c.PreencheVazio(&TConfig::HoraIni, &TConfig::setHoraIni, "8");
    c.PreencheVazio(&TConfig::HoraFim, &TConfig::setHoraFim, "18");
}

VarianteConf varianteDoDialogo()
{
    VarianteConf v;
    v.programa = QStringLiteral("Quillet");
    // These control names match the numero pieces SbHoraIni and SbHoraFim in desenhoDoDialogo, and
    // each control is bound to the TConfig setting of the same stem. Both span 0 to 23 and are
    // read back as integers.
    v.controles = {
        variante::numero("SbHoraIni", "HoraIni", 0, 23, 0, Releitura::Inteiro),
        variante::numero("SbHoraFim", "HoraFim", 0, 23, 23, Releitura::Inteiro),
    };
    return v;
}

LayoutConf desenhoDoDialogo()
{
    using namespace desenho;
    // The label sits on tbiConf at y 47, above the two spin boxes at y 75, and its text is set
    // centred.
    PecaLayout horario = rotulo("Label4", "tbiConf", 0, 47, 201, 24, "Horário de Funcionamento (Horas)");
    horario.centralizado = true;
    // Its box starts at the page's left edge: a wider one would run onto the tab's border.
    horario.larguraTexto = 197;
    // The dialog is 222 by 299. The tab control runs from y 38 to 161 (38 + 123), so the dark-grey
    // line at 161 marks its bottom. The opacity and always-visible controls below it sit on
    // RConfig, not on the tab. The pieces from botoes are appended with QList's +.
    return layout("Quillet", 222, 299,
                  QList<PecaLayout>{
                      moldura(-3, -5, 230, 280),
                      cabecalho(8, 6, 201, 31, "Vendas Por Hora", 18),
                      abas("TabControl1", 8, 38, 213, 123),
                      aba("tbiConf", "TabControl1", "Configurações"),
                      rotulo("lblFilial", "tbiConf", 3, 3, 120, 15, "Filial"),
                      lista("ppbEmpresas", "tbiConf", 3, 17, 207, 21),
                      horario,
                      numero("SbHoraIni", "tbiConf", 16, 75, 65, 22),
                      numero("SbHoraFim", "tbiConf", 116, 75, 65, 22),
                      rotulo("Label3", "tbiConf", 83, 78, 33, 17, "h  ás"),
                      rotulo("Label8", "tbiConf", 182, 78, 17, 17, "h"),
                      linha(12, 161, 210, 10, CinzaEscuro),
                      rotulo("lblOpacidade", "RConfig", 10, 165, 120, 15, "Opacidade"),
                      lista("ppbOpacidade", "RConfig", 10, 180, 210, 21),
                      marca("ckbSempreVisivel", "RConfig", 8, 202, 120, 19, "Sempre Visível"),
                  } + botoes(32, 120, 228));
}

} // namespace

// Each static is built once, on the first call, and lives until exit, so the Programa can keep the
// addresses of variante and layout. Both are declared first, so they exist before the lambda reads
// them.
const Programa& programaQuillet()
{
    static const VarianteConf variante = varianteDoDialogo();
    static const LayoutConf layout = desenhoDoDialogo();
    static const Programa programa = [] {
        Programa p;
        p.identidade = {
            QStringLiteral("Quillet"),                       // program
            QStringLiteral("GVH"),                           // code
            QStringLiteral("GadGetVendHora"),                // section
            QStringLiteral("NOME_GGT_QUILLET"),              // display-name constant
            NOME_GGT_QUILLET,                                // display name
            QStringLiteral("frmQuillet"),                    // host form name
            QStringLiteral("TQuillet"),                      // gadget class
            QStringLiteral("GVH")                            // start-up code
        };
        p.padroes = &padroes;
        p.variante = &variante;
        p.layout = &layout;
        p.livrosDeEstilo = {QStringLiteral("StyleBook1")};
        p.livroDoForm = QStringLiteral("StyleBook1");
        // This is the same factory that TfrmQuillet passes to its base: a new TQuillet on the
        // given host form.
        p.criaGadget = [](ui::HostForm* AOwner) -> TGadget* { return new TQuillet(AOwner); };
        p.painel = {"ckbQuillet", "Vendas por Hora", "imgVendaHoras", 6, {1, 287}};
        p.iniciaIcone = &iniciaIcone;
        return p;
    }();
    return programa;
}
