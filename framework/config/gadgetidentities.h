#pragma once
// The identities of the thirteen gadget programs and the framework's typed constants, as data:
// the launcher, the start-up, the about box, the tray icon, the start-with-session entry and the
// single-instance guard all take their names from here.

#include <QList>
#include <QString>

inline const QString VERSAO_GADGET = QStringLiteral("17.04bb");
inline const QString SECAO_CONFIG_ARQINI = QStringLiteral("Configuracoes");

// Display names: the gadget's title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_FLUXO_CAIXA = QStringLiteral("Fluxo de Caixa");
inline const QString NOME_GGT_QUILLET = QStringLiteral("Vendas por Hora");
inline const QString NOME_GGT_CABC_VENDEDOR = QStringLiteral("Ranking de Vendedores");
inline const QString NOME_GGT_RENTABILIDADE = QStringLiteral("Rentabilidade");
inline const QString NOME_GGT_CABC_PRODUTOS = QStringLiteral("Produtos mais Vendidos");
inline const QString NOME_GGT_CABC_GRUPOS = QStringLiteral("Ranking de Grupos");
inline const QString NOME_GGT_SALDO_DISPCIRC = QStringLiteral("Saldo Disponivel/Circulante");
inline const QString NOME_GGT_TEND_VENDAS = QStringLiteral("Tendência de Vendas");
inline const QString NOME_GGT_CONTAS_CAIXA = QStringLiteral("Contas Caixa");
inline const QString NOME_GGT_INDICE_INADIM = QStringLiteral("Indice de Inadimplência");
inline const QString NOME_GGT_PONTO_CRITICO = QStringLiteral("Produtos em Ponto Crítico");
inline const QString NOME_GGT_CONTAS_RECEBER = QStringLiteral("Contas a Receber");
inline const QString NOME_GGT_CONTAS_PAGAR = QStringLiteral("Contas a Pagar");

struct GadgetIdentity {
    QString program;             // the program file's name ("Quillet"; no extension on Linux)
    QString code;                // gadget code ("GVH")
    QString section;             // its section of the settings file ("GadGetVendHora")
    QString displayNameConstant; // name of the display-name constant ("NOME_GGT_QUILLET")
    QString displayName;         // its text ("Vendas por Hora")
    QString hostFormClass;       // "TfrmQuillet"
    QString hostFormName;        // component name of the host form, also the single-instance name
    QString gadgetClass;         // "TQuillet"
    QString startupCode;         // what the host form passes to InstanciaVariaveis (may be empty;
                                 // Ortavi passes its code so that its section gets its defaults)
};

// The thirteen gadgets in the table's order (Marbone first, Harvolt last).
const QList<GadgetIdentity>& gadgetIdentities();

// The identity of a program by its file name, or of a gadget by its code (exact letter case);
// nullptr when there is none.
const GadgetIdentity* findGadgetByProgram(const QString& program);
const GadgetIdentity* findGadgetByCode(const QString& code);
