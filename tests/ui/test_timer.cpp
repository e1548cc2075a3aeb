#include "platform/ui/messages.h"
#include "platform/ui/timer.h"
#include "uitest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

TEST(Timer, SwitchingOnAgainDoesNotRestartTheCount)
{
    // Ordering, not durations: a restarted 200 ms timer would fire after the 150 ms reference
    // started at the re-enable, one that kept counting fires before it.
    for (bool reenable : {true, false}) {
        Timer t;
        QStringList order;
        t.setInterval(200);
        t.onTimer = [&](Timer* s) {
            order << "timer";
            s->setEnabled(false);
        };
        t.setEnabled(true);
        // Time that has to pass, not a wait for anything: half the interval has run by the
        // re-enable.
        QTest::qWait(100);
        if (reenable) {
            t.setEnabled(true);
        } else {
            t.setEnabled(false);
            t.setEnabled(true);
        }
        QTimer::singleShot(150, [&] { order << "reference"; });
        ASSERT_TRUE(uitest::waitUntil([&] { return order.size() == 2; }));
        EXPECT_EQ(order.first(), reenable ? "timer" : "reference") << "re-enable while on: " << reenable;
    }
}

TEST(Timer, IntervalsThatCannotRunLeaveItEnabledButSilent)
{
    for (qint64 interval : {qint64(0), qint64(-5), minutesToMilliseconds(71583)}) {
        Timer t;
        int ticks = 0;
        t.onTimer = [&](Timer*) { ++ticks; };
        t.setInterval(interval);
        t.setEnabled(true);
        for (int i = 0; i < 200; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(30); // a window in which no tick may come
        EXPECT_EQ(ticks, 0) << interval;
        EXPECT_TRUE(t.isEnabled());
        EXPECT_FALSE(t.isActive());
        t.setInterval(5);   // a usable interval on the enabled timer starts it
        EXPECT_TRUE(uitest::waitUntil([&] { return ticks > 0; })) << interval;
    }
    EXPECT_EQ(minutesToMilliseconds(5), 300000);
    EXPECT_EQ(minutesToMilliseconds(35792), 2147520000LL);   // past INT_MAX, no overflow
}

TEST(Timer, ErrorsInTheHandlerAreShownAndTheTimerGoesOn)
{
    MessageCapture messages;
    Timer t;
    int ticks = 0;
    t.onTimer = [&](Timer*) {
        if (++ticks == 1)
            throw std::runtime_error("'x' não é um valor inteiro válido");
    };
    t.setInterval(5);
    t.setEnabled(true);
    EXPECT_TRUE(uitest::waitUntil([&] { return ticks >= 2; }));
    EXPECT_EQ(messages.texts(), QStringList({QString::fromUtf8("'x' não é um valor inteiro válido")}));
    EXPECT_EQ(messages.entries().first().kind, MessageKind::Error);
}
