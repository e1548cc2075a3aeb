#pragma once
// TABCVendedores, the gadget of Tessaly: the salespeople who sold most in a period, by
// profit, quantity or sales value (Listar), valued by the chosen price type (TipoDeLucro).
// The detail panel shows the first seven with code, quantity, gross sales, profit and share
// of the company total, and three totals; the summary shows the names of the first five.
//
// Labels by component name: lblDescRes1..5 on rtgResumo; lblDesc, lblPriValor, lblSegValor,
// lblTerValor, lblQuaValor and lblQuiValor 1..7 on rtgDetalhe.
//
// A refresh owns its two queries (vendedoressql.h) and frees them before it ends, also when it
// fails; while it runs, a refresh that comes due waits for its end (TGadget).

#include "gadgets/sales/ranking/tgadgetranking.h"

#include <QString>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CABC_VENDEDOR = QStringLiteral("Ranking de Vendedores");

class TABCVendedores : public TGadgetRanking {
public:
    explicit TABCVendedores(ui::HostForm* AOwner);

protected:
    void AtualizarGadget(QObject* Sender) override;
};
