// Many new games in a row in the board program; see newgames_ledger.h.
#include "board_fixture.h"
#include "newgames_ledger.h"

#include <random>

namespace {

class BoardNewGamesTest : public boardtest::BoardFixture {
protected:
    testsupport::FormsClock clock;
};

TEST_F(BoardNewGamesTest, ManyGamesLeaveNothingBehind)
{
    std::mt19937 rng(1);
    const int games = newgames::cycles();
    newgames::Ledger ledger(games);
    for (int g = 1; g <= games; ++g) {
        showBoard();
        ASSERT_TRUE(boardtest::Board::isLoaded()) << "game " << g;
        ASSERT_EQ(boardWindow()->engine().estratti, 0) << "game " << g;
        ASSERT_TRUE(redOvals().empty()) << "game " << g;
        // every tenth game runs past the 91st click, the others a few draws
        const int draws = g % 10 == 0 ? 92 : std::uniform_int_distribution<int>(0, 5)(rng);
        draw(draws);
        clock.advance(std::uniform_int_distribution<int>(0, 1600)(rng));
        ASSERT_EQ(static_cast<int>(redOvals().size()), std::min(draws, 90)) << "game " << g;
        newGame();
        ASSERT_FALSE(boardtest::Board::isLoaded()) << "game " << g;
        ASSERT_TRUE(title()->isVisible()) << "game " << g;
        ledger.afterGame(g);
    }
    ledger.report("Sorteggione");
}

} // namespace
