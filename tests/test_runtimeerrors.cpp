// A run-time error raised while a program's windows are loaded, from inside a
// click handler or a timer tick, shows its message and ends the program with
// the error's number as exit status.
// Built twice: for the board program, and with TOMBOLA_CARDS for the card program.
#ifdef TOMBOLA_CARDS
#include "card_fixture.h"
#else
#include "board_fixture.h"
#endif

#include "forms/runtime.h"

#include <QTest>

#include <functional>

namespace {

// Pairs an action that raises an error with the exit status and the message pattern expected from
// it. The action is a std::function<void()>, so a test can assign it directly to a control's
// onClick or onTimer.
struct ErrorKind {
    const char* name;
    int code;
    const char* message;
    std::function<void()> raise;
};

// Both entries go one step past a limit: position 91 of a 90-element list, and 32767 + 1 in a
// 16-bit integer.
const ErrorKind kErrors[] = {
    {"bound error", 9, "Run-time error '9'.*Subscript out of range",
     [] {
         forms::List<float> list;
         list.redim(90);
         (void)list.at(91);
     }},
    {"16-bit overflow", 6, "Run-time error '6'.*Overflow",
     [] {
         forms::Int16 counter = 32767;
         counter += 1;
     }},
};

// Repeats the pattern of the first table entry for the tests that provoke a bad index through a
// window's own members instead of through raise.
const char* const kBoundError = "Run-time error '9'.*Subscript out of range";

#ifndef TOMBOLA_CARDS

using namespace boardtest;

// Each death test runs in a fresh process of this binary, with its own windows.
class BoardRunTimeErrorDeathTest : public ::testing::Test {
protected:
    // The threadsafe style starts the test binary again for the child instead of only forking, so
    // the flag has to be set before the first EXPECT_EXIT is reached.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Reaches the board the way a user does, by clicking on the title window. It is called inside
    // the EXPECT_EXIT statements, so the windows are created in the child process.
    static board::frmcartellone& showBoard()
    {
        Title::show();
        clickAt(Title::get(), kShow.x(), kShow.y());
        return *Board::get();
    }
};

TEST_F(BoardRunTimeErrorDeathTest, ErrorInADrawClickEndsTheProgram)
{
    // The first draw click runs the normal handler; only then is it replaced, so the error comes
    // from a second click on a board already in use. If nothing is raised, exit(0) gives the wrong
    // status and the test fails.
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                board::frmcartellone& w = showBoard();
                clickAt(&w, kDraw.x(), kDraw.y());
                w.lblestrai->onClick = e.raise;
                clickAt(&w, kDraw.x(), kDraw.y());
                std::exit(0);  // not reached
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

TEST_F(BoardRunTimeErrorDeathTest, ErrorInABlinkTickEndsTheProgram)
{
    // Both timers get the raising handler, so it does not matter which one ticks first. The wait
    // of 3000 ms leaves ample room after the 500 ms tick; if no tick raises the error, exit(0)
    // fails the test.
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                board::frmcartellone& w = showBoard();
                w.aspettaespegni->onTimer = e.raise;
                w.aspettaeaccendi->onTimer = e.raise;
                clickAt(&w, kDraw.x(), kDraw.y());
                QTest::qWait(3000);  // the real loop delivers the first tick after 500 ms
                std::exit(0);
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

TEST_F(BoardRunTimeErrorDeathTest, ErrorInTheTitleScreensShowClickEndsTheProgram)
{
    // Here the handler is replaced before the first click, so the error strikes while the title
    // screen is still waiting to open the board.
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                Title::show();
                Title::get()->lblpulsantecopertina->onClick = e.raise;
                clickAt(Title::get(), kShow.x(), kShow.y());
                std::exit(0);
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

// The board's own control array checks its index too.
TEST_F(BoardRunTimeErrorDeathTest, AnOvalPastTheBoardIsTheBoundError)
{
    // The handler is a real use of the board's ovals, not an action from kErrors, so this shows
    // that ovale itself rejects index 90.
    EXPECT_EXIT(
        {
            board::frmcartellone& w = showBoard();
            w.lblestrai->onClick = [&w] { w.ovale(90).setFillColour(forms::rgb(255, 0, 0)); };
            clickAt(&w, kDraw.x(), kDraw.y());
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), kBoundError);
}

#else

using namespace cardtest;

class CardRunTimeErrorDeathTest : public CardFixture {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The base set-up has to be called explicitly because this override replaces it.
        CardFixture::SetUp();
    }
};

TEST_F(CardRunTimeErrorDeathTest, ErrorInACellClickEndsTheProgram)
{
    // An ordinary click on the first card comes before the failing one, which goes to cell 2 of
    // the second card.
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                clickCell(CardSlot::First, 1);
                window()->lblnum(2).onClick = e.raise;
                clickCell(CardSlot::Second, 2);
                std::exit(0);
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

TEST_F(CardRunTimeErrorDeathTest, ErrorInTheNewGameAndShowClicksEndsTheProgram)
{
    for (const ErrorKind& e : kErrors) {
        SCOPED_TRACE(e.name);
        EXPECT_EXIT(
            {
                window()->lblnuova->onClick = e.raise;
                newGame();
                std::exit(0);
            },
            ::testing::ExitedWithCode(e.code), e.message);
        // The new game runs normally this time, and the error waits in the title window's handler
        // until the cards are shown.
        EXPECT_EXIT(
            {
                newGame();
                title()->lblmostra->onClick = e.raise;
                showCards();
                std::exit(0);
            },
            ::testing::ExitedWithCode(e.code), e.message);
    }
}

// The card window's own lists check their index too.
TEST_F(CardRunTimeErrorDeathTest, ACellOrTextPastTheEndIsTheBoundError)
{
    // Index 27 is tried from inside a cell's click handler, so the error has to pass through the
    // event delivery as well.
    EXPECT_EXIT(
        {
            window()->Label1(0).onClick = [this] { window()->Shape1(27).setFillColour(forms::rgb(255, 0, 0)); };
            clickCell(CardSlot::First, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), kBoundError);
    // Same route, but the bad index goes to the list of texts, at position 91.
    EXPECT_EXIT(
        {
            window()->Label1(0).onClick = [this] { (void)window()->tabellasmorfia.at(91); };
            clickCell(CardSlot::First, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), kBoundError);
}

#endif

} // namespace
