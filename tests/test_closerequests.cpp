// Close requests, as the window manager delivers them (QWidget::close), to
// every window of both programs: a program never stays up with no visible
// window, and a title screen's close request really ends it.
// Built twice: for the board program, and with TOMBOLA_CARDS for the card program.
#include "test_support.h"

#ifdef TOMBOLA_CARDS
#include "card_fixture.h"
#else
#include "board_fixture.h"
#endif

#include "forms/timer.h"

#include <QTimer>

namespace {

using testsupport::visibleForms;

#ifndef TOMBOLA_CARDS

using namespace boardtest;

class BoardCloseTest : public BoardFixture {
protected:
    testsupport::FormsClock clock;
};

TEST_F(BoardCloseTest, ClosingTheBoardInAnyStateGoesBackToTheTitle)
{
    struct Case { const char* state; int draws; long long wait; };
    const Case cases[] = {{"fresh", 0, 0}, {"blinking", 2, 1250}, {"closed", 91, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        showBoard();
        draw(c.draws);
        clock.advance(c.wait);
        const forms::Timer* accendi = boardWindow()->aspettaeaccendi;
        const forms::Timer* espegni = boardWindow()->aspettaespegni;
        boardWindow()->close();
        QApplication::processEvents();
        EXPECT_FALSE(Board::isLoaded());
        EXPECT_TRUE(title()->isVisible());
        EXPECT_EQ(visibleForms(), 1);
        EXPECT_EQ(clock.dueAt(accendi), -1);
        EXPECT_EQ(clock.dueAt(espegni), -1);
        EXPECT_EQ(ended, 0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    showBoard();
    EXPECT_EQ(boardWindow()->engine().estratti, 0);
    EXPECT_TRUE(redOvals().empty());
}

TEST_F(BoardCloseTest, ClosingTheTitleEndsTheProgramAtStartAndAfterGames)
{
    title()->close();
    EXPECT_EQ(ended, 1);
    showBoard();
    draw(3);
    newGame();
    title()->close();
    EXPECT_EQ(ended, 2);
}

// With the real end: the message loop stops and no window is left.
TEST(BoardCloseEndDeathTest, TheTitlesCloseRequestEndsTheLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Title::show();
            QTimer::singleShot(0, [] { Title::get()->close(); });
            QTimer::singleShot(5000, [] { std::exit(1); });
            QApplication::exec();
            std::exit(visibleForms() == 0 ? 42 : 2);
        },
        ::testing::ExitedWithCode(42), "");
}

#else

using namespace cardtest;

class CardCloseTest : public CardFixture {};

// At the first game the title screen does not exist yet; later it is hidden.
TEST_F(CardCloseTest, ClosingTheCardsLeavesTheTitleAloneAndTheNextCardsFresh)
{
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        clickCell(CardSlot::First, 1);
        clickCell(CardSlot::Second, 2);
        window()->close();
        QApplication::processEvents();
        EXPECT_FALSE(Cards::isLoaded());
        ASSERT_TRUE(Title::isLoaded());
        EXPECT_TRUE(title()->isVisible());
        EXPECT_EQ(visibleForms(), 1);
        EXPECT_EQ(ended, 0);
        flushDeletes();
        showCards();
        expectFreshCards();
        EXPECT_EQ(visibleForms(), 1);
    }
}

// With the real end: the message loop stops and no window is left.
TEST(CardCloseEndDeathTest, TheTitlesCloseRequestEndsTheLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cards::setCurrentBuild(9);
            Cards::show();
            QTimer::singleShot(0, [] { Cards::get()->close(); });
            QTimer::singleShot(10, [] {
                if (!Title::isLoaded() || !Title::get()->isVisible() || Cards::isLoaded())
                    std::exit(3);
                Title::get()->close();
            });
            QTimer::singleShot(5000, [] { std::exit(1); });
            QApplication::exec();
            std::exit(visibleForms() == 0 ? 42 : 2);
        },
        ::testing::ExitedWithCode(42), "");
}

#endif

} // namespace
