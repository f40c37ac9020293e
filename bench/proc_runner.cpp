// Starts a probe RUNS times, one after the other, and prints the medians of
// what it reports (startup_ms, vmhwm_kb) and of the whole run's wall time.
//   proc_runner RUNS PROGRAM [ARGS...]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 3, 5, 8, 10 gives 6.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> startup, hwm, wall;
    for (int r = 0; r < runs; ++r) {
        int out[2];
        if (pipe(out) != 0)
            return 1;
        // Read before the fork, so both the start-up and the wall time include creating the
        // process and loading the program.
        const long long t0 = monotonicNs();
        const pid_t pid = fork();
        if (pid == 0) {
            // Set in the child only. The probe subtracts this value from its own reading of the
            // same clock.
            setenv("PROBE_T0_NS", std::to_string(t0).c_str(), 1);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // argv + 2 is already a null-terminated list starting with the program's path. execv
            // returns only on failure, and the child then leaves with 127.
            execv(argv[2], argv + 2);
            _exit(127);
        }
        // The parent must give up its write end, or the read loop below would never see the end of
        // the output.
        close(out[1]);
        std::string text;
        char buf[256];
        // The output is read to its end before waitpid, so a child that fills the pipe cannot
        // block while the parent waits for it.
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        wall.push_back(static_cast<double>(monotonicNs() - t0) / 1e6);
        double ms = 0;
        long kb = 0;
        // A run counts only if it exits with 0 and its output starts with both figures. One failed
        // run ends the series without medians.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
            || std::sscanf(text.c_str(), "startup_ms=%lf vmhwm_kb=%ld", &ms, &kb) != 2) {
            std::fprintf(stderr, "%s: run %d failed (status %d): %s\n", argv[2], r + 1, status, text.c_str());
            return 1;
        }
        startup.push_back(ms);
        hwm.push_back(static_cast<double>(kb));
    }
    std::printf("startup_ms=%.2f vmhwm_kb=%.0f wall_ms=%.2f runs=%d\n", median(startup), median(hwm), median(wall),
                runs);
    return 0;
}
