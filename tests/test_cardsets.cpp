/*
 * Checks the card numbers, titles, builds and control rectangles as plain values, without opening
 * a window. The helpers cut a card's flat cell array into sets, columns and rows. Some tests hold
 * the results against general rules such as the decade of a column, others against the expected
 * table in cardtable or against literal values. The layout tests work in twips and compare
 * rectangles with each other, so they hold the distances between controls rather than pixels on a
 * screen. The tests share no state and can run in any order.
 */
#include "card_table.h"
#include "qstring_print.h"
#include "runtime_errors.h"
#include "cards/cardlayout.h"
#include "cards/cardsets.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

using cards::build;
using cards::card;
using cards::CardSlot;
using cards::kCellCount;
using cards::TwipsRect;
using testerrors::kBoundsError;

namespace {

// The other 12 of a card's 27 cells hold 0, which stands for an empty cell.
constexpr int kNumbersOnACard = 15;

// Collecting into a set merges a number that stands twice, so the size of the result shows whether
// a card's numbers are distinct.
std::set<int> numbersOn(const cards::Card& c)
{
    std::set<int> numbers;
    for (int n : c.cells)
        if (n != 0)
            numbers.insert(n);
    return numbers;
}

// Builds count from 1, so the loop includes kBuildCount itself. Cards carried by two builds enter
// the set once: 19 builds name 38 cards, and the two pairs with a shared set take away 4, which
// leaves 34.
std::set<int> cardsInBuilds()
{
    std::set<int> numbers;
    for (int b = 1; b <= cards::kBuildCount; ++b) {
        numbers.insert(build(b).first);
        numbers.insert(build(b).second);
    }
    return numbers;
}

// Both ends belong to the range. Column 3 gives 30 to 39; the first column starts at 1 because 0
// means an empty cell, and the last one takes 90 in as an eleventh number.
std::pair<int, int> decadeOfColumn(int column)
{
    if (column == 0)
        return {1, 9};
    if (column == 8)
        return {80, 90};
    return {10 * column, 10 * column + 9};
}

// Cells are stored row by row, nine to a row, so one column is every ninth cell: column 7 is cells
// 7, 16 and 25. Empty cells stay in the result as 0.
std::vector<int> column(const cards::Card& c, int col)
{
    return {c.cells[col], c.cells[col + 9], c.cells[col + 18]};
}

// Row r runs from cell 9 * r up to, but not including, 9 * r + 9; row 2 is cells 18 to 26.
std::vector<int> row(const cards::Card& c, int r)
{
    return {c.cells.begin() + 9 * r, c.cells.begin() + 9 * r + 9};
}

// The comparisons are strict, so rectangles that only touch do not overlap: one that starts at 240
// and is 1215 wide ends at 1455, and a neighbour starting at 1455 is still clear of it.
bool overlap(const TwipsRect& a, const TwipsRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

} // namespace

TEST(CardNumbers, TwentyAndThirtyTwoBelongToNoBuildAndEveryOtherCardToOne)
{
    const std::set<int> used = cardsInBuilds();
    for (int n = 1; n <= cards::kHighestCardNumber; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(used.count(n) == 1, n != 20 && n != 32);
    }
    // The loop looks no further than kHighestCardNumber; the size also catches a number beyond it
    // that a build might name.
    EXPECT_EQ(used.size(), 34u);
}

// EXPECT_EXIT makes each call in a child process, so the exit with code 9 does not end the test
// run, and matches the child's error output. The arguments are the two gaps inside the range and
// the first value past the end of the cards and of the builds.
TEST(CardNumbersDeathTest, ACardNumberWithoutACardRaisesTheBoundsError)
{
    EXPECT_EXIT(card(20), testing::ExitedWithCode(9), kBoundsError);
    EXPECT_EXIT(card(32), testing::ExitedWithCode(9), kBoundsError);
    EXPECT_EXIT(card(37), testing::ExitedWithCode(9), kBoundsError);
    EXPECT_EXIT(build(20), testing::ExitedWithCode(9), kBoundsError);
}

TEST(CardInvariants, FifteenDistinctNumbersEachInItsColumnsDecade)
{
    for (int n : cardsInBuilds()) {
        SCOPED_TRACE(testing::Message() << "card " << n);
        const cards::Card& c = card(n);
        EXPECT_EQ(c.number, n);
        int filled = 0;
        for (int i = 0; i < kCellCount; ++i) {
            if (c.cells[i] == 0)
                continue;
            ++filled;
            // For a number in cell 12, column 3, the bounds are 30 and 39.
            const auto [low, high] = decadeOfColumn(cards::columnOf(i));
            EXPECT_GE(c.cells[i], low) << "cell " << i;
            EXPECT_LE(c.cells[i], high) << "cell " << i;
        }
        EXPECT_EQ(filled, kNumbersOnACard);
        // The count above is of filled cells, this one of different values; a repeated number
        // would leave the set smaller than 15.
        EXPECT_EQ(numbersOn(c).size(), static_cast<std::size_t>(kNumbersOnACard));
    }
}

TEST(CardInvariants, RowsHoldFiveNumbersExceptOnCardsEightAndThirtySix)
{
    for (int n : cardsInBuilds()) {
        SCOPED_TRACE(testing::Message() << "card " << n);
        std::array<int, 3> counts{};
        for (int r = 0; r < 3; ++r) {
            const std::vector<int> cells = row(card(n), r);
            // The counts keep the order of the rows, so a card with the right total but its
            // numbers in the wrong row fails.
            counts[static_cast<std::size_t>(r)] =
                static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int v) { return v != 0; }));
        }
        EXPECT_EQ(counts, cardtable::rowCounts(n));
    }
}

// A column may be empty from top to bottom, and its numbers need not ascend, so code that reads a
// card must not rely on either.
TEST(CardData, ColumnsAsTheTableGivesThem)
{
    EXPECT_EQ(column(card(2), 0), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(column(card(22), 7), std::vector<int>({74, 78, 72}));  // in no order
}

// A 0 must become an empty caption, not the text "0".
TEST(CardData, CaptionsAreTheNumbersOrEmpty)
{
    const cards::Card& c = card(2);
    EXPECT_EQ(cards::cellCaption(c, 0), QString());
    EXPECT_EQ(cards::cellCaption(c, 8), QStringLiteral("86"));
    EXPECT_EQ(cards::cellCaption(card(1), 0), QStringLiteral("6"));
    for (const cardtable::Build& b : cardtable::builds())
        for (const cardtable::Card& want : {b.first, b.second}) {
            SCOPED_TRACE(testing::Message() << "card " << want.number);
            for (int i = 0; i < kCellCount; ++i) {
                const int n = want.cells[static_cast<std::size_t>(i)];
                EXPECT_EQ(cards::cellCaption(card(want.number), i), n ? QString::number(n) : QString()) << i;
            }
        }
}

TEST(CardTitles, FourBlanksDegreeSignOneBlankAndTheNumber)
{
    EXPECT_EQ(cards::cardTitle(2), QStringLiteral(u"Cartella    N\u00b0 2"));
    EXPECT_EQ(cards::cardTitle(22), QStringLiteral(u"Cartella    N\u00b0 22"));
    EXPECT_EQ(cards::cardTitle(1), QStringLiteral(u"Cartella    N\u00b0 1"));
    EXPECT_EQ(cards::cardTitle(36), QStringLiteral(u"Cartella    N\u00b0 36"));
    const QString title = cards::cardTitle(14);
    // Eight letters, four blanks, N, the degree sign, one blank and two digits make 17 characters;
    // the degree sign comes after 8 + 4 + 1 of them, at index 13.
    ASSERT_EQ(title.size(), 17);
    EXPECT_EQ(title.at(13).unicode(), 0x00B0);
    EXPECT_EQ(title.count(u' '), 5);
}

// Every field of every build, and every cell and title of its two cards.
TEST(Builds, EveryBuildIsTheTablesWholeBuild)
{
    ASSERT_EQ(cardtable::builds().size(), static_cast<std::size_t>(cards::kBuildCount));
    for (const cardtable::Build& want : cardtable::builds()) {
        SCOPED_TRACE(cardtable::name(want));
        // The binding has to name every field of the build, so a field added there stops this test
        // from compiling until it is checked here too.
        const auto& [first, second, smorfiaTop, figureTop, frame5Left] = build(want.schedone);
        EXPECT_EQ(first, want.first.number);
        EXPECT_EQ(second, want.second.number);
        EXPECT_EQ(smorfiaTop, want.smorfiaTop);
        EXPECT_EQ(figureTop, want.figureTop);
        EXPECT_EQ(frame5Left, want.frame5Left);
        for (const cardtable::Card& c : {want.first, want.second}) {
            EXPECT_EQ(card(c.number).number, c.number);
            EXPECT_EQ(card(c.number).cells, c.cells) << "card " << c.number;
            EXPECT_EQ(cards::cardTitle(c.number), cardtable::title(c.number));
        }
    }
}

TEST(Builds, OnlyFourteenFifteenAndSeventeenEighteenShareASet)
{
    for (int a = 1; a <= cards::kBuildCount; ++a) {
        for (int b = a + 1; b <= cards::kBuildCount; ++b) {
            SCOPED_TRACE(testing::Message() << "Schedone" << a << " and Schedone" << b);
            const bool shared = (a == 14 && b == 15) || (a == 17 && b == 18);
            const bool sameSet = build(a).first == build(b).first && build(a).second == build(b).second;
            EXPECT_EQ(sameSet, shared);
            if (!shared) {
                // Comparing first with first and second with second would miss a single common
                // card, or one that changes places between the slots. Builds without a common set
                // must not have even that.
                const std::set<int> cardsOfA = {build(a).first, build(a).second};
                EXPECT_EQ(cardsOfA.count(build(b).first) + cardsOfA.count(build(b).second), 0u);
            }
        }
        EXPECT_NE(build(a).first, build(a).second);
    }
}

TEST(Builds, NumbersStandingOnBothCards)
{
    // Builds missing from this map must have no number on both of their cards.
    const std::map<int, std::set<int>> onBoth = {
        {1, {28, 67}},       {2, {34, 42, 43}}, {3, {15, 48, 78}},      {4, {39}},
        {5, {19, 24, 31}},   {9, {35, 54, 89}}, {13, {8, 22, 35}},      {14, {12, 72, 86}},
        {15, {12, 72, 86}},  {16, {10, 27, 61, 88}}, {17, {19}},        {18, {19}},
    };
    for (int b = 1; b <= cards::kBuildCount; ++b) {
        SCOPED_TRACE(testing::Message() << "Schedone" << b);
        const std::set<int> first = numbersOn(card(build(b).first));
        const std::set<int> second = numbersOn(card(build(b).second));
        std::set<int> both;
        // std::set_intersection needs both ranges sorted, which the sets guarantee.
        std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                              std::inserter(both, both.begin()));
        const auto it = onBoth.find(b);
        EXPECT_EQ(both, (it == onBoth.end() ? std::set<int>{} : it->second));
    }
}

// The margin is the same on all four sides: 120 + 975 + 120 makes the rectangle's width of 1215.
TEST(CardLayout, FirstCardLabelsLieInsideTheirRectanglesWithAMarginOf120)
{
    for (int i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        const TwipsRect label = cards::cellLabel(CardSlot::First, i);
        const TwipsRect rect = cards::cellRect(CardSlot::First, i);
        EXPECT_EQ(label.left - rect.left, 120);
        EXPECT_EQ(label.top - rect.top, 120);
        EXPECT_EQ(rect.left + rect.width - (label.left + label.width), 120);
        EXPECT_EQ(rect.top + rect.height - (label.top + label.height), 120);
    }
}

// Label and rectangle are the same size here, so the label sticks out 120 below: in the top row
// the rectangle covers 360 to 1335 and the label 480 to 1455.
TEST(CardLayout, SecondCardLabelsSit120LowerThanTheirRectangles)
{
    for (int i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        const TwipsRect label = cards::cellLabel(CardSlot::Second, i);
        const TwipsRect rect = cards::cellRect(CardSlot::Second, i);
        EXPECT_EQ(label, (TwipsRect{rect.left, rect.top + 120, rect.width, rect.height}));
        EXPECT_EQ(rect, (TwipsRect{cards::cellRect(CardSlot::First, i).left,
                                   cards::cellRect(CardSlot::First, i).top + 120, 1215, 975}));
    }
    // Cell 26 is column 8 of row 2, so its corner is at 12720, 3000.
    EXPECT_EQ(cards::cellRect(CardSlot::Second, 26), (TwipsRect{240 + 1560 * 8, 360 + 1320 * 2, 1215, 975}));
}

TEST(CardLayout, CellsStayApartAndInsideTheBody)
{
    for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
        const TwipsRect body = cards::cardBody(slot);
        for (int i = 0; i < kCellCount; ++i) {
            SCOPED_TRACE(testing::Message() << "cell " << i);
            const TwipsRect rect = cards::cellRect(slot, i);
            EXPECT_LE(cards::cellLabel(slot, i).top + cards::cellLabel(slot, i).height, body.height);
            EXPECT_LE(rect.left + rect.width, body.width);
            for (int j = 0; j < kCellCount; ++j) {
                if (j == i)
                    continue;
                EXPECT_FALSE(overlap(rect, cards::cellRect(slot, j))) << j;
                EXPECT_FALSE(overlap(cards::cellLabel(slot, i), cards::cellLabel(slot, j))) << j;
                // Labels are also held against the other cells' rectangles, because those of the
                // second card reach below their own. Rows are 1320 apart and rectangles 975 high,
                // so the gap of 345 takes the 120.
                EXPECT_FALSE(overlap(cards::cellLabel(slot, i), cards::cellRect(slot, j))) << j;
            }
        }
    }
}

TEST(CardLayout, EachTitleStripOverlapsItsBodyByOnePixelRow)
{
    for (CardSlot slot : {CardSlot::First, CardSlot::Second}) {
        const TwipsRect strip = cards::titleStrip(slot);
        const TwipsRect body = cards::cardBody(slot);
        // 15 twips are one pixel.
        EXPECT_EQ(strip.top + strip.height - body.top, 15);
        EXPECT_EQ(strip.left, body.left);
        EXPECT_EQ(strip.width, body.width);
    }
    EXPECT_LT(cards::kFrame2.top + cards::kFrame2.height, cards::kFrame4.top);
}
