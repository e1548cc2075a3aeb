#pragma once
// TSablin, the gadget of Sablin: the money available today as the cash balance, the balance
// of every bank account and their sum. The small view shows the three amounts; the large view
// lists the bank accounts with their current balance above the same three amounts. The branch
// (Empresa, empty for all) is its only setting; the day is always today.
//
// Labels by component name: lblSaldoCaixa, lblSaldoBanco and lblTotal on the summary;
// lblSaldoCaixaMax, lblSaldoBancoMax and lblSaldoTotalMax in the list's total box; the rows
// "Lay1".."LayN" in ScrollListagem, each with six unnamed labels (bank, bank name, agency,
// agency name, account, balance) and its line "lnSep<n>".
//
// The cash balance of one branch is its newest SALDOST row on or before today. With no branch
// chosen it is the sum over the branches of each one's newest row, the same set of branches
// whose accounts "Saldo dos Bancos" adds up, so that "Saldo Total" is one company's money.
//
// A refresh reads everything first (accounts, cash, one procedure call per account) and only
// then writes the controls: a refresh that fails leaves the last list and amounts whole.

#include "framework/layouts/tgadgetreslist.h"
#include "platform/db/query.h"

#include <QDate>
#include <QPointF>
#include <QString>

#include <memory>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_SALDO_DISPCIRC = QStringLiteral("Saldo Disponivel/Circulante");

class TSablin : public TGadgetResList {
public:
    explicit TSablin(ui::HostForm* AOwner);
    ~TSablin() override;

    bool SobreNoTopoDoGadget() const override { return true; }

protected:
    void AtualizarGadget(QObject* Sender) override;

    // The current balance of one account by the procedure (sablinsql.h); `pDataMov` is a
    // "dd/mm/yyyy" date: one that does not convert gives 0 without a call. A NULL answer is 0.
    double CalculaSaldoAtual(const QString& pCodEmpresa, const QString& pCodBanco, const QString& pCodAgen,
                             const QString& pConta, const QString& pDataMov, const QString& pNumOrd);
    // One row of the list being built, numbered from 1 (`Index`).
    void CriaDetScroll(const QString& CodBan, const QString& NomeBan, const QString& CodAge, const QString& NomeAge,
                       const QString& Conta, const QString& Saldo, int Index);

    int NumLabs = 0;
    int NumItens = 0;
    double SaldoCaixa = 0;
    double SaldoDaConta = 0;
    double SaldoBancos = 0;
    QPointF PosGradIni{0.5, 1.0};
    QPointF PosGradFim{0.5, 0.0};
    ui::Line* lnSeparador = nullptr;
    ui::Label* lblCaixa = nullptr;
    ui::Label* lblBanco = nullptr;
    ui::Label* lblSaldoCaixa = nullptr;
    ui::Label* lblSaldoBanco = nullptr;
    ui::Label* lblTotal = nullptr;
    ui::Label* lblSaldoCaixaMax = nullptr;
    ui::Label* lblSaldoBancoMax = nullptr;
    ui::Label* lblSaldoTotalMax = nullptr;
    ui::RoundRect* rrtCaixa = nullptr;
    ui::RoundRect* rrtBancos = nullptr;
    // Stay empty: the refresh's worker reads through statements of its own (sablin::Le), so
    // none outlives a refresh.
    std::unique_ptr<db::Query> QryConsSaldoBanco;
    std::unique_ptr<db::Query> QryConsSaldoCaixa;
    // CalculaSaldoAtual's, made at its first call and kept for the program's life; the
    // refresh's worker uses a procedure of its own.
    std::unique_ptr<db::StoredProc> StpSaldoBanco;
};
