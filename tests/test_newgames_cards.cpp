// Many new games in a row in the card program; see newgames_ledger.h.
#include "card_fixture.h"
#include "newgames_ledger.h"

#include <random>

namespace {

class CardNewGamesTest : public cardtest::CardFixture {};

TEST_F(CardNewGamesTest, ManyGamesLeaveNothingBehind)
{
    using cardtest::CardSlot;
    std::mt19937 rng(2);
    const int games = newgames::cycles();
    newgames::Ledger ledger(games);
    for (int g = 1; g <= games; ++g) {
        // the first game is the card window the program starts on
        if (g > 1)
            showCards();
        ASSERT_TRUE(cardtest::Cards::isLoaded()) << "game " << g;
        ASSERT_TRUE(text().isEmpty()) << "game " << g;
        const int marks = std::uniform_int_distribution<int>(0, 6)(rng);
        for (int m = 0; m < marks; ++m)
            clickCell(m % 2 ? CardSlot::Second : CardSlot::First, std::uniform_int_distribution<int>(0, 26)(rng));
        newGame();
        ASSERT_FALSE(cardtest::Cards::isLoaded()) << "game " << g;
        ASSERT_TRUE(title()->isVisible()) << "game " << g;
        ledger.afterGame(g);
    }
    ledger.report("Schedone14");
}

} // namespace
