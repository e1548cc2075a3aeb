#pragma once

// The end of programs a test started together: SIGTERM to each first, then a wait for each;
// one that does not end in time is a failure and is killed.

#include "tests/support/testenv.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zbtest {

// `Started` has `id` (the program's identity) and `process` (a pointer to its QProcess).
template <typename Started>
void endBySigterm(std::vector<Started>& started)
{
    for (Started& s : started)
        s.process->terminate();
    for (Started& s : started) {
        if (!s.process->waitForFinished(programEndMs(10000))) {
            ADD_FAILURE() << s.id->program.toStdString() << " did not end on SIGTERM";
            s.process->kill();
            s.process->waitForFinished(5000);
        }
    }
}

} // namespace zbtest
