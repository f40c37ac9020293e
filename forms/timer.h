// A form's timer: an interval in milliseconds and an enabled state. It ticks
// once each interval while enabled with a non-zero interval; interval 0 never
// ticks. Enabling a timer that does not tick, or giving an enabled timer a
// non-zero interval, starts its count at that moment.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

namespace forms {

class FakeClock;

class Timer : public QObject {
    Q_OBJECT
public:
    // A timer counts on the event loop, or on the fake clock it is given.
    explicit Timer(QObject* parent = nullptr, FakeClock* clock = nullptr);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isCounting() const { return counting_; }

    // Stops the timer for good: no tick is delivered afterwards.
    void shutdown();

    std::function<void()> onTimer;

private:
    friend class FakeClock;
    void arm();
    void disarm();
    void tick();

    QTimer qtimer_;
    FakeClock* clock_;
    int interval_ = 0;
    bool enabled_ = true;
    bool counting_ = false;
    bool dead_ = false;
};

// A stepped clock for tests: the timers given it count on it instead of the
// event loop, and advance() delivers the ticks that fall due.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void advance(long long ms);
    long long now() const { return now_; }
    // When the timer's next tick is due, or -1 when it does not count.
    long long dueAt(const Timer* t) const;

private:
    friend class Timer;
    void arm(Timer* t, int ms);
    void disarm(Timer* t);

    struct Due { long long at; long long order; };
    std::map<Timer*, Due> due_;
    std::set<Timer*> timers_;  // every timer given this clock
    long long now_ = 0;
    long long order_ = 0;
};

} // namespace forms
