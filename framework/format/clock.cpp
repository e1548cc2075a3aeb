/*
 * Keeps one process-wide optional fixed moment behind a mutex. `now()` answers it when set and the
 * system clock otherwise, and `today()` derives from `now()`. `FixedClock` sets it on construction
 * and clears it on destruction, so an inner `FixedClock` ends by clearing, not restoring, an outer
 * one.
 */
#include "framework/format/clock.h"

#include <mutex>
#include <optional>

namespace brfmt {

namespace {
std::mutex gMutex;
std::optional<QDateTime> gFixed;
} // namespace

QDateTime Clock::now()
{
    {
        std::lock_guard lock(gMutex);
        if (gFixed)
            return *gFixed;
    }
    return QDateTime::currentDateTime();
}

QDate Clock::today() { return now().date(); }

void Clock::setFixed(const QDateTime& moment)
{
    std::lock_guard lock(gMutex);
    gFixed = moment;
}

void Clock::reset()
{
    std::lock_guard lock(gMutex);
    gFixed.reset();
}

FixedClock::FixedClock(const QDateTime& moment) { Clock::setFixed(moment); }
FixedClock::FixedClock(const QDate& day, const QTime& time) { Clock::setFixed(QDateTime(day, time)); }
FixedClock::~FixedClock() { Clock::reset(); }

} // namespace brfmt
