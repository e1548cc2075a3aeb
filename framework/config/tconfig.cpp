#include "framework/config/tconfig.h"

#include "framework/config/gadgetidentities.h"
#include "framework/programa/programa.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"
#include "platform/desktop/settingsfile.h"

#include <QRegularExpression>

ConfigConexao LeConfigConexao(const desktop::IniFile& Ini)
{
    const auto conf = [&](const char* key) { return Ini.readString(SECAO_CONFIG_ARQINI, QLatin1String(key)); };
    ConfigConexao c;
    c.LocRem = conf("LocRem");
    c.Servidor = conf("Servidor");
    c.Protocolo = conf("Protocolo");
    c.CaminhoBanco = conf("CaminhoBanco");
    c.Usuario = conf("Usuario");
    QString senhaGuardada = conf("Senha");
    c.Senha = desktop::unprotectSecret(senhaGuardada);
    // The panel stores an empty password in clear, so a protected one that opens to nothing
    // could not be opened.
    c.SenhaIlegivel = desktop::isProtectedText(senhaGuardada) && c.Senha.isEmpty();
    if (c.SenhaIlegivel)
        c.SenhaGuardadaIlegivel = senhaGuardada;
    // A password stored in clear by an earlier save is kept in guarded memory alone.
    secure::wipe(senhaGuardada);
    return c;
}

TConfig::TConfig(const QString& Secao) : FSecao(Secao) {}

void TConfig::CarregarIni()
{
    const desktop::IniFile ini(desktop::settingsFilePath());
    FConexao = LeConfigConexao(ini);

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
    // The account list can outgrow what a single read returns: where the section's program
    // keeps one, it is read as plain text.
    if (const Programa* programa = programaPorSecao(FSecao); programa && programa->contasEmTexto)
        FContas = RetornaContasCaixa();
}

QString TConfig::RetornaContasCaixa() const
{
    const QString path = desktop::settingsFilePath();
    QByteArray bytes;
    if (const int err = desktop::readIniFile(path, &bytes))
        throw desktop::IniError(desktop::iniReadError(path, err));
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
    // What the gadget's own program fills beside these.
    if (const Programa* programa = programaPorCodigo(SiglaGadget); programa && programa->padroes)
        programa->padroes(*this);
}
