/*
 * Builds the hidden menu column as a child of the base and stacks its six 23-pixel buttons on it
 * at fixed heights. The gadget later places the column beside a panel and switches which view
 * button shows, or removes both view buttons and closes the gap.
 */
#include "framework/gadget/menugadget.h"

#include "framework/gadget/transparente.h"
#include "framework/icons/timagensicones.h"

TMenuGadget::TMenuGadget(ui::Rectangle* Base)
{
    FMenu = new ui::Rectangle(Base);
    FMenu->setParentControl(Base);
    FMenu->setName(QStringLiteral("rtgMenu"));
    // At 21-pixel steps the last button spans 84 to 107, inside the column's 110.
    FMenu->setBounds(570, 0, 23, 110);
    TornaTransparente(FMenu);
    FMenu->setVisible(false);

    const TImagensIcones& icones = TImagensIcones::instance();
    // Created in this order so that each button lies over the 2 pixels of the one above it.
    FFechar = criaBotao(0, icones.imgIcoFechar());
    // Max and Min share one place; Min, created later, lies over Max and starts hidden.
    FMax = criaBotao(21, icones.imgIcoMax());
    FMin = criaBotao(21, icones.imgIcoMin());
    FMin->setVisible(false);
    FConfig = criaBotao(42, icones.imgIcoConfig());
    FAbout = criaBotao(63, icones.imgIcoAbout());
    FMover = criaBotao(84, icones.imgIcoMover());
}

ui::Rectangle* TMenuGadget::criaBotao(int y, const QPixmap& figura)
{
    auto* botao = new ui::Rectangle(FMenu);
    botao->setParentControl(FMenu);
    botao->setBounds(0, y, 23, 23);
    // The icon fills the button, tiled.
    botao->fill().setBitmap(figura, ui::WrapMode::Tile);
    botao->setStrokeColor(Transparente);
    return botao;
}

void TMenuGadget::AoLadoDe(const ui::Rectangle* Painel)
{
    // In the base's coordinates, since the column is its child.
    FMenu->setPos(Painel->width() + 5, 0);
}

void TMenuGadget::RetiraMaxMin()
{
    FMax->setVisible(false);
    FMin->setVisible(false);
    // With 23-pixel buttons this is 21, one step: settings goes from 42 to 21, about to 42, move
    // to 63.
    const double subida = FMax->height() - 2;
    for (ui::Rectangle* botao : {FConfig, FAbout, FMover})
        botao->setY(botao->y() - subida);
}

void TMenuGadget::MostraVisaoGrande()
{
    FMin->setVisible(true);
    FMax->setVisible(false);
}

void TMenuGadget::MostraVisaoPequena()
{
    FMax->setVisible(true);
    FMin->setVisible(false);
}
