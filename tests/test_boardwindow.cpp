/*
 * Checks the windows of the board program as built and as clicked: positions, fonts, colours,
 * stacking, painted pixels, and which spots react to the mouse. The tests start on the title
 * screen and call showBoard() where they need the board. Expected positions are written in twips,
 * 15 to the pixel, and turned into pixels for comparison, while clicks are given in twips of the
 * whole window. State is read from the controls, from the engine's counters and from grabbed
 * images.
 */
#include "board_fixture.h"

#include "common/smorfia.h"
#include "test_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <set>

namespace {

using namespace boardtest;
using testsupport::depth;

// Adds nothing to the fixture; it gives these tests their own suite name.
class BoardWindowTest : public BoardFixture {};

TEST_F(BoardWindowTest, ProgramStartsOnTheTitleScreenAlone)
{
    EXPECT_TRUE(title()->isVisible());
    EXPECT_FALSE(Board::isLoaded());
    EXPECT_EQ(title()->windowTitle(), "Novantella");
    EXPECT_TRUE(title()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(title()->geometry(), QRect(0, 0, 1280, 800));
}

TEST_F(BoardWindowTest, ShowButtonLoadsAFreshBoardAndHidesTheTitle)
{
    showBoard();
    ASSERT_TRUE(Board::isLoaded());
    board::frmcartellone* w = boardWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(title()->isVisible());
    EXPECT_EQ(w->windowTitle(), "Cartellone");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(redOvals().empty());
    EXPECT_TRUE(w->lblnumero->caption().isEmpty());
    EXPECT_TRUE(w->lblsmorfia->caption().isEmpty());
    EXPECT_TRUE(w->lblestrai->isEnabled());
    EXPECT_EQ(w->engine().rimasti, 90);
}

TEST_F(BoardWindowTest, NumbersStandWhereThePlacementRuleSays)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    struct Case { int n; forms::Frame* frame; QPoint label; QPoint oval; };
    // Each row of ten is split between a left and a right frame, five numbers each, and each frame
    // holds three rows. Columns are 1560 twips apart and rows 960. Number 47 has index 46: fifth
    // row, seventh place, so Frame4, second column, second row, which gives the label x = 120 +
    // 1560 = 1680 and y = 120 + 960 = 1080. The oval starts 120 twips further left.
    const Case cases[] = {
        {1, w->Frame1, {120, 120}, {0, 120}},       {5, w->Frame1, {6360, 120}, {6240, 120}},
        {6, w->Frame2, {120, 120}, {0, 120}},       {25, w->Frame1, {6360, 2040}, {6240, 2040}},
        {36, w->Frame4, {120, 120}, {0, 120}},      {47, w->Frame4, {1680, 1080}, {1560, 1080}},
        {61, w->Frame5, {120, 120}, {0, 120}},      {90, w->Frame6, {6360, 2040}, {6240, 2040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const forms::Label& label = w->lblnum(c.n - 1);
        const forms::Shape& oval = w->ovale(c.n - 1);
        EXPECT_EQ(label.parentWidget(), c.frame);
        EXPECT_EQ(oval.parentWidget(), c.frame);
        // The coordinates are multiples of 15, so the division leaves no rounding: 1680 becomes
        // 112 pixels.
        EXPECT_EQ(label.geometry(), QRect(c.label / 15, QSize(81, 49)));
        EXPECT_EQ(oval.geometry(), QRect(c.oval / 15, QSize(105, 57)));
        EXPECT_EQ(label.caption(), QString::number(c.n));
    }
    // Controls are indexed from 0 and numbers from 1, so index 89 carries 90.
    for (int i = 0; i < 90; ++i) {
        EXPECT_EQ(w->lblnum(i).caption(), QString::number(i + 1));
        EXPECT_EQ(QFontInfo(w->lblnum(i).font()).family(), "Liberation Sans");
        EXPECT_TRUE(w->lblnum(i).font().bold());
        EXPECT_EQ(w->lblnum(i).fontSize(), 36.0f);
        EXPECT_EQ(w->ovale(i).fillColour(), forms::rgb(192, 192, 255));
    }
}

TEST_F(BoardWindowTest, FramesAndDisplayLieWhereTheLayoutSays)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    struct Case { const QWidget* control; QRect twips; };
    // Positions are relative to the parent, so those inside a frame count from the frame's corner.
    // Image1 starts at -360, which is 24 pixels outside its parent's left edge. Frame7 ends at
    // 1320 + 6255 = 7575 twips and Frame8 starts at 7440, so they overlap by 9 pixels.
    const Case cases[] = {
        {w->Frame1, {120, 1320, 7815, 3135}},   {w->Frame2, {8040, 1320, 7815, 3135}},
        {w->Frame3, {120, 4560, 7815, 3135}},   {w->Frame4, {8040, 4560, 7815, 3135}},
        {w->Frame5, {120, 7800, 7815, 3135}},   {w->Frame6, {8040, 7800, 7815, 3135}},
        {w->Frame7, {15960, 1320, 3015, 6255}}, {w->Frame8, {15960, 7440, 3015, 3495}},
        {w->lblsmorfia, {0, 3360, 2925, 1875}}, {w->Label1, {0, 3120, 3015, 3135}},
        {w->lblnumero, {600, 840, 1695, 1455}}, {w->Image1, {-360, 120, 4185, 3075}},
        {w->lblnuovo, {240, 1800, 2415, 1575}}, {w->lblestrai, {360, 240, 2175, 1455}},
        {w->Image6, {0, 1800, 2910, 1650}},     {w->Image5, {0, 120, 2910, 1650}},
        {w->Image4, {15600, 0, 2445, 1245}},    {w->Image3, {480, 0, 2445, 1245}},
        {w->Image2, {4680, 0, 9630, 1215}},     {w->Label3, {13440, 0, 5535, 1215}},
        {w->Label2, {120, 0, 4575, 1215}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), testsupport::pixels(c.twips)) << c.control->metaObject()->className() << " " << c.twips.x() << ","
                                             << c.twips.y();
    }
    EXPECT_EQ(w->lblnumero->foreColour(), forms::rgb(255, 255, 0));
    EXPECT_EQ(w->lblnumero->fontSize(), 57.0f);
    EXPECT_EQ(w->lblsmorfia->fontSize(), 36.0f);
    EXPECT_TRUE(w->lblsmorfia->fontBold());
    // The label default colour is part of the design look.
    EXPECT_FALSE(w->lblsmorfia->hasOwnForeColour());
    // Interval 0 with both timers enabled is the state before the first draw, in which nothing
    // blinks.
    EXPECT_EQ(w->aspettaeaccendi->interval(), 0);
    EXPECT_EQ(w->aspettaespegni->interval(), 0);
    EXPECT_TRUE(w->aspettaeaccendi->isEnabled());
    EXPECT_TRUE(w->aspettaespegni->isEnabled());
}

TEST_F(BoardWindowTest, FramesHideWhatLiesBehindThem)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    const QImage shot = w->grab().toImage();
    const QColor background = w->palette().color(QPalette::Window);
    // On a white background the white box could show through unnoticed, and the count below would
    // prove nothing.
    ASSERT_NE(background.rgb(), qRgb(255, 255, 255));
    // Frame8 lies over the bottom of Frame7's white box: between Frame8's
    // border and the draw picture only the frame's background shows.
    const QRect frame8 = w->Frame8->geometry();
    const int border = w->Frame8->frameWidth();
    // Image5 lies 120 twips, 8 pixels, below the top of Frame8. The strip examined is what remains
    // of these 8 rows under the border.
    const int pictureTop = frame8.top() + w->Image5->y();
    ASSERT_LT(frame8.top() + border, pictureTop);
    int other = 0;
    // right() is the last column inside the rectangle, hence the <= for x and the < for y.
    for (int y = frame8.top() + border; y < pictureTop; ++y)
        for (int x = frame8.left() + border; x <= frame8.right() - border; ++x)
            other += shot.pixelColor(x, y) != background;
    EXPECT_EQ(other, 0);
    // the white box itself, above Frame8
    EXPECT_EQ(shot.pixelColor(frame8.left() + 100, frame8.top() - 3), QColor(255, 255, 255));
}

TEST_F(BoardWindowTest, WindowsRestoreToTheirNormalSizeAndNeverStayMinimized)
{
    // the title screen: 4680 x 3090 twips where the system puts it
    SCOPED_TRACE("title screen");
    testsupport::expectWindowStates(title(), QRect(0, 0, 312, 206));
    showBoard();
    // the board window: a client area of 4680 x 3090 twips, centred
    SCOPED_TRACE("board window");
    // 4680 / 15 = 312 and 3090 / 15 = 206. Centred on 1280 x 800, the left edge is (1280 - 312) /
    // 2 = 484 and the top (800 - 206) / 2 = 297.
    testsupport::expectWindowStates(boardWindow(), QRect(484, 297, 312, 206));
}

TEST_F(BoardWindowTest, StackingOrderPutsLabelsBeforeOvalsAndHigherOvalsFirst)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    for (int i = 0; i < 90; ++i) {
        EXPECT_GT(depth(&w->lblnum(i)), depth(&w->ovale(i)));  // later child = in front
        // Ovals are 105 pixels wide but only 104 apart, so neighbours share a column of pixels and
        // their order shows. The last of each five is left out because the next oval belongs to
        // another frame: index 4 is in Frame1, index 5 in Frame2.
        if (i % 5 != 4) {
            EXPECT_GT(depth(&w->ovale(i + 1)), depth(&w->ovale(i))) << i + 1;
        }
    }
    // Frame8 in front of Frame7, banner in front of the header boxes, trees likewise
    EXPECT_GT(depth(w->Frame8), depth(w->Frame7));
    EXPECT_GT(depth(w->Image2), depth(w->Label3));
    EXPECT_GT(depth(w->Image3), depth(w->Label2));
    EXPECT_GT(depth(w->lblsmorfia), depth(w->Label1));
    EXPECT_GT(depth(w->lblnumero), depth(w->Image1));
}

TEST_F(BoardWindowTest, DrawClickPaintsExactlyTheDrawnNumber)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    std::set<int> drawn;
    for (int d = 1; d <= 90; ++d) {
        draw();
        const int n = w->lblnumero->caption().toInt();
        // insert() reports false in second for a number already in the set, so a repeated draw
        // stops the test here.
        ASSERT_TRUE(drawn.insert(n).second) << "drawn twice: " << n;
        EXPECT_EQ(w->lblsmorfia->caption(), common::smorfia(common::Program::Board, n));
        const std::vector<int> red = redOvals();
        // Comparing whole sets catches an oval painted by mistake as well as one left unpainted.
        EXPECT_EQ(std::set<int>(red.begin(), red.end()), drawn);
        EXPECT_TRUE(w->lblestrai->isEnabled());
    }
    const QString last = w->lblnumero->caption();
    // The 90 draws leave the button enabled. This further click raises estratti to 91 and disables
    // the button but draws nothing, and the three clicks after it no longer reach the counter.
    draw();  // the 91st click
    EXPECT_FALSE(w->lblestrai->isEnabled());
    EXPECT_EQ(w->engine().estratti, 91);
    draw(3);
    EXPECT_EQ(w->engine().estratti, 91);
    EXPECT_EQ(w->lblnumero->caption(), last);
    EXPECT_EQ(redOvals().size(), 90u);
}

TEST_F(BoardWindowTest, ClicksOutsideTheButtonsChangeNothing)
{
    showBoard();
    board::frmcartellone* w = boardWindow();
    // Points are sums of a frame's corner and an offset inside it. For oval 10 the offset is 1560
    // * 4 + 1450 = 7690: its label ends at 6360 + 1215 = 7575 and the oval at 6240 + 1575 = 7815,
    // so the point hits the oval alone.
    const QPoint misses[] = {
        {120 + 120 + 600, 1320 + 120 + 300},   // number 1's label
        {8040 + 1560 * 4 + 1450, 1320 + 500},  // the right end of oval 10, outside its label
        {120 + 7700, 1320 + 3000},             // frame background
        {300, 300},                            // header box
        {8000, 600},                           // banner
        {1000, 500},                           // tree
        {15960 + 1500, 1320 + 1500},           // the number display
        {15960 + 1500, 1320 + 4000},           // the text display
        {15960 + 1500, 1320 + 6000},           // the white box
        {15960 + 150, 7440 + 800},             // the draw picture, left of its label
        {15960 + 2800, 7440 + 800},            // the draw picture, right of its label
        {15960 + 1500, 7440 + 150},            // the draw picture, above its label
        {15960 + 1500, 7440 + 1720},           // the draw picture, below its label
        {15960 + 120, 7440 + 2500},            // the new-game picture, left of its label
        {15960 + 2800, 7440 + 2500},           // the new-game picture, right of its label
        {10000, 11500},                        // the bare window
    };
    for (const QPoint& p : misses) {
        clickAt(w, p);
        // A click that reached the new-game label would unload the board, so this must hold before
        // w is used again.
        ASSERT_TRUE(Board::isLoaded()) << p.x() << "," << p.y();
        EXPECT_TRUE(redOvals().empty()) << p.x() << "," << p.y();
        EXPECT_EQ(w->engine().estratti, 0) << p.x() << "," << p.y();
    }
    // the edges of the draw label do take the click
    clickAt(w, {15960 + 360, 7440 + 240});
    clickAt(w, {15960 + 360 + 2175 - 15, 7440 + 240 + 1455 - 15});
    EXPECT_EQ(w->engine().estratti, 2);
}

TEST_F(BoardWindowTest, TitleScreenIgnoresClicksOutsideItsTwoLabels)
{
    // The points beside the show button's label are 100 twips, under 7 pixels, from its edges.
    const QPoint misses[] = {
        {5160 + 60, 7800 + 600},           // exit cloud, left strip
        {5160 + 1200, 7800 + 60},          // exit cloud, top strip
        {5160 + 1200, 7800 + 1300},        // exit cloud, bubbles
        {13320 - 100, 6720 + 1500},        // left of the show button's label
        {13320 + 3735 + 100, 6720 + 1500}, // the painted frame at its right
        {9600, 3000},                      // the title
        {500, 11000},                      // the black band
    };
    // The checks can wait until after the loop: a click that hit a label would leave a loaded
    // board or a raised ended count.
    for (const QPoint& p : misses)
        clickAt(title(), p);
    EXPECT_FALSE(Board::isLoaded());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(title()->isVisible());
}

} // namespace

namespace {

using namespace boardtest;

TEST_F(BoardFixture, LongSmorfiaTextWrapsInsideTheTextDisplay)
{
    showBoard();
    forms::Label* text = boardWindow()->lblsmorfia;
    // The caption is set directly, so the test does not depend on which number is drawn.
    text->setCaption(QStringLiteral("'Onna pereta fore o barcone"));
    const QImage painted = testsupport::paintedOnWhite(text);
    // On white paper the pixels darker than mid-grey are the text, and their bounding box shows
    // how far it reaches.
    const QRect ink = testsupport::inkBox(painted, painted.rect(), [](const QColor& c) { return qGray(c.rgb()) < 128; });
    const int lineHeight = QFontMetrics(text->font()).height();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.bottom() - ink.top(), lineHeight);  // more than one line
    // The lowest ink stays above the label's bottom edge, so the last line is not cut off.
    EXPECT_LT(ink.bottom(), text->height());
}

} // namespace
