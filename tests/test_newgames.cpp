// Many new games in a row: every game builds its windows afresh, and what a
// game leaves behind is thrown away, so the live widgets and timers after the
// last game are those after the first. NEWGAME_CYCLES sets the number of games.
// Built twice: for the board program, and with TOMBOLA_CARDS for the card program.
#ifdef TOMBOLA_CARDS
#include "card_fixture.h"
#else
#include "board_fixture.h"
#endif

#include "common/colours.h"

#include "test_support.h"

#include "forms/timer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

int cycles()
{
    const char* v = std::getenv("NEWGAME_CYCLES");
    return v && *v ? std::max(11, std::atoi(v)) : 1000;
}

// Resident pages of the process, in kB.
long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

struct Census {
    int widgets;
    int timers;
    int windows;
    friend bool operator==(const Census&, const Census&) = default;
};

Census census()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Census c{static_cast<int>(QApplication::allWidgets().size()), 0,
             static_cast<int>(QApplication::topLevelWidgets().size())};
    for (QWidget* w : QApplication::topLevelWidgets())
        c.timers += static_cast<int>(w->findChildren<forms::Timer*>().size());
    return c;
}

std::ostream& operator<<(std::ostream& os, const Census& c)
{
    return os << c.widgets << " widgets, " << c.timers << " timers, " << c.windows << " windows";
}

// What the games leave behind: the census after the first game must stand
// after the last one too; the resident memory is kept for the benchmark run.
class Ledger {
public:
    explicit Ledger(int games) : games_(games) {}

    void afterGame(int g)
    {
        if (g == 1) {
            afterFirst_ = census();
        } else if (g == games_) {
            EXPECT_EQ(census(), afterFirst_) << "after game " << g;
        }
        if (g == 10)
            rss10_ = residentKb();
    }

    // Prints the figures the benchmark run collects.
    void report(const char* program) const
    {
        const long rssLast = residentKb();
        std::printf("%s new games: %d, RSS after game 10 %ld kB, after game %d %ld kB (%+.1f%%)\n", program, games_,
                    rss10_, games_, rssLast, 100.0 * static_cast<double>(rssLast - rss10_) / static_cast<double>(rss10_));
    }

private:
    int games_;
    Census afterFirst_{};
    long rss10_ = 0;
};

#ifndef TOMBOLA_CARDS

class BoardNewGamesTest : public boardtest::BoardFixture {
protected:
    testsupport::FormsClock clock;
};

TEST_F(BoardNewGamesTest, ManyGamesLeaveNothingBehind)
{
    std::mt19937 rng(1);
    const int games = cycles();
    Ledger ledger(games);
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

#else

class CardNewGamesTest : public cardtest::CardFixture {};

TEST_F(CardNewGamesTest, ManyGamesLeaveNothingBehind)
{
    using cardtest::CardSlot;
    std::mt19937 rng(2);
    const int games = cycles();
    Ledger ledger(games);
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

#endif

} // namespace
