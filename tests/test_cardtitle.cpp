/*
 * Plays the change between the card window and the title screen through clicks and close requests,
 * then checks which of the two is up and how often the program was ended. A new game destroys the
 * card window, while the title screen is only hidden and serves again. That destruction is
 * deferred, so the tests flush pending deletes before they look at a QPointer. An event filter
 * records the order of the change, which cannot be seen once both steps are over.
 */
#include "card_fixture.h"

#include <QPointer>

namespace {

using namespace cardtest;
using testsupport::depth;
using testsupport::visibleForms;

// Records, as the title screen is shown or hidden, whether the card window was up.
class TitleWatch : public QObject {
public:
    // A filter on the application sees the events of every widget, so the watch can start before a
    // title screen exists.
    TitleWatch() { qApp->installEventFilter(this); }
    ~TitleWatch() override { qApp->removeEventFilter(this); }

    // One entry for each show, so comparing with a single true also proves that the title was
    // shown just once.
    std::vector<bool> cardsUpAtShow;
    std::vector<bool> cardsUpAtHide;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (qobject_cast<cards::frmcopertina*>(watched)) {
            // isLoaded() comes first so that get() is asked only for a window that is there. A
            // window already unloaded does not count as up, even if it is still visible.
            const bool up = Cards::isLoaded() && Cards::get()->isVisible() && !Cards::get()->isUnloaded();
            if (e->type() == QEvent::Show)
                cardsUpAtShow.push_back(up);
            else if (e->type() == QEvent::Hide)
                cardsUpAtHide.push_back(up);
        }
        // False lets the event go on to its receiver; the watch must not change what it records.
        return false;
    }
};

class CardTitleTest : public CardFixture {
protected:
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void expectTitleUp()
    {
        ASSERT_TRUE(Title::isLoaded());
        EXPECT_TRUE(title()->isVisible());
        EXPECT_FALSE(Cards::isLoaded());
    }
};

TEST_F(CardTitleTest, TitleScreenIsLaidOutAsDesigned)
{
    newGame();
    ASSERT_TRUE(Title::isLoaded());
    cards::frmcopertina* t = title();
    EXPECT_TRUE(t->windowTitle().isEmpty());
    EXPECT_EQ(t->kind(), forms::Form::Kind::Borderless);
    EXPECT_TRUE(t->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(t->lblmostra->geometry(), QRect(896, 448, 241, 201));
    EXPECT_EQ(t->LBLESCI->geometry(), QRect(352, 496, 201, 73));
    EXPECT_EQ(t->Image1->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_TRUE(t->lblmostra->caption().isEmpty());
    EXPECT_TRUE(t->LBLESCI->caption().isEmpty());
    // The picture fills the whole window, so the captionless labels must lie in front of it to get
    // the clicks.
    EXPECT_GT(depth(t->lblmostra), depth(t->LBLESCI));
    EXPECT_GT(depth(t->LBLESCI), depth(t->Image1));
}

TEST_F(CardTitleTest, NewGameShowsTheTitleScreenBeforeTheCardWindowGoes)
{
    TitleWatch watch;
    QPointer<cards::frmcartella> cardWindow = window();
    clickCell(CardSlot::First, 1);
    newGame();
    ASSERT_NO_FATAL_FAILURE(expectTitleUp());
    EXPECT_EQ(watch.cardsUpAtShow, std::vector<bool>{true});
    flushDeletes();
    EXPECT_TRUE(cardWindow.isNull());  // thrown away with its marks
    // The second round shows a title screen that already exists; the order must be the same as
    // when it was first made.
    showCards();
    newGame();
    EXPECT_EQ(watch.cardsUpAtShow, (std::vector<bool>{true, true}));
}

TEST_F(CardTitleTest, ShowButtonLoadsFreshCardsBeforeHidingTheTitle)
{
    TitleWatch watch;
    newGame();
    showCards();
    ASSERT_NO_FATAL_FAILURE(expectFreshCards());
    ASSERT_TRUE(Title::isLoaded());
    EXPECT_FALSE(title()->isVisible());
    // Hidden but not unloaded: the next new game finds this same screen.
    EXPECT_FALSE(title()->isUnloaded());
    EXPECT_EQ(watch.cardsUpAtHide, std::vector<bool>{true});
}

TEST_F(CardTitleTest, OneTitleScreenServesEveryGameAndEveryCardWindowIsNew)
{
    EXPECT_FALSE(Title::isLoaded());
    newGame();
    // The QPointer would turn null if the title screen were destroyed, so a new one at the same
    // address could not pass for the old.
    const QPointer<cards::frmcopertina> first = title();
    for (int game = 0; game < 4; ++game) {
        SCOPED_TRACE(game);
        showCards();
        ASSERT_NO_FATAL_FAILURE(expectFreshCards());
        QPointer<cards::frmcartella> cardWindow = window();
        clickCell(CardSlot::Second, 0);
        clickCell(CardSlot::First, 8);
        newGame();
        flushDeletes();
        EXPECT_TRUE(cardWindow.isNull());
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(title(), first.data());
        EXPECT_TRUE(first->isVisible());
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(CardTitleTest, ExitButtonEndsTheProgramAtTheFirstTitleAndAfterGames)
{
    newGame();
    exitButton();
    // The fixture counts the ends and the process runs on, which lets the test play further games
    // and end a second time.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Cards::isLoaded());
    for (int game = 0; game < 3; ++game) {
        showCards();
        clickCell(CardSlot::First, 2);
        newGame();
    }
    exitButton();
    EXPECT_EQ(ended, 2);
}

TEST_F(CardTitleTest, ButtonLabelsTakeClicksAtTheirEdges)
{
    // the top-left and the bottom-right pixel of lblnuova, then of lblmostra
    const struct {
        QPoint newGame;
        QPoint show;
    } corners[] = {
        {{15720 + 360, 9600 + 240}, {13440, 6720}},
        {{15720 + 360 + 2400, 9600 + 240 + 1440}, {13440 + 3600, 6720 + 3000}},
    };
    for (const auto& c : corners) {
        click(c.newGame);
        ASSERT_NO_FATAL_FAILURE(expectTitleUp());
        clickAt(title(), c.show);
        ASSERT_TRUE(Cards::isLoaded());
        EXPECT_FALSE(title()->isVisible());
    }
    newGame();
    // Each corner of the exit label must add one to the count, so 2 means that both clicks
    // arrived.
    clickAt(title(), {5280, 7440});
    clickAt(title(), {5280 + 3000, 7440 + 1080});
    EXPECT_EQ(ended, 2);
}

TEST_F(CardTitleTest, ClicksOnTheTitlePictureOutsideTheLabelsDoNothing)
{
    newGame();
    const struct {
        const char* where;
        QPoint twips;
    } misses[] = {
        {"exit cloud, left bulge", {5280 - 150, 7440 + 500}},
        {"exit cloud, right bulge", {5280 + 3015 + 60, 7440 + 500}},
        {"exit cloud, top", {5280 + 1500, 7440 - 60}},
        {"exit cloud, bottom", {5280 + 1500, 7440 + 1095 + 30}},
        {"small bubbles", {5250, 9000}},
        {"show button, top-left corner", {13275, 6600}},
        {"show button, bottom edge", {15000, 9900}},
        {"show button, right edge", {13440 + 3615 + 150, 6720 + 1500}},
        {"title", {9600, 5000}},
        {"Father Christmas", {3300, 10500}},
        {"black band", {500, 6000}},
    };
    // One snapshot serves all the misses, so a change made by any of them shows at once, under its
    // own name.
    const Snapshot before = snapshot();
    for (const auto& m : misses) {
        clickAt(title(), m.twips);
        EXPECT_EQ(snapshot(), before) << m.where;
    }
}

// A close request on either window acts like that window's button, so a window manager's close
// cannot leave the program running with nothing on the screen.
TEST_F(CardTitleTest, CloseRequestsNeverLeaveNoWindow)
{
    clickCell(CardSlot::First, 1);
    window()->close();  // as the new-game button, at the first game
    ASSERT_NO_FATAL_FAILURE(expectTitleUp());
    EXPECT_GT(visibleForms(), 0);
    const QPointer<cards::frmcopertina> first = title();
    showCards();
    window()->close();  // and at a later one
    ASSERT_NO_FATAL_FAILURE(expectTitleUp());
    EXPECT_EQ(title(), first.data());
    showCards();
    ASSERT_NO_FATAL_FAILURE(expectFreshCards());
    window()->close();
    title()->close();  // as the exit button
    EXPECT_EQ(ended, 1);
    EXPECT_GT(visibleForms(), 0);
}

} // namespace
