// A run-time error raised while the card program's windows are loaded, from
// inside a click handler, shows its message and ends the program with the
// error's number as exit status.
#include "card_fixture.h"
#include "runtime_errors.h"

namespace {

using namespace cardtest;
using testerrors::expectEachErrorEndsTheProgram;
using Raise = std::function<void()>;

// Each death test runs in a fresh process of this binary, with its own windows.
class CardRunTimeErrorDeathTest : public CardFixture {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        CardFixture::SetUp();
    }
};

TEST_F(CardRunTimeErrorDeathTest, ErrorInACellClickEndsTheProgram)
{
    expectEachErrorEndsTheProgram([this](const Raise& raise) {
        clickCell(CardSlot::First, 1);
        window()->lblnum(2).onClick = raise;
        clickCell(CardSlot::Second, 2);
    });
}

TEST_F(CardRunTimeErrorDeathTest, ErrorInTheNewGameAndShowClicksEndsTheProgram)
{
    expectEachErrorEndsTheProgram([this](const Raise& raise) {
        window()->lblnuova->onClick = raise;
        newGame();
    });
    expectEachErrorEndsTheProgram([this](const Raise& raise) {
        newGame();
        title()->lblmostra->onClick = raise;
        showCards();
    });
}

// The card window's own lists check their index too.
TEST_F(CardRunTimeErrorDeathTest, ACellOrTextPastTheEndIsTheBoundError)
{
    EXPECT_EXIT(
        {
            window()->Label1(0).onClick = [this] { window()->Shape1(27).setFillColour(forms::rgb(255, 0, 0)); };
            clickCell(CardSlot::First, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), testerrors::kBoundsMessage);
    EXPECT_EXIT(
        {
            window()->Label1(0).onClick = [this] { (void)window()->tabellasmorfia.at(91); };
            clickCell(CardSlot::First, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(9), testerrors::kBoundsMessage);
}

} // namespace
