// Small helpers shared by the window tests.
#pragma once

#include "blink_looks.h"

#include "forms/form.h"
#include "forms/twips.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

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

// A real click at a point of the window's client area, given in twips, hit
// tested there as the system's would be.
inline void clickAt(QWidget* window, QPoint twips)
{
    ASSERT_TRUE(window && window->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, forms::twipsPoint(twips.x(), twips.y()));
    QApplication::processEvents();
}

// A rectangle given in twips, in pixels.
inline QRect pixels(const QRect& twips) { return forms::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

// A control's place among its siblings: a higher one lies in front.
inline int depth(const QWidget* control)
{
    return static_cast<int>(control->parentWidget()->children().indexOf(const_cast<QWidget*>(control)));
}

// The widget painted alone on white.
inline QImage paintedOnWhite(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The box of the pixels of the area that hold ink; empty when none does.
template <class IsInk>
QRect inkBox(const QImage& image, const QRect& area, IsInk isInk)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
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

// Runs the program's event loop, as its start does, and ends the process with
// status 42 when the loop stopped with no window left, 2 when windows are
// left, 1 when the loop did not stop within a minute. For death tests.
[[noreturn]] inline void exitWhenTheLoopEnds()
{
    QTimer::singleShot(60'000, [] { std::exit(1); });
    QApplication::exec();
    std::exit(visibleForms() == 0 ? 42 : 2);
}

// What every click of a storm must leave in either program: one window shown,
// and the exit taken as often as the model says. Empty when all is well.
inline std::string windowProblems(int ended, int expectedEnds)
{
    std::ostringstream out;
    if (visibleForms() != 1)
        out << visibleForms() << " windows visible; ";
    if (ended != expectedEnds)
        out << "the exit was taken " << ended << " times, expected " << expectedEnds << "; ";
    return out.str();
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
    // a minimize comes back to the state and geometry the window had
    const auto minimizeIsUndone = [w](bool wasMaximized, const QRect& had) {
        w->showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isMinimized(); }, 2000)) << "still minimized";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->isMaximized(), wasMaximized);
        EXPECT_EQ(w->geometry(), had);
    };
    minimizeIsUndone(true, maximized);
    w->showNormal();
    settle();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->geometry(), normal);
    minimizeIsUndone(false, normal);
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
