#pragma once
// The control panel's settings dialog: the database connection that every gadget shares and the
// gadget folder, checked, saved into Configuracoes and tested once. Borderless and modal; the
// panel window creates it, places it, shows it and frees it. Controls carry their names as
// objectName, so tests find them with findChild.

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;

class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfig(QWidget* owner = nullptr);
    ~TfrmConfig() override;

    // True unless `ip` is a dotted IPv4 address, so True means a server given by name.
    static bool IsWrongIP(const QString& ip);

    // The folder proposed when no settings file exists yet: where the programs are installed.
    static QString pastaPadrao();

    void btnSalvarClick();
    void btnCancelarClick();
    void spbCaminhoBancoClick();
    void spbPastaGadgetsClick();
    QString SelecionarPasta(QWidget* wnd, const QString& Title);
    void edtCaminhoBancoExit();
    void rdbRemotaChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // +1 the next protocol (from none, the first); -1 the previous one.
    void MudaItemMenu(int passo);
    bool teclaEnter(QObject* watched);
    // Shows a check's warning and puts the focus on `campo`, on its tab when it has one.
    void aviso(const QString& texto, QWidget* campo);
    void focar(QWidget* campo);
    void pnlFundoMouseDown();
    void pnlFundoMouseUp();
    void tmrMoverTimer();

    QWidget* pnlFundo;
    QLabel* lblTitulo;
    QLabel* lblTitulo2;
    QLabel* imgLogo;
    QGroupBox* grbConexao;
    QRadioButton* rdbLocal;
    QRadioButton* rdbRemota;
    QLabel* lblServidor;
    QLineEdit* edtServidor;
    QLabel* lblProtocolo;
    QComboBox* ppbProtocolo;
    QTabWidget* tbcConfig;
    QWidget* tbiConfigBancoDados;
    QLabel* lblCaminhoBanco;
    QLineEdit* edtCaminhoBanco;
    QToolButton* spbCaminhoBanco;
    QLabel* lblUsuario;
    QLineEdit* edtUsuario;
    QLabel* lblSenha;
    QLineEdit* edtSenha;
    QLabel* lblConfSenha;
    QLineEdit* edtConfSenha;
    QWidget* tbiConfGeral;
    QLabel* lblDirGadgets;
    QLineEdit* edtPasta;
    QToolButton* spbPastaGadgets;
    QPushButton* btnSalvar;
    QPushButton* btnCancelar;
    QTimer* tmrMover;
    QPointer<QWidget> mensagensAntes;
};

// The dialog while it exists.
inline TfrmConfig* frmConfig = nullptr;
