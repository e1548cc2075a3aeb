#pragma once
// The about box every gadget program carries: the gadget's title, version, equivalent ERP
// report and description on a rounded panel. Created once, at the first about click, then
// refilled and shown again at each click; OK only hides it.

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class GlassButton;

// What the about box shows of a gadget: the texts TGadget keeps from setInformacoes.
struct InformacoesGadget {
    QString Titulo;
    QString Versao;
    QString Equivalencia;
    QString Descricao;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // With a parent window the box is transient for it, so a gadget kept on top never hides it.
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Fills the texts from the gadget; nothing at all without one. An empty title or version
    // shows the suite's defaults, as the gadget's own getters would.
    void CarregaInformacoes(const InformacoesGadget* Gadget);

    // Hides the box and ends its modal showing; the same box is shown again at the next click.
    void btnOkClick(QObject* Sender);

    QWidget* Rectangle1 = nullptr;
    QLabel* imgIcone = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblVer = nullptr;
    QLabel* lblVersao = nullptr;
    QLabel* lblRC = nullptr;
    QLabel* lblRelCons = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* txtDescricao = nullptr;
    GlassButton* btnOk = nullptr;
    QLabel* imgLogo = nullptr;

protected:
    // Without a compositor the box keeps to its rounded panel, so its corners show the desktop.
    void showEvent(QShowEvent* event) override;
};

// Unset until the first about click; reset by itself should the box ever be deleted.
extern QPointer<TfrmAbout> frmAbout;
