#pragma once
// TABCGrupos, the gadget of Wendura: the product groups that sold most in a period. The
// detail panel shows the first seven groups of the chosen order (Listar: 0 by group code,
// measure profit; 1 by sales value; 2 by quantity) with their total cost, the measure, the
// markup and the share of the company total, and three totals; the summary shows the names of
// the first five. TipoDeLucro picks the unit cost (0 average price, 1 cost price, 2 last
// entry price, 3 management cost); Faturados "1" counts invoiced orders only.
//
// Labels by component name: lblDescRes1..5 on rtgResumo; lblDesc, lblPriValor, lblSegValor,
// lblTerValor and lblQuaValor 1..7 on rtgDetalhe.
//
// A refresh: the layout's head and the period; off the controls, the branch name
// (LeFilial, nomefilial.h), then (abcgrupos::Le, curvaabcsql.h) the ranking statement, whose first
// seven rows go into the table CdsTemp, and for today's prices the returns statement,
// subtracted from the ranked groups only (neither the company totals nor the order change);
// last the rows and totals written from CdsTemp.

#include "framework/layouts/tgadgetabc.h"
#include "platform/data/memtable.h"
#include "platform/ui/textcontrols.h"

#include <QString>

#include <memory>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_CABC_GRUPOS = QStringLiteral("Ranking de Grupos");

class TABCGrupos : public TGadgetABC {
public:
    explicit TABCGrupos(ui::HostForm* AOwner);

    // Takes the characters R $ % . / ' out of a shown value: "R$ 1.234,56" gives "1234,56".
    static QString RemoveCaracter(QString Valor);

protected:
    void AtualizarGadget(QObject* Sender) override;

    double Vendas = 0;            // the ranking's sums, of the values shown
    double Lucro = 0;
    double Quantidade = 0;
    double TotVendas = 0;         // the company's, before returns
    double TotLucro = 0;
    double TotQuantidade = 0;
    std::unique_ptr<data::MemTable> CdsTemp;

private:
    void LimpaValores(int Listar);
    void MostraRanking(int Listar);
    QString Texto(ui::Control* Painel, const QString& Nome);
};
