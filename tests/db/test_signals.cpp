// The termination handlers of a program (platform/desktop) survive an attach: the Firebird
// client installs handlers of its own at the first attach of a process, and the database
// layer's after-attach hook puts the program's back. Here a foreign handler stands in for
// the client's, so the test holds whichever test of the process attached first.

#include "framework/connection/tconexao.h"
#include "platform/db/database.h"
#include "platform/desktop/terminationsignals.h"
#include "tests/support/testenv.h"

#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

extern "C" void foreignHandler(int) {}

TEST(Connection, EveryAttachPutsTheProgramsTerminationHandlersBack)
{
    ZB_REQUIRE_DATABASE();
    std::vector<int> received;
    desktop::TerminationSignals handlers([&](int sig) { received.push_back(sig); });
    db::setAfterAttachHook(&desktop::TerminationSignals::reinstall);

    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        received.clear();
        struct sigaction foreign {};
        foreign.sa_handler = foreignHandler;
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(sig, &foreign, nullptr);

        TConexao c;
        c.setConfiguracao("L", "", "", zbtest::databaseName(), zbtest::user(),
                          succeeds ? zbtest::password() : zbtest::password() + "x");
        EXPECT_EQ(c.conectarBanco(), succeeds);

        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::raise(sig);
        for (int i = 0; i < 1000 && received.size() < 3; ++i)
            QTest::qWait(10);
        EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
    }
    db::setAfterAttachHook(nullptr);
}

} // namespace
