/*
 * Checks the blinking of the number display without a window: the draw engine, two timers and the
 * blink pair work on a plain Display object and a stepped clock. A draw reaches the timers through
 * Display, the ticks change the look through the same object, and the tests read it back with
 * look() and phase(). Time moves only when a test advances the clock, so the 500 ms steps are
 * exact.
 */
#include "blink_looks.h"
#include "engine_fakes.h"

#include "board/blinkpair.h"
#include "board/drawengine.h"

#include "forms/timer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Look;

// The display column as the timers and the engine see it.
class Display : public board::DrawDisplay, public board::BlinkLooks {
public:
    Display(forms::Timer& accendi, forms::Timer& espegni) : accendi_(accendi), espegni_(espegni) {}

    forms::Colour numberColour = forms::rgb(255, 255, 0);
    bool bold = true;
    float points = 36.0f;
    std::optional<forms::Colour> textColour;  // none: the label default
    QString number;
    QString text;
    // Counts the four look setters only, not the captions, so a test can tell that no handler has
    // run.
    int writes = 0;

    Look look() const { return testsupport::lookOf(numberColour, textColour, bold, points); }

    void setTimerInterval(board::Blinker t, int ms) override { timer(t).setInterval(ms); }
    void enableTimer(board::Blinker t) override { timer(t).setEnabled(true); }
    void setNumberCaption(const QString& s) override { number = s; }
    void setSmorfiaCaption(const QString& s) override { text = s; }
    void setOvalColour(int, forms::Colour) override {}
    void disableDrawButton() override {}
    void setDrawCaption(const QString&) override {}

    void setNumberColour(forms::Colour c) override { numberColour = c; ++writes; }
    void setSmorfiaBold(bool b) override { bold = b; ++writes; }
    void setSmorfiaSize(float p) override { points = p; ++writes; }
    void setSmorfiaColour(forms::Colour c) override { textColour = c; ++writes; }

private:
    // Both interfaces end at the same two timers that BlinkPair holds, so a draw and a tick act on
    // shared state.
    forms::Timer& timer(board::Blinker t) { return t == board::Blinker::Accendi ? accendi_ : espegni_; }
    forms::Timer& accendi_;
    forms::Timer& espegni_;
};

class BlinkTest : public ::testing::Test {
protected:
    BlinkTest() : display(accendi, espegni), blink(accendi, espegni, display), engine(display, random)
    {
        // No script is set, so next() returns 0.5 each time; this makes 46 the first number drawn.
        random.fallback = 0.5f;
        engine.Load();
    }

    // Resting is both timers enabled with interval 0, which do not tick. After a draw both
    // intervals are 500 and the enabled timers tell the phase: espegni alone waits to end the lit
    // look, accendi alone to end the unlit one. Other combinations are Broken.
    enum class Phase { Resting, BothArmed, Lit, Unlit, Broken };
    Phase phase() const
    {
        if (accendi.interval() == 0 && espegni.interval() == 0)
            return accendi.isEnabled() && espegni.isEnabled() ? Phase::Resting : Phase::Broken;
        if (accendi.interval() != 500 || espegni.interval() != 500)
            return Phase::Broken;
        if (accendi.isEnabled() && espegni.isEnabled())
            return Phase::BothArmed;
        if (espegni.isEnabled())
            return Phase::Lit;
        if (accendi.isEnabled())
            return Phase::Unlit;
        return Phase::Broken;
    }
    // Steps the clock to just after the next tick of either timer.
    void nextTick()
    {
        // dueAt is negative for a timer that is not counting. With now at 700, accendi due at 1000
        // and espegni idle, due becomes 1000 and the clock advances 300.
        long long due = -1;
        for (const forms::Timer* t : {&accendi, &espegni}) {
            const long long at = clock.dueAt(t);
            if (at >= 0 && (due < 0 || at < due))
                due = at;
        }
        ASSERT_GE(due, 0) << "no timer counts";
        clock.advance(due - clock.now());
    }

    // Members are built in this order: the timers need the clock, the display needs the timers,
    // and the engine needs the display and the random source. Destruction runs backwards, so the
    // clock outlives the timers.
    forms::FakeClock clock;
    forms::Timer accendi{nullptr, &clock};
    forms::Timer espegni{nullptr, &clock};
    Display display;
    board::BlinkPair blink;
    fakes::ScriptedRandom random;
    board::DrawEngine engine;
};

TEST_F(BlinkTest, RestingDisplayNeverChanges)
{
    clock.advance(60'000);
    EXPECT_EQ(phase(), Phase::Resting);
    EXPECT_EQ(display.writes, 0);
    EXPECT_TRUE(display.number.isEmpty());
    EXPECT_TRUE(display.text.isEmpty());
}

TEST_F(BlinkTest, FirstDrawShowsTheDesignLookThenTheLooksTakeTurns)
{
    engine.lblestrai_Click();
    EXPECT_EQ(phase(), Phase::BothArmed);
    EXPECT_EQ(display.look(), Look::Design);
    EXPECT_EQ(display.number, "46");
    clock.advance(499);
    EXPECT_EQ(display.look(), Look::Design);
    // Both timers fall due at 500 ms; the test leaves open which look comes out on top.
    clock.advance(1);
    ASSERT_TRUE(phase() == Phase::Lit || phase() == Phase::Unlit);
    // from then on one timer at a time, the looks alternating every 500 ms
    std::vector<long long> times;
    Look last = display.look();
    for (int i = 0; i < 8; ++i) {
        nextTick();
        const Look now = display.look();
        ASSERT_TRUE(now == Look::Lit || now == Look::Unlit);
        EXPECT_NE(now, last);
        EXPECT_EQ(phase(), now == Look::Lit ? Phase::Lit : Phase::Unlit);
        last = now;
        times.push_back(clock.now());
    }
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 500);
}

TEST_F(BlinkTest, LitLookHandlerWritesTheWholeLook)
{
    // The handlers are called directly, with no draw before them, so phase() sees zero intervals
    // and a single enabled timer.
    blink.aspettaeaccendi_Timer();
    EXPECT_EQ(display.look(), Look::Lit);
    EXPECT_EQ(phase(), Phase::Broken);  // intervals still 0: the handler touches none
    EXPECT_FALSE(accendi.isEnabled());
    EXPECT_TRUE(espegni.isEnabled());
    blink.aspettaespegni_Timer();
    EXPECT_EQ(display.look(), Look::Unlit);
    EXPECT_TRUE(accendi.isEnabled());
    EXPECT_FALSE(espegni.isEnabled());
    // Two handlers, each writing number colour, bold, size and text colour.
    EXPECT_EQ(display.writes, 8);
}

TEST_F(BlinkTest, DrawInTheLitPhaseStaysLit)
{
    engine.lblestrai_Click();
    // The loop runs at least once because the phase is still BothArmed; the looks alternate, so
    // two ticks are enough.
    do
        nextTick();
    while (phase() != Phase::Lit);
    engine.lblestrai_Click();
    // Accendi was off and stays off, so a draw does not enable it.
    EXPECT_EQ(phase(), Phase::Lit);
    EXPECT_EQ(display.look(), Look::Lit);
    nextTick();
    EXPECT_EQ(display.look(), Look::Unlit);
    EXPECT_EQ(phase(), Phase::Unlit);
}

TEST_F(BlinkTest, DrawInTheUnlitPhaseArmsBoth)
{
    engine.lblestrai_Click();
    do
        nextTick();
    while (phase() != Phase::Unlit);
    engine.lblestrai_Click();
    // Accendi was already running here and the draw switches espegni on beside it, which is why
    // the result differs from a draw in the lit phase.
    EXPECT_EQ(phase(), Phase::BothArmed);
    EXPECT_EQ(display.look(), Look::Unlit);
    for (int i = 0; i < 4; ++i)
        nextTick();
    EXPECT_TRUE(phase() == Phase::Lit || phase() == Phase::Unlit);
}

TEST_F(BlinkTest, SecondDrawBeforeTheFirstTickStaysArmed)
{
    engine.lblestrai_Click();
    clock.advance(200);
    engine.lblestrai_Click();
    EXPECT_EQ(phase(), Phase::BothArmed);
    EXPECT_EQ(display.look(), Look::Design);
}

TEST_F(BlinkTest, BlinkingGoesOnAfterTheGameAndThe91stClickChangesNothing)
{
    for (int i = 0; i < 90; ++i) {
        engine.lblestrai_Click();
        // 137 does not divide 500, so the draws fall at changing points of the blink phase over
        // 12330 ms.
        clock.advance(137);
    }
    const QString number = display.number;
    const QString text = display.text;
    do
        nextTick();
    while (phase() != Phase::Lit);
    engine.lblestrai_Click();  // the 91st
    EXPECT_EQ(phase(), Phase::Lit);
    EXPECT_EQ(display.number, number);
    EXPECT_EQ(display.text, text);
    nextTick();
    EXPECT_EQ(display.look(), Look::Unlit);
    nextTick();
    EXPECT_EQ(display.look(), Look::Lit);
}

TEST_F(BlinkTest, ShutdownTimersTickNoMore)
{
    engine.lblestrai_Click();
    accendi.shutdown();
    espegni.shutdown();
    const int writes = display.writes;
    // Running timers would have ticked about twenty times in this span.
    clock.advance(10'000);
    EXPECT_EQ(display.writes, writes);
}

} // namespace
