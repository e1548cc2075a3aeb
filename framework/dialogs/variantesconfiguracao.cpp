#include "framework/dialogs/variantesconfiguracao.h"

#include "framework/config/tconfig.h"

const QStringList ItensOpacidade = {QStringLiteral("100%"), QStringLiteral("  80%"), QStringLiteral("  60%"),
                                    QStringLiteral("  40%"), QStringLiteral("  20%")};
const QStringList ValoresOpacidade = {QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("60"),
                                      QStringLiteral("40"), QStringLiteral("20")};

namespace {

const ChaveConfig Chaves[] = {
    {"Periodo", &TConfig::Periodo, &TConfig::setPeriodo},
    {"Listar", &TConfig::Listar, &TConfig::setListar},
    {"TipoDeLucro", &TConfig::TipoDeLucro, &TConfig::setTipoDeLucro},
    {"Faturados", &TConfig::Faturados, &TConfig::setFaturados},
    {"Margem", &TConfig::Margem, &TConfig::setMargem},
    {"HoraIni", &TConfig::HoraIni, &TConfig::setHoraIni},
    {"HoraFim", &TConfig::HoraFim, &TConfig::setHoraFim},
};

RotuloConf rotulo(const char* nome, const char* texto, int tamanho = 0)
{
    return RotuloConf{QString::fromLatin1(nome), QString::fromUtf8(texto), true, tamanho};
}

ControleConf lista(const char* nome, const char* chave, QStringList itens, RotuloConf acima,
                   Releitura releitura = Releitura::Inteiro, int inicial = 0, int tamanhoFonte = 0)
{
    ControleConf c;
    c.tipo = TipoControle::Lista;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = releitura;
    c.itens = std::move(itens);
    c.inicial = inicial;
    c.acima = std::move(acima);
    c.tamanhoFonte = tamanhoFonte;
    return c;
}

ControleConf numero(const char* nome, const char* chave, int minimo, int maximo, int inicial, Releitura releitura,
                    RotuloConf acima, RotuloConf depois, bool mesmaLinha = false)
{
    ControleConf c;
    c.tipo = TipoControle::Numero;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = releitura;
    c.minimo = minimo;
    c.maximo = maximo;
    c.inicial = inicial;
    c.acima = std::move(acima);
    c.depois = std::move(depois);
    c.mesmaLinha = mesmaLinha;
    return c;
}

ControleConf marca(const char* nome, const char* chave, const char* texto)
{
    ControleConf c;
    c.tipo = TipoControle::Marca;
    c.nome = QString::fromLatin1(nome);
    c.chave = QString::fromLatin1(chave);
    c.releitura = Releitura::TextoUm;
    c.itens = {QString::fromUtf8(texto)};
    return c;
}

QStringList textos(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* t : l)
        r << QString::fromUtf8(t);
    return r;
}

const QStringList PeriodosABC = textos(
    {"Mês Corrente", "Ultimos 07 Dias", "Ultimos 30 Dias", "Ultimos 60 Dias", "Ultimos 90 Dias"});
const QStringList MedidasABC = textos({"Mais Rentável", "Mais Vendidos (Quantidade)", "Valor Total das Vendas"});
const QStringList PrecosABC = textos({"Preço Médio Atual", "Preço de Custo Atual", "Preço Médio do Dia da Venda",
                                      "Preço de Custos do Dia da Venda", "Preço da Última Entrada",
                                      "Preço de Custo Gerêncial"});

constexpr quint32 CinzaEscuro = 0xFFA9A9A9;
constexpr quint32 CinzaFosco = 0xFF696969;

AbaConf aba(const char* nome, const char* texto)
{
    return AbaConf{QString::fromLatin1(nome), QString::fromUtf8(texto)};
}

QList<VarianteConf> montaVariantes()
{
    QList<VarianteConf> v;

    {
        VarianteConf c;
        c.programa = QStringLiteral("Marbone");
        c.titulo = QStringLiteral("Fluxo de Caixa");
        c.tamanhoTitulo = 22;
        c.textoSempreVisivel = QStringLiteral("Sempre Visivel");
        c.corLinha = CinzaEscuro;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Quillet");
        c.titulo = QStringLiteral("Vendas Por Hora");
        c.nomeAbas = QStringLiteral("TabControl1");
        c.abaConfig = aba("tbiConf", "Configurações");
        c.controles = {
            numero("SbHoraIni", "HoraIni", 0, 23, 0, Releitura::Inteiro,
                   rotulo("Label4", "Horário de Funcionamento (Horas)"), rotulo("Label3", "h  ás")),
            numero("SbHoraFim", "HoraFim", 0, 23, 23, Releitura::Inteiro, {}, rotulo("Label8", "h"), true),
        };
        c.corLinha = CinzaEscuro;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Tessaly");
        c.titulo = QStringLiteral("Curva ABC Vendedores");
        c.filiais = EstiloFiliais::Nome;
        c.nomeAbas = QStringLiteral("tbcConfig");
        c.abaConfig = aba("tbiConfigC", "Configurações");
        c.abaGeral = aba("tbiConfigG", "Geral");
        c.controles = {
            lista("ppbListar", "Listar", MedidasABC, rotulo("lblListar", "Listar", 10), Releitura::Inteiro, 0, 10),
            lista("ppbPeriodo", "Periodo", PeriodosABC, rotulo("lblPeriodo", "Período", 10),
                  Releitura::InteiroSeNaoVazio, 0, 10),
            lista("ppbTpPreco", "TipoDeLucro", PrecosABC,
                  rotulo("lblTpPreco", "Tipo de Preço p/ Cálculo do Lucro", 10), Releitura::Inteiro, 0, 10),
        };
        c.tamanhoFonteBotoes = 10;
        c.botoesNegrito = true;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Pondrix");
        c.titulo = QStringLiteral("Rentabilidade");
        c.filiais = EstiloFiliais::NomeSemTodas;
        c.nomeRotuloFilial = QStringLiteral("Label2");
        c.controles = {
            lista("ppbPeriodo", "Periodo", textos({"Diário", "Semanal", "Mensal", "Anual"}),
                  rotulo("lblPerido", "Período"), Releitura::InteiroSeNaoVazio),
        };
        c.corLinha = CinzaFosco;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Corvale");
        c.titulo = QStringLiteral("Produtos Mais Vendidos");
        c.tamanhoTitulo = 17;
        c.nomeAbas = QStringLiteral("tbcConfiguracao");
        c.abaConfig = aba("tbiConfig", "Configuração");
        c.abaGeral = aba("tbiGeral", "Geral");
        c.controles = {
            lista("CbPeriodo", "Periodo", PeriodosABC, rotulo("Label3", "Período")),
            lista("PListar", "Listar", MedidasABC, rotulo("Label13", "Listar")),
            lista("pbTpPreco", "TipoDeLucro", PrecosABC.mid(0, 5), rotulo("Label2", "Tipo de Preço p/ Cálculo do Lucro"),
                  Releitura::Inteiro, 1),
        };
        c.rotuloOpacidade.negrito = false;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Wendura");
        c.titulo = QStringLiteral("Grupos Mais Vendidos");
        c.nomeAbas = QStringLiteral("tbcConfiguracao");
        c.abaConfig = aba("tbiConfig", "Configuração");
        c.abaGeral = aba("tbiGeral", "Geral");
        c.controles = {
            lista("CbPeriodo", "Periodo", PeriodosABC, rotulo("Label3", "Período", 10), Releitura::Inteiro, 0, 10),
            lista("PListar", "Listar", textos({"Código", "Maior Vendas", "Mais Vendidos (Quantidade)"}),
                  rotulo("Label13", "Listar", 10), Releitura::Inteiro, 0, 10),
            lista("pbTpPreco", "TipoDeLucro",
                  textos({"Preço Médio Atual", "Preço de Custo Atual", "Preço da Última Entrada",
                          "Preço de Custo Gerencial"}),
                  rotulo("Label2", "Tipo de Preço p/ Cálculo do Lucro", 10), Releitura::Inteiro, 0, 10),
            marca("ckbFaturados", "Faturados", "Apenas Faturados"),
        };
        c.rotuloOpacidade.tamanho = 10;
        c.tamanhoFonteBotoes = 10;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Sablin");
        c.titulo = QStringLiteral("Saldo Disp./Circulante");
        c.filiais = EstiloFiliais::Nome;
        c.nomeRotuloFilial = QStringLiteral("Label2");
        c.corLinha = CinzaFosco;
        v << c;
    }
    {
        // The sales-target settings belong on the first tab, beside the branch; TFrmConfTendVendas
        // gives them their items and rules.
        VarianteConf c;
        c.programa = QStringLiteral("Ortavi");
        c.titulo = QStringLiteral("Termometro de Vendas");
        c.nomeAbas = QStringLiteral("tbcConfiguracao");
        c.abaConfig = aba("tbiConfig", "Configuração");
        c.abaGeral = aba("tbiGeral", "Geral");
        v << c;
    }
    {
        // Kelbrun's program runs a dialog of its own (tfrmconfcontascaixa.h) with the period and
        // the cash accounts; this entry keeps the frame's data for the table of programs.
        VarianteConf c;
        c.programa = QStringLiteral("Kelbrun");
        c.titulo = QStringLiteral("Kelbrun");
        c.nomeAbas = QStringLiteral("TabControl1");
        c.abaConfig = aba("tbiConfig", "Configurações");
        c.abaGeral = aba("tbiGeral", "Geral");
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Dunmora");
        c.titulo = QStringLiteral("Indice de Inadimplência");
        c.tamanhoTitulo = 15;
        c.nomeAbas = QStringLiteral("tbcConfig");
        c.abaConfig = aba("tbConfig", "Configurações");
        c.abaGeral = aba("tbGeral", "Geral");
        c.controles = {
            lista("PbPeriodo", "Periodo",
                  textos({"Mês Atual", "Ultimos 2 Meses", "Ultimos 3 Meses", "Ultimos 6 Meses", "Ultimos 12 Meses"}),
                  rotulo("lblPeriodo", "Período")),
        };
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Fennick");
        c.titulo = QStringLiteral("Ponto Crítico");
        c.filiais = EstiloFiliais::Nome;
        c.nomeRotuloFilial = QStringLiteral("lblEmpresas");
        c.controles = {
            numero("spnMargem", "Margem", 0, 1000, 0, Releitura::TextoNaCaixa,
                   rotulo("lblMargem", "Buscar Produtos que estiverem a"), rotulo("lblMargem2", "% do Est. Mínimo")),
        };
        c.corLinha = CinzaFosco;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Lisquet");
        c.titulo = QStringLiteral("Documentos a Receber");
        c.tamanhoTitulo = 16;
        c.sempreVisivelPorTexto = true;
        c.corLinha = CinzaEscuro;
        v << c;
    }
    {
        VarianteConf c;
        c.programa = QStringLiteral("Harvolt");
        c.titulo = QStringLiteral("Documentos a Pagar");
        c.tamanhoTitulo = 16;
        c.sempreVisivelPorTexto = true;
        c.corLinha = CinzaEscuro;
        v << c;
    }
    return v;
}

} // namespace

const ChaveConfig* chaveConfig(const QString& nome)
{
    for (const ChaveConfig& c : Chaves)
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

const QList<VarianteConf>& variantesConfiguracao()
{
    static const QList<VarianteConf> variantes = montaVariantes();
    return variantes;
}

const VarianteConf* varianteDoPrograma(const QString& programa)
{
    for (const VarianteConf& v : variantesConfiguracao())
        if (v.programa == programa)
            return &v;
    return nullptr;
}
