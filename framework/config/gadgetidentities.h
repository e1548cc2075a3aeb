#pragma once
// The identities of the suite's gadget programs and the framework's typed constants: the
// launcher, the start-up, the about box, the tray icon, the start-with-session entry and the
// single-instance guard all take their names from here. Each identity is its program's own,
// from its descriptor (framework/programa/programa.h); the table is the program list's.

#include "framework/programa/programa.h"

#include <QList>
#include <QString>

inline const QString VERSAO_GADGET = QStringLiteral("17.04bb");
inline const QString SECAO_CONFIG_ARQINI = QStringLiteral("Configuracoes");

// The gadgets in the program list's order.
const QList<GadgetIdentity>& gadgetIdentities();

// The identity of a program by its file name, or of a gadget by its code (exact letter case);
// nullptr when there is none.
const GadgetIdentity* findGadgetByProgram(const QString& program);
const GadgetIdentity* findGadgetByCode(const QString& code);
