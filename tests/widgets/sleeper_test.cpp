// A wait keeps window events flowing, never ends before its interval, hands its timer to a wait
// nested inside it, and ends at once when waits are aborted.
#include "sleeper.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int ShortWaitMs = 60;
// A wait that would outlast the test by far if it did not end early.
constexpr int LongWaitMs = 5000;
// Fires long before LongWaitMs would, long after the waits under test have ended.
constexpr int MarkerMs = 2500;
constexpr int EventDelayMs = 10;

class Sleeper : public testing::Test {
protected:
    void TearDown() override { TSleeper::ResumeWaits(); }
    // Set by a timer at MarkerMs: a wait that has ended before it never saw it.
    void ArmMarker() {
        QTimer::singleShot(MarkerMs, Qt::PreciseTimer, &context, [this] { markerFired = true; });
    }

    QObject context;
    bool markerFired = false;
    TSleeper sleeper;
    QElapsedTimer clock;
};

TEST_F(Sleeper, WaitForEndsNoEarlierThanItsIntervalAndKeepsIt) {
    clock.start();
    sleeper.WaitFor(ShortWaitMs);
    EXPECT_GE(clock.elapsed(), ShortWaitMs);
    EXPECT_EQ(sleeper.Interval(), ShortWaitMs);
}

TEST_F(Sleeper, WaitForTwiceWaitsTwice) {
    clock.start();
    sleeper.WaitFor(ShortWaitMs);
    sleeper.WaitFor(ShortWaitMs);
    EXPECT_GE(clock.elapsed(), 2 * ShortWaitMs);
    EXPECT_EQ(sleeper.Interval(), ShortWaitMs);
}

TEST_F(Sleeper, APlainWaitLastsTheIntervalOfTheLastWaitFor) {
    sleeper.WaitFor(2 * ShortWaitMs);
    clock.start();
    sleeper.Wait();
    EXPECT_GE(clock.elapsed(), 2 * ShortWaitMs);
}

TEST_F(Sleeper, AButtonClickedDuringAWaitRunsItsHandlerBeforeTheWaitEnds) {
    QPushButton button("OK");
    button.resize(80, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    bool handled = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { handled = true; });
    QTimer::singleShot(EventDelayMs, &context, [&] {
        QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, QPoint(40, 15));
    });
    sleeper.WaitFor(ShortWaitMs);
    EXPECT_TRUE(handled);
}

TEST_F(Sleeper, AWaitNestedInsideAWaitTakesOverTheTimerAndBothEndAtItsTick) {
    ArmMarker();
    bool innerEnded = false;
    QTimer::singleShot(EventDelayMs, &context, [&] {
        sleeper.WaitFor(ShortWaitMs);
        innerEnded = true;
    });
    clock.start();
    sleeper.WaitFor(LongWaitMs);
    EXPECT_TRUE(innerEnded);
    EXPECT_GE(clock.elapsed(), EventDelayMs + ShortWaitMs);
    EXPECT_FALSE(markerFired) << "the outer wait ran on after the inner one had ended";
    EXPECT_EQ(sleeper.Interval(), ShortWaitMs);
}

TEST_F(Sleeper, AbortingEndsRunningWaitsAtOnceAndLaterWaitsReturnAtOnce) {
    ArmMarker();
    TSleeper other;
    bool innerEnded = false;
    QTimer::singleShot(EventDelayMs, &context, [&] {
        QTimer::singleShot(EventDelayMs, &context, [] { TSleeper::AbortAllWaits(); });
        other.WaitFor(LongWaitMs);
        innerEnded = true;
    });
    sleeper.WaitFor(LongWaitMs);
    EXPECT_TRUE(innerEnded);
    sleeper.Wait();
    other.WaitFor(LongWaitMs);
    EXPECT_FALSE(markerFired) << "a wait ran on after waits were aborted";

    TSleeper::ResumeWaits();
    clock.start();
    sleeper.WaitFor(ShortWaitMs);
    EXPECT_GE(clock.elapsed(), ShortWaitMs);
}

TEST_F(Sleeper, AWaitOfNothingReturnsAtOnceInsteadOfHanging) {
    ArmMarker();
    for (int ms : {0, -100}) {
        sleeper.WaitFor(ms);
        EXPECT_EQ(sleeper.Interval(), 0);
        sleeper.Wait();
    }
    EXPECT_FALSE(markerFired);
}

} // namespace
