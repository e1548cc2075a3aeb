// The demo's first picture as a new user gets it on the screen that the test runs on: the demo
// tool makes the demo database and the settings in an empty home, reading the screen's size,
// and then all thirteen programs, started together as the panel starts them, stand side by
// side: every gadget's panels (what takes the pointer) wholly on the screen, none over another
// gadget's and, on a screen with room for them all beside it, none over the control panel's
// window, which the demo opens in the screen's middle. The sales-target gadget starts with a
// target. A gadget whose stored place no screen shows (a monitor since unplugged) starts at
// the screen's top right instead.

#include "framework/config/gadgetidentities.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"
#include "tests/support/endbysigterm.h"
#include "tests/support/testenv.h"
#include "tests/ui_x11/xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

using namespace xserver;

namespace {

struct Started {
    const GadgetIdentity* id;
    std::unique_ptr<QProcess> process;
};

// What takes the pointer in the program's host window, in screen coordinates: its panels.
QRegion panelsOf(const Started& s)
{
    const xcb_window_t w = mappedWindowOf(s.process->processId(), "Form1");
    if (w == XCB_NONE)
        return {};
    return shape(w, XCB_SHAPE_SK_INPUT).translated(screenPos(w));
}

QString sectionValue(const QByteArray& ini, const QString& section, const QString& key)
{
    bool inside = false;
    for (const QString& line : QString::fromLatin1(ini).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            inside = line == "[" + section + "]";
        else if (inside && line.section(u'=', 0, 0).trimmed() == key)
            return line.section(u'=', 1).trimmed();
    }
    return {};
}

// The demo tool's first run in the current (private) home.
void runDemoTool()
{
    QProcess demo;
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(zbtest::binDir() + "/zembra-demo", {"--sem-painel"});
    ASSERT_TRUE(demo.waitForStarted(10000));
    ASSERT_TRUE(demo.waitForFinished(600000)) << demo.readAll().toStdString();
    const QByteArray said = demo.readAll();
    ASSERT_EQ(demo.exitCode(), 0) << said.toStdString();
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("FIREBIRD");
    env.remove("FIREBIRD_LOCK");
    return env;
}

// The screens on which the thirteen gadgets fit beside the control panel's window: from
// 1600 x 900 on. On a smaller one they stand side by side over part of it.
bool roomBesideThePanel(const QRect& screen)
{
    return screen.width() >= 1600 && screen.height() >= 900;
}

// The control panel, started as the demo tool starts it, and where its window is on the screen.
struct Panel {
    QProcess process;
    QRect window;

    Panel()
    {
        process.setProcessEnvironment(programEnvironment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(zbtest::binDir() + "/Zembra", {});
        if (!process.waitForStarted(10000))
            return;
        xcb_window_t w = XCB_NONE;
        waitUntil([&] { return (w = mappedWindowOf(process.processId(), "Zembra")) != XCB_NONE; }, 30000);
        if (w != XCB_NONE)
            window = QRect(screenPos(w), size(w));
    }
    ~Panel()
    {
        process.terminate();
        if (!process.waitForFinished(zbtest::programEndMs(10000)))
            process.kill();
    }
};

TEST(DemoOnTheScreen, TheThirteenGadgetsStandSideBySideWhollyOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
    zbtest::TempXdg xdg;
    ASSERT_NO_FATAL_FAILURE(runDemoTool());
    const QByteArray ini = xdg.readIni();
    // The target is a sum of money in proportion to the demo's sales, never "0,00".
    const auto ortavi = std::find_if(gadgetIdentities().begin(), gadgetIdentities().end(),
                                     [](const GadgetIdentity& id) { return id.program == QLatin1String("Ortavi"); });
    ASSERT_NE(ortavi, gadgetIdentities().end());
    const QString meta = sectionValue(ini, ortavi->section, "Meta");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]*00,00$")).match(meta).hasMatch())
        << "Meta=" << meta.toStdString() << "\n" << ini.toStdString();

    Desktop behind(qRgb(0x12, 0x9A, 0x3C));
    const Panel panel;
    ASSERT_FALSE(panel.window.isEmpty()) << "the panel's window did not show";
    const QProcessEnvironment env = programEnvironment();
    std::vector<Started> started;
    for (const GadgetIdentity& id : gadgetIdentities()) {
        started.push_back({&id, std::make_unique<QProcess>()});
        QProcess& p = *started.back().process;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(zbtest::binDir() + "/" + id.program, {});
    }
    for (Started& s : started)
        ASSERT_TRUE(s.process->waitForStarted(10000)) << s.id->program.toStdString();

    // Every panel shown and the whole set still for a second: a gadget's first refresh may
    // still grow its panels.
    std::vector<QRegion> panels(started.size());
    const auto look = [&] {
        std::vector<QRegion> now;
        for (const Started& s : started)
            now.push_back(panelsOf(s));
        const bool same = now == panels;
        panels = now;
        return same && std::none_of(now.begin(), now.end(), [](const QRegion& r) { return r.isEmpty(); });
    };
    QDeadlineTimer deadline(120000);
    QDeadlineTimer steady(QDeadlineTimer::Forever);
    bool stood = false;
    while (!deadline.hasExpired() && !stood) {
        if (!look())
            steady = QDeadlineTimer(QDeadlineTimer::Forever);
        else if (steady.isForever())
            steady.setRemainingTime(1000);
        else
            stood = steady.hasExpired();
        QTest::qWait(100);
    }
    EXPECT_TRUE(stood) << "the panels did not all show and stay";
    screenImage(screen).save(QDir::current().filePath(QStringLiteral("demo_%1x%2.png").arg(screen.width()).arg(screen.height())));

    int overlapping = 0;
    for (size_t i = 0; i < started.size(); ++i) {
        const std::string name = started[i].id->program.toStdString();
        EXPECT_FALSE(panels[i].isEmpty()) << name << " shows no panel";
        EXPECT_TRUE(screen.contains(panels[i].boundingRect()))
            << name << " at " << panels[i].boundingRect().x() << "," << panels[i].boundingRect().y() << " "
            << panels[i].boundingRect().width() << "x" << panels[i].boundingRect().height();
        if (roomBesideThePanel(screen)) {
            EXPECT_FALSE(panels[i].intersects(panel.window)) << name << " covers the panel's window";
        }
        for (size_t j = i + 1; j < started.size(); ++j) {
            if (panels[i].intersects(panels[j])) {
                ++overlapping;
                ADD_FAILURE() << name << " covers " << started[j].id->program.toStdString();
            }
        }
    }
    EXPECT_EQ(overlapping, 0);

    zbtest::endBySigterm(started);
}

// The places the demo's settings tool gives the gadgets on the screen the test runs on, checked
// where each gadget's panels then lie (its place plus where its panels begin, as its preview
// tells the tool), beside the panel's window as the panel itself opens it: quick enough for
// every screen size the demo lays out for.
TEST(DemoOnTheScreen, TheLayoutKeepsThePanelsWindowFreeWhereTheScreenHasRoom)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
    zbtest::TempXdg xdg;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // No database: the layout does not need one, and the tool then sets no sales target.
    tool.start(zbtest::binDir() + "/demo-settings", {xdg.root() + "/sem-banco.fdb", zbtest::binDir()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();
    const Panel panel;
    ASSERT_FALSE(panel.window.isEmpty()) << "the panel's window did not show";

    const QByteArray ini = xdg.readIni();
    std::vector<std::pair<QString, QRect>> boxes;
    for (const GadgetIdentity& id : gadgetIdentities()) {
        const QStringList lugar =
            QImageReader(zbtest::binDir() + "/previews/" + id.program + ".png").text("Lugar").split(u',');
        ASSERT_EQ(lugar.size(), 4) << id.program.toStdString();
        const QPoint base(sectionValue(ini, id.section, "PosX").toInt(), sectionValue(ini, id.section, "PosY").toInt());
        boxes.emplace_back(id.program, QRect(base + QPoint(lugar[0].toInt(), lugar[1].toInt()),
                                             QSize(lugar[2].toInt(), lugar[3].toInt())));
    }
    int overPanel = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_TRUE(screen.contains(box)) << name.toStdString();
        overPanel += box.intersects(panel.window);
        if (roomBesideThePanel(screen)) {
            EXPECT_FALSE(box.intersects(panel.window)) << name.toStdString() << " covers the panel's window";
        }
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(box.intersects(boxes[j].second))
                << name.toStdString() << " covers " << boxes[j].first.toStdString();
        }
    }
    std::cout << screen.width() << "x" << screen.height() << ": " << overPanel << " of " << boxes.size()
              << " gadgets over the panel's window\n";
}

TEST(DemoOnTheScreen, AGadgetStoredWhereNoScreenShowsItStartsAtTheTopRightAndTheFileKeepsItsPlace)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    zbtest::TempXdg xdg;
    ASSERT_NO_FATAL_FAILURE(runDemoTool());
    const GadgetIdentity& id = gadgetIdentities().at(0);
    // Where its panels begin in the gadget, as its preview tells the demo tool.
    const int left = QImageReader(zbtest::binDir() + "/previews/" + id.program + ".png").text("Lugar").section(u',', 0, 0).toInt();
    const struct {
        const char* what;
        QPoint stored;
        bool stays;
    } cases[] = {
        {"beyond the screen's right edge", QPoint(screen.right() + 600, 100), false},
        {"below the screen", QPoint(300, screen.bottom() + 400), false},
        {"partly beyond the right edge", QPoint(screen.right() - 100 - left, 100), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desktop::IniFile ini(desktop::settingsFilePath());
        ini.writeString(id.section, "PosX", QString::number(c.stored.x()));
        ini.writeString(id.section, "PosY", QString::number(c.stored.y()));
        Started s{&id, std::make_unique<QProcess>()};
        s.process->setProcessEnvironment(programEnvironment());
        s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        s.process->setStandardOutputFile(QProcess::nullDevice());
        s.process->start(zbtest::binDir() + "/" + id.program, {});
        ASSERT_TRUE(s.process->waitForStarted(10000));
        QRegion panels;
        EXPECT_TRUE(waitUntil([&] { return !(panels = panelsOf(s)).isEmpty(); }, 60000)) << "no panel shown";
        const QRect box = panels.boundingRect();
        SCOPED_TRACE(testing::Message() << id.program.toStdString() << " at " << box.x() << "," << box.y() << " "
                                        << box.width() << "x" << box.height());
        if (c.stays) {
            EXPECT_TRUE(screen.intersects(box));
            EXPECT_FALSE(screen.contains(box));
        } else {
            // The top right, 20 pixels down, as for a gadget without a stored place.
            EXPECT_TRUE(screen.contains(box));
            EXPECT_GT(box.right(), screen.right() - 60);
            EXPECT_LT(box.top(), 40);
        }
        s.process->terminate();
        EXPECT_TRUE(s.process->waitForFinished(zbtest::programEndMs(10000)));
        const desktop::IniFile after(desktop::settingsFilePath());
        EXPECT_EQ(after.readString(id.section, "PosX"), QString::number(c.stored.x()));
        EXPECT_EQ(after.readString(id.section, "PosY"), QString::number(c.stored.y()));
    }
}

} // namespace
