#pragma once
// Waiting on a condition, for every test that lets events run until something has happened.

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace zbtest {

// Lets events run until the condition holds or the time is up (QtTest's QTRY macros fail
// unseen under gtest). A condition that asks the database server looks less often (`pollMs`).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000, int pollMs = 5)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

} // namespace zbtest
