// The demo's first picture as a new user gets it on the screen that the test runs on: the demo
// tool makes the demo database and the settings in an empty home, reading the screen's size,
// and then all thirteen programs, started together as the panel starts them, stand side by
// side: every gadget's panels (what takes the pointer) wholly on the screen and none over
// another gadget's. The sales-target gadget starts with a target.

#include "framework/config/gadgetidentities.h"
#include "tests/support/testenv.h"
#include "tests/ui_x11/xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(DemoOnTheScreen, TheThirteenGadgetsStandSideBySideWhollyOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
    zbtest::TempXdg xdg;
    QProcess demo;
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(zbtest::binDir() + "/zembra-demo", {"--sem-painel"});
    ASSERT_TRUE(demo.waitForStarted(10000));
    ASSERT_TRUE(demo.waitForFinished(600000)) << demo.readAll().toStdString();
    const QByteArray said = demo.readAll();
    ASSERT_EQ(demo.exitCode(), 0) << said.toStdString();
    const QByteArray ini = xdg.readIni();
    // The target is a sum of money in proportion to the demo's sales, never "0,00".
    const auto ortavi = std::find_if(gadgetIdentities().begin(), gadgetIdentities().end(),
                                     [](const GadgetIdentity& id) { return id.program == QLatin1String("Ortavi"); });
    ASSERT_NE(ortavi, gadgetIdentities().end());
    const QString meta = sectionValue(ini, ortavi->section, "Meta");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]*00,00$")).match(meta).hasMatch())
        << "Meta=" << meta.toStdString() << "\n" << ini.toStdString();

    Desktop behind(qRgb(0x12, 0x9A, 0x3C));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("FIREBIRD");
    env.remove("FIREBIRD_LOCK");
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
        for (size_t j = i + 1; j < started.size(); ++j) {
            if (panels[i].intersects(panels[j])) {
                ++overlapping;
                ADD_FAILURE() << name << " covers " << started[j].id->program.toStdString();
            }
        }
    }
    EXPECT_EQ(overlapping, 0);

    for (Started& s : started)
        s.process->terminate();
    for (Started& s : started) {
        if (!s.process->waitForFinished(zbtest::programEndMs(10000))) {
            ADD_FAILURE() << s.id->program.toStdString() << " did not end on SIGTERM";
            s.process->kill();
            s.process->waitForFinished(5000);
        }
    }
}

} // namespace
