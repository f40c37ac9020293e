// Close requests, as the window manager delivers them (QWidget::close), to
// the board program's windows: the program never stays up with no visible
// window, and the title screen's close request really ends it.
#include "board_fixture.h"

#include "forms/timer.h"

#include <QTimer>

namespace {

using namespace boardtest;
using testsupport::visibleForms;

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
            testsupport::exitWhenTheLoopEnds();
        },
        ::testing::ExitedWithCode(42), "");
}

} // namespace
