// Small helpers shared by the window tests.
#pragma once

#include "forms/form.h"

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>

namespace testsupport {

// A whole number from the environment, or the fallback when it is unset.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

// How many of the program's windows are visible.
inline int visibleForms()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w) && w->isVisible())
            ++n;
    return n;
}

// Lets the queued work run: posted events, zero-time timers, the platform's events.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The states a user or a window manager can give a window shown maximized:
// restored, it takes its normal geometry and keeps it; a minimize, from
// either state, is undone at once; shown again, it is maximized.
inline void expectWindowStates(forms::Form* w, const QRect& normal)
{
    ASSERT_TRUE(w && w->isVisible());
    ASSERT_TRUE(w->isMaximized());
    const QRect maximized = w->geometry();
    w->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isMinimized(); }, 2000)) << "still minimized";
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->geometry(), maximized);
    w->showNormal();
    settle();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->geometry(), normal);
    w->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isMinimized(); }, 2000)) << "still minimized";
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->geometry(), normal);
    w->display();
    settle();
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->geometry(), maximized);
}

// The dice of a click storm. STORM_SEED and STORM_CLICKS set its seed and size.
struct StormDice {
    StormDice()
        : seed(envNumber("STORM_SEED", 20241224)),
          clicks(static_cast<int>(envNumber("STORM_CLICKS", 10000))),
          rng(seed)
    {
    }

    QPoint pointIn(const QRect& r)
    {
        return {std::uniform_int_distribution<int>(r.left(), r.right())(rng),
                std::uniform_int_distribution<int>(r.top(), r.bottom())(rng)};
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    int anyOf(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    std::uint64_t seed;
    int clicks;
    std::mt19937_64 rng;
};

} // namespace testsupport
