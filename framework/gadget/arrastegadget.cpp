#include "framework/gadget/arrastegadget.h"

#include "framework/config/tconfig.h"
#include "framework/format/numberformat.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

TArrasteGadget::TArrasteGadget(ui::Rectangle* Base) : FBase(Base)
{
    FTimer.setInterval(1);
    FTimer.onTimer = [this](ui::Timer*) { Acompanha(); };
}

void TArrasteGadget::Posiciona(const TConfig* Conf, const QRectF& Paineis)
{
    // A coordinate that is no whole number (a hand-edited file) counts as no stored place:
    // raising here would stop the first refresh at every start until the file is mended.
    if (Conf && !Conf->PosX().isEmpty() && !Conf->PosY().isEmpty()) {
        const std::optional<int> x = brfmt::tryStrToInt(Conf->PosX());
        const std::optional<int> y = brfmt::tryStrToInt(Conf->PosY());
        // A gadget no screen shows would be out of the user's reach: it has no taskbar entry.
        if (x && y && AlgumaTelaMostra(Paineis, QPointF(*x, *y))) {
            FBase->setPos(*x, *y);
            return;
        }
    }
    PosicionaNoCanto();
}

void TArrasteGadget::MantemNaTela(const QRectF& Paineis)
{
    if (!AlgumaTelaMostra(Paineis, FBase->pos()))
        PosicionaNoCanto();
}

void TArrasteGadget::PosicionaNoCanto()
{
    const QRect tela = ui::primaryScreenGeometry();
    FBase->setPos(tela.x() + tela.width() - FBase->width(), tela.y() + 20);
}

bool TArrasteGadget::AlgumaTelaMostra(const QRectF& Paineis, const QPointF& Lugar) const
{
    const QRectF area = Paineis.translated(Lugar);
    const QList<QRect> telas = ui::screenGeometries();
    // Without any screen there is nothing to place the gadget on.
    return telas.isEmpty() || std::any_of(telas.begin(), telas.end(), [&](const QRect& t) {
        return QRectF(t).intersects(area);
    });
}

void TArrasteGadget::Inicia()
{
    FCapturar = true;
    FTimer.setEnabled(true);
    FInicioBase = QPoint(int(std::trunc(FBase->x())), int(std::trunc(FBase->y())));
    FInicioPonteiro = ui::cursorPos();
}

void TArrasteGadget::Acompanha()
{
    FPonteiro = ui::cursorPos();
    if (FCapturar)
        FBase->setPos(FPonteiro.x() + FInicioBase.x() - FInicioPonteiro.x(),
                      FPonteiro.y() + FInicioBase.y() - FInicioPonteiro.y());
}

void TArrasteGadget::Termina()
{
    FCapturar = false;
    FTimer.setEnabled(false);
}

void TArrasteGadget::Guarda(TConfig& Conf) const
{
    Conf.setPosX(brfmt::positionToStr(FBase->x()));
    Conf.setPosY(brfmt::positionToStr(FBase->y()));
    Conf.SalvarIni();
}
