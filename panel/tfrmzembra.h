#pragma once
// The control panel's window: a shaped window (the opaque parts of its background picture take
// the clicks, the rest reaches the desktop) with the gadgets' check boxes, the preview of
// the gadget last clicked, "Iniciar Gadgets", "Configurações" and "X". Controls carry their
// names as objectName ("spbConfigurações" included), so tests find them with findChild.

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;

// One gadget check box, top to bottom, which is also the order the programs are started in.
struct CaixaGadget {
    const char* caixa;  // the check box's name
    const char* texto;  // its text
    const char* codigo; // the gadget's code in the identity table, which names its program file
    const char* previa; // its preview picture in frmPrints
};
const QList<CaixaGadget>& caixasGadgets();

class TFrmZembra : public QWidget {
    Q_OBJECT
public:
    explicit TFrmZembra(QWidget* parent = nullptr);
    ~TFrmZembra() override;

    // A gadget box was clicked, ticking or unticking it: its preview is shown.
    void ckbGadgetClick(int linha);
    void ckbTodosChange();
    void btnIniciarGadgetsClick();
    // How many programs "Iniciar Gadgets" has started since the window was made: a program
    // started detached runs on its own, and a test waits for as many to have run.
    int ProgramasIniciados() const { return FIniciados; }
    void spbConfiguracoesClick();
    void spbFecharClick();

    // The window's size, and where it opens: centred on the screen whose geometry is `tela`
    // (the demo tool keeps the gadgets off that place).
    static constexpr QSize Tamanho{641, 584};
    static QRect lugarNaTela(const QRect& tela);

    // Where the settings dialog of `dialogo` (its full size) opens over the window `janela`:
    // centred on it, then, at the height it is shown with, pulled back onto a screen of `tela`.
    static QPoint posicaoConfig(const QRect& janela, const QSize& dialogo, int alturaMostrada, const QSize& tela);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void imgPainelMouseDown();
    void imgPainelMouseUp();
    void tmrMoverTimer();

    QLabel* imgPainel;
    QLabel* lblTitulo;
    QLabel* lblTitulo2;
    QScrollArea* scbChecks;
    QList<QCheckBox*> caixas;
    int FIniciados = 0;
    QLabel* imgGadget;
    QToolButton* spbFechar;
    QPushButton* btnIniciarGadgets;
    QCheckBox* ckbTodos;
    QFrame* lnDivisor;
    QPushButton* spbConfiguracoes;
    QLabel* Image1;
    QTimer* tmrMover;
};

inline TFrmZembra* FrmZembra = nullptr;
