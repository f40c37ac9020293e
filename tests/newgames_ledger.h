// Many new games in a row: every game builds its windows afresh, and what a
// game leaves behind is thrown away, so the live widgets and timers after the
// last game are those after the first. NEWGAME_CYCLES sets the number of games.
#pragma once

#include "test_support.h"

#include "forms/timer.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>

namespace newgames {

inline int cycles() { return std::max<int>(11, static_cast<int>(testsupport::envNumber("NEWGAME_CYCLES", 1000))); }

// Resident pages of the process, in kB.
inline long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

struct Census {
    int widgets;
    int timers;
    int windows;
    friend bool operator==(const Census&, const Census&) = default;
};

inline Census census()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Census c{static_cast<int>(QApplication::allWidgets().size()), 0,
             static_cast<int>(QApplication::topLevelWidgets().size())};
    for (QWidget* w : QApplication::topLevelWidgets())
        c.timers += static_cast<int>(w->findChildren<forms::Timer*>().size());
    return c;
}

inline std::ostream& operator<<(std::ostream& os, const Census& c)
{
    return os << c.widgets << " widgets, " << c.timers << " timers, " << c.windows << " windows";
}

// What the games leave behind: the census after the first game must stand
// after the last one too; the resident memory is kept for the benchmark run.
class Ledger {
public:
    explicit Ledger(int games) : games_(games) {}

    void afterGame(int g)
    {
        if (g == 1) {
            afterFirst_ = census();
        } else if (g == games_) {
            EXPECT_EQ(census(), afterFirst_) << "after game " << g;
        }
        if (g == 10)
            rss10_ = residentKb();
    }

    // Prints the figures the benchmark run collects.
    void report(const char* program) const
    {
        const long rssLast = residentKb();
        std::printf("%s new games: %d, RSS after game 10 %ld kB, after game %d %ld kB (%+.1f%%)\n", program, games_,
                    rss10_, games_, rssLast, 100.0 * static_cast<double>(rssLast - rss10_) / static_cast<double>(rss10_));
    }

private:
    int games_;
    Census afterFirst_{};
    long rss10_ = 0;
};

} // namespace newgames
