#pragma once
// A gadget for the tests whose refresh counts itself: one panel (rtgPainel, 180 x 129) on the
// base, and a refresh that arms the refresh timer from the settings and then runs what the test
// gives it (`corpo`), counting how many refreshes ran and how deep they nested. A test's gadget
// adds its own controls and sizes the base around the panel (AjustaGadget).

#include "framework/config/tconfig.h"
#include "framework/gadget/tgadget.h"
#include "platform/ui/shapes.h"

#include <QScopeGuard>

#include <algorithm>
#include <functional>

namespace zbtest {

class GadgetContador : public TGadget {
public:
    using TGadget::Consultar;
    using TGadget::ConsultarEmPassos;
    using TGadget::rtgGadget;

    ui::Rectangle* rtgPainel;

    std::function<void()> corpo;  // what a refresh does besides counting (set by a test)
    int atualizacoes = 0;
    int profundidade = 0;
    int maiorProfundidade = 0;

protected:
    explicit GadgetContador(ui::HostForm* owner) : TGadget(owner)
    {
        rtgPainel = new ui::Rectangle(rtgGadget);
        rtgPainel->setParentControl(rtgGadget);
        rtgPainel->setName(QStringLiteral("rtgPainel"));
        rtgPainel->setSize(180, 129);
    }

    void AtualizarGadget(QObject*) override
    {
        ++atualizacoes;
        maiorProfundidade = std::max(maiorProfundidade, ++profundidade);
        const auto sai = qScopeGuard([this] { --profundidade; });
        ArmarTimerPrincipal(Config()->AtualizaDados());
        if (corpo)
            corpo();
    }
};

} // namespace zbtest
