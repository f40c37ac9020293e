// Small helpers shared by the window tests.
#pragma once

#include "forms/form.h"

#include <QApplication>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <random>

namespace testsupport {

// A fake clock that the timers of every form built while it lives count on.
class FormsClock : public forms::FakeClock {
public:
    FormsClock() { forms::setFormsClock(this); }
    ~FormsClock() { forms::setFormsClock(nullptr); }
    FormsClock(const FormsClock&) = delete;
    FormsClock& operator=(const FormsClock&) = delete;
};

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
