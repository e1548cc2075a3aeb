#pragma once
// TGadgetRanking: what the salesperson ranking (Tessaly) and the product ranking (Corvale) add
// alike to the ABC layout: the share column ("% of the company total": its header
// lblTitQuiVal, its values lblQuiValor1..7 and its separator lnSepar5), the sums of the
// ranked rows, the writing of a row's share and of the three totals. The gadget class sets the
// other texts, adjusts its own columns and ends its constructor with ConcluiConstrucao.

#include "framework/layouts/tgadgetabc.h"
#include "gadgets/sales/ranking/rankingtextos.h"
#include "platform/db/query.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QString>

#include <memory>
#include <vector>

class TGadgetRanking : public TGadgetABC {
protected:
    // The layout, then the share column with its header `TituloParticipacao`.
    TGadgetRanking(ui::HostForm* AOwner, const QString& TituloParticipacao);

    // Quantidade, Vendas and Lucro: the sums of the rows' Somas.
    template <class Linha>
    void SomaLinhas(const std::vector<Linha>& Linhas)
    {
        Quantidade = 0;
        Vendas = 0;
        Lucro = 0;
        for (const Linha& l : Linhas) {
            Quantidade += l.Somas.Quantidade;
            Vendas += l.Somas.Vendas;
            Lucro += l.Somas.Lucro;
        }
    }
    // lblQuiValor<Numero>: the row's share of the company total by Listar; left as it is
    // where Listar has no share.
    void EscreveParticipacao(int Numero, int Listar, const ranking::Somas& Linha, const ranking::Somas& Empresa);
    // The three totals by Listar from the company total and the ranking's sums.
    void EscreveTotais(int Listar, const ranking::Somas& Empresa, const ranking::Somas& Ranking);

    ui::Label* lblTitQuiVal = nullptr;
    ui::Line* lnSepar5 = nullptr;
    double Vendas = 0;
    double Lucro = 0;
    double Quantidade = 0;
    // The statements are a refresh's own (ranking::LeMaisVendidos); these stay empty.
    std::unique_ptr<db::Query> QryMVd;
    std::unique_ptr<db::Query> QryTotMVd;
};
