#pragma once
// TContasCaixa, the gadget of Kelbrun: the movements of the ERP's cash accounts summed per
// account over a calendar period (the current month, two months, quarter, half-year or year),
// largest first. The small view ranks the five largest ("Ranking - Top 5"), the large view lists
// them all; both show the debit and credit totals. Settings: Periodo, Empresa (empty for all
// branches) and ContasCaixa (the chosen accounts, empty for all; see
// framework/config/contascaixa.h).
//
// Controls by component name: the ranking rows "lblDC<n>", "lblConta<n>", "lblValor<n>" and
// their lines "lnSepar<n>" (n 1 to 5) on rtgResumo; the list rows "Lay1".."LayN" in
// ScrollListagem, each with four unnamed labels (kind, account, description, amount) and its
// line "lnSep<n>".
//
// A refresh reads the period and the settings on the UI thread, then everything from the
// database on the worker, and only then writes the controls: a refresh that fails leaves the
// last rows and totals whole.

#include "framework/layouts/tgadgetreslist.h"
#include "gadgets/finance/contascaixa/contascaixasql.h"
#include "platform/db/query.h"

#include <QDate>
#include <QPointF>
#include <QString>

#include <memory>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CONTAS_CAIXA = QStringLiteral("Contas Caixa");

class TContasCaixa : public TGadgetResList {
public:
    explicit TContasCaixa(ui::HostForm* AOwner);
    ~TContasCaixa() override;

    void RConfClick(QObject* Sender) override;
    bool SobreNoTopoDoGadget() const override { return true; }

    // DataInicial and DataFinal of the configuration from Periodo and `Hoje`; a Periodo outside
    // 0 to 4 leaves both as they were, one that is no whole number raises
    // brfmt::ConversionError.
    void AtualizaDatas(const QDate& Hoje = QDate());

    // The parameters the account codes are bound to: PCONTA1, PCONTA2, ...
    static QString PrefixoContas() { return contascaixa::PrefixoContas(); }

protected:
    void AtualizarGadget(QObject* Sender) override;

    // Opens QrySelecContaCX, the movements statement (contascaixasql.h) of [Inicio, Fim], the
    // branch `Empresa` (all when empty) and the accounts of the stored list `Contas`, on the UI
    // thread; the refresh's worker reads through contascaixa::Le instead.
    void ExecQryContaCXSelecionadas(const QString& Contas, const QString& Empresa, const QDate& Inicio,
                                    const QDate& Fim);
    // Frees the ranking rows of the small view.
    void LimpaResumo();
    // List row `Index` (from 1) of the list being built.
    void CriaDetScroll(const QString& Tipo, const QString& Conta, const QString& Descricao, const QString& Valor,
                       int Index);

    double VlrDebito = 0;
    double VlrCredito = 0;
    int NumLabs = 0;
    QPointF PosGradIni{0.5, 1.0};
    QPointF PosGradFim{0.5, 0.0};
    ui::Line* lnSeparador = nullptr;
    ui::Label* lblValCredList = nullptr;
    ui::Label* lblValDebList = nullptr;
    ui::Label* lblValCredRes = nullptr;
    ui::Label* lblValDebRes = nullptr;
    // ExecQryContaCXSelecionadas's statement; a refresh leaves it alone.
    std::unique_ptr<db::Query> QrySelecContaCX;
};
