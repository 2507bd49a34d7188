// SIGTERM and SIGHUP reach the program as a notification of its event loop, and their former
// handling comes back when the program stops listening.
#include "termination_signals.h"

#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

volatile std::sig_atomic_t formerHandlerCalls = 0;

extern "C" void FormerHandler(int) {
    formerHandlerCalls = formerHandlerCalls + 1;
}

} // namespace

TEST(TerminationSignals, EachSignalIsReportedFromTheEventLoopAndTheFormerHandlingReturns) {
    const auto former = std::signal(SIGTERM, FormerHandler);
    const auto formerHup = std::signal(SIGHUP, FormerHandler);
    formerHandlerCalls = 0;
    {
        TerminationSignals listener;
        QSignalSpy received(&listener, &TerminationSignals::Received);
        for (int number : {SIGTERM, SIGHUP}) {
            received.clear();
            ASSERT_EQ(std::raise(number), 0);
            ASSERT_TRUE(received.wait(5000)) << number;
            ASSERT_EQ(received.count(), 1);
            EXPECT_EQ(received.first().first().toInt(), number);
        }
        EXPECT_EQ(formerHandlerCalls, 0);
    }
    std::raise(SIGTERM);
    EXPECT_EQ(formerHandlerCalls, 1);
    std::signal(SIGTERM, former);
    std::signal(SIGHUP, formerHup);
}
