#pragma once
// TGadgetResDet: the layout of the gadgets with a small summary panel and a large detail
// panel, one shown at a time. It adds the two panels to TGadget, the label factory the gadget
// constructors build their labels with, and the refresh head every gadget of this family runs
// first in its refresh.
//
//   class TMinhaGadget : public TGadgetResDet {
//   public:
//       explicit TMinhaGadget(ui::HostForm* AOwner) : TGadgetResDet(AOwner)
//       {
//           rtgDetalhe->setBounds(0, 0, 563, 211);  rtgDetalhe->setVisible(false);
//           CriarLabel(rtgResumo, "lblTotal", "Tahoma", "", 10, ui::FontStyle::Bold,
//                      8, 30, 180, ui::TextAlign::Leading, false, false);
//           ...
//       }
//   protected:
//       void AtualizarGadget(QObject* Sender) override
//       {
//           TGadgetResDet::AtualizarGadget(Sender);   // the refresh head; a setting that is
//           ...                                       // no number stops the refresh there
//       }
//   };
//   ui::Label* lbl = AchaLabel(rtgResumo, "lblTotal");      // a wrong name raises
//
// The derived class sets the panels' size, place, fill and visibility; the gadget starts in
// the small view, so it hides rtgDetalhe.

#include "framework/gadget/tgadget.h"
#include "platform/ui/fonts.h"
#include "platform/ui/shapes.h"
#include "platform/ui/textcontrols.h"

#include <QString>

class TGadgetResDet : public TGadget {
public:
    // The inherited constructor, then rtgDetalhe and, above it, rtgResumo: plain rectangles
    // owned and parented by rtgGadget, without a border.
    explicit TGadgetResDet(ui::HostForm* AOwner);

    // The large view: the view buttons swapped, then the detail panel shown and the summary
    // hidden.
    void RMaximizarClick(QObject* Sender) override;
    // The small view: the view buttons swapped, then the summary shown and the detail hidden.
    void RMinimizarClick(QObject* Sender) override;
    // The settings dialog and the about box, both placed beside PainelDosDialogos. A program
    // with a settings dialog of its own overrides RConfClick.
    void RConfClick(QObject* Sender) override;
    void RAboutClick(QObject* Sender) override;

    // A label owned and parented by `Parent`, named `NomeLabel` (empty: unnamed), styled in
    // this order: family, size (pixels), style, alignment, text, width, word wrap, auto size,
    // X, Y. The height stays the label's default unless auto size changes it. A name that
    // `Parent` already owns (in any letter case) throws ui::DuplicateNameError and leaves no
    // label behind. The label is returned, though callers usually find it again by name.
    static ui::Label* CriarLabel(ui::Control* Parent, const QString& NomeLabel,
                                 const QString& Fonte, const QString& Texto, int Tamanho,
                                 ui::FontStyles Estilo, double X, double Y, double Width,
                                 ui::TextAlign Alinhamento, bool WordWrap, bool AutoSize);
    // The label named `NomeLabel` that `Parent` owns, found again. A name it lacks, or one of a
    // component that is no label, raises ui::ComponentNotFoundError: a misspelt name must fail
    // where it is written, not leave a row of the panel silently unwritten.
    static ui::Label* AchaLabel(const ui::Control* Parent, const QString& NomeLabel);
    // The same steps from the family on, on a label the caller made; owner, parent and name
    // are left alone.
    static void ConfigLabel(ui::Label* ALabel, const QString& Fonte, const QString& Texto,
                            int Tamanho, ui::FontStyles Estilo, double X, double Y, double Width,
                            ui::TextAlign Alinhamento, bool WordWrap, bool AutoSize);
    // For a text shape: family, size, style, text, width, height 15, word wrap, auto size, X,
    // Y. `Alinhamento` is not applied: the shape keeps its own alignment (centred when new).
    static void ConfigLabel(ui::Text* ALabel, const QString& Fonte, const QString& Texto,
                            int Tamanho, ui::FontStyles Estilo, double X, double Y, double Width,
                            ui::TextAlign Alinhamento, bool WordWrap, bool AutoSize);

protected:
    // The refresh head, the body's first step, in this order:
    //  1. the refresh timer runs every AtualizaDados minutes (a whole number; 0 or out of the
    //     timer's range: no periodic refresh);
    //  2. both panels at the opacity Transparencia / 100 (a whole percentage, within 0 to 1);
    //  3. the host form stays on top exactly when SempreVisivel is "1" (the window system is
    //     asked only when that changes);
    //  4. the notification-area icon removed and added again with the gadget's title;
    //  5. the window kept off the taskbar, unless the start-up object says the gadget is still
    //     starting.
    // AtualizaDados or Transparencia that is no whole number raises brfmt::ConversionError at
    // its step: the later steps and the rest of the gadget's refresh do not run.
    // Settings come from the in-memory configuration; the settings file is not read.
    void AtualizarGadget(QObject* Sender) override;

    // The panel the dialogs are placed beside: the detail when it shows (a large view may
    // show the summary beside it), else the summary.
    ui::Rectangle* PainelDosDialogos() const;
    // True where the program's about box has its top on the gadget's top edge rather than
    // where its panel puts it (see TGadget::AbreSobre).
    virtual bool SobreNoTopoDoGadget() const { return false; }

    ui::Rectangle* rtgResumo = nullptr;
    ui::Rectangle* rtgDetalhe = nullptr;
};
