/*
 * Checks the table of 90 smorfia texts, which exists in a board and a cards variant, and the
 * routine that copies it into a caller's list. The table tests read entries through smorfia and
 * compare wording, blanks and permitted characters, because the two variants share their words and
 * differ only in spacing. The copy tests fill lists of several sizes and compare them with the
 * table. Numbers or lists that do not fit must end the process with status 9, so those cases run
 * as death tests.
 */
#include "qstring_print.h"
#include "runtime_errors.h"
#include "common/smorfia.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using common::Program;
using common::smorfia;
using testerrors::kBoundsError;

namespace {

constexpr Program kPrograms[] = {Program::Board, Program::Cards};
constexpr int kFirst = 1;
constexpr int kLast = common::kSmorfiaCount;

const char* name(Program p) { return p == Program::Board ? "board" : "cards"; }

// The lengths of the runs of blanks in a text, in order, leading run included.
std::vector<int> blankRuns(const QString& text)
{
    // Only finished runs are stored. For number 29 on the board the result is {4, 2, 6, 1}: four
    // leading blanks, then the three gaps between its words.
    std::vector<int> runs;
    int run = 0;
    for (QChar c : text) {
        if (c == u' ') {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    // A run that reaches the end of the text meets no further character to close it, so it is
    // stored here.
    if (run > 0)
        runs.push_back(run);
    return runs;
}

int leadingBlanks(const QString& text)
{
    // The size test comes first, so an empty or all-blank text stops the loop without reading past
    // the end.
    int n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

// Builds the expected word list in the type that QString::split returns, so the two can be
// compared directly.
QStringList words(std::initializer_list<const char16_t*> list)
{
    QStringList result;
    for (const char16_t* w : list)
        result << QString::fromUtf16(w);
    return result;
}

// True when two or more blanks stand together anywhere, including at the start of the text.
bool hasLongBlankRun(const QString& text)
{
    for (int run : blankRuns(text))
        if (run > 1)
            return true;
    return false;
}

} // namespace

TEST(SmorfiaTable, FirstAndLastEntriesInBothPrograms)
{
    for (Program p : kPrograms) {
        SCOPED_TRACE(name(p));
        EXPECT_EQ(smorfia(p, 1), QStringLiteral(u"L'Italia"));
        EXPECT_EQ(smorfia(p, 90), QStringLiteral(u"'A paura"));
        EXPECT_EQ(smorfia(p, 2), QStringLiteral(u"'A piccerella"));
    }
}

TEST(SmorfiaTable, CoffeeIsSpelledWithOnePrecomposedEGrave)
{
    for (Program p : kPrograms) {
        SCOPED_TRACE(name(p));
        const QString& text = smorfia(p, 42);
        // A size of 8 rules out a plain e followed by a combining accent, which would look the
        // same but take 9 units. It is an ASSERT because at(7) below needs that eighth character.
        ASSERT_EQ(text.size(), 8);
        EXPECT_EQ(text.left(7), QStringLiteral(u"'O ccaf"));
        EXPECT_EQ(text.at(7).unicode(), 0x00E8);
    }
}

TEST(SmorfiaTable, RunsOfBlanksAndLengths)
{
    struct Case {
        int number;
        Program program;
        int leading;
        std::vector<int> runs;
        int length;
    };
    // The lengths tie the words to the blanks: number 29 has 2 + 4 + 3 + 9 = 18 letters and
    // apostrophes plus 4 + 2 + 6 + 1 = 13 blanks, giving 31.
    const Case cases[] = {
        {29, Program::Board, 4, {4, 2, 6, 1}, 31},
        {29, Program::Cards, 4, {4, 2, 6, 1}, 31},
        {66, Program::Board, 0, {1, 2}, 17},
        {66, Program::Cards, 0, {1, 1}, 16},
        {67, Program::Board, 0, {2, 2, 1}, 26},
        {67, Program::Cards, 0, {1, 1, 1}, 24},
        {72, Program::Board, 0, {2}, 14},
        {72, Program::Cards, 0, {1}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << name(c.program));
        const QString& text = smorfia(c.program, c.number);
        EXPECT_EQ(text.size(), c.length);
        EXPECT_EQ(leadingBlanks(text), c.leading);
        EXPECT_EQ(blankRuns(text), c.runs);
    }
    // Skipping empty parts removes the effect of repeated and leading blanks, so these checks
    // cover the words alone, whatever the spacing.
    EXPECT_EQ(smorfia(Program::Board, 29).split(u' ', Qt::SkipEmptyParts),
              words({u"'O", u"pate", u"d'e", u"ccriature"}));
    EXPECT_EQ(smorfia(Program::Board, 66).split(u' ', Qt::SkipEmptyParts),
              words({u"'E", u"ddoie", u"zetelle"}));
    EXPECT_EQ(smorfia(Program::Board, 67).split(u' ', Qt::SkipEmptyParts),
              words({u"'O", u"totaro", u"int'a", u"chitarra"}));
    EXPECT_EQ(smorfia(Program::Board, 72).split(u' ', Qt::SkipEmptyParts),
              words({u"'A", u"meraviglia"}));
}

TEST(SmorfiaTable, OnlyTheseTextsHoldMoreThanSingleBlanks)
{
    for (int k = kFirst; k <= kLast; ++k) {
        SCOPED_TRACE(k);
        // Numbers 66, 67 and 72 have doubled blanks on the board only; 29 has long runs in both
        // programs and is also the one text with leading blanks.
        const bool boardRun = k == 29 || k == 66 || k == 67 || k == 72;
        EXPECT_EQ(hasLongBlankRun(smorfia(Program::Board, k)), boardRun);
        EXPECT_EQ(hasLongBlankRun(smorfia(Program::Cards, k)), k == 29);
        if (k != 29) {
            EXPECT_EQ(leadingBlanks(smorfia(Program::Board, k)), 0);
            EXPECT_EQ(leadingBlanks(smorfia(Program::Cards, k)), 0);
        }
    }
}

TEST(SmorfiaTable, ProgramsDifferOnlyInTheBlanksOf66_67_72)
{
    for (int k = kFirst; k <= kLast; ++k) {
        SCOPED_TRACE(k);
        const QString& board = smorfia(Program::Board, k);
        const QString& cards = smorfia(Program::Cards, k);
        if (k == 66 || k == 67 || k == 72)
            EXPECT_NE(board, cards);
        else
            EXPECT_EQ(board, cards);
        // Even where the raw strings differ, the words must agree, so a spelling change made in
        // just one program fails here.
        EXPECT_EQ(board.split(u' ', Qt::SkipEmptyParts), cards.split(u' ', Qt::SkipEmptyParts));
    }
}

TEST(SmorfiaTable, EveryTextIsShortPlainAndTrimmedAtTheEnd)
{
    for (Program p : kPrograms) {
        for (int k = kFirst; k <= kLast; ++k) {
            SCOPED_TRACE(testing::Message() << k << " " << name(p));
            const QString& text = smorfia(p, k);
            EXPECT_GE(text.size(), 6);
            // The upper limit of 31 is exactly the length of number 29, the text padded with 13
            // blanks.
            EXPECT_LE(text.size(), 31);
            EXPECT_NE(text.back(), u' ');
            for (QChar c : text) {
                // The accented letter is accepted for number 42 alone; anywhere else, an accent or
                // a typographic apostrophe fails.
                const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' '
                                     || c == u'\'' || (k == 42 && c.unicode() == 0x00E8);
                EXPECT_TRUE(allowed) << "character U+" << std::hex << static_cast<int>(c.unicode());
            }
        }
    }
}

TEST(SmorfiaTable, TheBlankInSantAntonioFollowsTheApostrophe)
{
    EXPECT_EQ(smorfia(Program::Cards, 13), QStringLiteral(u"Sant' Antonio"));
}

TEST(SmorfiaTableDeathTest, NumbersOutsideOneToNinetyRaiseTheBoundsError)
{
    EXPECT_EXIT(smorfia(Program::Board, 0), testing::ExitedWithCode(9), kBoundsError);
    EXPECT_EXIT(smorfia(Program::Cards, 91), testing::ExitedWithCode(9), kBoundsError);
}

TEST(Caricasmorfia, FillsEveryPositionOfAListOfNinety)
{
    for (Program p : kPrograms) {
        SCOPED_TRACE(name(p));
        forms::List<QString> list;
        list.redim(kLast);
        // Old values are written first, so a position that the fill skips shows up as a mismatch.
        for (int k = kFirst; k <= kLast; ++k)
            list.at(k) = QStringLiteral("old");
        common::caricasmorfia(list, p);
        ASSERT_EQ(list.upperBound(), kLast);
        for (int k = kFirst; k <= kLast; ++k)
            EXPECT_EQ(list.at(k), smorfia(p, k)) << k;
    }
}

TEST(Caricasmorfia, RefillAfterChangesGivesTheTableAgain)
{
    forms::List<QString> list;
    list.redim(kLast);
    common::caricasmorfia(list, Program::Cards);
    // One entry is extended and another cleared to prove two things: the table does not change
    // along with the list, and a second fill overwrites both kinds of change.
    list.at(1) += QStringLiteral("!");
    list.at(90).clear();
    EXPECT_EQ(smorfia(Program::Cards, 1), QStringLiteral(u"L'Italia"));

    common::caricasmorfia(list, Program::Cards);
    EXPECT_EQ(list.at(1), QStringLiteral(u"L'Italia"));
    EXPECT_EQ(list.at(90), QStringLiteral(u"'A paura"));
}

TEST(Caricasmorfia, PositionsBeyondNinetyAreLeftAlone)
{
    forms::List<QString> list;
    // The list has 91 positions, one more than the table, and the extra one must keep its value.
    list.redim(kLast + 1);
    list.at(kLast + 1) = QStringLiteral("kept");
    common::caricasmorfia(list, Program::Board);
    EXPECT_EQ(list.at(kLast), smorfia(Program::Board, kLast));
    EXPECT_EQ(list.at(kLast + 1), QStringLiteral("kept"));
}

TEST(CaricasmorfiaDeathTest, AListWithoutAllNinetyPositionsRaisesTheBoundsError)
{
    struct Case { const char* what; bool allocate; int upper; Program program; };
    // The last case has 89 positions, so the first 89 texts would fit and only number 90 has no
    // place.
    const Case cases[] = {
        {"unallocated", false, 0, Program::Board},
        {"empty list", true, 0, Program::Cards},
        {"one position short", true, kLast - 1, Program::Cards},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                forms::List<QString> list;
                if (c.allocate)
                    list.redim(c.upper);
                common::caricasmorfia(list, c.program);
            },
            testing::ExitedWithCode(9), kBoundsError);
    }
}
