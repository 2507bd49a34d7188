// Without a sound server the output plays nothing, holds nobody and stops at once; it keeps
// trying to connect meanwhile.
#include "pulse_feeder.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(PulseFeeder, WithoutAServerHoldsNobodyAndStopsAtOnce) {
    QTemporaryDir nowhere;
    ::setenv("PULSE_SERVER", qPrintable("unix:" + nowhere.path() + "/native"), 1);
    PulseFeeder feeder;
    // Long enough for several attempts to connect.
    std::this_thread::sleep_for(700ms);
    EXPECT_FALSE(feeder.Ready());

    auto sound = std::make_shared<DecodedSound>();
    sound->samples.assign(DecodedSound::OutputRate * DecodedSound::OutputChannels, 100);
    const Clock::time_point before = Clock::now();
    const std::uint64_t id = feeder.Start(sound, false);
    feeder.WaitUntilHeard(id, 1000ms);
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(feeder.Sounding());
    // Shorter than the wait for a sound's first samples: no wait began.
    EXPECT_LT(Clock::now() - before, PulseFeeder::FirstSamplesBound)
        << "a sound played to its end waits for no server";
    EXPECT_TRUE(feeder.Stop(500ms)) << "the feeding thread ends within the bound";
    ::unsetenv("PULSE_SERVER");
}

} // namespace
