#include "board/drawengine.h"
#include "engine_fakes.h"
#include "board/randomsource.h"
#include "stats/chisquare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Overall false-alarm rate of each statistical test: about once in a million runs.
constexpr double kAlpha = 1e-6;

// Plays a whole game through the engine and returns the numbers in draw order.
std::vector<int> playGame(board::DrawEngine& engine, fakes::RecordingDisplay& display)
{
    engine.Load();
    std::vector<int> order;
    order.reserve(90);
    for (int d = 0; d < 90; ++d) {
        engine.lblestrai_Click();
        order.push_back(display.number.toInt());
    }
    return order;
}

TEST(RandomSourceTest, ValuesLieInTheUnitInterval)
{
    EXPECT_EQ(board::unitFloat(0), 0.0f);
    EXPECT_LT(board::unitFloat(~0ULL), 1.0f);  // all bits set still below 1
    board::ClockRandom random;
    for (int i = 0; i < 100000; ++i) {
        random.reseedFromClock();
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(RandomSourceTest, ReseedsWithTheSameClockReadingStillDiffer)
{
    board::ClockRandom random;
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
        random.mixClock(123456789);
        values.push_back(random.next());
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
}

TEST(RandomSourceTest, TheChiSquareTailIsRight)
{
    // a known quantile, and closed forms for 2 and 4 degrees of freedom
    EXPECT_NEAR(stats::chiSquarePValue(3.841458820694124, 1), 0.05, 1e-9);
    for (double x : {0.5, 3.0, 30.0, 80.0}) {
        EXPECT_NEAR(stats::chiSquarePValue(x, 2) / std::exp(-x / 2), 1.0, 1e-9) << x;
        EXPECT_NEAR(stats::chiSquarePValue(x, 4) / (std::exp(-x / 2) * (1 + x / 2)), 1.0, 1e-9) << x;
    }
}

// Frozen clock: every reseed reads the same tick, as in a tight loop.
class FrozenClockRandom : public board::RandomSource {
public:
    void reseedFromClock() override { random.mixClock(42); }
    float next() override { return random.next(); }
    board::ClockRandom random;
};

TEST(DrawFairnessTest, NinetyDrawsInOneClockTickStillShuffle)
{
    FrozenClockRandom r1;
    FrozenClockRandom r2;
    fakes::RecordingDisplay d1;
    fakes::RecordingDisplay d2;
    board::DrawEngine e1(d1, r1);
    board::DrawEngine e2(d2, r2);
    const std::vector<int> g1 = playGame(e1, d1);
    const std::vector<int> g2 = playGame(e2, d2);
    std::vector<int> ascending(90);
    std::iota(ascending.begin(), ascending.end(), 1);
    for (const auto* g : {&g1, &g2}) {
        std::vector<int> sorted = *g;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, ascending);  // a permutation
        EXPECT_NE(*g, ascending);
    }
    EXPECT_NE(g1, g2);
}

TEST(DrawFairnessTest, EveryPositionHoldsEveryNumberWithEqualChance)
{
    constexpr int kGames = 20000;
    board::ClockRandom random;
    fakes::RecordingDisplay display;
    board::DrawEngine engine(display, random);
    std::vector<std::vector<long long>> counts(90, std::vector<long long>(90, 0));
    for (int g = 0; g < kGames; ++g) {
        const std::vector<int> order = playGame(engine, display);
        for (int pos = 0; pos < 90; ++pos)
            ++counts[static_cast<std::size_t>(pos)][static_cast<std::size_t>(order[static_cast<std::size_t>(pos)] - 1)];
    }
    // 89 positions are free (the last is fixed by the others): share the error rate
    const double alphaEach = kAlpha / 89.0;
    for (int pos = 0; pos < 90; ++pos) {
        const double x = stats::chiSquareUniform(counts[static_cast<std::size_t>(pos)]);
        const double p = stats::chiSquarePValue(x, 89);
        EXPECT_GT(p, alphaEach) << "draw " << pos + 1 << ": chi-square " << x;
    }
}

} // namespace
