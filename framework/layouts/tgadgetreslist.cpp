#include "framework/layouts/tgadgetreslist.h"

#include "framework/icons/timagensicones.h"
#include "framework/layouts/estilos.h"

#include <algorithm>
#include <memory>

namespace {

using namespace estilos;

ui::Label* titulo(ui::Rectangle* painel)
{
    auto* l = new ui::Label(painel);
    l->setParentControl(painel);
    l->setPos(10, 2);
    l->setHeight(21);
    l->setWordWrap(false);
    l->setFontFamily(SegoeUI);
    l->setFontSize(15);
    l->setFontStyle(ui::FontStyle::Bold);
    return l;
}

ui::Image* logo(ui::Rectangle* painel)
{
    auto* img = new ui::Image(painel);
    img->setParentControl(painel);
    img->setSize(53, 17);
    img->setBitmap(TImagensIcones::instance().imgLogoQZT());
    return img;
}

ui::RoundRect* caixaTotal(ui::Rectangle* painel)
{
    auto* r = new ui::RoundRect(painel);
    r->setParentControl(painel);
    r->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
    r->stroke().setKind(ui::Stroke::Kind::None);
    return r;
}

} // namespace

TGadgetResList::TGadgetResList(ui::HostForm* AOwner) : TGadgetResDet(AOwner)
{
    rtgDetalhe->setSize(522, 183);
    rtgDetalhe->stroke().setKind(ui::Stroke::Kind::None);
    rtgDetalhe->setVisible(false);
    lblTitList = titulo(rtgDetalhe);
    imgLogoList = logo(rtgDetalhe);
    rrtTotList = caixaTotal(rtgDetalhe);
    ScrollListagem = new ui::ScrollBox(rtgDetalhe);
    ScrollListagem->setParentControl(rtgDetalhe);
    ScrollListagem->setBounds(10, 45, 555, 105);

    rtgResumo->setBounds(371, 0, 217, 183);
    rtgResumo->stroke().setKind(ui::Stroke::Kind::None);
    lblTitRes = titulo(rtgResumo);
    imgLogoRes = logo(rtgResumo);
    rrtTotRes = caixaTotal(rtgResumo);
}

TGadgetResList::~TGadgetResList() = default;

void TGadgetResList::RMaximizarClick(QObject* Sender)
{
    TGadgetResDet::RMaximizarClick(Sender);
}

void TGadgetResList::RMinimizarClick(QObject* Sender)
{
    TGadgetResDet::RMinimizarClick(Sender);
}

ui::Line* TGadgetResList::CriarSeparador(ui::Control* Componente, const QString& Nome, double X, double Y,
                                         double Width, bool Negrito)
{
    auto linha = std::make_unique<ui::Line>(Componente);
    linha->setParentControl(Componente);
    linha->setName(Nome);
    linha->setLineType(ui::Line::Type::Top);
    // One pixel high: the box of a horizontal line must not lie over the list below it and
    // take its presses (the scroll bar's among them).
    linha->setBounds(X, Y, Width, 1);
    if (Negrito)
        linha->stroke().setThickness(1.5);
    return linha.release();
}

void TGadgetResList::DestroiSeparador(ui::Control* Componente, const QString& Nome)
{
    if (!Componente)
        return;
    if (auto* linha = qobject_cast<ui::Line*>(Componente->findComponent(Nome)))
        delete linha;
}

void TGadgetResList::liberaLinhas(std::vector<QPointer<ui::Layout>>& linhas)
{
    // Taken out first: a row's destructor must not find itself still listed.
    std::vector<QPointer<ui::Layout>> fora;
    fora.swap(linhas);
    for (QPointer<ui::Layout>& linha : fora)
        delete linha.data();
}

void TGadgetResList::LimpaScroll(int /*Qtde*/)
{
    liberaLinhas(FLinhas);
    ScrollListagem->realign();
}

void TGadgetResList::AtlVisibRrtRes(bool Visivel)
{
    rrtTotRes->setVisible(Visivel);
}

ui::Layout* TGadgetResList::NovaLinha(double Y, double Width, double Height)
{
    auto* linha = new ui::Layout(ScrollListagem);
    FLinhasNovas.emplace_back(linha);
    linha->setBounds(0, Y, Width, Height);
    return linha;
}

void TGadgetResList::MostraLinhas()
{
    liberaLinhas(FLinhas);
    std::vector<QPointer<ui::Layout>> novas;
    novas.swap(FLinhasNovas);
    int numero = 0;
    for (QPointer<ui::Layout>& linha : novas) {
        if (!linha)
            continue;
        linha->setName(QStringLiteral("Lay") + QString::number(++numero));
        // A row whose labels or line reach past its own width is widened to them, so no
        // parent cuts a column short.
        double direita = linha->width();
        for (ui::Component* c : linha->components()) {
            if (auto* filho = dynamic_cast<ui::Control*>(c))
                direita = std::max(direita, filho->x() + filho->inputRect().right());
        }
        linha->setWidth(direita);
        // The row is a line of a grid: each column runs from its label's start to the next
        // one's, and a text stays within its own.
        QList<ui::TextControl*> celulas;
        QList<double> inicios;
        for (ui::Component* c : linha->components()) {
            if (auto* texto = dynamic_cast<ui::TextControl*>(c)) {
                celulas.append(texto);
                inicios.append(texto->x());
            }
        }
        ui::keepInCells(celulas, inicios);
        linha->setParentControl(ScrollListagem);
        AssociaEventosComuns(linha);
        FLinhas.push_back(linha);
    }
    ScrollListagem->realign();
}

void TGadgetResList::DescartaLinhasNovas()
{
    liberaLinhas(FLinhasNovas);
}

void TGadgetResList::ConsultarLista(std::function<void()> Consulta, std::function<void()> Aplica)
{
    Consultar(
        std::move(Consulta),
        [this, Aplica = std::move(Aplica)] {
            try {
                if (Aplica)
                    Aplica();
            } catch (...) {
                DescartaLinhasNovas();
                throw;
            }
        },
        // The list gadgets tell their failures in the server's words: a stored procedure's text
        // is written for the user (TextoDaFalha::Proprio).
        TextoDaFalha::Proprio);
}
