// A run-time error raised while the board program's windows are loaded, from
// inside a click handler or a timer tick, shows its message and ends the
// program with the error's number as exit status.
#include "board_fixture.h"
#include "runtime_errors.h"

namespace {

using namespace boardtest;
using testerrors::expectEachErrorEndsTheProgram;
using Raise = std::function<void()>;

// Each death test runs in a fresh process of this binary, with its own
// windows; their timers count on the stepped clock.
class BoardRunTimeErrorDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static board::frmcartellone& showBoard()
    {
        Title::show();
        clickAt(Title::get(), kShow);
        return *Board::get();
    }

    testsupport::FormsClock clock;
};

TEST_F(BoardRunTimeErrorDeathTest, ErrorInADrawClickEndsTheProgram)
{
    expectEachErrorEndsTheProgram([](const Raise& raise) {
        board::frmcartellone& w = showBoard();
        clickAt(&w, kDraw);
        w.lblestrai->onClick = raise;
        clickAt(&w, kDraw);
    });
}

TEST_F(BoardRunTimeErrorDeathTest, ErrorInABlinkTickEndsTheProgram)
{
    expectEachErrorEndsTheProgram([this](const Raise& raise) {
        board::frmcartellone& w = showBoard();
        w.aspettaespegni->onTimer = raise;
        w.aspettaeaccendi->onTimer = raise;
        clickAt(&w, kDraw);
        clock.advance(500);  // the first tick
    });
}

TEST_F(BoardRunTimeErrorDeathTest, ErrorInTheTitleScreensShowClickEndsTheProgram)
{
    expectEachErrorEndsTheProgram([](const Raise& raise) {
        Title::show();
        Title::get()->lblpulsantecopertina->onClick = raise;
        clickAt(Title::get(), kShow);
    });
}

// The board's own control array checks its index too.
TEST_F(BoardRunTimeErrorDeathTest, AnOvalPastTheBoardIsTheBoundError)
{
    EXPECT_EXIT(
        {
            board::frmcartellone& w = showBoard();
            w.lblestrai->onClick = [&w] { w.ovale(90).setFillColour(forms::rgb(255, 0, 0)); };
            clickAt(&w, kDraw);
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), testerrors::kBoundsMessage);
}

} // namespace
