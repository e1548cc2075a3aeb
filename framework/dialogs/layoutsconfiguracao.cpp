/*
 * Turns designed layouts into places and fonts. lugarDaPeca widens text controls to the size their
 * text asks for, layoutsConfiguracao gathers every program's layout once, layoutDoPrograma finds
 * one by program name, and ajustaAbas sizes a tab control's headers and fits its font.
 */
#include "framework/dialogs/layoutsconfiguracao.h"

#include "framework/programa/programa.h"
#include "platform/ui/fonts.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>


QRect lugarDaPeca(const PecaLayout& p, QSize pedido)
{
    // A box with no width or height has no designed size, so the control takes the size it asks
    // for at its designed corner.
    if (p.largura <= 0 || p.altura <= 0)
        return QRect(QPoint(p.x, p.y), pedido);
    QRect r(p.x, p.y, p.largura, p.altura);
    const bool texto = p.tipo == TipoPeca::Rotulo || p.tipo == TipoPeca::Marca;
    if (texto && pedido.width() > p.largura) {
        // Example: a piece at x 10 that is 60 wide, with text asking for 80, gives falta 20 and a
        // box 80 wide; if centred it moves left to max(min(10, 0), 10 - 10) = 0.
        const int falta = pedido.width() - p.largura;
        r.setWidth(pedido.width());
        // Centred: on the same centre, though never out past its parent's left edge.
        if (p.centralizado)
            r.moveLeft(std::max(std::min(p.x, 0), p.x - falta / 2));
    }
    return r;
}

const QList<LayoutConf>& layoutsConfiguracao()
{
    // Filled on the first call and kept from then on; programs without a layout are skipped.
    static const QList<LayoutConf> layouts = [] {
        QList<LayoutConf> l;
        for (const Programa* p : listaDeProgramas())
            if (p->layout)
                l << *p->layout;
        return l;
    }();
    return layouts;
}

void ajustaAbas(QTabWidget* abas)
{
    // What the header's text keeps clear of its edges on each side.
    constexpr int margem = 3;
    abas->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; width: %2px; padding: 0px; }")
                            .arg(AlturaAba)
                            .arg(LarguraAba));
    QStringList textos;
    for (int i = 0; i < abas->count(); ++i)
        textos << abas->tabText(i);
    QTabBar* barra = abas->tabBar();
    barra->setElideMode(Qt::ElideNone);
    // Elision is off, so a text is never cut with an ellipsis; instead the font shrinks until
    // every tab's text fits 80 - 2 * 3 = 74 pixels.
    barra->setFont(ui::fittingFont(barra->font(), textos, LarguraAba - 2 * margem));
}

const LayoutConf* layoutDoPrograma(const QString& programa)
{
    const Programa* p = programaPorNome(programa);
    return p ? p->layout : nullptr;
}
