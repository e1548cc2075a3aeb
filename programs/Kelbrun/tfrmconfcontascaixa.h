#pragma once
// TFrmConfContasCaixa: Kelbrun's settings dialog. Beside the frame of the shared dialog
// (tfrmconfiguracao.h: coded branch list, opacity, always on top, "Salvar", "Cancelar") it edits
// the period and the cash accounts whose movements the gadget ranks: the seven-character
// accounts of PCONTAS as a list with a check box per account, and "Selecionar Todas".
//
// Its life is the shared dialog's: made once, at the first settings click (the branches and the
// accounts read then, on the program's connection, which a running refresh first gives up), kept
// hidden between openings so its controls show what they were left with; "Salvar" writes the
// settings (the ticked accounts as the stored list of framework/config/contascaixa.h), connects
// again and refreshes the gadget, never inside a refresh. A stored setting that must be a whole
// number and is none, or a database error, leaves no dialog: the message is shown once and the
// next click tries again.
//
// The program's descriptor (programa.cpp) names it as its own, so the gadget's settings button
// opens it through AbreConfiguracao (tfrmconfiguracao.h), which runs AbreConfContasCaixa.

#include "framework/dialogs/gravacaopendente.h"
#include "framework/dialogs/tfrmconfiguracao.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

class TConfig;
class TGadget;

namespace db {
class Query;
}
namespace ui {
class Rectangle;
}

class TFrmConfContasCaixa : public QDialog {
    Q_OBJECT
public:
    // Runs FormCreate, which may throw (see the top).
    TFrmConfContasCaixa();
    ~TFrmConfContasCaixa() override;

    // The gadget the dialog edits and refreshes.
    void AdicionaGadget(TGadget* Gadget) { FGadget = Gadget; }
    TGadget* gadget() const { return FGadget; }

    void SelecionaPrimeiraAba();

    void FormCreate(QObject* Sender);
    void CarregaContasCaixa();
    void ckbMarcarTodasClick(QObject* Sender);
    void ltbContasChangeCheck(QObject* Sender);
    void VerificaSelecaoTotal();
    void btnSalvarConfClick(QObject* Sender);
    void BtnCancelarConfClick(QObject* Sender);
    void reject() override;
    bool SalvarPendente() const { return FGravacao.pendente(); }

    // The ticked accounts' codes, in the order of the list.
    QStringList ContasMarcadas() const;

    // The account statement's one line, 148 characters.
    static QString InstrucaoContas();

    QWidget* RConfig = nullptr;
    QLabel* Label1 = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget* tbiConfig = nullptr;
    QLabel* lblPeriodo = nullptr;
    QComboBox* ppbPeriodo = nullptr;
    QLabel* lblFilial = nullptr;
    QComboBox* ppbEmpresas = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ltbContas = nullptr;
    QCheckBox* ckbMarcarTodas = nullptr;
    QWidget* tbiGeral = nullptr;
    QLabel* lblOpacidade = nullptr;
    QComboBox* ppbOpacidade = nullptr;
    QCheckBox* ckbSempreVisivel = nullptr;
    QPushButton* btnSalvarConf = nullptr;
    QPushButton* BtnCancelarConf = nullptr;

private:
    void montaTela();
    void CarregaEmpresas();
    void ExecQryContaCX();
    void CriaContaCX(const QString& ContaCaixa, const QString& Descricao, const QString& DC, bool Seleciona);
    void MostraConfiguracao(const TConfig& Conf);
    void salva();

    TGadget* FGadget = nullptr;
    std::unique_ptr<db::Query> qryBusca;
    std::unique_ptr<db::Query> QryContaCX;
    std::vector<FilialConf> FFiliais;
    bool PodeVerSelTot = false;
    GravacaoPendente FGravacao;
};

// Unset until the first settings click of Kelbrun.
extern QPointer<TFrmConfContasCaixa> FrmConfContasCaixa;

// The whole protocol of the settings button for `Gadget`, the dialog over the panel `rtgComp`.
inline void AbreConfContasCaixa(TGadget* Gadget, ui::Rectangle* rtgComp)
{
    confdetalhe::abreDialogo(FrmConfContasCaixa, Gadget, rtgComp, [] { return new TFrmConfContasCaixa(); });
}

// `Texto` followed by blanks up to `Casas` characters (none when it is that long already).
QString CompVazio(const QString& Texto, int Casas);
