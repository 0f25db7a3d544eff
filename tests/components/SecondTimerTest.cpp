// The seconds' timer against the injected clock: each tick is due just after a whole
// second, its text is the second just begun, and a clock that moved other than by
// running is shown at once.
#include <time.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "components/ClockChanges.h"
#include "components/MyClock.h"
#include "components/SecondTimer.h"
#include "tests/support/ClockFixture.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using SecondTimer = test::ClockEnvironmentTest;

// The wake-up is armed for what is left of the second as the clocks read it, plus a
// little spare, less the fraction of a millisecond the reading leaves out.
void ExpectArmedFor(std::chrono::milliseconds toSecond) {
    using std::chrono::microseconds;
    const microseconds span = TSecondTimer::ArmedSpan();
    EXPECT_LE(span, microseconds(toSecond) + microseconds(100)) << toSecond.count();
    EXPECT_GT(span, microseconds(toSecond) - microseconds(900)) << toSecond.count();
}

TEST_F(SecondTimer, IsDueJustAfterTheNextWholeSecond) {
    struct Case {
        int intoSecondMs;
        int toSecondMs;
    };
    for (const Case& c :
         {Case{0, 1000}, Case{1, 999}, Case{250, 750}, Case{998, 2}, Case{999, 1}}) {
        clock.SetUtc(test::At(2026, 7, 1, 12, 5, 9, c.intoSecondMs));
        TSecondTimer timer(nullptr, clock);
        timer.Align();
        ASSERT_TRUE(timer.Running());
        EXPECT_EQ(timer.Remaining().count(), c.toSecondMs) << c.intoSecondMs;
        ExpectArmedFor(std::chrono::milliseconds(c.toSecondMs));
    }
}

// The clock is read when the tick fires: the text is that of the second just begun,
// and the next tick is due at the next whole second, however late this one was. The
// waits are for the wake-up to come at all; their length is no part of the check.
TEST_F(SecondTimer, EachTickShowsTheSecondJustBegunAndIsReArmedForTheNext) {
    constexpr int kPatience = 10000;
    clock.SetLocal(test::At(2026, 7, 1, 14, 5, 9, 990));
    TMyQorClock panel(nullptr, true, Environment());
    panel.LocalTime = true;
    panel.ShowSeconds = true;
    panel.UpdateTime();
    ASSERT_EQ(panel.Caption(), u"14:05:09");
    ExpectArmedFor(std::chrono::milliseconds(10));

    clock.Advance(std::chrono::milliseconds(10));  // the real time the wait below takes
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Caption() != u"14:05:09"; }, kPatience));
    EXPECT_EQ(panel.Caption(), u"14:05:10");
    ExpectArmedFor(std::chrono::milliseconds(1000));

    // A tick that comes 600 ms late (a busy machine) still shows the true second, and
    // the one after it keeps to the boundary rather than to the late phase.
    clock.Advance(std::chrono::milliseconds(1600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Caption() != u"14:05:10"; }, kPatience));
    EXPECT_EQ(panel.Caption(), u"14:05:11");
    EXPECT_EQ(panel.Timer()->Remaining().count(), 400);
    ExpectArmedFor(std::chrono::milliseconds(400));
}

// A clock set by hand or by NTP, a resume from suspend: the kernel's word reaches every
// running timer, which ticks now rather than at its old phase.
TEST_F(SecondTimer, AClockChangeRedrawsAtOnce) {
    TMyQorClock panel(nullptr, true, Environment());
    panel.LocalTime = true;
    panel.ShowSeconds = true;
    panel.UpdateTime();
    ASSERT_EQ(panel.Caption(), u"14:05:09");
    TMyQorClock stopped(nullptr, true, Environment());
    stopped.SetUseTimer(false);

    clock.Advance(std::chrono::hours(1) + std::chrono::milliseconds(400));
    Q_EMIT ClockChanges().Changed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.Caption() == u"15:05:09"; }, 10000))
        << panel.Caption().toStdString();
    ExpectArmedFor(std::chrono::milliseconds(600));  // to 15:05:10, not to the old phase
    EXPECT_EQ(stopped.Timer(), nullptr) << "a clock without a timer stays without";
}

// However many run, the timers share one wake-up and tick in the order they started;
// one stopped or deleted by another's tick is not ticked.
TEST_F(SecondTimer, TimersShareOneWakeUpAndMayStopEachOtherOnATick) {
    auto first = std::make_unique<TSecondTimer>(nullptr, clock);
    auto second = std::make_unique<TSecondTimer>(nullptr, clock);
    TSecondTimer third(nullptr, clock);
    std::vector<int> ticked;
    QObject::connect(first.get(), &TSecondTimer::Ticked, [&] {
        ticked.push_back(1);
        second.reset();
    });
    QObject::connect(&third, &TSecondTimer::Ticked, [&] { ticked.push_back(3); });
    first->Align();
    second->Align();
    third.Align();

    Q_EMIT ClockChanges().Changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticked.empty(); }, 10000));
    EXPECT_EQ(ticked, (std::vector<int>{1, 3}));

    first->Stop();
    third.Stop();
    EXPECT_EQ(third.Remaining().count(), -1);
    ticked.clear();
    Q_EMIT ClockChanges().Changed();
    EXPECT_FALSE(QTest::qWaitFor([&] { return !ticked.empty(); }, 100))
        << "stopped timers stay silent";
}

#ifdef __linux__
// The kernel tells a step of the real-time clock. The step is to the time just read, a
// few microseconds back, but it is still a change of the host's clock: the test runs
// only when asked, by hand, as root (the README gives the command), with
// VTCLOCK_MAY_SET_CLOCK=1.
TEST(ClockChangesKernel, ASetClockIsTold) {
    if (qEnvironmentVariable("VTCLOCK_MAY_SET_CLOCK") != u"1") {
        GTEST_SKIP() << "sets the host's clock: run by hand with VTCLOCK_MAY_SET_CLOCK=1";
    }
    QSignalSpy told(&ClockChanges(), &TClockChanges::Changed);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) != 0) {
        GTEST_SKIP() << "no right to set the clock (errno " << errno << ")";
    }
    EXPECT_TRUE(told.wait(2000));
    EXPECT_EQ(told.count(), 1);
}
#endif

}  // namespace
}  // namespace vt
