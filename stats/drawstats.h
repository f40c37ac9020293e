// Statistics of drawn sequences, with their exact moments under a uniformly
// random order of distinct values: runs up and down, runs about the median,
// the lag-1 serial sum, a Pearson correlation and the normal tail.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace drawstats {

struct Moments {
    double mean;
    double variance;
};

// Runs of consecutive rises or falls (distinct values).
inline int runsUpDown(const std::vector<int>& s)
{
    if (s.size() < 2)
        return 0;
    int runs = 1;
    for (std::size_t i = 2; i < s.size(); ++i)
        if ((s[i] > s[i - 1]) != (s[i - 1] > s[i - 2]))
            ++runs;
    return runs;
}

inline Moments runsUpDownMoments(int n) { return {(2.0 * n - 1.0) / 3.0, (16.0 * n - 29.0) / 90.0}; }

// Runs of values at most `split` and values above it.
inline int runsAboutSplit(const std::vector<int>& s, int split)
{
    if (s.empty())
        return 0;
    int runs = 1;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((s[i] > split) != (s[i - 1] > split))
            ++runs;
    return runs;
}

// n1 values on one side of the split, n2 on the other.
inline Moments runsAboutSplitMoments(int n1, int n2)
{
    const double a = n1;
    const double b = n2;
    const double n = a + b;
    return {1.0 + 2.0 * a * b / n, 2.0 * a * b * (2.0 * a * b - n) / (n * n * (n - 1.0))};
}

// Sum over successive pairs of (x_i - m)(x_{i+1} - m), m the mean of the values.
inline double lagOneSum(const std::vector<int>& s, double mean)
{
    double t = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i)
        t += (s[i - 1] - mean) * (s[i] - mean);
    return t;
}

// Exact moments of lagOneSum over all orders of the given distinct values.
inline Moments lagOneMoments(const std::vector<int>& values)
{
    const double n = static_cast<double>(values.size());
    double mean = 0.0;
    for (int v : values)
        mean += v;
    mean /= n;
    double s2 = 0.0;
    double s4 = 0.0;
    for (int v : values) {
        const double d = (v - mean) * (v - mean);
        s2 += d;
        s4 += d * d;
    }
    const double m = -s2 / n;
    // same pair, pairs sharing one position, disjoint pairs
    const double second = (s2 * s2 - s4) / n + 2.0 * (2.0 * s4 - s2 * s2) / (n * (n - 1.0))
                          + 3.0 * (s2 * s2 - 2.0 * s4) / (n * (n - 1.0));
    return {m, second - m * m};
}

// Probability that a standard normal variable is at least |z| away from 0.
inline double twoSidedP(double z) { return std::erfc(std::fabs(z) / std::sqrt(2.0)); }

// The sum of k independent values with the given moments, as a z score.
inline double zOfSum(double sum, long long k, const Moments& m)
{
    return (sum - static_cast<double>(k) * m.mean) / std::sqrt(static_cast<double>(k) * m.variance);
}

class Correlation {
public:
    void add(double x, double y)
    {
        ++n_;
        sx_ += x;
        sy_ += y;
        sxx_ += x * x;
        syy_ += y * y;
        sxy_ += x * y;
    }
    long long count() const { return n_; }
    double r() const
    {
        const double n = static_cast<double>(n_);
        const double cov = sxy_ - sx_ * sy_ / n;
        const double vx = sxx_ - sx_ * sx_ / n;
        const double vy = syy_ - sy_ * sy_ / n;
        return cov / std::sqrt(vx * vy);
    }
    // Under independence r * sqrt(n - 1) is about standard normal.
    double z() const { return r() * std::sqrt(static_cast<double>(n_ - 1)); }

private:
    long long n_ = 0;
    double sx_ = 0, sy_ = 0, sxx_ = 0, syy_ = 0, sxy_ = 0;
};

} // namespace drawstats
