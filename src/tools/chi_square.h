#pragma once
// The chi-square test the statistics use to tell a pattern from noise: the
// regularized incomplete gamma function behind its p-value, and the test of
// observed counts against the probabilities of uniform random draws.
#include <QString>

#include <span>

// P(a, x) and Q(a, x) = 1 - P(a, x), the regularized lower and upper
// incomplete gamma functions, for a > 0 and x >= 0.
double regularized_gamma_p(double a, double x);
double regularized_gamma_q(double a, double x);

// The chance that a chi-square variable of df degrees of freedom is at
// least x: the test's p-value.
double chi_square_p(double x, int df);

// A chi-square test of counts against what uniform draws give.
struct ChiSquareTest {
    bool tested = false; // too few draws to test: no verdict beyond saying so
    double statistic = 0.0;
    int df = 0;
    double p = 1.0;
    // p below which the difference is called more than noise.
    static constexpr double kLevel = 0.05;
    bool significant() const { return tested && p < kLevel; }
};

// Tests observed counts (in their natural order) against probabilities
// (same order, summing to 1). Neighbouring categories are pooled until each
// pool expects at least five draws, so the chi-square approximation holds;
// fewer than two pools is no test.
ChiSquareTest chi_square_test(std::span<const int> observed, std::span<const double> probabilities);

// The one-line verdict: "与随机抽取无显著差异" with the p-value, the p-value
// of a significant difference, or why there is no test.
QString verdict_text(const ChiSquareTest &test);
