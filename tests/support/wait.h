#pragma once
// Waiting on a condition, for every test that lets events run until something has happened.

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace zbtest {

// Lets events run until the condition holds or the time is up (QtTest's QTRY macros fail
// unseen under gtest).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace zbtest
