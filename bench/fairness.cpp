// Fairness report of the draw: plays many games through the real engine and
// clock-reseeded source and judges, at the 99% level, the number drawn at each
// position, runs and serial correlation within a game, and correlation
// between consecutive games.
//   fairness [games]      default 100000
#include "board/drawengine.h"
#include "board/randomsource.h"

#include "stats/drawstats.h"
#include "stats/chisquare.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

constexpr int kN = board::kNumbers;
// A test passes when its p-value is above this. Of 90 tests on a fair draw, about 0.9 are
// therefore expected to fail by chance.
constexpr double kLevel = 0.01;  // judged at 99%

// Records the number each draw shows.
class RecordingDisplay final : public board::DrawDisplay {
public:
    std::vector<int> drawn;
    void setTimerInterval(board::Blinker, int) override {}
    void enableTimer(board::Blinker) override {}
    // Each caption counts as one draw, in the order shown, and its text is turned back into the
    // number. A caption set at any other moment would upset the count of 90 checked after each
    // game.
    void setNumberCaption(const QString& text) override { drawn.push_back(text.toInt()); }
    void setSmorfiaCaption(const QString&) override {}
    void setOvalColour(int, forms::Colour) override {}
    void disableDrawButton() override {}
    void setDrawCaption(const QString&) override {}
};

const char* verdict(double p) { return p > kLevel ? "ok" : "FAIL"; }

} // namespace

int main(int argc, char** argv)
{
    const long long games = argc > 1 ? std::atoll(argv[1]) : 100000;
    // Text that is no number becomes 0 and ends here too. Two games are the least that give one
    // pair of consecutive games.
    if (games < 2) {
        std::fprintf(stderr, "usage: %s [games >= 2]\n", argv[0]);
        return 2;
    }

    RecordingDisplay display;
    board::ClockRandom random;
    board::DrawEngine engine(display, random);

    // counts[k][n - 1] is how many games showed number n at position k, with k counted from 0.
    std::vector<std::vector<long long>> counts(kN, std::vector<long long>(kN, 0));
    std::vector<drawstats::Correlation> betweenGames(kN);
    // A 9 x 9 table laid flat: the row is the ten of the previous game's first number, the column
    // that of this game's.
    std::vector<long long> tensPairs(81, 0);
    double runsSum = 0, splitRunsSum = 0, lagSum = 0;
    std::vector<int> values(kN);
    std::iota(values.begin(), values.end(), 1);
    const double mean = (kN + 1) / 2.0;
    std::vector<int> previous;

    const auto start = std::chrono::steady_clock::now();
    for (long long g = 0; g < games; ++g) {
        // Emptied before each game, so that s holds this game alone and its index is the draw
        // position.
        display.drawn.clear();
        engine.Load();
        for (int c = 0; c <= kN; ++c)  // 90 draws and the click that switches off
            engine.lblestrai_Click();
        const std::vector<int>& s = display.drawn;
        // The tallies below index positions 0 to 89 directly, so a game of any other length stops
        // the whole report.
        if (static_cast<int>(s.size()) != kN) {
            std::fprintf(stderr, "game %lld drew %zu numbers\n", g + 1, s.size());
            return 1;
        }
        for (int k = 0; k < kN; ++k)
            ++counts[static_cast<std::size_t>(k)][static_cast<std::size_t>(s[static_cast<std::size_t>(k)] - 1)];
        // These three figures are only summed over the games here. The sums are set against their
        // expected moments after the loop.
        runsSum += drawstats::runsUpDown(s);
        splitRunsSum += drawstats::runsAboutSplit(s, kN / 2);
        lagSum += drawstats::lagOneSum(s, mean);
        // Skipped in the first game alone, so N games give N - 1 pairs, compared position by
        // position.
        if (!previous.empty()) {
            for (int k = 0; k < kN; ++k)
                betweenGames[static_cast<std::size_t>(k)].add(previous[static_cast<std::size_t>(k)],
                                                              s[static_cast<std::size_t>(k)]);
            // Numbers 1 to 10 fall in ten 0 and 81 to 90 in ten 8. A previous 37 and a current 82
            // give 3 * 9 + 8 = cell 35.
            ++tensPairs[static_cast<std::size_t>((previous[0] - 1) / 10 * 9 + (s[0] - 1) / 10)];
        }
        previous = s;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("Fairness of the draw: %lld games of %d draws (DrawEngine, ClockRandom), judged at 99%%\n\n",
                games, kN);
    std::printf("draw  chi2(89)   p       99%%  | r(game g, g+1)  p       99%%\n");
    int chiPass = 0, corrPass = 0;
    double chiMinP = 1, corrMinP = 1;
    for (int k = 0; k < kN; ++k) {
        // A fair draw puts each number at a position in about games / 90 of the games, some 1111
        // at the default 100000. The 90 cells share a fixed total, which leaves 89 degrees of
        // freedom.
        const double x = stats::chiSquareUniform(counts[static_cast<std::size_t>(k)]);
        const double p = stats::chiSquarePValue(x, kN - 1);
        const drawstats::Correlation& c = betweenGames[static_cast<std::size_t>(k)];
        const double pc = drawstats::twoSidedP(c.z());
        chiPass += p > kLevel;
        corrPass += pc > kLevel;
        chiMinP = std::min(chiMinP, p);
        corrMinP = std::min(corrMinP, pc);
        std::printf("%4d  %8.2f  %.4f   %-4s |   %+8.5f      %.4f   %s\n", k + 1, x, p, verdict(p), c.r(), pc,
                    verdict(pc));
    }

    const double g = static_cast<double>(games);
    const drawstats::Moments runs = drawstats::runsUpDownMoments(kN);
    const drawstats::Moments split = drawstats::runsAboutSplitMoments(kN / 2, kN - kN / 2);
    const drawstats::Moments lag = drawstats::lagOneMoments(values);
    const double zRuns = drawstats::zOfSum(runsSum, games, runs);
    const double zSplit = drawstats::zOfSum(splitRunsSum, games, split);
    const double zLag = drawstats::zOfSum(lagSum, games, lag);
    // In a random order the expected lag sum is minus the squared deviations divided by 90, so
    // multiplying back recovers them: 60742.5 for 1 to 90. Dividing the lag sums by s2 puts them
    // on the scale of a correlation, with an expected value of -1/90, about -0.0111.
    const double s2 = -lag.mean * kN;  // sum of squared deviations of 1..90
    const drawstats::Correlation& first = betweenGames[0];
    // Each ten holds ten numbers, so in a fair draw all 81 pairs of tens are equally likely. The
    // fixed total again takes one degree of freedom, leaving 80.
    const double xTens = stats::chiSquareUniform(tensPairs);
    const double pTens = stats::chiSquarePValue(xTens, 80);

    // The time spans the whole loop, so the figure for a draw includes its share of Load, the
    // extra click and the tallying.
    std::printf("\nSummary (%.1f s, %.2f us a draw)\n", seconds, seconds / (g * kN) * 1e6);
    // Dividing a count out of 90 by 0.9 gives a percentage: 89 passes print as 98.9%.
    std::printf("  number at each draw position, chi-square: %d/90 pass (%.1f%%, expected ~99%%), lowest p %.2g\n",
                chiPass, chiPass / 0.9, chiMinP);
    std::printf("  number at each position, game g vs g+1:   %d/90 pass (%.1f%%, expected ~99%%), lowest p %.2g\n",
                corrPass, corrPass / 0.9, corrMinP);
    std::printf("  runs up and down in a game:    mean %.4f (expected %.4f)  z %+.2f  p %.4f  %s\n", runsSum / g,
                runs.mean, zRuns, drawstats::twoSidedP(zRuns), verdict(drawstats::twoSidedP(zRuns)));
    std::printf("  runs about the median (45|45): mean %.4f (expected %.4f)  z %+.2f  p %.4f  %s\n",
                splitRunsSum / g, split.mean, zSplit, drawstats::twoSidedP(zSplit),
                verdict(drawstats::twoSidedP(zSplit)));
    std::printf("  lag-1 serial correlation in a game: mean %+.5f (expected %+.5f)  z %+.2f  p %.4f  %s\n",
                lagSum / g / s2, lag.mean / s2, zLag, drawstats::twoSidedP(zLag),
                verdict(drawstats::twoSidedP(zLag)));
    std::printf("  first number, game g vs g+1:   r %+.5f  z %+.2f  p %.4f  %s\n", first.r(), first.z(),
                drawstats::twoSidedP(first.z()), verdict(drawstats::twoSidedP(first.z())));
    std::printf("  tens of the first number, game g vs g+1: chi2(80) %.2f  p %.4f  %s\n", xTens, pTens,
                verdict(pTens));
    // The verdicts are only printed: a FAIL line leaves the exit status at 0.
    return 0;
}
