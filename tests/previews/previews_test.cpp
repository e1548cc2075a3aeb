// The panel's previews are the gadgets' own pictures: each gadget program draws its real panel
// on sample figures, and the panel shows that picture for its entry.

#include "framework/config/gadgetidentities.h"
#include "framework/programa/programa.h"
#include "panel/tfrmprints.h"
#include "framework/branch/nomefilial.h"
#include "framework/config/tconfig.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "panel/tfrmzembra.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"
#include "platform/ui/textcontrols.h"
#include "tests/support/tcpforwarder.h"
#include "tests/support/testenv.h"
#include "tests/support/wait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString previewsDir() { return QDir(zbtest::binDir()).filePath("previews"); }

// A picture of a panel, not an empty or one-coloured box: much of it is drawn, in many shades.
void expectPanelPicture(const QImage& img, const QString& what)
{
    ASSERT_EQ(img.size(), QSize(219, 140)) << qPrintable(what);
    int drawn = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) > 200) {
                ++drawn;
                colours.insert(c);
            }
        }
    EXPECT_GT(drawn, img.width() * img.height() / 3) << qPrintable(what);
    EXPECT_GT(colours.size(), 40) << qPrintable(what);
}

QImage renderNow(const QString& program, const QString& file)
{
    QProcess p;
    p.start(QDir(zbtest::binDir()).filePath(program), {"--preview", file});
    EXPECT_TRUE(p.waitForFinished(60000)) << qPrintable(program);
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(program) << ": " << p.readAllStandardError().toStdString();
    return QImage(file);
}

} // namespace

TEST(Previews, EachEntryShowsThePictureItsGadgetDraws)
{
    zbtest::TempXdg xdg;
    TfrmPrints prints(previewsDir());
    TFrmZembra window;
    QTemporaryDir fresh;
    ASSERT_EQ(caixasGadgets().size(), listaDeProgramas().size());
    QList<QImage> seen;
    for (int row = 0; row < caixasGadgets().size(); ++row) {
        const CaixaGadget& entry = caixasGadgets().at(row);
        const GadgetIdentity* id = findGadgetByCode(QString::fromLatin1(entry.codigo));
        ASSERT_NE(id, nullptr) << row;
        const QString program = id->program;
        auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(entry.caixa));
        ASSERT_NE(box, nullptr) << row;
        box->click();
        const QImage shown = window.findChild<QLabel*>("imgGadget")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        expectPanelPicture(shown, program);
        // The gadget draws the same picture again: what the panel shows is its render.
        const QImage drawn = renderNow(program, fresh.filePath(program + ".png")).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, drawn) << qPrintable(program);
        // Each gadget its own picture.
        EXPECT_FALSE(seen.contains(shown)) << qPrintable(program);
        seen << shown;
    }

    // For a look at what the user sees: the panel on the screen with the last preview shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 10000));
    window.screen()->grabWindow(0).save(QDir::current().filePath("zembra_preview.png"));
}

// The build draws no preview with a fallback font: on a system whose fonts lack URW Gothic (the
// calendars' day number) the picture is refused, and the package that brings it is named.
TEST(Previews, AreNotDrawnWithoutTheFontsTheGadgetsUse)
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (!QFileInfo::exists(dejavu + "/DejaVuSansCondensed.ttf"))
        GTEST_SKIP() << "no DejaVu fonts in " << dejavu.toStdString();
    QTemporaryDir dir;
    QFile conf(dir.filePath("fonts.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(dejavu, dir.filePath("cache"))
                   .toUtf8());
    conf.close();
    const QString file = dir.filePath("Lisquet.png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FONTCONFIG_FILE", conf.fileName());
    p.setProcessEnvironment(env);
    p.start(QDir(zbtest::binDir()).filePath("Lisquet"), {"--preview", file});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("URW Gothic (fonts-urw-base35)")) << err.toStdString();
    EXPECT_FALSE(err.contains("DejaVu")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(Previews, AMissingPictureLeavesItsPreviewEmpty)
{
    QTemporaryDir empty;
    TfrmPrints prints(empty.path());
    EXPECT_TRUE(prints.imagem("imgSablin").isNull());
    EXPECT_TRUE(prints.imagem("imgNenhuma").isNull());
}

// The sample run reaches no database, even where the settings choose a branch (whose name is
// the database's): each gadget's sample figures come with the caption of all branches, and a
// server that takes the connection and never answers is never called.
TEST(Previews, TheSampleRunReachesNoDatabase)
{
    zbtest::TempXdg xdg;
    zbtest::TcpForwarder silent;
    silent.setSilent(true);
    xdg.writeIni(zbtest::configuracoesFor(silent.server() + ":/erp.fdb"));
    ui::MessageCapture messages;
    for (const Programa* p : listaDeProgramas()) {
        if (!p->criaGadget)
            continue;
        const Programa& programa = *p;
        const QString nome = programa.identidade.program;
        const int chamadas = silent.accepted();
        ui::HostForm host;
        TConfig config(programa.identidade.section);
        preencheConfigExemplo(config, programa);
        config.setEmpresa(QStringLiteral("01"));
        std::unique_ptr<TGadget> gadget(programa.criaGadget(&host));
        gadget->setExemplo(true);
        gadget->setConfig(&config);
        gadget->PosicionaGadGet();
        gadget->IniciarGadget(nullptr);
        ASSERT_TRUE(zbtest::waitUntil([&] { return !gadget->AtualizacaoEmAndamento(); }, 20000)) << qPrintable(nome);
        EXPECT_EQ(silent.accepted(), chamadas) << qPrintable(nome);
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(nome) << ": " << qPrintable(messages.texts().join("|"));
        QStringList legendas;
        for (auto* l : host.findChildren<ui::TextControl*>())
            if (l->text() == TODAS_AS_FILIAIS)
                legendas << l->objectName();
        EXPECT_FALSE(legendas.isEmpty()) << qPrintable(nome);
        messages.clear();
    }
}
