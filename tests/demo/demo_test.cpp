// The demo as a user gets it: the demo tool makes the demo database and the settings in an
// empty home, and then each gadget program, at the settings it starts with, shows figures
// that are not zero and the name of its branch.

#include "framework/config/gadgetidentities.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "platform/ui/widgethost.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QLineSeries>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

// What the demo shows of a program beyond its branch line: the labels that must show a figure
// other than zero, by component name, or ">Text" for the label made right after the first one
// reading "Text" (figures the gadget leaves unnamed; the sales-trend gadget makes both titles
// before both values, so its first value follows its second title).
struct Demo {
    QStringList figuras;
    QString filial;   // the branch line's text
};

// A money, count or percentage text with a digit other than zero in it.
bool naoZero(const QString& texto)
{
    return texto.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

// The text of that label; empty when there is none.
QString figura(const TGadgetHostForm& host, const QString& qual)
{
    const QList<ui::Label*> labels = host.findChildren<ui::Label*>();
    if (!qual.startsWith(u'>')) {
        const ui::Label* l = host.findChild<ui::Label*>(qual);
        return l ? l->text() : QString();
    }
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i]->text() == qual.mid(1))
            return labels[i + 1]->text();
    }
    return {};
}

bool mostraTexto(const TGadgetHostForm& host, const QString& texto)
{
    for (const ui::Label* l : host.findChildren<ui::Label*>()) {
        if (l->text() == texto)
            return true;
    }
    return false;
}

// The largest value of the sales-by-hour chart, from its series (0 without one).
double maiorPonto(const TGadgetHostForm& host)
{
    double maior = 0;
    auto* caixa = host.findChild<ui::WidgetHost*>("ChGraficoMin");
    auto* g = caixa ? dynamic_cast<GraficoVendas*>(caixa->graphicsWidget()) : nullptr;
    if (g && g->serie()) {
        for (const QPointF& p : g->serie()->points())
            maior = std::max(maior, p.y());
    }
    return maior;
}

QString rotulos(const TGadgetHostForm& host)
{
    QStringList s;
    for (const ui::Label* l : host.findChildren<ui::Label*>())
        s << (l->objectName().isEmpty() ? QStringLiteral("-") : l->objectName()) + "=" + l->text();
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

    const QString todas = QStringLiteral("Todas as Filiais");
    // A program of the list without a line here is held to its branch line and a quiet start.
    const QMap<QString, Demo> esperado = {
        {"Marbone", {{"lblPagos", "lblRecebidos", "lblPagar", "lblReceber"}, todas}},
        {"Quillet", {{}, todas}},
        {"Tessaly", {{"lblTerValor1", "lblQuaValor1", "lblQuiValor1"}, todas}},
        // The profitability gadget starts on the distribution centre, not on every branch.
        {"Pondrix", {{"lblValorVendaFat", "lblValorCustoFat", "lblValorMrgBruta"}, QStringLiteral("Centro de Distribuição")}},
        {"Corvale", {{"lblTerValor1", "lblQuiValor1"}, todas}},
        {"Wendura", {{"lblPriValor1", "lblSegValor1"}, todas}},
        {"Sablin", {{"lblSaldoCaixa", "lblSaldoBanco", "lblTotal"}, todas}},
        {"Ortavi", {{">Tendência de venda:"}, todas}},
        {"Kelbrun", {{"lblValor1", "lblValor2"}, todas}},
        {"Dunmora", {{">Indice Inadimplência", ">Percentual:"}, todas}},
        {"Fennick", {{"lblQtdProdMin", "lblEstRes2"}, todas}},
        {"Lisquet", {{">A Receber"}, todas}},
        {"Harvolt", {{">A Pagar"}, todas}},
    };
    for (const QString& nome : esperado.keys())
        EXPECT_NE(findGadgetByProgram(nome), nullptr) << nome.toStdString();
    const ui::ScreenSizeProvider antes = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    bool jaFalhou = false;   // the labels are shown for the first gadget that fails
    for (const GadgetIdentity& id : gadgetIdentities()) {
        SCOPED_TRACE(id.program.toStdString());
        const Demo p = esperado.value(id.program, Demo{{}, todas});
        ui::MessageCapture mensagens;
        auto host = std::make_unique<TGadgetHostForm>(id.program);
        host->FormActivate(host.get());
        ASSERT_NE(Gadget, nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget, 120000));
        for (const QString& qual : p.figuras) {
            const QString texto = figura(*host, qual);
            EXPECT_TRUE(naoZero(texto)) << qual.toStdString() << " = " << texto.toStdString();
        }
        if (id.program == QLatin1String("Quillet")) {
            EXPECT_GT(maiorPonto(*host), 0.0);
        }
        EXPECT_TRUE(mostraTexto(*host, p.filial)) << p.filial.toStdString();
        const bool falhou = ::testing::Test::HasFailure();
        if (falhou && !jaFalhou)
            std::cout << id.program.toStdString() << ": " << rotulos(*host).toStdString() << '\n';
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        jaFalhou = falhou;
        zbtest::encerraPrograma(host);
    }
    ui::setPrimaryScreenSizeProvider(antes);
}

} // namespace
