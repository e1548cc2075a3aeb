#pragma once
// TFrmConfiguracao: the settings dialog of a gadget program. One class for every program; each
// builds its own variant (variantesconfiguracao.h, from the program's descriptor) around the
// common frame: title, branch list, opacity, always on top, "Salvar" and "Cancelar".
//
// Life: made once, at the first click of the gadget's settings button, with no owner, and
// kept hidden between openings, so the controls show at the next opening what they were left
// with. The gadgets' RConfClick runs the whole protocol with one call:
//
//   void TMinhaGadget::RConfClick(QObject*)
//   {
//       AbreConfiguracao(this, rtgResumo->isVisible() ? rtgResumo : rtgDetalhe);
//   }
//
// which is, for the shared dialog, step by step (a gadget may write it out itself):
//
//   if (!FrmConfiguracao)
//       FrmConfiguracao = new TFrmConfiguracao();      // the running program's own variant
//   FrmConfiguracao->AdicionaGadget(this);
//   FrmConfiguracao->SelecionaPrimeiraAba();
//   VerificaPosForm(FrmConfiguracao, painel);
//   VerificaMargens(FrmConfiguracao);
//   MostraModal(FrmConfiguracao);
//
// Making the dialog runs FormCreate: the active branches are read, and, when the settings
// file exists, the controls show the program's stored settings. A stored value that must be a
// whole number and is none, an index beyond its list or a database error throws out of the
// constructor (brfmt::ConversionError, ui::Error, db::DatabaseError): no dialog is left, and
// the next click tries again. AbreConfiguracao shows that one message itself.
//
// "Salvar" puts the controls' values into the gadget's TConfig, writes the gadget's section,
// connects the database again, refreshes the gadget and hides the dialog. It never runs
// inside a refresh: a click that comes while one runs waits for its end, so the reconnection
// never closes the connection under an open query. A section that cannot be written shows
// its message and leaves the dialog open, with nothing reconnected or refreshed.
// "Cancelar" (and Esc) only hide the dialog.

#include "framework/dialogs/variantesconfiguracao.h"
#include "framework/dialogs/gravacaopendente.h"
#include "framework/dialogs/painelconfig.h"
#include "framework/gadget/tgadget.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

struct LayoutConf;
struct PecaLayout;

namespace db {
class Query;
}
namespace ui {
class Rectangle;
}

class TFrmConfiguracao : public QDialog {
    Q_OBJECT
public:
    // The variant of `Programa` (its program file's name); empty: the program whose host form
    // is running. Runs FormCreate, which may throw (see the top).
    explicit TFrmConfiguracao(const QString& Programa = QString());
    ~TFrmConfiguracao() override;

    // The gadget the dialog edits and refreshes.
    void AdicionaGadget(TGadget* Gadget) { FGadget = Gadget; }
    TGadget* gadget() const { return FGadget; }

    const VarianteConf& variante() const { return *FVariante; }

    // The first tab of a tabbed variant; nothing for the others.
    void SelecionaPrimeiraAba();

    void FormCreate(QObject* Sender);
    void btnSalvarConfClick(QObject* Sender);
    void BtnCancelarConfClick(QObject* Sender);
    // Esc and "Cancelar": hidden, and a save that waits for a refresh is dropped.
    void reject() override;
    // A "Salvar" waits for the running refresh to end.
    bool SalvarPendente() const { return FGravacao.pendente(); }

    // The frame. Component names as the variant gives them (lblFilial is "Label2" in some).
    QWidget* RConfig = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFilial = nullptr;
    QComboBox* ppbEmpresas = nullptr;
    QLabel* lblOpacidade = nullptr;
    QComboBox* ppbOpacidade = nullptr;
    QCheckBox* ckbSempreVisivel = nullptr;
    QPushButton* btnSalvarConf = nullptr;
    QPushButton* BtnCancelarConf = nullptr;
    QWidget* Line1 = nullptr;        // nullptr where the variant has no line
    QTabWidget* tabControl = nullptr;  // nullptr where the variant has no tabs

    // The control of one of the variant's settings by its component name ("ppbListar").
    QWidget* controle(const QString& nome) const;

protected:
    // For a program whose dialog adds controls of its own (a subclass): the check before a
    // save stores anything (false: nothing is stored and the dialog stays open; the subclass
    // has told the user why), and its own settings, put into the configuration after the
    // frame's and the variant's.
    virtual bool ConfereConfiguracao() { return true; }
    virtual void GravaConfiguracaoPropria(TConfig& Conf) const { (void)Conf; }

private:
    void CriaQueryBusca();
    void CarregaEmpresas();
    void MostraEmpresaGravada(const QString& Empresa);
    void MostraConfiguracao(const TConfig& Conf);
    void GravaConfiguracao(TConfig& Conf) const;
    QString EmpresaSelecionada() const;
    void salva();
    void montaTela();
    void montaTelaDesenhada(const LayoutConf& desenho);
    // The piece's name, state, font and place, whatever its kind.
    void vestePeca(QWidget* w, const PecaLayout& p) const;
    QWidget* exigeControle(const QString& nome) const;

    const VarianteConf* FVariante = nullptr;
    TGadget* FGadget = nullptr;
    std::unique_ptr<db::Query> qryBusca;
    std::vector<FilialConf> FFiliais;
    std::vector<QWidget*> FControles;  // in the variant's order
    GravacaoPendente FGravacao;
};

// Unset until the first settings click; reset by itself should the dialog ever be deleted.
extern QPointer<TFrmConfiguracao> FrmConfiguracao;

// The settings button's protocol for `Gadget`, its dialog placed over the panel `rtgComp`: the
// dialog of its own that the running program's descriptor names, or else the shared dialog. An
// error while the dialog is made is shown as one message and leaves the dialog's global unset.
void AbreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp);

// The same protocol for a subclass of the shared dialog, kept in FrmConfiguracao: what a
// program's descriptor names as its own, AbreConfiguracao<TMeuDialogo>.
template <class TDialogo>
void AbreConfiguracao(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    confdetalhe::abreDialogo(FrmConfiguracao, Gadget, rtgComp, []() -> TFrmConfiguracao* { return new TDialogo(); });
}
