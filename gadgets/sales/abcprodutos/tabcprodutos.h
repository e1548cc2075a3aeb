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
// A refresh owns its queries (the two statements and each stock lookup) and frees them
// before it ends, also when it fails; a refresh that comes due meanwhile waits (TGadget).

#include "framework/layouts/tgadgetabc.h"
#include "platform/db/query.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <memory>

class TABCProdutos : public TGadgetABC {
public:
    explicit TABCProdutos(ui::HostForm* AOwner);

protected:
    void AtualizarGadget(QObject* Sender) override;

    ui::Label* lblTitQuiVal = nullptr;
    ui::Line* lnSepar5 = nullptr;
    double Vendas = 0;
    double Lucro = 0;
    double Quantidade = 0;
    std::unique_ptr<db::Query> QryMVd;
    std::unique_ptr<db::Query> QryTotMVd;

private:
    void LimpaValores();
    // The stock of a product and grade, summed over every branch or in the chosen one; 0
    // without a stock record.
    double pegaEstoque(const QString& CodProd, const QString& CodGrade);
    // The same on any thread: it reads nothing of the gadget.
    static double EstoqueDe(const TConexao& Conexao, const QString& Empresa, const QString& CodProd,
                            const QString& CodGrade);
    void MaisVendidos();
};
