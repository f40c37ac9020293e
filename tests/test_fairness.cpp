// Runs and serial correlation of the draw, within a game and between games,
// at about a one-in-a-million false-alarm rate.
#include "board/drawengine.h"
#include "board/randomsource.h"

#include "stats/drawstats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

// Numbers in a game, and so draws per game; being even, it splits into 45 low and 45 high.
constexpr int kN = 90;

std::vector<int> oneToN(int n)
{
    // The ascending order matters: next_permutation reaches all n! orders only when it starts from
    // the sorted one.
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// The moments the checks rely on, against every order of n values.
TEST(DrawStatisticsTest, MomentsAreExactOverAllOrders)
{
    // From 24 orders at n = 4 to 40320 at n = 8; odd sizes also cover unequal halves, such as 2
    // low and 3 high for n = 5.
    for (int n = 4; n <= 8; ++n) {
        SCOPED_TRACE(n);
        std::vector<int> p = oneToN(n);
        const double mean = (n + 1) / 2.0;
        double runs = 0, runs2 = 0, split = 0, split2 = 0, lag = 0, lag2 = 0, count = 0;
        do {
            const double r = drawstats::runsUpDown(p);
            const double s = drawstats::runsAboutSplit(p, n / 2);
            const double t = drawstats::lagOneSum(p, mean);
            runs += r, runs2 += r * r, split += s, split2 += s * s, lag += t, lag2 += t * t, ++count;
        } while (std::next_permutation(p.begin(), p.end()));
        // The sums cover the whole population, not a sample, so the variance is the mean square
        // minus the squared mean, with no n - 1 correction.
        const auto check = [count](double sum, double sum2, drawstats::Moments m) {
            EXPECT_NEAR(sum / count, m.mean, 1e-9);
            EXPECT_NEAR(sum2 / count - (sum / count) * (sum / count), m.variance, 1e-9);
        };
        check(runs, runs2, drawstats::runsUpDownMoments(n));
        check(split, split2, drawstats::runsAboutSplitMoments(n / 2, n - n / 2));
        check(lag, lag2, drawstats::lagOneMoments(oneToN(n)));
    }
}

// Keeps only the number each draw shows.
class NumberDisplay final : public board::DrawDisplay {
public:
    // Overwritten by each draw, so it has to be read after every click.
    int number = 0;
    void setTimerInterval(board::Blinker, int) override {}
    void enableTimer(board::Blinker) override {}
    void setNumberCaption(const QString& text) override { number = text.toInt(); }
    void setSmorfiaCaption(const QString&) override {}
    void setOvalColour(int, forms::Colour) override {}
    void disableDrawButton() override {}
    void setDrawCaption(const QString&) override {}
};

// z scores of one series of games played through the engine.
struct Scores {
    double runsUpDown = 0;
    double runsAboutMedian = 0;
    double lagOne = 0;
    double firstNumberNextGame = 0;
    double worstPositionNextGame = 0;  // largest |z| over the 90 positions
};

// Plays all games on one engine. Within-game statistics are summed and scored against their exact
// moments; between games, the k-th number of one game is paired with the k-th of the next.
Scores play(board::RandomSource& random, int games)
{
    NumberDisplay display;
    board::DrawEngine engine(display, random);
    double runs = 0, split = 0, lag = 0;
    std::vector<drawstats::Correlation> next(kN);
    std::vector<int> previous;
    for (int g = 0; g < games; ++g) {
        engine.Load();
        std::vector<int> s;
        // Exactly 90 clicks: one more would draw nothing and leave the old number on display to be
        // counted twice.
        for (int d = 0; d < kN; ++d) {
            engine.lblestrai_Click();
            s.push_back(display.number);
        }
        runs += drawstats::runsUpDown(s);
        split += drawstats::runsAboutSplit(s, kN / 2);
        lag += drawstats::lagOneSum(s, (kN + 1) / 2.0);
        // The first game has no predecessor, so 10000 games give 9999 pairs per position.
        if (!previous.empty())
            for (std::size_t k = 0; k < kN; ++k)
                next[k].add(previous[k], s[k]);
        previous = s;
    }
    Scores z;
    z.runsUpDown = drawstats::zOfSum(runs, games, drawstats::runsUpDownMoments(kN));
    z.runsAboutMedian = drawstats::zOfSum(split, games, drawstats::runsAboutSplitMoments(kN / 2, kN / 2));
    z.lagOne = drawstats::zOfSum(lag, games, drawstats::lagOneMoments(oneToN(kN)));
    z.firstNumberNextGame = next[0].z();
    for (const auto& c : next)
        z.worstPositionNextGame = std::max(z.worstPositionNextGame, std::fabs(c.z()));
    return z;
}

// Two-sided normal quantile for a tail probability, by bisection.
double zFor(double alpha)
{
    // The probability falls as z grows, so a value still above alpha moves the lower bound up and
    // any other moves the upper bound down.
    double lo = 0, hi = 40;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (drawstats::twoSidedP(mid) > alpha ? lo : hi) = mid;
    }
    return lo;
}

// Five checks share a false-alarm rate of 1e-6; the 90 positions share one fifth.
const double kZ = zFor(1e-6 / 5);
// The largest of 90 scores has 90 chances of a false alarm, so the limit rises from about 5.2 to
// about 5.98.
const double kZPosition = zFor(1e-6 / 5 / kN);

TEST(DrawFairnessTest, NoRunsOrSerialCorrelationWithinOrBetweenGames)
{
    board::ClockRandom random;
    const Scores z = play(random, 10000);
    EXPECT_LT(std::fabs(z.runsUpDown), kZ);
    EXPECT_LT(std::fabs(z.runsAboutMedian), kZ);
    EXPECT_LT(std::fabs(z.lagOne), kZ);
    EXPECT_LT(std::fabs(z.firstNumberNextGame), kZ);
    EXPECT_LT(z.worstPositionNextGame, kZPosition);
}

// Faulty sources the checks must reject at a fraction of the games above.
class StuckClockRandom : public board::RandomSource {
public:
    // The state replaced by a coarse clock: the same value for `ticks` draws.
    explicit StuckClockRandom(int ticks) : ticks_(ticks) {}
    // With 20 ticks, calls 0 to 19 seed with 0 and calls 20 to 39 with 1. Since the engine reseeds
    // before each value, 20 draws in a row get the same one.
    void reseedFromClock() override { engine_.seed(static_cast<unsigned>(draws_++ / ticks_)); }
    // The factor keeps the result below 1 even if generate_canonical rounds up to 1.
    float next() override { return std::generate_canonical<float, 24>(engine_) * 0.999f; }

private:
    std::mt19937 engine_;
    int ticks_;
    long long draws_ = 0;
};

class AlternatingRandom : public board::RandomSource {
public:
    // Left empty so that the sequence runs on from draw to draw.
    void reseedFromClock() override {}
    float next() override
    {
        // Flipped before use, so the first value is high, from 0.5 up, and the second low, under
        // 0.5. Games have an even number of draws, so each starts high.
        high_ = !high_;
        return 0.5f * std::uniform_real_distribution<float>(0.0f, 0.999f)(engine_) + (high_ ? 0.5f : 0.0f);
    }

private:
    std::mt19937 engine_{7};
    bool high_ = false;
};

// Every game starts from the same state as the one before, nudged slightly.
class RepeatingGamesRandom : public board::RandomSource {
public:
    void reseedFromClock() override
    {
        // The first draw of a game has count 1, 91, 181 and so on, and only there is the state
        // set. Dividing by 270 gives seed 0 to the first three games and 1 to the next three, so
        // games within a group are identical.
        if (++draws_ % kN == 1)
            engine_.seed(static_cast<unsigned>(draws_ / (kN * 3)));
    }
    float next() override { return std::uniform_real_distribution<float>(0.0f, 0.999f)(engine_); }

private:
    std::mt19937 engine_;
    long long draws_ = 0;
};

TEST(DrawFairnessTest, TheChecksRejectFaultySources)
{
    {
        SCOPED_TRACE("clock replaces the state, 20 draws a tick");
        StuckClockRandom random(20);
        const Scores z = play(random, 2000);
        // A repeated value keeps neighbouring draws close: 0.5 draws 46, 45, 47 from a full board.
        // Either score may expose that.
        EXPECT_GT(std::max(std::fabs(z.runsUpDown), std::fabs(z.lagOne)), kZ);
    }
    {
        SCOPED_TRACE("high and low values alternate");
        AlternatingRandom random;
        const Scores z = play(random, 2000);
        EXPECT_GT(std::max(std::fabs(z.runsUpDown), std::fabs(z.runsAboutMedian)), kZ);
    }
    {
        SCOPED_TRACE("games repeat in threes");
        RepeatingGamesRandom random;
        const Scores z = play(random, 2000);
        // Two of every three neighbouring pairs of games are equal, which shows between games at
        // each position, so both scores must exceed their limits.
        EXPECT_GT(std::fabs(z.firstNumberNextGame), kZ);
        EXPECT_GT(z.worstPositionNextGame, kZPosition);
    }
}

} // namespace
