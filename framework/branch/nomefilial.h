#pragma once
// The name of an ERP branch by its code, for the branch caption of every gadget.

#include <QString>

class TConexao;

// The branch's name, or the empty text when no branch has the code or its name is empty.
// Each call reads the section Configuracoes afresh and opens a connection of its own, so a
// connection saved in the panel since the program started is the one used; everything it
// opens is released before it returns, also when it fails. A database that cannot be reached
// or read raises db::DatabaseError, its text a sentence saying which step failed above the
// server's own reason; a settings file that cannot be read, its own error.
QString NomeFilial(const QString& CodFilial);

// The caption of no branch chosen: the branch caption of every gadget and the first entry of
// every branch list.
inline const QString TODAS_AS_FILIAIS = QStringLiteral("Todas as Filiais");

// The branch caption of a gadget: the branch's name by its code (NomeFilial, which reads the
// database), or TODAS_AS_FILIAIS when no branch is chosen (`Empresa` empty).
QString FilialOuTodas(const QString& Empresa);

// The branch caption of the sample figures (TGadget::Exemplo): that of no branch chosen, whatever
// the settings name, since the chosen branch's name is read from the database and the sample run
// reaches none.
QString FilialDeExemplo();

// The branch caption as a step of its own, before a refresh reads its figures
// (TGadget::LerFiguras): the chosen branch's name through FilialOuTodas, or the sample's.
struct FiltroFilial {
    QString Empresa;
};
QString LeFilial(TConexao& Conexao, const FiltroFilial& F);
QString FilialDeExemplo(const FiltroFilial& F);
