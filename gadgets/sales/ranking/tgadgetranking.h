#pragma once
// TGadgetRanking: what the salesperson ranking (Tessaly) and the product ranking (Corvale) add
// alike to the ABC layout: the share column ("% of the company total": its header
// lblTitQuiVal, its values lblQuiValor1..7 and its separator lnSepar5) and the refresh, which
// reads the ranking, empties the seven rows, writes the ranked ones with their shares and the
// three totals. The gadget class sets the other texts, adjusts its own columns, ends its
// constructor with ConcluiConstrucao and supplies what its rows show (ColunasRanking).

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/format/numberformat.h"
#include "framework/layouts/tgadgetabc.h"
#include "gadgets/sales/ranking/rankingtextos.h"
#include "platform/db/query.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// What one row of a ranking shows in the columns that differ from ranking to ranking; a column
// without a text is left as it is.
struct ColunasRanking {
    QString Descricao;                     // lblDesc; the summary's lblDescRes its first 30 characters
    std::optional<QString> Codigo;         // lblPriValor
    std::optional<QString> Segunda;        // lblSegValor
    std::optional<QString> Terceira;       // lblTerValor
    std::optional<QString> TituloTerceira; // lblTitTerVal, the third column's header
    std::optional<QString> Quarta;         // lblQuaValor
    // lblQuiValor of an emptied row; a ranked row's is its share of the company total.
    std::optional<QString> Participacao;
};

class TGadgetRanking : public TGadgetABC {
protected:
    // The layout, then the share column with its header `TituloParticipacao`.
    TGadgetRanking(ui::HostForm* AOwner, const QString& TituloParticipacao);

    // The refresh of a ranking: the layout's head, the period, then the read of the gadget's
    // statements module (`Le`, or in the sample run `DeExemplo`) on a copy of the settings, the
    // settings dialog being free to change the gadget's own meanwhile. Its figures are written
    // once all of them are in: the branch, the seven rows emptied as `Vazias` has them, each
    // ranked row as `DaLinha` has it (its index in the ranking) with its share, and the totals.
    template <class Figuras, class Filtro>
    void AtualizaRanking(QObject* Sender, Figuras (*Le)(TConexao&, const Filtro&), Figuras (*DeExemplo)(const Filtro&),
                         ColunasRanking (*Vazias)(int Listar),
                         ColunasRanking (*DaLinha)(const Figuras& Lido, size_t Linha, int Listar))
    {
        TGadgetABC::AtualizarGadget(Sender);
        VerificaOpacidade();
        AtualizaDatas();
        cfg::VerificaDatasDoPeriodo(*Config());
        MostraPeriodo();
        const int Listar = brfmt::strToInt(Config()->Listar());
        Consultar<Figuras>(LerFiguras(Le, DeExemplo, Filtro{*Config()}),
                           [this, Listar, Vazias, DaLinha](const Figuras& lido) {
                               MostraFilial(lido.Filial);
                               for (int n = 1; n <= 7; ++n)
                                   EscreveLinha(n, Vazias(Listar));
                               EscreveTotais(Listar, {}, {});
                               const auto& linhas = lido.Ranking.Linhas;
                               SomaLinhas(linhas);
                               const ranking::Somas& empresa = lido.Ranking.Empresa;
                               for (size_t k = 0; k < linhas.size() && k < 7; ++k) {
                                   EscreveLinha(int(k + 1), DaLinha(lido, k, Listar));
                                   EscreveParticipacao(int(k + 1), Listar, linhas[k].Somas, empresa);
                               }
                               EscreveTotais(Listar, empresa, {Quantidade, Vendas, Lucro});
                           });
    }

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
    // Row `Numero` (1 to 7) of the detail panel, and of the summary's five, as `Colunas` has it.
    void EscreveLinha(int Numero, const ColunasRanking& Colunas);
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
