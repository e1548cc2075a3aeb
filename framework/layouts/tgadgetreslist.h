#pragma once
// TGadgetResList: the layout of the gadgets with a summary panel and, in the large view, a
// list panel: a title, a logo and a total box on each panel, and on the list panel a vertical
// scroll box whose rows the gadget builds at each refresh. It derives from TGadgetResDet and
// keeps its views and refresh head.
//
// The list rows. A row is a ui::Layout owned by ScrollListagem and named "Lay1", "Lay2", ...
// in list order; its labels and lines belong to it. The layout keeps the rows in a list of
// its own and never looks them up by name, so whatever an earlier refresh left, the next one
// clears all of it. A refresh builds its rows off-screen and shows them in one step, so a
// refresh that stops halfway leaves the previous list as it was:
//
//   void TMinhaGadget::AtualizarGadget(QObject* Sender)
//   {
//       TGadgetResList::AtualizarGadget(Sender);           // the refresh head
//       auto dados = std::make_shared<Dados>();
//       ConsultarLista([=] { ... statements into *dados ... },   // no control touched here
//                      [=] {
//                          for (const Conta& c : dados->contas) {
//                              ui::Layout* linha = NovaLinha(15 * i, 480, 15);   // off-screen
//                              ... labels owned and parented by linha ...
//                          }
//                          MostraLinhas();                 // old rows freed, new ones shown
//                          ... totals ...
//                      });
//   }
//
// NovaLinha's rows stay unnamed and hidden until MostraLinhas; an Aplica that throws before
// it leaves them to DescartaLinhasNovas, which ConsultarLista runs for it.
//
// The panels: rtgDetalhe 522 x 183, hidden; rtgResumo at (371, 0), 217 x 183; the gadget
// classes give them their size, place and fill. ScrollListagem lies at (10, 45), 555 x 105,
// wider than the panel until the gadget sizes it.

#include "framework/layouts/tgadgetresdet.h"

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scrollbox.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TGadgetResList : public TGadgetResDet {
public:
    // The inherited constructor, then, in this order: lblTitList, imgLogoList, rrtTotList and
    // ScrollListagem on rtgDetalhe; lblTitRes, imgLogoRes and rrtTotRes on rtgResumo.
    explicit TGadgetResList(ui::HostForm* AOwner);
    ~TGadgetResList() override;

    // The large and small view: as in TGadgetResDet (large view: the list panel alone; small
    // view: the summary alone).
    void RMaximizarClick(QObject* Sender) override;
    void RMinimizarClick(QObject* Sender) override;

    // A horizontal line owned and parented by `Componente`, named `Nome` (empty: unnamed), at
    // (X, Y), `Width` long, drawn along the top of its 1-pixel box; black, 1.5 thick when
    // `Negrito`, else 1. A name `Componente` already owns throws ui::DuplicateNameError and
    // leaves no line behind.
    ui::Line* CriarSeparador(ui::Control* Componente, const QString& Nome, double X, double Y, double Width,
                             bool Negrito);
    // Frees the line named `Nome` that `Componente` owns; a missing name or a component of
    // another kind is skipped.
    void DestroiSeparador(ui::Control* Componente, const QString& Nome);
    // Frees every row of the list. `Qtde`, the number of rows the caller built last, is not
    // needed: the layout knows its rows, also those a failed refresh left.
    void LimpaScroll(int Qtde);
    // Shows or hides the summary's total box alone.
    void AtlVisibRrtRes(bool Visivel);

    // The rows shown, in order.
    int NumeroDeLinhas() const { return int(FLinhas.size()); }

protected:
    // A row of the list being built: owned by ScrollListagem, at (0, Y), Width x Height,
    // unnamed and not shown until MostraLinhas.
    ui::Layout* NovaLinha(double Y, double Width, double Height);
    // The rows NovaLinha made since the last call take the place of the shown ones: the old
    // rows are freed; the new ones, in the order they were made, are named "Lay1", "Lay2", ...,
    // widened to hold their children whole, made lines of a grid (each text stays in its column,
    // from its label's start to the next label's start: ui::keepInCells), placed in
    // ScrollListagem and wired like the panels (drag, menu); the scroll box then fits its bar
    // to them.
    void MostraLinhas();
    // Frees the rows NovaLinha made that were not shown.
    void DescartaLinhasNovas();

    // Consultar for a list refresh. A failure of `Consulta` is told in its own text, the server's
    // as it is for a database error (TextoDaFalha::Proprio), at each refresh it happens (a lost
    // connection once per outage). `Aplica` runs only when `Consulta` ended well; rows that a
    // failing `Aplica` left off-screen are freed.
    void ConsultarLista(std::function<void()> Consulta, std::function<void()> Aplica);
    // The same with the figures handed back by value (see TGadget::Consultar and LerFiguras).
    template <class T>
    void ConsultarLista(std::function<T()> Consulta, std::function<void(T)> Aplica)
    {
        auto lido = std::make_shared<std::optional<T>>();
        ConsultarLista([lido, Consulta = std::move(Consulta)] { lido->emplace(Consulta()); },
                       [lido, Aplica = std::move(Aplica)] { Aplica(std::move(**lido)); });
    }

    ui::Label* lblTitRes = nullptr;
    ui::Label* lblTitList = nullptr;
    ui::Label* lblNomeFilialMin = nullptr;   // made by the gadget class
    ui::Label* lblNomeFilialMax = nullptr;   // made by the gadget class
    ui::ScrollBox* ScrollListagem = nullptr;
    ui::RoundRect* rrtTotRes = nullptr;
    ui::RoundRect* rrtTotList = nullptr;
    ui::Image* imgLogoRes = nullptr;
    ui::Image* imgLogoList = nullptr;

private:
    static void liberaLinhas(std::vector<QPointer<ui::Layout>>& linhas);

    std::vector<QPointer<ui::Layout>> FLinhas;       // shown, in order
    std::vector<QPointer<ui::Layout>> FLinhasNovas;  // built, not yet shown
};
