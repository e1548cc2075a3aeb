#pragma once
// TGadgetABC: the layout of the three ranking gadgets. On the two panels of TGadgetResDet it
// builds a top-five summary and a seven-row ranking table with four value columns and three
// totals; the gadget classes set every text. It also gives the period the rankings query
// with, and switches the host form between its two style books as the panels' opacity goes.
//
// The row labels have no fields; the gadgets find them by name in their panel:
//   rtgResumo:  lblDescRes1 .. lblDescRes5                (summary rows)
//   rtgDetalhe: lblDesc1 .. lblDesc7                      (description column)
//               lblPriValor1 .. 7, lblSegValor1 .. 7, lblTerValor1 .. 7, lblQuaValor1 .. 7
//   ui::Label* l = AchaLabel(rtgDetalhe, "lblSegValor3");   // a wrong name raises
// The header lblTitDesc is also named; the rank numbers ("1°" .. "7°", "1°" .. "5°", with the
// degree sign) and the other controls are unnamed.
//
// A ranking gadget's refresh:
//   void AtualizarGadget(QObject* Sender) override
//   {
//       TGadgetABC::AtualizarGadget(Sender);   // the refresh head of TGadgetResDet
//       VerificaOpacidade();
//       AtualizaDatas();                      // Config()->DataInicial() / DataFinal()
//       ...
//   }
//
// The detail panel starts hidden at (0, -8), 569 x 212; the gadget's AjustaGadget moves it to
// (0, 0). The summary lies at (364, -4), 198 x 145.

#include "framework/layouts/tgadgetresdet.h"

#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QString>

class TGadgetABC : public TGadgetResDet {
public:
    // The inherited constructor, then the detail table and the summary (see the top).
    explicit TGadgetABC(ui::HostForm* AOwner);

    // The hover: the inherited body (menu, panels' opacity, fade), then VerificaOpacidade, so
    // the labels' colour follows the opacity the pointer just set.
    void RFecharMouseEnter(QObject* Sender) override;
    void RFecharMouseLeave(QObject* Sender) override;

    // For I from 1 to 7, the label of rtgDetalhe named `Coluna` followed by I gets X `X`,
    // width `Width` (unless -1) and alignment `AlinFonte`; headers and separators stay where
    // they are. A column the panel lacks raises ui::ComponentNotFoundError (see AchaLabel).
    void AjustaColuna(const QString& Coluna, int X, int Width, ui::TextAlign AlinFonte);

    // DataInicial and DataFinal of the configuration ("dd/mm/yyyy") by Periodo:
    //   0  first to last day of the current month     1  today - 7 days to today
    //   2  today - 30 days to today                   3  today - 60 days to today
    //   4  today - 90 days to today                   any other whole number: both unchanged
    // Today is read once (brfmt::Clock), so both bounds always belong to one day. A Periodo
    // that is no whole number (the empty one too) raises brfmt::ConversionError and changes
    // nothing.
    void AtualizaDatas();
    // The period and branch lines of both panels from the dates AtualizaDatas has just set;
    // the branch by name, "Todas as Filiais" when none is chosen.
    void MostraPeriodoEFilial();
    // Its halves, for a refresh that reads the branch's name on its worker: the period labels,
    // the branch caption ("Todas as Filiais" without a branch; reads the database) and the
    // branch labels.
    void MostraPeriodo();
    QString FilialDoGadget() const;
    // The same for a branch code of a settings copy, as a refresh's worker reads it.
    static QString FilialDe(const QString& Empresa);
    void MostraFilial(const QString& Filial);

    // The host form's style book by the opacity the shown panel is drawn with (rtgResumo when
    // visible, else rtgDetalhe): below 0.8 its component "StyleBook2", otherwise "StyleBook1".
    // The black labels of "StyleBook2" are meant for a see-through panel over the desktop; a
    // panel drawn opaque (no compositor) is drawn at 1 and keeps "StyleBook1"'s readable text,
    // and the style follows when a compositor comes or goes. Without that component the style
    // stays as it is. Only labels follow the style; text shapes keep their own colour.
    void VerificaOpacidade();

protected:
    // A column separator of the detail panel at `x`: a grey line along its left edge.
    ui::Line* NovoSeparador(double x);
    // The last steps of a ranking gadget's constructor, once its own columns are built: the
    // table's descriptions and values made cells between the column lines and the summary's
    // rows cells of their own boxes (ui::keepInCells), both panels wired, the gadget sized by
    // its detail, the program registered to start with the session, and the menu column drawn
    // 11 pixels into the detail.
    void ConcluiConstrucao();
    // The label `Nome` of `Painel` gets `Texto`; a name the panel lacks raises
    // ui::ComponentNotFoundError (see AchaLabel).
    void Escreve(ui::Control* Painel, const QString& Nome, const QString& Texto);

    ui::Label* Campo = nullptr;   // the label being written, a reference into its panel

    ui::Label* lblTitResumo = nullptr;
    ui::Label* lblTitDesc = nullptr;
    ui::Label* lblTitPriVal = nullptr;
    ui::Label* lblTitSegVal = nullptr;
    ui::Label* lblTitTerVal = nullptr;
    ui::Label* lblTitQuaVal = nullptr;
    ui::Label* lblPeriodMin = nullptr;   // period line of the summary
    ui::Label* lblPeriodMax = nullptr;   // period line of the detail
    ui::Label* lblFilialMax = nullptr;   // branch line of the detail
    ui::Label* lblFilialMin = nullptr;   // branch line of the summary
    ui::Text* lblTotValor1 = nullptr;
    ui::Text* lblTotValor2 = nullptr;
    ui::Text* lblTotValor3 = nullptr;
    ui::Line* lnSepar1 = nullptr;   // before the first value column
    ui::Line* lnSepar2 = nullptr;
    ui::Line* lnSepar3 = nullptr;
    ui::Line* lnSepar4 = nullptr;
    ui::Text* txtTotTit1 = nullptr;
    ui::Text* txtTotTit2 = nullptr;
    ui::Text* txtTotTit3 = nullptr;
};
