/*
 * Plays the board's draw engine against a recording display and a scripted random source, so that
 * a chosen random value leads to a known number. Tests start from a loaded game, set the values to
 * come, click, and compare what reached the display with the engine's counters and its two
 * parallel lists. List positions start at 1, while the display's ovals start at 0. The expected
 * numbers fit a drawn position of floor(value * remaining) + 1.
 */
#include "board/drawengine.h"
#include "engine_fakes.h"
#include "common/smorfia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using common::Program;

constexpr float kJustBelowOne = 0x1.fffffep-1f;  // the largest float below 1

class EngineTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so display and random exist before the engine
    // receives them; keep engine last.
    EngineTest() : engine(display, random) { engine.Load(); }

    int shownNumber() const { return display.number.toInt(); }

    void expectInvariants() const
    {
        const int rimasti = engine.rimasti;
        // A click after the last draw still raises estratti to 91 with nothing left to remove, so
        // the sum holds only up to the ninetieth draw.
        if (engine.estratti <= 90) {
            EXPECT_EQ(engine.estratti + rimasti, 90);
        }
        // At zero remaining the lists still keep one position, so their bounds match rimasti only
        // from 1 up. ASSERT leaves this helper before the loop below could read past a list's end.
        if (rimasti >= 1) {
            ASSERT_EQ(engine.numeri.upperBound(), rimasti);
            ASSERT_EQ(engine.smorfie.upperBound(), rimasti);
        }
        // Removal must close the gap without reordering: numbers stay ascending, each text stays
        // with its number, and a number not yet drawn keeps the undrawn colour.
        for (int k = 1; k <= rimasti; ++k) {
            if (k > 1) {
                EXPECT_LT(engine.numeri.at(k - 1), engine.numeri.at(k));
            }
            const int n = static_cast<int>(engine.numeri.at(k));
            EXPECT_EQ(engine.smorfie.at(k), common::smorfia(Program::Board, n));
            EXPECT_EQ(display.ovals[static_cast<std::size_t>(n - 1)], forms::rgb(192, 192, 255));
        }
    }

    fakes::RecordingDisplay display;
    fakes::ScriptedRandom random;
    board::DrawEngine engine;
};

TEST_F(EngineTest, LoadSetsUpAFreshGame)
{
    EXPECT_EQ(engine.estratti, 0);
    EXPECT_EQ(engine.rimasti, 90);
    EXPECT_EQ(engine.numeri.upperBound(), 90);
    for (int k = 1; k <= 90; ++k)
        EXPECT_EQ(engine.numeri.at(k), static_cast<float>(k));
    EXPECT_EQ(engine.smorfie.at(1), "L'Italia");
    EXPECT_EQ(engine.smorfie.at(66), "'E ddoie  zetelle");  // the board's own blanks
    EXPECT_EQ(display.drawCaption, "");
    EXPECT_EQ(display.ops, (std::vector<std::string>{"draw caption"}));
    expectInvariants();
}

TEST_F(EngineTest, ADrawRunsItsDisplayOperationsInOrder)
{
    std::vector<std::string> log;
    random.log = &log;
    // Drops the caption entry left by Load, so the list holds the click alone.
    display.ops.clear();
    random.script = {0.0f};
    engine.lblestrai_Click();
    EXPECT_EQ(display.ops, (std::vector<std::string>{"interval accendi 500", "interval espegni 500",
                                                     "enable espegni", "number", "text", "oval 0"}));
    EXPECT_EQ(log, (std::vector<std::string>{"reseed", "next"}));
}

TEST_F(EngineTest, FirstDrawRemovesTheNumberAndKeepsTheListsInStep)
{
    random.script = {0.0f};
    engine.lblestrai_Click();
    EXPECT_EQ(display.number, "1");
    EXPECT_EQ(display.text, "L'Italia");
    EXPECT_EQ(display.ovals[0], forms::rgb(255, 0, 0));
    EXPECT_EQ(engine.rimasti, 89);
    EXPECT_EQ(engine.numeri.at(1), 2.0f);
    EXPECT_EQ(engine.smorfie.at(1), "'A piccerella");
    expectInvariants();
}

TEST_F(EngineTest, RandomValueChoosesThePosition)
{
    // (value of r, remaining before) -> number shown; numbers 1..90 remain at first
    struct Case { float r; int expected; };
    // With 90 remaining, 0.5 gives 45 + 1 = 46 and 0.999 gives 89 + 1 = 90. The last pair
    // straddles the first boundary: just under 1/90 still gives 1, just over it gives 2.
    const Case cases[] = {
        {0.0f, 1}, {kJustBelowOne, 90}, {0.5f, 46}, {0.999f, 90},
        {std::nextafter(1.0f / 90.0f, 0.0f), 1}, {1.0f / 90.0f + 1e-6f, 2},
    };
    for (const Case& c : cases) {
        // Without a reload the second case would choose among 89 numbers and its expected value
        // would no longer apply.
        engine.Load();
        random.script = {c.r};
        engine.lblestrai_Click();
        EXPECT_EQ(shownNumber(), c.expected) << "r = " << c.r;
    }
}

TEST_F(EngineTest, LargestValueBelowOneDrawsTheLastRemaining)
{
    random.script = {kJustBelowOne, 0.0f, kJustBelowOne};
    engine.lblestrai_Click();
    EXPECT_EQ(shownNumber(), 90);
    engine.lblestrai_Click();
    EXPECT_EQ(shownNumber(), 1);
    engine.lblestrai_Click();  // 2..89 remain
    EXPECT_EQ(shownNumber(), 89);
    expectInvariants();
}

TEST_F(EngineTest, NinetyDrawsShowEachNumberOnceWithItsText)
{
    const float values[] = {0.37f, kJustBelowOne, 0.0f, 0.99f, 0.5f, 0.01f, 0.73f};
    std::set<int> seen;
    for (int d = 0; d < 90; ++d) {
        random.script = {values[d % 7]};
        engine.lblestrai_Click();
        const int n = shownNumber();
        EXPECT_TRUE(seen.insert(n).second) << "drawn twice: " << n;
        EXPECT_EQ(display.text, common::smorfia(Program::Board, n));
        EXPECT_EQ(display.number, QString::number(n));
        expectInvariants();
    }
    EXPECT_EQ(seen.size(), 90u);
    for (forms::Colour c : display.ovals)
        EXPECT_EQ(c, forms::rgb(255, 0, 0));
    EXPECT_EQ(engine.rimasti, 0);
    EXPECT_EQ(engine.estratti, 90);
    // Running out of numbers does not switch the button off; that waits for the next click.
    EXPECT_TRUE(display.drawEnabled);
    EXPECT_EQ(engine.numeri.upperBound(), 1);  // the lists keep their one position
    EXPECT_EQ(engine.smorfie.upperBound(), 1);
}

TEST_F(EngineTest, TheNinetiethDrawTakesTheLastWhateverTheValue)
{
    // Zero picks position 1 each time, so 89 draws take 1 to 89 in order and leave 90.
    random.fallback = 0.0f;
    for (int d = 0; d < 89; ++d)
        engine.lblestrai_Click();
    EXPECT_EQ(engine.rimasti, 1);
    EXPECT_EQ(engine.numeri.at(1), 90.0f);
    random.script = {kJustBelowOne};
    engine.lblestrai_Click();
    EXPECT_EQ(display.number, "90");
    EXPECT_EQ(display.text, "'A paura");
    EXPECT_EQ(engine.rimasti, 0);
}

TEST_F(EngineTest, TheNinetyFirstClickSwitchesTheButtonOffAndDrawsNothing)
{
    random.fallback = 0.0f;
    for (int d = 0; d < 90; ++d)
        engine.lblestrai_Click();
    const QString number = display.number;
    const QString text = display.text;
    const auto ovals = display.ovals;
    display.ops.clear();
    // An unchanged count shows that the refused click never touches the random source.
    const int reseeds = random.reseeds;
    engine.lblestrai_Click();
    EXPECT_EQ(display.ops,
              (std::vector<std::string>{"interval accendi 500", "interval espegni 500", "draw off"}));
    EXPECT_EQ(engine.estratti, 91);
    EXPECT_FALSE(display.drawEnabled);
    EXPECT_EQ(display.number, number);
    EXPECT_EQ(display.text, text);
    EXPECT_EQ(random.reseeds, reseeds);
    EXPECT_EQ(display.ovals, ovals);
}

TEST_F(EngineTest, ALoadAfterAnyStateGivesAFreshGame)
{
    random.fallback = 0.5f;
    // Covers an untouched game, one draw, the middle, the exhausted lists and the refused click.
    // After 90 draws the lists have shrunk to one position, so Load must grow them again.
    for (int clicks : {0, 1, 45, 90, 91}) {
        engine.Load();
        for (int c = 0; c < clicks; ++c)
            engine.lblestrai_Click();
        engine.Load();
        display.ovals.assign(90, forms::rgb(192, 192, 255));  // a fresh window's ovals
        EXPECT_EQ(engine.estratti, 0) << clicks;
        EXPECT_EQ(engine.rimasti, 90) << clicks;
        ASSERT_EQ(engine.numeri.upperBound(), 90);
        ASSERT_EQ(engine.smorfie.upperBound(), 90);
        expectInvariants();
    }
}

TEST_F(EngineTest, RemovingTheLastPositionMovesNothing)
{
    // On a fresh list position and number coincide, so 90.0f means the last entry either way.
    engine.eliminaestratto(engine.numeri, engine.smorfie, 90.0f);
    EXPECT_EQ(engine.rimasti, 89);
    EXPECT_EQ(engine.numeri.upperBound(), 89);
    EXPECT_EQ(engine.numeri.at(89), 89.0f);
    EXPECT_EQ(engine.smorfie.at(89), common::smorfia(Program::Board, 89));
}

TEST_F(EngineTest, OneDigitCaptionIsOneCharacter)
{
    // 6.5 lies midway between two boundaries, so float rounding cannot shift the result from 6 + 1
    // = 7.
    random.script = {6.5f / 90.0f};
    engine.lblestrai_Click();
    EXPECT_EQ(display.number, "7");
}

} // namespace
