// The demo as a user gets it: the demo tool makes the demo database and the settings in an
// empty home, and then each gadget program, at the settings it starts with, shows figures
// that are not zero and the name of its branch. The demo is made at a fixed hour of today
// and the gadgets see that moment: the sales of today are those before it.

#include "framework/config/gadgetidentities.h"
#include "framework/connection/tconexao.h"
#include "framework/format/clock.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "gadgets/sales/quillet/graficovendas.h"
#include "gadgets/sales/tendenciavendas/ttendenciavendas.h"
#include "platform/db/query.h"
#include "platform/ui/widgethost.h"
#include "tests/support/gadgetprogram.h"
#include "tests/ui/uitest.h"

#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

// The private home of every demo made here: once the process has used the embedded engine,
// the engine keeps the folders of the home it first saw.
const zbtest::TempXdg& casa()
{
    static const zbtest::TempXdg xdg;
    return xdg;
}

// The demo tool's first run in that home (what an earlier one made there is removed first) at
// `momento`: the tool reads the moment from `date`, which a script put in front of the PATH
// answers.
void fazDemoEm(const QDateTime& momento)
{
    ASSERT_TRUE(QDir(casa().dataHome() + "/TempQZT/demo").removeRecursively());
    QFile::remove(casa().iniPath());
    QTemporaryDir relogio;
    ASSERT_TRUE(relogio.isValid());
    QFile date(relogio.filePath("date"));
    ASSERT_TRUE(date.open(QIODevice::WriteOnly));
    date.write("#!/bin/sh\necho '" + momento.toString("yyyy-MM-dd HH:mm:ss").toLatin1() + "'\n");
    date.close();
    date.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", relogio.path() + ":" + env.value("PATH"));
    env.remove("FIREBIRD");
    env.remove("FIREBIRD_LOCK");
    QProcess demo;
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(zbtest::binDir() + "/zembra-demo", {"--sem-painel"});
    ASSERT_TRUE(demo.waitForStarted(10000));
    ASSERT_TRUE(demo.waitForFinished(600000)) << demo.readAll().toStdString();
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAll().toStdString();
}

// The orders of a day in the demo database: how many, and the last one's time.
struct Pedidos {
    qint64 quantos = 0;
    QString ultimo;
};

Pedidos pedidosDe(const QDate& dia)
{
    TConexao conexao;
    conexao.setConfiguracao("L", "", "", casa().dataHome() + "/TempQZT/demo/erp-demo.fdb", "SYSDBA", "demo");
    EXPECT_TRUE(conexao.conectarBanco()) << conexao.ultimoErro().toStdString();
    if (!conexao.getBancoDados())
        return {};
    const std::unique_ptr<db::Query> q = conexao.NovaConsulta();
    q->sql() << QStringLiteral("SELECT COUNT(*) AS QUANTOS, MAX(HORA) AS ULTIMO FROM PEDIDOC "
                               "WHERE DATAPEDIDO = CAST('%1' AS DATE)")
                    .arg(dia.toString(Qt::ISODate));
    q->open();
    return {q->fieldByName("QUANTOS").asInteger(), q->fieldByName("ULTIMO").asString()};
}

// The sales-target gadget's own figures, read where its labels are.
struct FigurasDaTendencia : TTendenciaVendas {
    using TTendenciaVendas::lblTendencia;
    using TTendenciaVendas::lblValorVenda;
};

// Made after the business day (the orders run from 08:00 to 18:00), so that today holds a
// whole day's sales in every branch.
TEST(Demo, EveryGadgetShowsFiguresAndItsBranchOnTheDemoDatabase)
{
    const QDateTime momento(QDate::currentDate(), QTime(18, 30));
    const brfmt::FixedClock relogio(momento);
    ASSERT_NO_FATAL_FAILURE(fazDemoEm(momento));
    const QByteArray ini = casa().readIni();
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

// The demo made at two hours of today: its today holds the orders before that moment and none
// after it (the business opens at 08:00, so just after midnight today holds none), and the
// days before it are whole. Just after midnight the sales-target gadget shows no sales of
// today and a trend of nothing, as it would at that hour on a real day.
TEST(Demo, TodaysOrdersLieBeforeTheMomentTheDemoIsMade)
{
    const QDate hoje = QDate::currentDate();
    const struct {
        QTime hora;
        bool algum;   // some order of today before the moment
    } casos[] = {{QTime(9, 30), true}, {QTime(0, 10), false}};
    for (const auto& c : casos) {
        const QString hora = c.hora.toString("HH:mm:ss");
        SCOPED_TRACE(hora.toStdString());
        const brfmt::FixedClock relogio(QDateTime(hoje, c.hora));
        ASSERT_NO_FATAL_FAILURE(fazDemoEm(QDateTime(hoje, c.hora)));
        const Pedidos deHoje = pedidosDe(hoje);
        EXPECT_EQ(deHoje.quantos > 0, c.algum) << deHoje.quantos;
        if (deHoje.quantos > 0) {
            EXPECT_LT(deHoje.ultimo.toStdString(), hora.toStdString());
        }
        const Pedidos deOntem = pedidosDe(hoje.addDays(-1));
        EXPECT_GT(deOntem.quantos, 0);
        EXPECT_GE(deOntem.ultimo.toStdString(), "17:00:00");

        if (c.algum)
            continue;
        ui::MessageCapture mensagens;
        auto host = std::make_unique<TGadgetHostForm>(QStringLiteral("Ortavi"));
        host->FormActivate(host.get());
        ASSERT_NE(Gadget, nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(*Gadget, 120000));
        auto* tendencia = dynamic_cast<TTendenciaVendas*>(Gadget);
        ASSERT_NE(tendencia, nullptr);
        EXPECT_EQ((tendencia->*(&FigurasDaTendencia::lblValorVenda))->text().toStdString(), "0,00");
        EXPECT_EQ((tendencia->*(&FigurasDaTendencia::lblTendencia))->text().toStdString(), "0,00");
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
        zbtest::encerraPrograma(host);
    }
}

} // namespace
