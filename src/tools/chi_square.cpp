/*
 * Computes chi-square p-values from the regularized incomplete gamma functions and tests observed
 * counts against expected probabilities. regularized_gamma_p and regularized_gamma_q each choose
 * between a power series and a continued fraction by whether x < a + 1, and get the other function
 * as one minus the first. chi_square_p is Q(df/2, x/2). chi_square_test pools neighbouring
 * categories, sums squared deviations over expected counts, and hands the statistic and its
 * degrees of freedom to chi_square_p; verdict_text turns the result into one line.
 */
#include "tools/chi_square.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kMaxIterations = 1000;
constexpr double kEpsilon = 1e-15;

// P(a, x) by its power series; converges fast for x < a + 1.
double gammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxIterations; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon)
            break;
    }
    // The series is scaled by e^-x x^a / Γ(a), worked out in logarithms through lgamma so that
    // large a or x does not overflow before the division.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); for x >= a + 1.
double gammaFraction(double a, double x)
{
    // Stands in for a zero denominator in the modified Lentz steps, so d and c never divide by
    // zero.
    constexpr double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxIterations; ++i) {
        // The fraction's partial numerators are -i(i - a), and its partial denominators grow by 2
        // from x + 1 - a.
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
        if (std::fabs(delta - 1.0) < kEpsilon)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

double regularized_gamma_p(double a, double x)
{
    if (x <= 0.0)
        return 0.0;
    // Each side of x = a + 1 uses the method that converges there; for example a = 2, x = 1 takes
    // the series, since 1 < 3.
    return x < a + 1.0 ? gammaSeries(a, x) : 1.0 - gammaFraction(a, x);
}

double regularized_gamma_q(double a, double x)
{
    if (x <= 0.0)
        return 1.0;
    return x < a + 1.0 ? 1.0 - gammaSeries(a, x) : gammaFraction(a, x);
}

double chi_square_p(double x, int df)
{
    if (df <= 0)
        return 1.0;
    // A chi-square variable of df degrees is a gamma variable with shape df/2 at x/2; for example
    // df = 2 and x = 5.99 give Q(1, 2.995) = e^-2.995, about 0.05.
    return regularized_gamma_q(df / 2.0, x / 2.0);
}

ChiSquareTest chi_square_test(std::span<const int> observed, std::span<const double> probabilities)
{
    ChiSquareTest out;
    long long n = 0;
    for (int o : observed)
        n += o;
    // No draws, or counts and probabilities of different lengths, leave the result untested.
    if (n == 0 || observed.size() != probabilities.size())
        return out;
    // Pools of neighbouring categories, each expecting at least five.
    constexpr double kLeastExpected = 5.0;
    std::vector<double> poolObserved;
    std::vector<double> poolExpected;
    double o = 0.0;
    double e = 0.0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        o += observed[i];
        e += probabilities[i] * double(n);
        // A pool closes as soon as its expected count reaches five; for example, ten probabilities
        // of 0.1 with n = 20 expect 2 each, so pools close every third category at 6.
        if (e >= kLeastExpected) {
            poolObserved.push_back(o);
            poolExpected.push_back(e);
            o = e = 0.0;
        }
    }
    // What is left at the end joins the last pool.
    if (e > 0.0 || o > 0.0) {
        // A leftover with no pool before it means all categories together expect under five, which
        // is no test.
        if (poolExpected.empty())
            return out;
        poolObserved.back() += o;
        poolExpected.back() += e;
    }
    if (poolExpected.size() < 2)
        return out;
    double x = 0.0;
    for (std::size_t i = 0; i < poolExpected.size(); ++i) {
        const double d = poolObserved[i] - poolExpected[i];
        x += d * d / poolExpected[i];
    }
    out.tested = true;
    out.statistic = x;
    // One degree fewer than pools, because the pooled observed counts must add up to n.
    out.df = int(poolExpected.size()) - 1;
    out.p = chi_square_p(x, out.df);
    return out;
}

QString verdict_text(const ChiSquareTest &test)
{
    if (!test.tested)
        return QStringLiteral("期数太少，无法检验");
    // Below 0.0001 the bound is shown, since four decimals would print 0.0000.
    const QString p = test.p < 0.0001 ? QStringLiteral("p < 0.0001") : QStringLiteral("p = %1").arg(test.p, 0, 'f', 4);
    if (!test.significant())
        return QStringLiteral("与随机抽取无显著差异（%1）").arg(p);
    return QStringLiteral("与随机抽取有显著差异（%1）").arg(p);
}
