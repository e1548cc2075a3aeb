#pragma once
// TConfig: one gadget program's copy of the shared settings file, every setting as text.
//
// Accessor style, the same for every property: a getter named as the property and a setter
// named "set" + the property, e.g.  SempreVisivel() / setSempreVisivel("1").
//
// CarregarIni reads the connection from the section Configuracoes (with the stored password
// turned to clear) and, when the copy has a section, the gadget's settings from it. SalvarIni
// writes the gadget section alone, as one all-or-nothing update of the file; an optional key
// that the program has emptied is written as "key=" when its line already exists, so a
// cleared setting does not come back at the next start. Both throw desktop::IniError when the
// file cannot be read as text (CarregarIni of the cash-account gadget) or written (SalvarIni).
//
// DataInicial, DataFinal, HoraIni, HoraFim and Dia live in memory only.

#include "platform/secure/secrettext.h"

#include <QString>

namespace desktop {
class IniFile;
}

// Told where a stored password cannot be opened, by the gadgets at their start and by the
// panel when it loads the settings.
inline const QString MSG_SENHA_ILEGIVEL = QStringLiteral(
    "A senha do banco de dados guardada nas configurações não pode mais ser aberta: a chave que a "
    "protegia foi perdida ou está danificada.\nInforme a senha novamente em \"Gadgets - Painel de Controle\".");

// The connection settings that every program shares, from the section Configuracoes, the
// stored password turned to clear: read here alone, by each gadget's TConfig and by the panel.
struct ConfigConexao {
    QString LocRem, Servidor, Protocolo, CaminhoBanco, Usuario;
    // In guarded memory (see secure::SecretText).
    secure::SecretText Senha;
    // The file holds a protected password that can no longer be opened: Senha is then empty.
    bool SenhaIlegivel = false;
    // That protected form as the file holds it, so that a save can keep it rather than store
    // an empty password over it (it opens again once its key is back).
    QString SenhaGuardadaIlegivel;
};
ConfigConexao LeConfigConexao(const desktop::IniFile& Ini);

class TConfig {
public:
    // A copy bound to the gadget section `Secao`, every other field empty. The branch-name
    // lookup passes no section and then reads Configuracoes alone.
    explicit TConfig(const QString& Secao = QString());

    // The gadget section this copy belongs to; empty for the branch-name lookup's copies.
    const QString& Secao() const { return FSecao; }

    void CarregarIni();
    void SalvarIni();
    // Fills the defaults of empty settings: those of every gadget, then those of the program
    // whose code `SiglaGadget` is (the code passed at start-up, compared in exact letter case).
    void InstanciaVariaveis(const QString& SiglaGadget);

    QString LocRem() const { return FConexao.LocRem; }
    void setLocRem(const QString& v) { FConexao.LocRem = v; }
    QString Servidor() const { return FConexao.Servidor; }
    void setServidor(const QString& v) { FConexao.Servidor = v; }
    QString Protocolo() const { return FConexao.Protocolo; }
    void setProtocolo(const QString& v) { FConexao.Protocolo = v; }
    QString CaminhoBanco() const { return FConexao.CaminhoBanco; }
    void setCaminhoBanco(const QString& v) { FConexao.CaminhoBanco = v; }
    QString Usuario() const { return FConexao.Usuario; }
    void setUsuario(const QString& v) { FConexao.Usuario = v; }
    // In clear, in guarded memory: the protected form exists only in the file.
    const secure::SecretText& Senha() const { return FConexao.Senha; }
    void setSenha(const secure::SecretText& v) { FConexao.Senha = v; }
    // The file holds a protected password that can no longer be opened (its key file lost,
    // replaced or damaged): Senha() is then empty and the password must be entered again.
    bool SenhaIlegivel() const { return FConexao.SenhaIlegivel; }
    QString SempreVisivel() const { return FSempreVisivel; }
    void setSempreVisivel(const QString& v) { FSempreVisivel = v; }
    QString Transparencia() const { return FTransparencia; }
    void setTransparencia(const QString& v) { FTransparencia = v; }
    QString Empresa() const { return FEmpresa; }
    void setEmpresa(const QString& v) { FEmpresa = v; }
    QString AtualizaDados() const { return FAtualizaDados; }
    void setAtualizaDados(const QString& v) { FAtualizaDados = v; }
    QString Periodo() const { return FPeriodo; }
    void setPeriodo(const QString& v) { FPeriodo = v; }
    QString PosX() const { return FPosX; }
    void setPosX(const QString& v) { FPosX = v; }
    QString PosY() const { return FPosY; }
    void setPosY(const QString& v) { FPosY = v; }
    QString IniWindows() const { return FIniWindows; }
    void setIniWindows(const QString& v) { FIniWindows = v; }
    QString DataInicial() const { return FDataInicial; }
    void setDataInicial(const QString& v) { FDataInicial = v; }
    QString DataFinal() const { return FDataFinal; }
    void setDataFinal(const QString& v) { FDataFinal = v; }
    QString TipoDeLucro() const { return FTipoDeLucro; }
    void setTipoDeLucro(const QString& v) { FTipoDeLucro = v; }
    QString Listar() const { return FListar; }
    void setListar(const QString& v) { FListar = v; }
    QString Faturados() const { return FFaturados; }
    void setFaturados(const QString& v) { FFaturados = v; }
    // Key ContasCaixa.
    QString Contas() const { return FContas; }
    void setContas(const QString& v) { FContas = v; }
    QString Margem() const { return FMargem; }
    void setMargem(const QString& v) { FMargem = v; }
    QString HoraIni() const { return FHoraIni; }
    void setHoraIni(const QString& v) { FHoraIni = v; }
    QString HoraFim() const { return FHoraFim; }
    void setHoraFim(const QString& v) { FHoraFim = v; }
    QString Dia() const { return FDia; }
    void setDia(const QString& v) { FDia = v; }
    QString Meta() const { return FMeta; }
    void setMeta(const QString& v) { FMeta = v; }
    QString Devolucoes() const { return FDevolucoes; }
    void setDevolucoes(const QString& v) { FDevolucoes = v; }
    QString Trocas() const { return FTrocas; }
    void setTrocas(const QString& v) { FTrocas = v; }
    QString Pedidos() const { return FPedidos; }
    void setPedidos(const QString& v) { FPedidos = v; }
    QString TiposPedido() const { return FTiposPedido; }
    void setTiposPedido(const QString& v) { FTiposPedido = v; }
    QString HoraIniExp() const { return FHoraIniExp; }
    void setHoraIniExp(const QString& v) { FHoraIniExp = v; }
    QString HoraFimExp() const { return FHoraFimExp; }
    void setHoraFimExp(const QString& v) { FHoraFimExp = v; }
    QString Modo() const { return FModo; }
    void setModo(const QString& v) { FModo = v; }

    // A fresh section's default, for the programs' own: `Valor` where the setting is empty.
    void PreencheVazio(QString (TConfig::*Ler)() const, void (TConfig::*Gravar)(const QString&), const char* Valor)
    {
        if ((this->*Ler)().isEmpty())
            (this->*Gravar)(QString::fromUtf8(Valor));
    }

private:
    // The value of ContasCaixa read from the file as plain text, with no length limit.
    QString RetornaContasCaixa() const;

    QString FSecao;
    ConfigConexao FConexao;
    QString FSempreVisivel, FTransparencia, FEmpresa, FAtualizaDados, FPosX, FPosY, FIniWindows, FPeriodo;
    QString FDataInicial, FDataFinal, FTipoDeLucro, FListar, FFaturados, FContas, FMargem, FHoraIni, FHoraFim;
    QString FDia, FModo, FMeta, FDevolucoes, FTrocas, FPedidos, FTiposPedido, FHoraIniExp, FHoraFimExp;
};
