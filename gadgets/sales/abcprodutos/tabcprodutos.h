#pragma once
// TABCProdutos, the gadget of Corvale: the products (each with its grade) that sold most in
// the invoiced orders of a period, by profit, quantity or sales value (Listar), valued by the
// chosen price type (TipoDeLucro). The detail panel shows the first seven with code, current
// stock, the chosen measure, markup and share of the company total, and three totals; the
// summary shows the descriptions of the first five.
//
// Labels by component name: lblDescRes1..5 on rtgResumo; lblDesc, lblPriValor, lblSegValor,
// lblTerValor, lblQuaValor and lblQuiValor 1..7 on rtgDetalhe.
//
// A refresh owns its queries (the two statements and each stock lookup, produtossql.h) and
// frees them before it ends, also when it fails; a refresh that comes due meanwhile waits
// (TGadget).

#include "gadgets/sales/ranking/tgadgetranking.h"

#include <QString>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CABC_PRODUTOS = QStringLiteral("Produtos mais Vendidos");

class TABCProdutos : public TGadgetRanking {
public:
    explicit TABCProdutos(ui::HostForm* AOwner);

protected:
    void AtualizarGadget(QObject* Sender) override;
};
