/*
 * Tests the card window through real clicks, widget geometry and grabbed pictures of the painted
 * window. Positions are given in twips, 15 to a pixel, and converted before they are compared or
 * clicked. Layout and stacking order are checked first, since they decide which control gets a
 * click and which one is seen. The later tests follow the marks: a click on a numbered cell
 * changes its colour and the smorfia text, and both cards share one record of the last mark. Where
 * a click must do nothing, a snapshot taken before is compared with one taken after.
 */
#include "card_fixture.h"

#include "common/smorfia.h"
#include "test_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <cctype>
#include <climits>

namespace {

using namespace cardtest;
using testsupport::depth;
using testsupport::pixels;

// The box of the near-black pixels of the image inside the area.
QRect inkBox(const QImage& image, const QRect& area)
{
    // All three channels must be dark, so a strong colour such as pure red is not taken for ink.
    return testsupport::inkBox(image, area,
                               [](const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
}

// A control's rectangle in window pixels.
QRect inWindow(const QWidget* control) { return {control->mapTo(control->window(), QPoint()), control->size()}; }

class CardWindowTest : public CardFixture {};

TEST_F(CardWindowTest, OpensAloneBorderlessOverTheWholeScreenWithFreshCards)
{
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(Title::isLoaded());
    EXPECT_EQ(window()->windowTitle(), "Cartelle");
    EXPECT_EQ(window()->kind(), forms::Form::Kind::Borderless);
    EXPECT_TRUE(window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window()->geometry(), QRect(0, 0, 1280, 800));
    ASSERT_NO_FATAL_FAILURE(expectFreshCards());
    // The upper bound is itself a valid index, so the loop below runs to 90 inclusive.
    ASSERT_EQ(window()->tabellasmorfia.upperBound(), 90);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(window()->tabellasmorfia.at(n), common::smorfia(common::Program::Cards, n)) << n;
}

// The figure, the text area and the new-game frame stand elsewhere in some builds; the values here
// are those of the build that the fixture starts with.
TEST_F(CardWindowTest, ControlsLieWhereTheLayoutSays)
{
    cards::frmcartella* w = window();
    struct Case {
        const char* name;
        const QWidget* control;
        const QWidget* parent;
        // Relative to the parent, not to the window: lblnuova at 360, 240 inside Frame5 at 15720,
        // 9600 lies at 16080, 9840 in the window.
        QRect twips;
    };
    const Case cases[] = {
        {"Frame5", w->Frame5, w, {15720, 9600, 3135, 1815}},
        {"lblnuova", w->lblnuova, w->Frame5, {360, 240, 2415, 1455}},
        {"Image4", w->Image4, w->Frame5, {120, 120, 2910, 1650}},
        {"Frame1", w->Frame1, w, {1080, 1680, 14535, 615}},
        {"Frame2", w->Frame2, w, {1080, 2280, 14535, 4215}},
        {"Frame4", w->Frame4, w, {1080, 6600, 14535, 615}},
        {"Frame3", w->Frame3, w, {1080, 7200, 14535, 4215}},
        {"Label3", w->Label3, w->Frame1, {240, 120, 3255, 375}},
        {"Label4", w->Label4, w->Frame4, {240, 120, 3255, 375}},
        {"lblsmorfia", w->lblsmorfia, w, {15720, 6360, 3255, 2775}},
        {"Image5", w->Image5, w, {16200, 1320, 2400, 4500}},
        {"Image3", w->Image3, w, {13080, 360, 2445, 1245}},
        {"Image2", w->Image2, w, {1200, 360, 2445, 1245}},
        {"Image1", w->Image1, w, {3600, 360, 9630, 1215}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->parentWidget(), c.parent) << c.name;
        EXPECT_EQ(c.control->geometry(), pixels(c.twips)) << c.name;
    }
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(i);
        // Columns are 1560 twips apart and rows 1320, or 104 and 88 pixels. Cell 10 is column 1 of
        // row 1, so its Label1 stands at 1920, 1680.
        const int x = 1560 * (i % 9);
        const int y = 1320 * (i / 9);
        EXPECT_EQ(w->Label1(i).parentWidget(), w->Frame2);
        EXPECT_EQ(w->Shape1(i).parentWidget(), w->Frame2);
        EXPECT_EQ(w->lblnum(i).parentWidget(), w->Frame3);
        EXPECT_EQ(w->rettangolo2(i).parentWidget(), w->Frame3);
        EXPECT_EQ(w->Label1(i).geometry(), pixels({360 + x, 360 + y, 975, 735}));
        EXPECT_EQ(w->Shape1(i).geometry(), pixels({240 + x, 240 + y, 1215, 975}));
        EXPECT_EQ(w->lblnum(i).geometry(), pixels({240 + x, 480 + y, 1215, 975}));
        EXPECT_EQ(w->rettangolo2(i).geometry(), pixels({240 + x, 360 + y, 1215, 975}));
    }
    EXPECT_EQ(w->Label1.count(), 27);
    EXPECT_EQ(w->lblnum.count(), 27);
}

// The titles and numbers of every build: test_cardbuilds.
TEST_F(CardWindowTest, CardsShowTheirFontsAndColours)
{
    cards::frmcartella* w = window();
    for (forms::Label* title : {w->Label3, w->Label4}) {
        EXPECT_EQ(title->fontFamily(), "MS Sans Serif");
        EXPECT_EQ(title->fontSize(), 18.0f);
        EXPECT_FALSE(title->fontBold());
        EXPECT_FALSE(title->hasOwnForeColour());
    }
    for (const auto* cells : {&w->Label1, &w->lblnum})
        for (forms::Label* cell : cells->items()) {
            // QFontInfo tells which font Qt really found, not the one asked for, so this fails on
            // a machine without Liberation Sans, where the pixel tests below would measure other
            // glyphs.
            EXPECT_EQ(QFontInfo(cell->font()).family(), "Liberation Sans");
            EXPECT_EQ(cell->fontSize(), 30.0f);
            EXPECT_TRUE(cell->fontBold());
            EXPECT_FALSE(cell->hasOwnForeColour());
        }
    EXPECT_EQ(w->lblsmorfia->fontFamily(), "Kunstler Script");
    EXPECT_EQ(w->lblsmorfia->fontSize(), 36.0f);
    EXPECT_TRUE(w->lblsmorfia->fontBold());
    EXPECT_FALSE(w->lblsmorfia->hasOwnForeColour());
    for (const QFrame* frame : {w->Frame1, w->Frame2, w->Frame3, w->Frame4}) {
        // The palette's colour is painted only while the background is filled, so both are
        // checked.
        EXPECT_TRUE(frame->autoFillBackground());
        EXPECT_EQ(frame->palette().color(QPalette::Window), forms::toQColor(cardtable::kGrey));
    }
    // the new-game frame is opaque in the window's own background
    EXPECT_TRUE(w->Frame5->autoFillBackground());
    EXPECT_EQ(w->Frame5->palette().color(QPalette::Window), w->palette().color(QPalette::Window));
}

TEST_F(CardWindowTest, WindowsRestoreToTheirNormalSizeAndNeverStayMinimized)
{
    // the card window keeps its whole layout when not maximized
    SCOPED_TRACE("card window");
    testsupport::expectWindowStates(window(), QRect(0, 0, 1280, 800));
    newGame();
    // the title screen: 4680 x 3090 twips, centred
    SCOPED_TRACE("title screen");
    // 4680 x 3090 twips are 312 x 206 pixels; centred on 1280 x 800 that leaves (1280 - 312) / 2 =
    // 484 on the left and (800 - 206) / 2 = 297 above.
    testsupport::expectWindowStates(title(), QRect(484, 297, 312, 206));
}

TEST_F(CardWindowTest, FirstNamedLiesInFront)
{
    cards::frmcartella* w = window();
    // Listed from front to back. Comparing each control with the one before it is enough to prove
    // the whole order.
    const QWidget* const topLevel[] = {w->Frame5,     w->Frame4, w->Frame3, w->Frame2, w->Frame1,
                                       w->lblsmorfia, w->Image5, w->Image3, w->Image2, w->Image1};
    for (std::size_t k = 1; k < std::size(topLevel); ++k)
        EXPECT_GT(depth(topLevel[k - 1]), depth(topLevel[k])) << k;  // a later child lies in front
    EXPECT_GT(depth(w->lblnuova), depth(w->Image4));
    for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
        // Both start values lose against any real depth, so the first cell replaces them.
        int backmostLabel = INT_MAX;
        int frontmostShape = -1;
        for (int i = 0; i < 27; ++i) {
            backmostLabel = std::min(backmostLabel, depth(&labels(slot)(i)));
            frontmostShape = std::max(frontmostShape, depth(&shapes(slot)(i)));
        }
        // If the backmost label is in front of the frontmost shape, every label is in front of
        // every shape, and no rectangle can hide a number or take its click.
        EXPECT_GT(backmostLabel, frontmostShape);
    }
}

TEST_F(CardWindowTest, OverlapsShowTheControlInFront)
{
    // childAt() takes window pixels and returns the child in front at that spot. Column 500 is
    // clear of the title labels, which end at pixel 305, and the rows are above the cells.
    cards::frmcartella* w = window();
    // each title strip and its body share one pixel row
    EXPECT_EQ(w->childAt(500, 152), w->Frame2);
    // Frame1 covers rows 112 to 152 and Frame2 starts at 152. The first body wins its shared row,
    // but the second title strip wins row 480 from Frame3, because Frame4 lies in front of Frame3.
    EXPECT_EQ(w->childAt(500, 151), w->Frame1);
    EXPECT_EQ(w->childAt(500, 480), w->Frame4);
    EXPECT_EQ(w->childAt(500, 481), w->Frame3);
    // the left tree hides the banner's first 3 pixels, the right tree its last 10
    EXPECT_EQ(w->childAt(240, 50), w->Image2);
    // Image2 ends after column 242 and the banner starts at 240; on the other side Image3 starts
    // at 872 and the banner ends after 881. Both sides of each border are probed.
    EXPECT_EQ(w->childAt(242, 50), w->Image2);
    EXPECT_EQ(w->childAt(243, 50), w->Image1);
    EXPECT_EQ(w->childAt(871, 50), w->Image1);
    EXPECT_EQ(w->childAt(872, 50), w->Image3);
    EXPECT_EQ(w->childAt(881, 50), w->Image3);
    // nothing else overlaps: figure above the text, text above the button, cards left of all three
    EXPECT_LT(w->Image5->geometry().bottom(), w->lblsmorfia->geometry().top());
    // The text area ends at 9135 twips and the new-game frame starts at 9600.
    EXPECT_LT(w->lblsmorfia->geometry().bottom(), w->Frame5->geometry().top());
    EXPECT_LT(w->Frame2->geometry().right(), w->lblsmorfia->geometry().left());
    EXPECT_LT(w->Image1->geometry().bottom(), w->Frame1->geometry().top());
}

TEST_F(CardWindowTest, PaintedCellsShowNumbersInFrontOfTheirColours)
{
    // Only the first card's cell is marked, so the same cell of the second card serves as the
    // unmarked one to compare with.
    clickCell(CardSlot::First, 8);  // 86
    const QImage shot = window()->grab().toImage();
    // In window pixels, 81 x 65, since the grabbed picture has the window's own coordinates.
    const QRect firstRect = pixels({cellCorner(CardSlot::First, 8), QSize(1215, 975)});
    const QRect secondRect = pixels({cellCorner(CardSlot::Second, 8), QSize(1215, 975)});
    // the rim outside the labels shows each cell's state
    EXPECT_EQ(shot.pixelColor(firstRect.topLeft() + QPoint(40, 3)), forms::toQColor(kRed));
    // Three pixels down is above the label, which starts 8 pixels below the rectangle's top, and
    // 40 pixels across is the middle of the 81.
    EXPECT_EQ(shot.pixelColor(secondRect.topLeft() + QPoint(40, 3)), forms::toQColor(kPink));
    const QRect emptyRect = pixels({cellCorner(CardSlot::First, 0), QSize(1215, 975)});
    EXPECT_EQ(shot.pixelColor(emptyRect.topLeft() + QPoint(40, 30)), forms::toQColor(kWhite));
    // Cell 8 is in the last column, so 12 pixels to its right is the bare body, which goes on for
    // another 40 pixels.
    EXPECT_EQ(shot.pixelColor(firstRect.topRight() + QPoint(12, 30)), forms::toQColor(cardtable::kGrey));
    // the number is centred across its rectangle, 8 pixels below its top, the same on both cards
    const QRect firstInk = inkBox(shot, firstRect).translated(-firstRect.topLeft());
    // Moved to the rectangle's own corner, so that the ink of the two cards can be compared
    // directly although the cards lie at different places.
    const QRect secondInk = inkBox(shot, secondRect).translated(-secondRect.topLeft());
    ASSERT_FALSE(firstInk.isEmpty());
    ASSERT_FALSE(secondInk.isEmpty());
    EXPECT_NEAR(firstInk.center().x(), firstRect.width() / 2, 2);
    EXPECT_NEAR(firstInk.left(), secondInk.left(), 1);
    EXPECT_EQ(firstInk.top(), secondInk.top());
    // The labels of both cards start 120 twips, or 8 pixels, below the rectangle's top, so ink
    // above that would lie outside the label.
    EXPECT_GE(firstInk.top(), 8);
    EXPECT_LE(firstInk.bottom(), firstRect.height() - 1);
    // the title is left-aligned in its label
    const QRect title = inWindow(window()->Label3);
    const QRect titleInk = inkBox(shot, title);
    ASSERT_FALSE(titleInk.isEmpty());
    // Left-aligned text starts almost at the edge; centred text of this size would leave a far
    // wider gap.
    EXPECT_LE(titleInk.left() - title.left(), 3);
}

TEST_F(CardWindowTest, LongSmorfiaTextWrapsCentredInsideItsBox)
{
    // Cell 15 holds 67 only on a card of this build's set, so the build is chosen here and not
    // left to the fixture.
    restartAs(1);
    clickCell(CardSlot::First, 15);  // 67
    ASSERT_EQ(text(), "'O totaro int'a chitarra");
    const QImage shot = window()->grab().toImage();
    const QRect box = inWindow(window()->lblsmorfia);
    const QRect ink = inkBox(shot, box);
    ASSERT_FALSE(ink.isEmpty());
    // nothing cut at the box's edges
    EXPECT_GT(ink.left(), box.left());
    EXPECT_LT(ink.right(), box.right());
    EXPECT_LT(ink.bottom(), box.bottom());
    // Ink taller than the font's full line height cannot come from a single line, so the text must
    // have wrapped.
    EXPECT_GT(ink.height(), QFontMetrics(window()->lblsmorfia->font()).height());  // more than one line
    EXPECT_NEAR(ink.center().x(), box.center().x(), 12);
}

// Clicks around one numbered cell of each card: offsets in twips from its rectangle's corner.
struct CellClickCase {
    // Serves as the test's name too, once blanks and punctuation are dropped, so two cases must
    // still differ in their letters and digits.
    const char* where;
    CardSlot slot;
    QPoint offset;
    // Whether the click must mark the cell; if not, nothing in the snapshot may change.
    bool acts;
};

class CellClickTest : public CardFixture, public ::testing::WithParamInterface<CellClickCase> {};

TEST_P(CellClickTest, OnlyTheCellLabelTakesTheClick)
{
    const CellClickCase& c = GetParam();
    const int cell = c.slot == CardSlot::First ? 1 : 2;  // 18 on the first card, 22 on the second
    // Read before the click, as the number whose text must appear.
    const QString number = labels(c.slot)(cell).caption();
    const Snapshot before = snapshot();
    click(cellCorner(c.slot, cell) + c.offset);
    if (!c.acts) {
        EXPECT_EQ(snapshot(), before);
        return;
    }
    EXPECT_TRUE(same(fill(c.slot, cell), kRed));
    EXPECT_EQ(text(), common::smorfia(common::Program::Cards, number.toInt()));
    // The same spot must also take the mark off again, which brings back the whole state from
    // before, not just the colour.
    click(cellCorner(c.slot, cell) + c.offset);
    EXPECT_EQ(snapshot(), before);  // pink again, text cleared
}

// The offsets stand one pixel on either side of each border. On the first card the label covers
// 120 to 1095 across, so 120 and 1080 act while 105 and 1095 do not. On the second card it covers
// 120 to 1095 downwards and the full width of the rectangle: a click at 975, already below the
// rectangle, still acts, but one at 105 inside it does not.
INSTANTIATE_TEST_SUITE_P(
    Rims, CellClickTest,
    ::testing::Values(
        CellClickCase{"first card, label middle", CardSlot::First, {600, 480}, true},
        CellClickCase{"first card, label's top-left pixel", CardSlot::First, {120, 120}, true},
        CellClickCase{"first card, label's bottom-right pixel", CardSlot::First, {120 + 960, 120 + 720}, true},
        CellClickCase{"first card, left rim", CardSlot::First, {105, 480}, false},
        CellClickCase{"first card, right rim", CardSlot::First, {120 + 975, 480}, false},
        CellClickCase{"first card, top rim", CardSlot::First, {600, 105}, false},
        CellClickCase{"first card, bottom rim", CardSlot::First, {600, 120 + 735}, false},
        CellClickCase{"first card, right of the rectangle", CardSlot::First, {1215 + 60, 480}, false},
        CellClickCase{"second card, label middle", CardSlot::Second, {600, 600}, true},
        CellClickCase{"second card, top 120 of the rectangle", CardSlot::Second, {600, 105}, false},
        CellClickCase{"second card, rectangle's top-left pixel", CardSlot::Second, {0, 0}, false},
        CellClickCase{"second card, just inside the label", CardSlot::Second, {0, 120}, true},
        CellClickCase{"second card, just below the rectangle", CardSlot::Second, {600, 975}, true},
        CellClickCase{"second card, label's last row", CardSlot::Second, {1200, 975 + 105}, true},
        CellClickCase{"second card, below the label", CardSlot::Second, {600, 975 + 120}, false},
        CellClickCase{"second card, right of the rectangle", CardSlot::Second, {1215 + 60, 600}, false}),
    [](const ::testing::TestParamInfo<CellClickCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names: "first card, left
        // rim" becomes "firstcardleftrim".
        std::string name;
        // The cast below keeps std::isalnum defined for characters that are negative as plain
        // char.
        for (const char* p = info.param.where; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST_F(CardWindowTest, ClicksOutsideTheCellsAndTheButtonDoNothing)
{
    clickCell(CardSlot::Second, 4);  // 48: a mark and a text that no miss may change
    ASSERT_EQ(text(), common::smorfia(common::Program::Cards, 48));
    // Inside this frame lblnuova covers 360 to 2775 across and 240 to 1695 down. The four rim
    // cases below, at 345, 2775, 225 and 1695, each hit the nearest pixel outside it.
    const QPoint frame5(15720, 9600);
    const struct {
        const char* where;
        QPoint twips;
    } misses[] = {
        {"figure", {16200 + 1200, 1320 + 2250}},
        {"figure's transparent corner", {16200 + 60, 1320 + 60}},
        {"left tree", {1200 + 1200, 360 + 600}},
        {"right tree", {13080 + 1200, 360 + 600}},
        {"banner", {3600 + 4800, 360 + 600}},
        {"lblsmorfia", {15720 + 1600, 6360 + 1400}},
        {"first title strip", {1080 + 8000, 1680 + 300}},
        {"first title", {1080 + 240 + 1500, 1680 + 120 + 180}},
        {"second title strip", {1080 + 8000, 6600 + 300}},
        {"second title", {1080 + 240 + 1500, 6600 + 120 + 180}},
        {"first body between cells", {1080 + 240 + 1215 + 150, 2280 + 600}},
        {"second body below the grid", {1080 + 5000, 7200 + 4170}},
        {"first card's empty cell", cellCorner(CardSlot::First, 0) + QPoint(600, 480)},
        {"second card's empty cell", cellCorner(CardSlot::Second, 1) + QPoint(600, 600)},
        {"bare window, left", {500, 6000}},
        {"bare window, below the button", {16000, 11800}},
        {"bare window, between figure and text", {17000, 6000}},
        {"new-game frame's border", frame5 + QPoint(45, 45)},
        {"new-game picture, left rim", frame5 + QPoint(120 + 225, 240 + 700)},
        {"new-game picture, right rim", frame5 + QPoint(360 + 2415, 240 + 700)},
        {"new-game picture, top rim", frame5 + QPoint(1500, 120 + 105)},
        {"new-game picture, bottom rim", frame5 + QPoint(1500, 240 + 1455)},
    };
    // Taken after the mark was set, so a miss that cleared the mark or the text would show as well
    // as one that added something.
    const Snapshot before = snapshot();
    for (const auto& m : misses) {
        click(m.twips);
        EXPECT_EQ(snapshot(), before) << m.where;
    }
}

TEST_F(CardWindowTest, MarkingAndUnmarkingThroughTheWindow)
{
    const auto smorfia = [](int n) { return common::smorfia(common::Program::Cards, n); };
    clickCell(CardSlot::First, 10);  // 12, which stands on the second card too
    EXPECT_TRUE(same(fill(CardSlot::First, 10), kRed));
    // The number stands on both cards, but a click marks only the cell it hits; the other card's
    // 12 waits for its own click.
    EXPECT_TRUE(same(fill(CardSlot::Second, 19), kPink));
    EXPECT_EQ(text(), smorfia(12));
    clickCell(CardSlot::Second, 19);  // the second card's 12
    EXPECT_TRUE(same(fill(CardSlot::Second, 19), kRed));
    EXPECT_EQ(text(), smorfia(12));
    clickCell(CardSlot::Second, 14);  // 53
    EXPECT_EQ(text(), smorfia(53));
    // ultimo holds the cell's index, not its number 53, and nothing in it tells the two cards
    // apart.
    EXPECT_EQ(window()->marking().ultimo, 14);
    // Cell 10 is not the last mark, which is 14, so only its colour changes.
    clickCell(CardSlot::First, 10);  // an earlier mark off: the text stays
    EXPECT_TRUE(same(fill(CardSlot::First, 10), kPink));
    EXPECT_EQ(text(), smorfia(53));
    clickCell(CardSlot::Second, 14);  // the last mark off: the text goes
    EXPECT_TRUE(same(fill(CardSlot::Second, 14), kPink));
    EXPECT_TRUE(text().isEmpty());
    // With the text already gone, the same cell must count as a new mark and bring its text back.
    clickCell(CardSlot::Second, 14);  // and on again
    EXPECT_TRUE(same(fill(CardSlot::Second, 14), kRed));
    EXPECT_EQ(text(), smorfia(53));
}

TEST_F(CardWindowTest, SameCellIndexOnBothCardsSharesTheLastMark)
{
    clickCell(CardSlot::First, 8);
    EXPECT_EQ(text(), "'A puteca");
    clickCell(CardSlot::Second, 8);
    EXPECT_EQ(text(), "'A puteca");
    // ultimo is 8 from the click on the second card, and the first card's cell has the same index.
    // Taking that one off therefore clears the text, although the second card's cell stays red.
    clickCell(CardSlot::First, 8);
    EXPECT_TRUE(same(fill(CardSlot::First, 8), kPink));
    EXPECT_TRUE(same(fill(CardSlot::Second, 8), kRed));
    EXPECT_TRUE(text().isEmpty());
}

TEST_F(CardWindowTest, ANewGameBringsFreshCardsWhateverWasMarked)
{
    // Leaves marks on both cards, so a colour carried over to the next window would show on either
    // of them.
    for (int i : {1, 2, 5, 8, 10})
        clickCell(CardSlot::First, i);
    for (int i : {0, 8, 19})
        clickCell(CardSlot::Second, i);
    clickCell(CardSlot::First, 8);  // unmarked, text cleared; ultimo stays 8
    // Proves that marks are still standing when the new game starts; otherwise fresh cards
    // afterwards would say nothing.
    ASSERT_TRUE(same(fill(CardSlot::Second, 19), kRed));
    newGame();
    showCards();
    ASSERT_NO_FATAL_FAILURE(expectFreshCards());
    EXPECT_FALSE(title()->isVisible());
    // The index is the one that ultimo held in the old window, where a value carried over would
    // matter most.
    clickCell(CardSlot::Second, 8);  // the first mark shows its text whatever ultimo held
    EXPECT_EQ(text(), "'A puteca");
}

} // namespace
