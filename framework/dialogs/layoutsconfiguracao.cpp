#include "framework/dialogs/layoutsconfiguracao.h"

#include "platform/ui/fonts.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

struct Fonte {
    int tamanho = 0;
    bool negrito = false;
    QString familia;
};

const Fonte Padrao{};
const Fonte Negrito{0, true, {}};
const Fonte Negrito10{10, true, {}};
const Fonte Normal10{10, false, {}};

Fonte titulo(int tamanho)
{
    return Fonte{tamanho, true, QStringLiteral("Segoe UI Semibold")};
}

PecaLayout peca(TipoPeca tipo, const char* nome, const char* pai, int x, int y, int w, int h, const char* texto = "",
                const Fonte& f = Padrao)
{
    PecaLayout p;
    p.tipo = tipo;
    p.nome = QString::fromLatin1(nome);
    p.pai = QString::fromLatin1(pai);
    p.x = x;
    p.y = y;
    p.largura = w;
    p.altura = h;
    p.texto = QString::fromUtf8(texto);
    p.familia = f.familia;
    p.tamanho = f.tamanho;
    p.negrito = f.negrito;
    return p;
}

PecaLayout moldura(int x, int y, int w, int h, const char* nome = "RConfig")
{
    return peca(TipoPeca::Retangulo, nome, "", x, y, w, h);
}

// The style book's title text: dark grey on the frame's light picture, white on a title bar.
constexpr quint32 TituloNoQuadro = 0xFF404040;
constexpr quint32 TituloNaFaixa = 0xFFFFFFFF;

// Label1: the dialog's title, in the title style.
PecaLayout cabecalho(int x, int y, int w, int h, const char* texto, int tamanho, const char* pai = "RConfig",
                     quint32 cor = TituloNoQuadro)
{
    PecaLayout p = peca(TipoPeca::Rotulo, "Label1", pai, x, y, w, h, texto, titulo(tamanho));
    p.estilo = QStringLiteral("Label1Style1");
    p.cor = cor;
    return p;
}

PecaLayout rotulo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto,
                  const Fonte& f = Negrito)
{
    return peca(TipoPeca::Rotulo, nome, pai, x, y, w, h, texto, f);
}

PecaLayout lista(const char* nome, const char* pai, int x, int y, int w, int h, const Fonte& f = Padrao)
{
    return peca(TipoPeca::Lista, nome, pai, x, y, w, h, "", f);
}

PecaLayout marca(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto)
{
    return peca(TipoPeca::Marca, nome, pai, x, y, w, h, texto);
}

PecaLayout numero(const char* nome, const char* pai, int x, int y, int w, int h)
{
    return peca(TipoPeca::Numero, nome, pai, x, y, w, h);
}

PecaLayout linha(int x, int y, int w, int h, quint32 cor)
{
    PecaLayout p = peca(TipoPeca::Linha, "Line1", "RConfig", x, y, w, h);
    p.cor = cor;
    return p;
}

PecaLayout abas(const char* nome, int x, int y, int w, int h, const char* pai = "RConfig")
{
    return peca(TipoPeca::Abas, nome, pai, x, y, w, h);
}

PecaLayout campo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto)
{
    return peca(TipoPeca::Campo, nome, pai, x, y, w, h, texto);
}

PecaLayout grupo(const char* nome, const char* pai, int x, int y, int w, int h, const char* texto,
                 const Fonte& f = Negrito)
{
    return peca(TipoPeca::Grupo, nome, pai, x, y, w, h, texto, f);
}

PecaLayout aba(const char* nome, const char* pai, const char* texto)
{
    return peca(TipoPeca::Aba, nome, pai, 0, 0, LarguraAba, AlturaAba, texto);
}

// "Salvar" and "Cancelar", 80 x 22 on the frame.
QList<PecaLayout> botoes(int xSalvar, int xCancelar, int y, const Fonte& f = Padrao, const char* pai = "RConfig")
{
    return {peca(TipoPeca::Botao, "btnSalvarConf", pai, xSalvar, y, 80, 22, "Salvar", f),
            peca(TipoPeca::Botao, "BtnCancelarConf", pai, xCancelar, y, 80, 22, "Cancelar", f)};
}

constexpr quint32 CinzaEscuro = 0xFFA9A9A9;
constexpr quint32 CinzaFosco = 0xFF696969;

LayoutConf layout(const char* programa, int largura, int altura, QList<PecaLayout> pecas)
{
    return LayoutConf{QString::fromLatin1(programa), largura, altura, std::move(pecas)};
}

// Ortavi's dialog: the frame is RConf, its title on a grey bar with rounded top corners, the
// sales target's settings on the first tab and the display mode under the frame's on the second.
LayoutConf layoutOrtavi()
{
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

QList<LayoutConf> montaLayouts()
{
    QList<LayoutConf> l;
    l << layout("Marbone", 209, 211,
                QList<PecaLayout>{
                    moldura(-4, -3, 217, 185),
                    cabecalho(25, -1, 165, 31, "Fluxo de Caixa", 22),
                    rotulo("lblFilial", "RConfig", 15, 27, 120, 15, "Filial"),
                    lista("ppbEmpresas", "RConfig", 15, 42, 190, 21),
                    linha(15, 69, 190, 6, CinzaEscuro),
                    rotulo("lblOpacidade", "RConfig", 14, 75, 120, 15, "Opacidade"),
                    lista("ppbOpacidade", "RConfig", 15, 90, 190, 21),
                    marca("ckbSempreVisivel", "RConfig", 15, 113, 120, 19, "Sempre Visivel"),
                } + botoes(25, 113, 140));

    PecaLayout horario = rotulo("Label4", "tbiConf", 0, 47, 201, 24, "Horário de Funcionamento (Horas)");
    horario.centralizado = true;
    // Its box starts at the page's left edge: a wider one would run onto the tab's border.
    horario.larguraTexto = 197;
    l << layout("Quillet", 222, 299,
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

    l << layout("Tessaly", 232, 253,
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

    l << layout("Pondrix", 223, 272,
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

    l << layout("Corvale", 234, 258,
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

    l << layout("Wendura", 234, 287,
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

    l << layout("Sablin", 206, 211,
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

    l << layout("Dunmora", 233, 215,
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

    l << layout("Fennick", 226, 251,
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

    l << layout("Lisquet", 192, 225,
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

    l << layout("Harvolt", 188, 206,
                QList<PecaLayout>{
                    moldura(-2, -3, 193, 183),
                    cabecalho(13, 0, 167, 31, "Documentos a Pagar", 16),
                    rotulo("lblFilial", "RConfig", 13, 30, 120, 15, "Filial"),
                    lista("ppbEmpresas", "RConfig", 13, 45, 168, 21),
                    linha(12, 70, 168, 10, CinzaEscuro),
                    rotulo("lblOpacidade", "RConfig", 12, 74, 145, 17, "Opacidade"),
                    lista("ppbOpacidade", "RConfig", 12, 90, 168, 21),
                    marca("ckbSempreVisivel", "RConfig", 12, 112, 120, 19, "Sempre Visível"),
                } + botoes(13, 101, 139));

    l << layoutOrtavi();
    return l;
}

} // namespace

QRect lugarDaPeca(const PecaLayout& p, QSize pedido)
{
    if (p.largura <= 0 || p.altura <= 0)
        return QRect(QPoint(p.x, p.y), pedido);
    QRect r(p.x, p.y, p.largura, p.altura);
    const bool texto = p.tipo == TipoPeca::Rotulo || p.tipo == TipoPeca::Marca;
    if (texto && pedido.width() > p.largura) {
        const int falta = pedido.width() - p.largura;
        r.setWidth(pedido.width());
        // Centred: on the same centre, though never out past its parent's left edge.
        if (p.centralizado)
            r.moveLeft(std::max(std::min(p.x, 0), p.x - falta / 2));
    }
    return r;
}

const QList<LayoutConf>& layoutsConfiguracao()
{
    static const QList<LayoutConf> layouts = montaLayouts();
    return layouts;
}

void ajustaAbas(QTabWidget* abas)
{
    // What the header's text keeps clear of its edges on each side.
    constexpr int margem = 3;
    abas->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; width: %2px; padding: 0px; }")
                            .arg(AlturaAba)
                            .arg(LarguraAba));
    QStringList textos;
    for (int i = 0; i < abas->count(); ++i)
        textos << abas->tabText(i);
    QTabBar* barra = abas->tabBar();
    barra->setElideMode(Qt::ElideNone);
    barra->setFont(ui::fittingFont(barra->font(), textos, LarguraAba - 2 * margem));
}

const LayoutConf* layoutDoPrograma(const QString& programa)
{
    for (const LayoutConf& l : layoutsConfiguracao())
        if (l.programa == programa)
            return &l;
    return nullptr;
}
