/*
 * Checks when a forms timer ticks and when it must stay silent. Most tests use a fake clock that
 * moves only through advance(), so each tick has an exact time to compare. Counted ties a timer to
 * such a clock and records the clock's time at each tick. The last test runs on the real event
 * loop, where only the number of ticks can be checked.
 */
#include "forms/timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The callback holds this object's address, so a Counted must stay where it was built.
struct Counted {
    forms::FakeClock* clock;
    forms::Timer timer;
    std::vector<long long> ticks;
    explicit Counted(forms::FakeClock& c) : clock(&c), timer(nullptr, &c)
    {
        timer.onTimer = [this] { ticks.push_back(clock->now()); };
    }
};

// One timer on a stepped clock.
class TimerRuleTest : public ::testing::Test {
protected:
    // Declared before t, which is built on it and is destroyed first.
    forms::FakeClock clock;
    Counted t{clock};
};

TEST_F(TimerRuleTest, IntervalZeroNeverTicksEvenWhenEnabled)
{
    EXPECT_TRUE(t.timer.isEnabled());
    clock.advance(10'000);
    EXPECT_TRUE(t.ticks.empty());
}

// The count starts at 120, when the interval is set, so ticks come at 620, 1120 and 1620.
TEST_F(TimerRuleTest, NonZeroIntervalWhileEnabledStartsTheCountThen)
{
    clock.advance(120);
    t.timer.setInterval(500);
    clock.advance(1600);
    EXPECT_EQ(t.ticks, (std::vector<long long>{620, 1120, 1620}));
}

TEST_F(TimerRuleTest, SettingTheIntervalAgainRestartsTheCount)
{
    t.timer.setInterval(500);
    clock.advance(400);
    // Set again at 400, the interval makes the tick due at 900, not 500.
    t.timer.setInterval(500);
    clock.advance(400);
    EXPECT_TRUE(t.ticks.empty());
    clock.advance(100);
    EXPECT_EQ(t.ticks, (std::vector<long long>{900}));
}

TEST_F(TimerRuleTest, EnablingAStoppedTimerStartsItsCountAndDisablingStopsIt)
{
    t.timer.setEnabled(false);
    t.timer.setInterval(500);
    clock.advance(2000);
    EXPECT_TRUE(t.ticks.empty());  // disabled with an interval: no tick
    t.timer.setEnabled(true);
    clock.advance(700);
    EXPECT_EQ(t.ticks, (std::vector<long long>{2500}));
    // enabling an enabled timer keeps its count
    t.timer.setEnabled(true);
    // The second enabling came at 2700; a restarted count would tick at 3200, but the kept one
    // ticks at 3000.
    clock.advance(300);
    EXPECT_EQ(t.ticks, (std::vector<long long>{2500, 3000}));
    t.timer.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(t.ticks.size(), 2u);
}

TEST_F(TimerRuleTest, BackToIntervalZeroStops)
{
    t.timer.setInterval(100);
    clock.advance(250);
    t.timer.setInterval(0);
    clock.advance(1000);
    EXPECT_EQ(t.ticks.size(), 2u);
}

TEST_F(TimerRuleTest, ShutdownIsFinal)
{
    t.timer.setInterval(100);
    t.timer.shutdown();
    t.timer.setInterval(100);
    t.timer.setEnabled(false);
    t.timer.setEnabled(true);
    clock.advance(1000);
    EXPECT_TRUE(t.ticks.empty());
}

TEST_F(TimerRuleTest, TicksOfTwoTimersComeInTimeOrder)
{
    forms::Timer a{nullptr, &clock};
    forms::Timer b{nullptr, &clock};
    std::vector<char> order;
    a.onTimer = [&] { order.push_back('a'); };
    b.onTimer = [&] { order.push_back('b'); };
    a.setInterval(300);
    b.setInterval(200);
    clock.advance(600);
    // At 600 both are due: a was armed at 300 and b at 400, so a goes first.
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'b', 'a', 'b'}));  // a tie goes to the one armed first
}

// On the real event loop: QTimer's interval 0 would fire constantly.
TEST(TimerLoopTest, RealLoopHonoursIntervalZeroAndTicks)
{
    forms::Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    QTest::qWait(50);
    EXPECT_EQ(ticks, 0);
    t.setInterval(20);
    QElapsedTimer waited;
    waited.start();
    // The time limit ends the wait if the timer never ticks.
    while (ticks < 2 && waited.elapsed() < 10'000)
        QTest::qWait(5);
    EXPECT_GE(ticks, 2);
    t.setInterval(0);
    const int before = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, before);
}

} // namespace
