// Program start: the command line Qt is handed, and when the display is checked first.
#include "forms/application.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(QtArguments, KeepOnlyTheProgramName)
{
    char a0[] = "/usr/bin/Schedone3", a1[] = "-reverse", a2[] = "-platform", a3[] = "offscreen",
         a4[] = "-display", a5[] = ":1";
    // The platform and display options must not reach Qt, so of these six entries just the first
    // may survive.
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    forms::QtArguments arguments(6, argv, "Schedone3");
    ASSERT_EQ(arguments.argc(), 1);
    EXPECT_STREQ(arguments.argv()[0], "/usr/bin/Schedone3");
    // argv keeps the closing null that C gives the argument array, right after the one entry argc
    // counts.
    EXPECT_EQ(arguments.argv()[1], nullptr);
    // A copy of its own: the caller's strings may change.
    a0[1] = 'X';
    EXPECT_STREQ(arguments.argv()[0], "/usr/bin/Schedone3");
}

TEST(QtArguments, NameStandsInForAMissingProgramName)
{
    char* none[] = {nullptr};
    // With argc 0 there is no argv[0] to copy, so the third argument becomes the one entry.
    forms::QtArguments empty(0, none, "Sorteggione");
    ASSERT_EQ(empty.argc(), 1);
    EXPECT_STREQ(empty.argv()[0], "Sorteggione");
    EXPECT_EQ(empty.argv()[1], nullptr);
}

TEST(UsesXcbPlatform, ByQtPlatformVariable)
{
    struct Case {
        const char* value;
        bool xcb;
    };
    // Unset, empty or xcb alone counts, also with parameters after a colon. A semicolon list does
    // not, even with xcb first, and the name must match whole, so xcbx is refused.
    const Case cases[] = {
        {nullptr, true},
        {"", true},
        {"xcb", true},
        {"xcb:nograb", true},
        {"xcb;offscreen", false},
        {"offscreen", false},
        {"offscreen:configfile=/tmp/screen.json", false},
        {"minimal", false},
        {"wayland", false},
        {"wayland;xcb", false},
        {"vnc", false},
        {"xcbx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::usesXcbPlatform(c.value), c.xcb) << (c.value ? c.value : "(unset)");
}

} // namespace
