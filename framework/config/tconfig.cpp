#include "framework/config/tconfig.h"

#include "framework/config/gadgetidentities.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"
#include "platform/desktop/settingsfile.h"

#include <QFile>
#include <QRegularExpression>

TConfig::TConfig(const QString& Secao) : FSecao(Secao) {}

void TConfig::CarregarIni()
{
    const desktop::IniFile ini(desktop::settingsFilePath());
    const auto conf = [&](const char* key) { return ini.readString(SECAO_CONFIG_ARQINI, QLatin1String(key)); };
    FLocRem = conf("LocRem");
    FServidor = conf("Servidor");
    FProtocolo = conf("Protocolo");
    FCaminhoBanco = conf("CaminhoBanco");
    FUsuario = conf("Usuario");
    const QString senhaGuardada = conf("Senha");
    FSenha = desktop::unprotectText(senhaGuardada);
    // The panel stores an empty password in clear, so a protected one that opens to nothing
    // could not be opened.
    FSenhaIlegivel = desktop::isProtectedText(senhaGuardada) && FSenha.isEmpty();

    if (FSecao.isEmpty())
        return;
    const auto own = [&](const char* key) { return ini.readString(FSecao, QLatin1String(key)); };
    FSempreVisivel = own("SempreVisivel");
    FTransparencia = own("Transparencia");
    FEmpresa = own("Empresa");
    FAtualizaDados = own("AtualizaDados");
    FPeriodo = own("Periodo");
    FPosX = own("PosX");
    FPosY = own("PosY");
    FTipoDeLucro = own("TipoDeLucro");
    FListar = own("Listar");
    FFaturados = own("Faturados");
    FMargem = own("Margem");
    FMeta = own("Meta");
    FHoraIniExp = own("HoraIniExp");
    FHoraFimExp = own("HoraFimExp");
    FDevolucoes = own("Devolucoes");
    FTrocas = own("Trocas");
    FPedidos = own("Pedidos");
    FTiposPedido = own("TiposPedido");
    FModo = own("Modo");
    // The account list can outgrow what a single read returns, so it is read as plain text.
    if (FSecao == QLatin1String("GadGetContaCaixa"))
        FContas = RetornaContasCaixa();
}

QString TConfig::RetornaContasCaixa() const
{
    const QString path = desktop::settingsFilePath();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw desktop::IniError(QStringLiteral("Não foi possível ler o arquivo de configurações \"%1\": %2.")
                                    .arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw desktop::IniError(QStringLiteral("Não foi possível ler o arquivo de configurações \"%1\": %2.")
                                    .arg(path, f.errorString()));
    const QString text = desktop::decodeIniText(bytes);
    static const QString needle = QStringLiteral("ContasCaixa=");
    // The line ends of the INI reader: LF, CRLF or a lone CR, so the list holds no line break.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    for (QStringView line : QStringView(text).split(lineEnd)) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype at = line.indexOf(needle);
        if (at >= 0)
            return line.mid(at + needle.size()).toString();
    }
    return {};
}

void TConfig::SalvarIni()
{
    using Entry = desktop::IniFile::Entry;
    // Optional keys are written when set, and also when emptied over an existing line, so a
    // setting the user cleared does not come back at the next start.
    const auto optional = [](const char* key, const QString& value) { return Entry{QLatin1String(key), value, true}; };
    const auto always = [](const char* key, const QString& value) { return Entry{QLatin1String(key), value, false}; };
    desktop::IniFile(desktop::settingsFilePath())
        .writeStrings(FSecao, {
                                  always("SempreVisivel", FSempreVisivel),
                                  always("Transparencia", FTransparencia),
                                  always("Empresa", FEmpresa),
                                  always("AtualizaDados", FAtualizaDados),
                                  always("Periodo", FPeriodo),
                                  always("PosX", FPosX),
                                  always("PosY", FPosY),
                                  always("IniWindows", FIniWindows),
                                  optional("TipoDeLucro", FTipoDeLucro),
                                  optional("Listar", FListar),
                                  optional("Faturados", FFaturados),
                                  optional("ContasCaixa", FContas),
                                  optional("Margem", FMargem),
                                  optional("Meta", FMeta),
                                  optional("HoraIniExp", FHoraIniExp),
                                  optional("HoraFimExp", FHoraFimExp),
                                  optional("Devolucoes", FDevolucoes),
                                  optional("Trocas", FTrocas),
                                  optional("Pedidos", FPedidos),
                                  optional("TiposPedido", FTiposPedido),
                                  always("Modo", FModo),
                                  // The application title; gadget programs set none.
                                  always("GadGet", QString()),
                              });
}

void TConfig::InstanciaVariaveis(const QString& SiglaGadget)
{
    const auto fill = [](QString& field, const char* value) {
        if (field.isEmpty())
            field = QLatin1String(value);
    };
    FIniWindows = QStringLiteral("1");
    fill(FTransparencia, "100");
    fill(FAtualizaDados, "5");
    fill(FSempreVisivel, "0");
    fill(FPeriodo, "0");
    if (SiglaGadget == QLatin1String("GRT"))
        fill(FEmpresa, "00");
    if (SiglaGadget == QLatin1String("GPP"))
        fill(FMargem, "20");
    if (SiglaGadget == QLatin1String("GVH")) {
        fill(FHoraIni, "8");
        fill(FHoraFim, "18");
    }
    if (SiglaGadget == QLatin1String("GPM") || SiglaGadget == QLatin1String("GCG")
        || SiglaGadget == QLatin1String("GCV")) {
        fill(FListar, "0");
        fill(FTipoDeLucro, "1");
    }
    // The sales target: the settings dialog's own design values. Without them a fresh section
    // could neither refresh (Pedidos and Meta are read as numbers) nor open its dialog, the one
    // place that writes them. The order types stay empty: every type counts.
    if (SiglaGadget == QLatin1String("GTV")) {
        fill(FPedidos, "2");
        fill(FMeta, "0,00");
        fill(FHoraIniExp, "00:00");
        fill(FHoraFimExp, "23:59");
        fill(FDevolucoes, "1");
        fill(FTrocas, "1");
        fill(FModo, "G");
    }
}
