/*
 * Drives a QTimer from two settings, the interval and the enabled flag. Each setter stores its
 * value and calls update, which starts or stops the QTimer. Each timeout runs onTimer inside
 * guarded.
 */
#include "platform/ui/timer.h"

#include "platform/ui/messages.h"

#include <QCoreApplication>

namespace ui {

Timer::Timer(Component* owner) : Component(owner)
{
    // The drag timer runs at 1 ms; coarse timers would make it jerky.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (auto h = onTimer)
            guarded([&] { h(this); });
    });
}

Timer::~Timer() = default;

void Timer::setInterval(qint64 ms)
{
    // An unchanged value returns before update, since QTimer::start would restart the running
    // count.
    if (ms == interval_)
        return;
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void Timer::update()
{
    if (enabled_ && interval_ > 0 && interval_ <= maxInterval)
        timer_.start(int(interval_));
    else
        timer_.stop();
}

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace ui
