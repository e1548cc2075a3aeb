#pragma once
// Where the suite reads "today" and "now". Tests fix the moment so that period bounds and
// day handlers can be checked on known dates; the programs always see the real clock.

#include <QDate>
#include <QDateTime>

namespace brfmt {

class Clock {
public:
    static QDate today();
    static QDateTime now();

    // From now on today() and now() answer this moment (local time) until reset().
    static void setFixed(const QDateTime& moment);
    static void reset();
};

// Fixes the clock for the life of the object and gives the real clock back afterwards.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment);
    explicit FixedClock(const QDate& day, const QTime& time = QTime(12, 0));
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

} // namespace brfmt
