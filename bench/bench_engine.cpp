// The draw engine alone: a Load, one draw click, a whole game of 91 clicks.
#include "board/drawengine.h"

#include <benchmark/benchmark.h>

namespace {

// A display that does nothing, so only the engine is measured.
class NullDisplay : public board::DrawDisplay {
public:
    void setTimerInterval(board::Blinker, int) override {}
    void enableTimer(board::Blinker) override {}
    // Handing the length to DoNotOptimize makes the compiler treat it as used, so the read stays
    // in the measured work.
    void setNumberCaption(const QString& s) override { benchmark::DoNotOptimize(s.size()); }
    void setSmorfiaCaption(const QString& s) override { benchmark::DoNotOptimize(s.size()); }
    void setOvalColour(int i, forms::Colour) override { benchmark::DoNotOptimize(i); }
    void disableDrawButton() override {}
    void setDrawCaption(const QString&) override {}
};

// The display, random source and engine are built once outside the loop, so the time is that of
// Load alone, each call running over the state the last one left.
void BM_Load(benchmark::State& state)
{
    NullDisplay display;
    board::ClockRandom random;
    board::DrawEngine engine(display, random);
    for (auto _ : state)
        engine.Load();
}
BENCHMARK(BM_Load);

void BM_DrawClick(benchmark::State& state)
{
    NullDisplay display;
    board::ClockRandom random;
    board::DrawEngine engine(display, random);
    engine.Load();
    for (auto _ : state) {
        // With nothing left to draw, the engine is loaded again while the clock is stopped, so the
        // figure stays that of clicks with numbers remaining.
        if (engine.rimasti == 0) {
            state.PauseTiming();
            engine.Load();
            state.ResumeTiming();
        }
        engine.lblestrai_Click();
    }
}
BENCHMARK(BM_DrawClick);

// One iteration is a Load plus 91 clicks, so the reported time is per game, not per click.
void BM_WholeGame(benchmark::State& state)
{
    NullDisplay display;
    board::ClockRandom random;
    board::DrawEngine engine(display, random);
    for (auto _ : state) {
        engine.Load();
        for (int c = 0; c < 91; ++c)
            engine.lblestrai_Click();
    }
}
BENCHMARK(BM_WholeGame);

} // namespace
