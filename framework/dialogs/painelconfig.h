#pragma once
// What every settings dialog is made of: its window, the frame's body, a title bar, the line
// along a box's top edge, the window cut to the frame's shape, the started gadget whose
// settings it edits and the branches it offers.

#include "framework/gadget/tgadget.h"
#include "platform/ui/messages.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class TConexao;
class TConfig;
class TInicializacao;

namespace db {
class Query;
}

// The program's start-up with its settings and connection; throws ui::Error ("A gadget ainda
// não foi iniciada.") before the gadget has started.
TInicializacao& inicializacaoDaGadget();

// A dialog's save: `Grava` writes the dialog's values into the settings of `Gadget` (the
// started program's when there is none), which are then written to the file; the program's
// connection is made again and the gadget refreshed, asked by `Sender`. What throws stops it
// there, the file unwritten or the connection not made again.
void gravaEAtualiza(TGadget* Gadget, QObject* Sender, const std::function<void(TConfig&)>& Grava);

// A branch of the branch list: its code, which the setting stores, and its name.
struct FilialConf {
    QString codigo;
    QString nome;
};

// The active branches, read with `Consulta` (a statement on the program's connection) once a
// connection lost since the last refresh is made again; the cursor is closed afterwards. A
// failure also counts as told for the refreshes, and is thrown as db::DatabaseError with "Não
// foi possível ler as filiais do banco de dados." above the server's reason.
std::vector<FilialConf> leFiliaisAtivas(TConexao& Conexao, db::Query& Consulta);

// The settings dialog's window: named "FrmConfiguracao", captioned "Configurações", frameless
// and translucent (its frame draws the body), its texts black whatever the desktop's theme.
void preparaJanelaDeConfiguracao(QDialog* dialogo);

// The frame's body: a soft grey picture stretched over it, no stroke, rounded corners.
class PainelConfig : public QWidget {
public:
    explicit PainelConfig(QWidget* parent, int raio = 6);
    int raio() const { return raio_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int raio_;
};

// A title bar: solid, no stroke, only its two top corners rounded.
class FaixaTitulo : public QWidget {
public:
    FaixaTitulo(QWidget* parent, QColor cor, int raio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor cor_;
    int raio_;
};

// A line drawn along the top edge of its box only.
class LinhaTopo : public QWidget {
public:
    LinhaTopo(QWidget* parent, QColor cor);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor cor_;
};

// The dialog's window is the frame's body and nothing else: what lies outside it (the margins
// of the client area the frame does not cover, its rounded corners) is cut from the window, so
// the desktop shows there and takes the clicks even where no compositor draws the translucent
// background. Run once the frame has its place; the dialogs keep their size.
void recortaPeloPainel(QWidget* dialogo, const PainelConfig* painel);

namespace confdetalhe {
// The settings button's protocol for a dialog kept in `Global`: made by `cria` at the first
// click (the branch list is read on the program's connection, which a running refresh of
// `Gadget` first gives up; an error is one message and leaves `Global` unset), given its
// gadget, then shown on its first tab beside the panel `rtgComp`, within the screen, modally.
template <class D, class G, class Cria>
void abreDialogo(QPointer<D>& Global, G* Gadget, ui::Rectangle* rtgComp, Cria cria)
{
    if (!Global) {
        const bool feito = ui::guarded([&] {
            if (Gadget)
                Gadget->LiberarConexao();
            Global = cria();
        });
        if (!feito || !Global)
            return;
    }
    Global->AdicionaGadget(Gadget);
    ui::guarded([&] {
        D* dialogo = Global;
        dialogo->SelecionaPrimeiraAba();
        Gadget->VerificaPosForm(dialogo, rtgComp);
        Gadget->VerificaMargens(dialogo);
        Gadget->MostraModal(dialogo);
    });
}
} // namespace confdetalhe

