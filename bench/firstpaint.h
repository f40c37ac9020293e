// Whole-process figures of a probe: when the first window has painted, print
// the time since PROBE_T0_NS (a CLOCK_MONOTONIC reading taken by the runner
// before it started the process) and the peak memory, then quit.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace probe {

inline long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// A field of /proc/self/status in kB, e.g. "VmHWM".
inline long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // runs once the whole paint pass and its flush are done
            QTimer::singleShot(0, [] {
                const char* t0 = std::getenv("PROBE_T0_NS");
                const double ms = t0 ? static_cast<double>(monotonicNs() - std::atoll(t0)) / 1e6 : -1.0;
                std::printf("startup_ms=%.3f vmhwm_kb=%ld\n", ms, statusKb("VmHWM"));
                std::fflush(stdout);
                QCoreApplication::exit(0);  // quit() would first ask the forms to close
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

} // namespace probe
