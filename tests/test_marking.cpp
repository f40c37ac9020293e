/*
 * Checks how a click on a card cell toggles its mark and changes the text shown for its number.
 * FakeCard stands in for a card window by holding fills and captions in arrays, and the CellClick
 * fixture passes it to cards::Marking along with the text table and a callback that records the
 * text. One Marking serves both cards, so its ultimo, the index last marked, is shared between
 * them, and several tests follow from that. A table of single clicks covers the basic states, then
 * longer sequences, colours that do not change as asked, and bad captions are tried.
 */
#include "card_table.h"
#include "qstring_print.h"
#include "runtime_errors.h"
#include "cards/cardsets.h"
#include "cards/marking.h"
#include "common/smorfia.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

using cardtable::Cell;
using cardtable::colourOf;
using testerrors::kBoundsError;

constexpr forms::Colour kCellEmpty = cardtable::kWhite;
constexpr forms::Colour kCellNumber = cardtable::kPink;
constexpr forms::Colour kMarked = cardtable::kRed;

namespace {

constexpr int kSchedone14 = 14;

// A card's cells in their design state: pink where a number stands, white elsewhere.
class FakeCard : public cards::CardCells {
public:
    explicit FakeCard(const cards::Card& card)
    {
        // The number decides only the starting fill. From then on the fill alone says whether a
        // cell is empty, unmarked or marked.
        for (int i = 0; i < cards::kCellCount; ++i) {
            fills[i] = card.cells[i] != 0 ? kCellNumber : kCellEmpty;
            captions[i] = cards::cellCaption(card, i);
        }
    }
    forms::Colour fill(int index) const override { return fills.at(index); }
    void setFill(int index, forms::Colour colour) override
    {
        fills.at(index) = colour;
        // Counts writes of an unchanged colour too, so a test can tell "not touched" from "painted
        // the same again".
        ++fillWrites;
    }
    QString caption(int index) const override { return captions.at(index); }

    bool is(int index, forms::Colour colour) const { return fills.at(index) == colour; }
    // Searches the captions, not the card's numbers. A number that is not on the card gives -1,
    // which the at() calls would then reject by throwing.
    int indexOf(int number) const
    {
        for (int i = 0; i < cards::kCellCount; ++i)
            if (captions[i] == forms::numberToText(number))
                return i;
        return -1;
    }

    std::array<forms::Colour, cards::kCellCount> fills;
    std::array<QString, cards::kCellCount> captions;
    int fillWrites = 0;
};

// A cell whose rectangle keeps its colour whatever is written to it.
class StuckCard : public FakeCard {
public:
    StuckCard(const cards::Card& card, int stuck) : FakeCard(card), stuck_(stuck) {}
    void setFill(int index, forms::Colour colour) override
    {
        // The dropped write is not counted in fillWrites either.
        if (index != stuck_)
            FakeCard::setFill(index, colour);
    }

private:
    int stuck_;
};

const QString kEarlierText = QStringLiteral("earlier text");

class CellClick : public testing::Test {
protected:
    CellClick()
        : first(cards::card(cards::build(kSchedone14).first)),
          second(cards::card(cards::build(kSchedone14).second))
    {
        // The list needs its size before caricasmorfia fills its positions.
        tabellasmorfia.redim(common::kSmorfiaCount);
        common::caricasmorfia(tabellasmorfia, common::Program::Cards);
    }

    void click(cards::CardCells& card, int index)
    {
        // The callback is the only way the text changes during a click, so textWrites also reveals
        // a write that repeats the same text.
        marking.cellClick(card, index, tabellasmorfia, [this](const QString& t) {
            text = t;
            ++textWrites;
        });
    }
    static QString textOf(int number) { return common::smorfia(common::Program::Cards, number); }
    // 18, then 52, marked on the first card.
    void markEighteenThenFiftyTwo()
    {
        click(first, a);
        click(first, b);
    }

    FakeCard first;   // card 2
    FakeCard second;  // card 22
    // Members are initialised in the order they are declared, so first has to stay above a and b,
    // which search its captions.
    const int a = first.indexOf(18);
    const int b = first.indexOf(52);
    forms::List<QString> tabellasmorfia;
    cards::Marking marking;
    QString text;
    int textWrites = 0;
};

// Cell 8 holds 86 on both cards of Schedone14; cell 0 of its first card is empty.
constexpr int kCell86 = 8;
constexpr int kEmptyCell = 0;
// Differs from both cell indexes used in the table, so it can stand for "some other cell was
// marked last".
constexpr int kOtherIndex = 3;

struct Case {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    Cell before;
    bool indexIsUltimo;
    Cell after;
    bool ultimoBecomesIndex;  // otherwise unchanged
    // An empty string means the text is cleared by one write, which is not the same as nullopt,
    // where no write happens at all.
    std::optional<QString> textAfter;  // nullopt: unchanged, never written
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MarkingCase : public CellClick, public testing::WithParamInterface<Case> {};

} // namespace

TEST_F(CellClick, UltimoStartsAtZero)
{
    // Zero is also a real cell index. This does no harm to a first mark, because marking a cell
    // sets ultimo to its index.
    EXPECT_EQ(cards::Marking().ultimo, 0);
}

TEST_P(MarkingCase, OneClick)
{
    const Case& c = GetParam();
    const int index = c.before == Cell::Empty ? kEmptyCell : kCell86;
    // Overrides the design colour, so a red start needs no earlier click that would change ultimo
    // and the text.
    first.fills[index] = colourOf(c.before);
    const int ultimoBefore = c.indexIsUltimo ? index : kOtherIndex;
    marking.ultimo = ultimoBefore;
    text = kEarlierText;

    click(first, index);

    EXPECT_TRUE(first.is(index, colourOf(c.after)));
    EXPECT_EQ(marking.ultimo, c.ultimoBecomesIndex ? index : ultimoBefore);
    if (c.textAfter) {
        EXPECT_EQ(text, *c.textAfter);
        EXPECT_EQ(textWrites, 1);
    } else {
        EXPECT_EQ(text, kEarlierText);
        EXPECT_EQ(textWrites, 0);
    }
    if (c.before == Cell::Empty) {
        // An empty cell must not even be repainted in its own white.
        EXPECT_EQ(first.fillWrites, 0);
    }
}

// For example, RedIsUltimo starts with cell 8 red and ultimo 8: the click turns it pink, clears
// the text and leaves ultimo at 8. RedNotUltimo starts with ultimo 3, so the cell turns pink as
// well but the text stays.
INSTANTIATE_TEST_SUITE_P(
    CellStates, MarkingCase,
    testing::Values(Case{"PinkIsUltimo", Cell::Pink, true, Cell::Red, true, QStringLiteral(u"'A puteca")},
                    Case{"PinkNotUltimo", Cell::Pink, false, Cell::Red, true, QStringLiteral(u"'A puteca")},
                    Case{"RedIsUltimo", Cell::Red, true, Cell::Pink, false, QString()},
                    Case{"RedNotUltimo", Cell::Red, false, Cell::Pink, false, std::nullopt},
                    Case{"WhiteIsUltimo", Cell::Empty, true, Cell::Empty, false, std::nullopt},
                    Case{"WhiteNotUltimo", Cell::Empty, false, Cell::Empty, false, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(CellClick, EveryNumberedCellShowsTheTextAtItsNumbersPosition)
{
    // Replaces the real texts with ones that name their position, so a lookup that is off by one
    // shows up. Positions count from 1.
    for (int k = 1; k <= common::kSmorfiaCount; ++k)
        tabellasmorfia.at(k) = QStringLiteral("text of %1").arg(k);
    FakeCard card(cards::card(3));
    for (int i = 0; i < cards::kCellCount; ++i) {
        SCOPED_TRACE(i);
        const int number = cards::card(3).cells[i];
        // Reset for each cell, so that a click that writes nothing cannot be mistaken for one that
        // does.
        text = kEarlierText;
        click(card, i);
        if (number == 0) {
            EXPECT_EQ(text, kEarlierText);
            EXPECT_TRUE(card.is(i, kCellEmpty));
        } else {
            EXPECT_EQ(text, QStringLiteral("text of %1").arg(number));
            EXPECT_TRUE(card.is(i, kMarked));
            EXPECT_EQ(marking.ultimo, i);
        }
    }
}

TEST_F(CellClick, UnmarkingAnEarlierMarkKeepsTheLastText)
{
    markEighteenThenFiftyTwo();
    ASSERT_EQ(text, textOf(52));

    // ultimo is b, not a, so taking this mark off leaves the text alone.
    click(first, a);
    EXPECT_TRUE(first.is(a, kCellNumber));
    EXPECT_EQ(text, textOf(52));

    // ultimo is still b, because unmarking a did not move it, and so this click clears the text.
    click(first, b);
    EXPECT_TRUE(first.is(b, kCellNumber));
    EXPECT_EQ(text, QString());
}

TEST_F(CellClick, UnmarkingTheLastThenAnEarlierMarkLeavesTheTextEmpty)
{
    markEighteenThenFiftyTwo();
    click(first, b);
    ASSERT_EQ(text, QString());
    // Unmarking b did not move ultimo back to a, so this click writes no text; nor did the text of
    // 18 return when b came off.
    click(first, a);
    EXPECT_TRUE(first.is(a, kCellNumber));
    EXPECT_EQ(text, QString());
}

TEST_F(CellClick, ReMarkingTheLastMarkShowsItsTextAgain)
{
    markEighteenThenFiftyTwo();
    click(first, b);
    // The cell is pink again after the first of these clicks, so this one marks it afresh,
    // whatever ultimo holds.
    click(first, b);
    EXPECT_TRUE(first.is(b, kMarked));
    EXPECT_EQ(text, textOf(52));
    EXPECT_EQ(marking.ultimo, b);
    EXPECT_TRUE(first.is(a, kMarked));
}

TEST_F(CellClick, AnEmptyCellChangesNothingEvenAtTheLastMarkedIndex)
{
    // Cell 0 holds a number on the second card but is empty on the first, so ultimo can be made to
    // point at an empty cell.
    click(second, kEmptyCell);  // 5 on card 22
    ASSERT_EQ(text, textOf(5));
    ASSERT_EQ(marking.ultimo, kEmptyCell);
    const int writes = textWrites;

    click(first, kEmptyCell);
    click(first, kEmptyCell);
    EXPECT_TRUE(first.is(kEmptyCell, kCellEmpty));
    EXPECT_EQ(first.fillWrites, 0);
    EXPECT_EQ(marking.ultimo, kEmptyCell);
    EXPECT_EQ(text, textOf(5));
    EXPECT_EQ(textWrites, writes);
}

TEST_F(CellClick, ANumberOnBothCardsIsTwoCells)
{
    const int onFirst = first.indexOf(12);
    const int onSecond = second.indexOf(12);
    // At equal indexes the last step would clear the text, since ultimo holds an index and not a
    // card.
    ASSERT_NE(onFirst, onSecond);

    click(first, onFirst);
    EXPECT_TRUE(first.is(onFirst, kMarked));
    EXPECT_TRUE(second.is(onSecond, kCellNumber));
    EXPECT_EQ(text, textOf(12));

    click(second, onSecond);
    EXPECT_TRUE(second.is(onSecond, kMarked));
    EXPECT_EQ(text, textOf(12));

    // ultimo now holds the index on the second card, so the text of 12 stays while its mark there
    // remains.
    click(first, onFirst);
    EXPECT_TRUE(first.is(onFirst, kCellNumber));
    EXPECT_TRUE(second.is(onSecond, kMarked));
    EXPECT_EQ(text, textOf(12));
}

TEST_F(CellClick, TheLastMarkedIndexIsSharedByBothCards)
{
    ASSERT_EQ(first.indexOf(86), kCell86);
    ASSERT_EQ(second.indexOf(86), kCell86);
    click(first, kCell86);
    EXPECT_EQ(text, QStringLiteral(u"'A puteca"));
    click(second, kCell86);
    // The second card's click left ultimo at 8, which matches this cell too. The text is cleared
    // although the second card's 86 is still marked.
    click(first, kCell86);
    EXPECT_TRUE(second.is(kCell86, kMarked));
    EXPECT_EQ(text, QString());
}

TEST_F(CellClick, UnmarkingTheSameIndexOnTheOtherCardClearsWhateverTheNumbers)
{
    constexpr int k = 2;  // 23 on card 2, 22 on card 22
    click(second, k);
    click(first, k);
    ASSERT_EQ(text, textOf(23));
    // ultimo is 2 from the first card's click. Unmarking 22 here therefore clears the text of 23,
    // whose own mark stays.
    click(second, k);
    EXPECT_TRUE(first.is(k, kMarked));
    EXPECT_TRUE(second.is(k, kCellNumber));
    EXPECT_EQ(text, QString());
}

TEST_F(CellClick, ColoursCountOnlyWhenExactlyPinkOrRed)
{
    // Colours close to pink and red count as neither, so the clicks below write no fill and no
    // text and leave ultimo alone.
    first.fills[a] = forms::rgb(255, 192, 254);
    first.fills[b] = forms::rgb(254, 0, 0);
    marking.ultimo = b;
    text = kEarlierText;
    click(first, a);
    click(first, b);
    EXPECT_EQ(first.fillWrites, 0);
    EXPECT_EQ(marking.ultimo, b);
    EXPECT_EQ(text, kEarlierText);
}

TEST_F(CellClick, EachStepSeesTheColourTheRectangleActuallyHolds)
{
    const int pinkCell = a;
    const int redCell = b;
    // Built from card 2 like first, so the indexes a and b point at the same numbers here.
    StuckCard stuck(cards::card(2), pinkCell);
    text = kEarlierText;

    // Painted red but still pink: no text shows, and the text clears as if a mark came off.
    click(stuck, pinkCell);
    EXPECT_TRUE(stuck.is(pinkCell, kCellNumber));
    EXPECT_EQ(marking.ultimo, pinkCell);
    EXPECT_EQ(text, QString());

    StuckCard stuckRed(cards::card(2), redCell);
    stuckRed.fills[redCell] = kMarked;
    text = kEarlierText;
    // Painted pink but still red: the text of its number shows, ultimo stays.
    click(stuckRed, redCell);
    EXPECT_TRUE(stuckRed.is(redCell, kMarked));
    EXPECT_EQ(marking.ultimo, pinkCell);
    EXPECT_EQ(text, textOf(52));
}

TEST_F(CellClick, ANewWindowsFirstMarkShowsItsTextWhateverUltimoHeld)
{
    click(first, kCell86);
    ASSERT_EQ(marking.ultimo, kCell86);
    // A new card starts with pink cells while the same Marking goes on with ultimo at 8. Marking
    // does not depend on the old ultimo, so the text shows at once.
    FakeCard freshSecond(cards::card(22));
    text.clear();
    click(freshSecond, kCell86);
    EXPECT_EQ(text, QStringLiteral(u"'A puteca"));
    EXPECT_TRUE(freshSecond.is(kCell86, kMarked));
}

TEST(MarkingDeathTest, AMarkedCellWhoseCaptionIsNoPositionRaisesTheBoundsError)
{
    forms::List<QString> tabellasmorfia;
    tabellasmorfia.redim(common::kSmorfiaCount);
    common::caricasmorfia(tabellasmorfia, common::Program::Cards);
    // The text is looked up by the cell's caption. Neither an empty caption nor 91, which lies
    // past the last position, leads to an entry.
    for (const QString& caption : {QString(), QStringLiteral("91")}) {
        FakeCard card(cards::card(2));
        card.captions[kCell86] = caption;
        cards::Marking marking;
        // Cell 8 starts pink, so the click marks it and gets as far as the lookup. That happens in
        // a child process, which has to exit with code 9 and the bounds message.
        EXPECT_EXIT(marking.cellClick(card, kCell86, tabellasmorfia, [](const QString&) {}),
                    testing::ExitedWithCode(9), kBoundsError);
    }
}
