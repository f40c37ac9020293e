// Close requests, as the window manager delivers them (QWidget::close), to
// the card program's windows: the program never stays up with no visible
// window, and the title screen's close request really ends it.
#include "card_fixture.h"

#include <QTimer>

namespace {

using namespace cardtest;
using testsupport::visibleForms;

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
            // the title screen's close request, once the card window's has brought it up
            QTimer::singleShot(0, [] {
                Cards::get()->close();
                QTimer::singleShot(0, [] {
                    if (!Title::isLoaded() || !Title::get()->isVisible() || Cards::isLoaded())
                        std::exit(3);
                    Title::get()->close();
                });
            });
            testsupport::exitWhenTheLoopEnds();
        },
        ::testing::ExitedWithCode(42), "");
}

} // namespace
