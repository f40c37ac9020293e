/*
 * Pins down the run-time helpers that forms code builds on: a list indexed from 1, a 16-bit
 * integer that refuses to wrap, and conversions among floating point, integers and text. Ordinary
 * cases compare results in the test process itself. Failing cases run in a child process through
 * EXPECT_EXIT, which checks the exit status, 9 for a bad index and 6 for an overflow, together
 * with the error text.
 */
#include "runtime_errors.h"

#include "forms/runtime.h"

#include <gtest/gtest.h>

using forms::Int16;
using forms::List;
using testerrors::kBoundsError;
using testerrors::kOverflowError;

TEST(ListTest, PositionsRunFromOneToUpperBound)
{
    List<int> list;
    list.redim(3);
    for (int k = 1; k <= 3; ++k)
        list.at(k) = k * 10;
    EXPECT_EQ(list.upperBound(), 3);
    EXPECT_EQ(list.at(1), 10);
    EXPECT_EQ(list.at(3), 30);
}

TEST(ListTest, RedimDiscardsAndRedimPreserveKeeps)
{
    List<QString> list;
    list.redim(3);
    list.at(1) = "a";
    list.at(2) = "b";
    // Shrinking from 3 to 2 drops only position 3; the values at 1 and 2 must survive.
    list.redimPreserve(2);
    EXPECT_EQ(list.at(1), "a");
    EXPECT_EQ(list.at(2), "b");
    // The size stays 2, yet redim still resets the elements, so position 1 is empty again.
    list.redim(2);
    EXPECT_TRUE(list.at(1).isEmpty());
}

TEST(ListDeathTest, EveryOutOfBoundsAccessIsTheSubscriptError)
{
    struct Case { const char* what; int upper; long long index; bool allocate; };
    // With allocate false, redim is not called at all, which differs from an allocated list whose
    // upper bound is 0.
    const Case cases[] = {
        {"position 0", 3, 0, true},
        {"one past the end", 3, 4, true},
        {"negative", 3, -1, true},
        {"unallocated", 0, 1, false},
        {"empty list", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                List<int> list;
                if (c.allocate)
                    list.redim(c.upper);
                (void)list.at(c.index);
            },
            ::testing::ExitedWithCode(9), kBoundsError);
    }
}

TEST(Int16Test, ArithmeticWithinRange)
{
    Int16 v = 32766;
    v += 1;
    EXPECT_EQ(static_cast<int>(v), 32767);
    Int16 w = -32767;
    w -= 1;
    EXPECT_EQ(static_cast<int>(w), -32768);
}

TEST(Int16DeathTest, OverflowIsAnError)
{
    EXPECT_EXIT({ Int16 v = 32767; v += 1; }, ::testing::ExitedWithCode(6), kOverflowError);
    EXPECT_EXIT({ Int16 v = -32768; v -= 1; }, ::testing::ExitedWithCode(6), kOverflowError);
    EXPECT_EXIT({ (void)forms::toInt16(32768.0); }, ::testing::ExitedWithCode(6), kOverflowError);
}

TEST(ConversionTest, WholeNumbersConvertExactly)
{
    EXPECT_EQ(static_cast<int>(forms::toInt16(89.0f)), 89);
    EXPECT_EQ(forms::toInt32(90.0f), 90);
    EXPECT_EQ(forms::toInt32(2.5), 2);  // half to even
    EXPECT_EQ(forms::toInt32(3.5), 4);
}

TEST(ConversionTest, NumberToTextHasNoBlankOrPadding)
{
    EXPECT_EQ(forms::numberToText(7), "7");
    EXPECT_EQ(forms::numberToText(90), "90");
    EXPECT_EQ(forms::numberToText(-3), "-3");
}

TEST(ConversionTest, TextToNumberReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    // Text with no leading number gives 0, and reading stops at the first character that cannot
    // continue the number, so "12ab" gives 12.
    const Case cases[] = {{"86", 86}, {"  7", 7}, {"", 0}, {"abc", 0}, {"12ab", 12}, {"-4", -4}, {"3.5", 3.5}};
    for (const Case& c : cases)
        EXPECT_EQ(forms::textToNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}
