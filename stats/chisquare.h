// Chi-square statistics for judging the draw: the statistic of observed
// counts against equal chances, and its upper tail probability.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

namespace stats {

// The regularized upper incomplete gamma function Q(a, x).
inline double gammaQ(double a, double x)
{
    if (x <= 0.0)
        return 1.0;
    const double lnFront = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1.0) {
        // series for P(a, x)
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; n < 10000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15)
                break;
        }
        return 1.0 - sum * std::exp(lnFront);
    }
    // continued fraction for Q(a, x), modified Lentz
    const double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-15)
            break;
    }
    return std::exp(lnFront) * h;
}

// Probability that a chi-square variable with df degrees of freedom exceeds x.
inline double chiSquarePValue(double x, int df) { return gammaQ(df / 2.0, x / 2.0); }

// The statistic of counts against equal expected counts.
inline double chiSquareUniform(const std::vector<long long>& counts)
{
    long long total = 0;
    for (long long c : counts)
        total += c;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double x = 0.0;
    for (long long c : counts) {
        const double d = static_cast<double>(c) - expected;
        x += d * d / expected;
    }
    return x;
}

} // namespace stats
