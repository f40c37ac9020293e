/*
 * Plays whole games on the real board window with clicks, on a stepped clock: the blinking after
 * draws, a new game from several states, and the two ways of closing a window. SetUp has already
 * opened a board when a test begins. A new game unloads it and brings back the title screen, so
 * showBoard() must come before boardWindow() is used again.
 */
#include "board_fixture.h"

#include "forms/timer.h"

namespace {

using namespace boardtest;

// The board's timers count on a stepped clock here.
class BoardGameTest : public BoardFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since showBoard() starts from the title screen.
        BoardFixture::SetUp();
        showBoard();
        ASSERT_TRUE(Board::isLoaded());
    }
    void step(long long ms) { clock.advance(ms); }
    void untilLook(Look look)
    {
        // Ten steps of 250 ms cover 2500 ms, five blink intervals, so either look turns up if the
        // display blinks at all. The assert after the loop catches a display that does not.
        for (int i = 0; i < 10 && lookOf(*boardWindow()) != look; ++i)
            step(250);
        ASSERT_EQ(lookOf(*boardWindow()), look);
    }
    void expectFreshBoard()
    {
        board::frmcartellone* w = boardWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(title()->isVisible());
        EXPECT_TRUE(redOvals().empty());
        EXPECT_TRUE(w->lblnumero->caption().isEmpty());
        EXPECT_TRUE(w->lblsmorfia->caption().isEmpty());
        EXPECT_TRUE(w->lblestrai->isEnabled());
        EXPECT_EQ(lookOf(*w), Look::Design);
        EXPECT_EQ(w->engine().estratti, 0);
        EXPECT_EQ(w->engine().rimasti, 90);
        // Ten blink intervals pass, enough to show up a timer that kept its 500 ms from the last
        // game.
        step(5000);
        EXPECT_EQ(lookOf(*w), Look::Design);  // nothing blinks before the first draw
    }

    // Built with the fixture, so it is in place before SetUp creates the board and its timers.
    testsupport::FormsClock clock;
};

TEST_F(BoardGameTest, TheDisplayBlinksFromTheFirstDraw)
{
    board::frmcartellone* w = boardWindow();
    step(3000);
    EXPECT_EQ(lookOf(*w), Look::Design);
    draw();
    EXPECT_FALSE(w->lblnumero->caption().isEmpty());
    EXPECT_EQ(lookOf(*w), Look::Design);
    step(499);
    EXPECT_EQ(lookOf(*w), Look::Design);
    step(1);
    const Look first = lookOf(*w);
    EXPECT_TRUE(first == Look::Lit || first == Look::Unlit);
    // then the looks take turns every 500 ms, one timer running at a time
    Look previous = lookOf(*w);
    for (int i = 0; i < 6; ++i) {
        step(500);
        const Look now = lookOf(*w);
        EXPECT_NE(now, previous);
        // Two unequal flags mean exactly one timer is enabled.
        EXPECT_NE(w->aspettaeaccendi->isEnabled(), w->aspettaespegni->isEnabled());
        previous = now;
    }
}

TEST_F(BoardGameTest, DrawInTheLitPhaseShowsLitThenUnlit)
{
    board::frmcartellone* w = boardWindow();
    draw();
    untilLook(Look::Lit);
    const QString before = w->lblnumero->caption();
    draw();
    EXPECT_NE(w->lblnumero->caption(), before);
    EXPECT_EQ(lookOf(*w), Look::Lit);
    EXPECT_FALSE(w->aspettaeaccendi->isEnabled());
    EXPECT_TRUE(w->aspettaespegni->isEnabled());
    step(500);
    EXPECT_EQ(lookOf(*w), Look::Unlit);
}

TEST_F(BoardGameTest, DrawInTheUnlitPhaseArmsBothTimers)
{
    board::frmcartellone* w = boardWindow();
    draw();
    untilLook(Look::Unlit);
    draw();
    EXPECT_EQ(lookOf(*w), Look::Unlit);
    EXPECT_TRUE(w->aspettaeaccendi->isEnabled());
    EXPECT_TRUE(w->aspettaespegni->isEnabled());
    // After four intervals the pair must be back to one running timer.
    step(2000);
    EXPECT_NE(w->aspettaeaccendi->isEnabled(), w->aspettaespegni->isEnabled());
}

TEST_F(BoardGameTest, BlinkingGoesOnAfterThe91stClickAndStopsWithTheWindow)
{
    board::frmcartellone* w = boardWindow();
    draw(91);
    EXPECT_FALSE(w->lblestrai->isEnabled());
    untilLook(Look::Lit);
    step(500);
    EXPECT_EQ(lookOf(*w), Look::Unlit);
    // Fetched now because newGame() unloads the window that holds it.
    forms::Timer* accendi = w->aspettaeaccendi;
    newGame();
    EXPECT_FALSE(Board::isLoaded());
    EXPECT_EQ(clock.dueAt(accendi), -1);  // the old board's timers count no more
    step(5000);
    EXPECT_TRUE(title()->isVisible());
}

TEST_F(BoardGameTest, NewGameInEveryStateGivesTheDesignedBoard)
{
    board::frmcopertina* const firstTitle = title();
    struct Case { const char* state; int draws; long long wait; };
    // 95 draws go past the 91st click, which switches the draw button off. 1750 ms after three
    // draws is three intervals and a half, so the game ends in the middle of a blink phase.
    const Case cases[] = {
        {"fresh", 0, 0}, {"drawing", 17, 0}, {"all drawn", 90, 0}, {"closed", 95, 0}, {"blinking", 3, 1750},
    };
    // Each round plays on the board that the round before opened and checked as fresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        draw(c.draws);
        step(c.wait);
        newGame();
        EXPECT_FALSE(Board::isLoaded());
        EXPECT_EQ(title(), firstTitle);  // the same title screen, never loaded again
        EXPECT_TRUE(title()->isVisible());
        showBoard();
        expectFreshBoard();
    }
    newGame();
    clickAt(title(), kExit);
    // Exactly 1, so none of the new games before it ended the program.
    EXPECT_EQ(ended, 1);
}

TEST_F(BoardGameTest, CloseBoxGoesBackToTheTitleScreen)
{
    draw(4);
    boardWindow()->close();
    EXPECT_FALSE(Board::isLoaded());
    EXPECT_TRUE(title()->isVisible());
    // Closing the board is not an exit; the program goes on and can load another board.
    EXPECT_EQ(ended, 0);
    showBoard();
    expectFreshBoard();
}

TEST_F(BoardGameTest, CloseRequestToTheTitleScreenEndsTheProgram)
{
    // Unloads the board first, so the title screen is the window in use when it gets the close
    // request.
    newGame();
    title()->close();
    EXPECT_EQ(ended, 1);
}

} // namespace
