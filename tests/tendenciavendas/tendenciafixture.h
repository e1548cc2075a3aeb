#pragma once
// Ortavi's gadget on a real host form against the fixture database (April 2031,
// tests/fixtures/erp/data/40-tendenciavendas.sql), its protected controls in reach, with
// "today" fixed on Wednesday 09/04/2031 and a 1920 x 1080 screen.

#include "framework/format/clock.h"
#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"
#include "tests/support/gadgettest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class GadgetTendencia : public TTendenciaVendas {
public:
    using TTendenciaVendas::TTendenciaVendas;
    using TTendenciaVendas::AtivDesDetTerm;
    using TTendenciaVendas::imgGauge;
    using TTendenciaVendas::imgTermometro;
    using TTendenciaVendas::lblMeta;
    using TTendenciaVendas::lblMetaGauge;
    using TTendenciaVendas::lblNomeFilialGau;
    using TTendenciaVendas::lblNomeFilialTer;
    using TTendenciaVendas::lblPeriodo;
    using TTendenciaVendas::lblPeriodo2;
    using TTendenciaVendas::lblPeriodoGauge;
    using TTendenciaVendas::lblPeriodoGauge2;
    using TTendenciaVendas::lblPorcGauge;
    using TTendenciaVendas::lblPorcTerm;
    using TTendenciaVendas::lblTendencia;
    using TTendenciaVendas::lblTendenciaGauge;
    using TTendenciaVendas::lblValorVenda;
    using TTendenciaVendas::lblVendasGauge;
    using TTendenciaVendas::lnPonteiro;
    using TTendenciaVendas::lnTerm;
    using TTendenciaVendas::rrtMetaGauge;
    using TTendenciaVendas::rrtMetaTermo;
    using TTendenciaVendas::rtgGadget;
    using TTendenciaVendas::rtgMax;
    using TTendenciaVendas::rtgMenu;
    using TTendenciaVendas::rtgMin;
    using TTendenciaVendas::rtgPrincipal;
    using TTendenciaVendas::rtgSecundario;
    using TTendenciaVendas::rtgTerm;
    using TTendenciaVendas::Porcentagem;
    using TTendenciaVendas::Tendencia;
    using TTendenciaVendas::ValorQry;

    int Atualizacoes = 0;

protected:
    void AtualizarGadget(QObject* Sender) override
    {
        ++Atualizacoes;
        TTendenciaVendas::AtualizarGadget(Sender);
    }
};

class TendenciaTest : public zbtest::GadgetTest<GadgetTendencia> {
protected:
    // The settings a fresh section gets at start-up, and the daily period 08:00 to 18:00.
    GadgetTendencia& Cria()
    {
        config = std::make_unique<TConfig>(QStringLiteral("GadGetVendas"));
        config->InstanciaVariaveis(QStringLiteral("GTV"));
        config->setHoraIniExp(QStringLiteral("08:00"));
        config->setHoraFimExp(QStringLiteral("18:00"));
        return GadgetTest::Cria();
    }

    // One refresh at `hora` of 09/04/2031 (or of `dia`), waited for to its end.
    void Atualiza(GadgetTendencia& g, QTime hora = QTime(10, 40), QDate dia = QDate(2031, 4, 9))
    {
        relogio.reset();
        relogio.emplace(QDateTime(dia, hora));
        g.IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitUntil([&] { return !g.AtualizacaoEmAndamento(); }));
    }

    std::optional<brfmt::FixedClock> relogio;
};
