/*
 * Counts intervals on either a QTimer or a FakeClock and sends both through tick(), which calls
 * onTimer. The setters arm or disarm the timer, and arming again restarts the count from now.
 * Timer and clock point at each other, so whichever is destroyed first detaches itself from the
 * other.
 */
#include "forms/timer.h"

#include "forms/runtime.h"

namespace forms {

Timer::Timer(QObject* parent, FakeClock* clock) : QObject(parent), clock_(clock)
{
    qtimer_.setTimerType(Qt::PreciseTimer);
    connect(&qtimer_, &QTimer::timeout, this, &Timer::tick);
    if (clock_)
        clock_->timers_.insert(this);
}

Timer::~Timer()
{
    disarm();
    if (clock_)
        clock_->timers_.erase(this);
}

void Timer::setInterval(int ms)
{
    if (ms < 0 || ms > 65535)
        runtimeError(ErrorCode::Overflow);
    interval_ = ms;
    if (enabled_ && interval_ > 0)
        arm();
    else
        disarm();
}

void Timer::setEnabled(bool on)
{
    // Enabling an already enabled timer must not restart its running count.
    if (on == enabled_)
        return;
    enabled_ = on;
    if (enabled_ && interval_ > 0)
        arm();
    else
        disarm();
}

void Timer::shutdown()
{
    dead_ = true;
    disarm();
}

void Timer::arm()
{
    if (dead_)
        return;
    counting_ = true;
    if (clock_)
        clock_->arm(this, interval_);
    else
        qtimer_.start(interval_);
}

void Timer::disarm()
{
    counting_ = false;
    qtimer_.stop();
    if (clock_)
        clock_->disarm(this);
}

void Timer::tick()
{
    if (dead_ || !counting_)
        return;
    if (onTimer)
        onTimer();
}

FakeClock::FakeClock() = default;

// Timers that outlive their clock never tick again.
FakeClock::~FakeClock()
{
    for (Timer* t : timers_) {
        // Cleared first so that shutdown() does not call back into the clock being destroyed.
        t->clock_ = nullptr;
        t->shutdown();
    }
}

void FakeClock::arm(Timer* t, int ms) { due_[t] = {now_ + ms, order_++}; }
void FakeClock::disarm(Timer* t) { due_.erase(t); }

long long FakeClock::dueAt(const Timer* t) const
{
    const auto it = due_.find(const_cast<Timer*>(t));
    return it == due_.end() ? -1 : it->second.at;
}

void FakeClock::advance(long long ms)
{
    const long long target = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        // Starts just past target, so a tick due exactly at target is still delivered.
        Due best{target + 1, 0};
        for (const auto& [t, d] : due_) {
            if (d.at < best.at || (d.at == best.at && d.order < best.order)) {
                best = d;
                next = t;
            }
        }
        if (!next)
            break;
        now_ = best.at;
        // Rescheduled before the tick so that the handler can still disarm or re-arm it. With
        // interval 100 armed at 0, advance(250) ticks at 100 and 200 and leaves the next due at
        // 300.
        due_[next] = {now_ + next->interval_, order_++};
        next->tick();
    }
    now_ = target;
}

} // namespace forms
