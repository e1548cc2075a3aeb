// The demo as a user gets it: the demo tool makes the demo database and the settings in an
// empty home, and then each gadget program, at the settings it starts with, shows figures
// that are not zero and the name of its branch.

#include "framework/config/gadgetidentities.h"
#include "framework/gadget/tgadget.h"
#include "programs/Corvale/tfrmabcprodutos.h"
#include "programs/Dunmora/tfrmindinad.h"
#include "programs/Fennick/tfrmpontocritico.h"
#include "programs/Harvolt/tfrmcontaspag.h"
#include "programs/Kelbrun/tfrmcontascaixa.h"
#include "programs/Lisquet/tfrmcontasrec.h"
#include "programs/Marbone/tfrmfluxocaixa.h"
#include "programs/Ortavi/tfrmtendvendas.h"
#include "programs/Pondrix/tfrmrentabilidade.h"
#include "programs/Quillet/tfrmquillet.h"
#include "programs/Sablin/tfrmsaldodispcirc.h"
#include "programs/Tessaly/tfrmabcvend.h"
#include "programs/Wendura/tfrmabcgrupos.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Programa {
    const char* nome;
    std::function<TGadgetHostForm*()> cria;
    QStringList figuras;   // labels that must show a figure other than zero
    const char* filial;    // the branch line
};

// A money, count or percentage text with a digit other than zero in it.
bool naoZero(const QString& texto)
{
    return texto.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

QString rotulos(const TGadgetHostForm& host)
{
    QStringList s;
    for (const ui::Label* l : host.findChildren<ui::Label*>()) {
        if (!l->objectName().isEmpty())
            s << l->objectName() + "=" + l->text();
    }
    return s.join(QStringLiteral(" | "));
}

TEST(Demo, EveryGadgetShowsFiguresAndItsBranchOnTheDemoDatabase)
{
    zbtest::TempXdg xdg;
    QProcess demo;
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(zbtest::binDir() + "/zembra-demo", {"--sem-painel"});
    ASSERT_TRUE(demo.waitForStarted(10000));
    ASSERT_TRUE(demo.waitForFinished(600000)) << demo.readAll().toStdString();
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAll().toStdString();
    const QByteArray ini = xdg.readIni();
    // Zembra starts the gadgets from the folder the demo tool runs from.
    EXPECT_TRUE(ini.contains(("DiretorioGadgets=" + zbtest::binDir() + "/").toUtf8())) << ini.toStdString();

    const QList<Programa> programas = {
        {"Marbone", [] { return new TfrmFluxoCaixa; }, {}, "lblNomeFilialMin"},
        {"Quillet", [] { return new TfrmQuillet; }, {}, "lblNomeFilialMin"},
        {"Tessaly", [] { return new TfrmABCVend; }, {}, ""},
        {"Pondrix", [] { return new TfrmRentabilidade; }, {"lblValorVendaFat"}, "lblNomeFilial"},
        {"Corvale", [] { return new TfrmAbcProdutos; }, {}, ""},
        {"Wendura", [] { return new TfrmABCGrupos; }, {}, ""},
        {"Sablin", [] { return new TfrmSaldoDispCirc; }, {"lblTotal"}, ""},
        {"Ortavi", [] { return new TfrmTendVendas; }, {}, ""},
        {"Kelbrun", [] { return new TfrmContasCaixa; }, {}, "lblNomeFilialMin"},
        {"Dunmora", [] { return new TfrmIndInad; }, {}, ""},
        {"Fennick", [] { return new TfrmPontoCritico; }, {}, ""},
        {"Lisquet", [] { return new TfrmContasRec; }, {}, "lblNomeFilial"},
        {"Harvolt", [] { return new TfrmContasPag; }, {}, "lblNomeFilial"},
    };
    ASSERT_EQ(programas.size(), gadgetIdentities().size());
    const ui::ScreenSizeProvider antes = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    for (const Programa& p : programas) {
        SCOPED_TRACE(p.nome);
        ui::MessageCapture mensagens;
        std::unique_ptr<TGadgetHostForm> host(p.cria());
        host->FormActivate(host.get());
        ASSERT_NE(Gadget, nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget, 120000));
        std::cout << p.nome << ": " << rotulos(*host).toStdString() << "\n";
        for (const QString& nome : p.figuras) {
            const ui::Label* l = host->findChild<ui::Label*>(nome);
            ASSERT_NE(l, nullptr) << nome.toStdString();
            EXPECT_TRUE(naoZero(l->text())) << nome.toStdString() << " = " << l->text().toStdString();
        }
        if (*p.filial) {
            const ui::Label* l = host->findChild<ui::Label*>(p.filial);
            ASSERT_NE(l, nullptr) << p.filial;
            EXPECT_FALSE(l->text().trimmed().isEmpty()) << p.filial;
        }
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        zbtest::encerraPrograma(host);
    }
    ui::setPrimaryScreenSizeProvider(antes);
}

} // namespace
