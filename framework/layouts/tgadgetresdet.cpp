#include "framework/layouts/tgadgetresdet.h"

#include "framework/config/tconfig.h"
#include "framework/config/valoresconfig.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/stylebook.h"
#include "platform/ui/hostform.h"
#include "platform/ui/uierror.h"

#include <memory>

namespace {

ui::Rectangle* criaPainel(ui::Rectangle* base)
{
    auto* painel = new ui::Rectangle(base);
    painel->setParentControl(base);
    painel->stroke().setKind(ui::Stroke::Kind::None);
    return painel;
}

} // namespace

TGadgetResDet::TGadgetResDet(ui::HostForm* AOwner) : TGadget(AOwner)
{
    // Created in this order, so the summary lies above the detail.
    rtgDetalhe = criaPainel(rtgGadget);
    rtgResumo = criaPainel(rtgGadget);
}

void TGadgetResDet::RMaximizarClick(QObject* Sender)
{
    TGadget::RMaximizarClick(Sender);
    rtgResumo->setVisible(false);
    rtgDetalhe->setVisible(true);
}

void TGadgetResDet::RMinimizarClick(QObject* Sender)
{
    TGadget::RMinimizarClick(Sender);
    rtgResumo->setVisible(true);
    rtgDetalhe->setVisible(false);
}

ui::Rectangle* TGadgetResDet::PainelDosDialogos() const
{
    return rtgDetalhe->isVisibleTo(rtgGadget) ? rtgDetalhe : rtgResumo;
}

void TGadgetResDet::RConfClick(QObject*)
{
    AbreConfiguracao(this, PainelDosDialogos());
}

void TGadgetResDet::RAboutClick(QObject*)
{
    AbreSobre(PainelDosDialogos(), SobreNoTopoDoGadget());
}

ui::Label* TGadgetResDet::CriarLabel(ui::Control* Parent, const QString& NomeLabel,
                                     const QString& Fonte, const QString& Texto, int Tamanho,
                                     ui::FontStyles Estilo, double X, double Y, double Width,
                                     ui::TextAlign Alinhamento, bool WordWrap, bool AutoSize)
{
    auto label = std::make_unique<ui::Label>(Parent);
    label->setParentControl(Parent);
    // A name already taken throws here; the label is then freed, so a caller that goes on
    // after the error finds no stray unnamed label on its panel.
    label->setName(NomeLabel);
    ConfigLabel(label.get(), Fonte, Texto, Tamanho, Estilo, X, Y, Width, Alinhamento, WordWrap,
                AutoSize);
    return label.release();
}

ui::Label* TGadgetResDet::AchaLabel(const ui::Control* Parent, const QString& NomeLabel)
{
    auto* label = qobject_cast<ui::Label*>(Parent->findComponent(NomeLabel));
    if (!label)
        throw ui::ComponentNotFoundError(NomeLabel);
    return label;
}

void TGadgetResDet::ConfigLabel(ui::Label* ALabel, const QString& Fonte, const QString& Texto,
                                int Tamanho, ui::FontStyles Estilo, double X, double Y,
                                double Width, ui::TextAlign Alinhamento, bool WordWrap,
                                bool AutoSize)
{
    // The order matters: auto size, set after the width, decides the final box.
    ALabel->setFontFamily(Fonte);
    ALabel->setFontSize(Tamanho);
    ALabel->setFontStyle(Estilo);
    ALabel->setHorzAlign(Alinhamento);
    ALabel->setText(Texto);
    ALabel->setWidth(Width);
    ALabel->setWordWrap(WordWrap);
    ALabel->setAutoSize(AutoSize);
    ALabel->setX(X);
    ALabel->setY(Y);
}

void TGadgetResDet::ConfigLabel(ui::Text* ALabel, const QString& Fonte, const QString& Texto,
                                int Tamanho, ui::FontStyles Estilo, double X, double Y,
                                double Width, ui::TextAlign /*Alinhamento*/, bool WordWrap,
                                bool AutoSize)
{
    // No alignment here: the totals keep the text shape's own centring.
    ALabel->setFontFamily(Fonte);
    ALabel->setFontSize(Tamanho);
    ALabel->setFontStyle(Estilo);
    ALabel->setText(Texto);
    ALabel->setWidth(Width);
    ALabel->setHeight(15);
    ALabel->setWordWrap(WordWrap);
    ALabel->setAutoSize(AutoSize);
    ALabel->setX(X);
    ALabel->setY(Y);
}

void TGadgetResDet::AtualizarGadget(QObject* /*Sender*/)
{
    if (!FConfig)
        return;

    CabecaDaAtualizacao({rtgResumo, rtgDetalhe}, FIni && FIni->IniciandoGadget());

    // Every gadget binds the branch to its statements: one they cannot take stops the refresh
    // here, with a message that says which setting, before any figure changes.
    cfg::VerificaEmpresa(*FConfig);
}
