#pragma once
// 统计: what a window of past draws shows (遗漏, 冷热 and the distributions
// of 和值, 跨度, 奇偶, 大小 and 形态), each beside what uniform random draws
// give, with a chi-square test of the difference. Draws are independent:
// a number that has not come for long is no more due than any other, and
// the tests say whether a pattern is more than noise.
#include "lottery/bet_shape.h"
#include "tools/chi_square.h"
#include "tools/draw_check.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

// The positions the distributions read: from, from + 1, ..., from + k - 1.
struct StatsPart {
    int from = 0;
    int k = 5;
    QString title;
};
// The parts offered for a lottery, the whole draw (PK10: 冠亚) first: SSC
// 五星, 前三, 中三, 后三, 前二, 后二; 11x5 五个号码, 前三, 前二; PK10 冠亚,
// 前三, 前五.
std::vector<StatsPart> stats_parts(Lottery lottery);

// The positions are named by position_name (lottery/bet_shape.h).

// The smallest and largest number of a lottery.
int lowest_number(Lottery lottery);
int highest_number(Lottery lottery);

struct NumberStats {
    int count = 0;       // draws of the window with this number at the position (冷热)
    int currentMiss = 0; // draws since it last came there (the whole window if it did not)
    int longestMiss = 0; // the longest run of draws without it there, the current run included
};

struct PositionStats {
    std::vector<NumberStats> numbers; // by number - lowest_number
    ChiSquareTest test;               // the counts against a uniform position
};

enum class DistributionKind { Sum, Span, OddEven, BigSmall, Form };
inline constexpr DistributionKind kDistributionKinds[] = {DistributionKind::Sum, DistributionKind::Span,
                                                          DistributionKind::OddEven, DistributionKind::BigSmall,
                                                          DistributionKind::Form};
// "和值", "跨度", "奇偶", "大小", "形态".
QString distribution_name(DistributionKind kind);

// A distribution over the categories uniform draws can give, in their
// natural order: 和值 and 跨度 by value, 奇偶 and 大小 from k:0 down to 0:k
// (as the filtered draw lists them), 形态 SSC by repeats (组六, 组三, 豹子 for
// three digits), 11x5 and PK10 by pairs of neighbouring numbers (连号).
struct Distribution {
    QStringList labels;
    std::vector<int> observed;
    std::vector<double> probabilities; // under uniform draws
    ChiSquareTest test;
};

struct DrawStats {
    Lottery lottery = Lottery::Ssc;
    int draws = 0;
    StatsPart part;
    std::vector<PositionStats> positions;      // every position of the draw
    std::array<Distribution, 5> distributions; // by DistributionKind
    // Under uniform draws: how often each number comes at a position, the
    // mean current 遗漏 at the window's end and the mean longest 遗漏 over
    // the window (exact up to 5,000 draws, within a few tenths beyond).
    double expectedCount = 0.0;
    double expectedMiss = 0.0;
    double expectedLongestMiss = 0.0;

    const Distribution &distribution(DistributionKind kind) const { return distributions[std::size_t(kind)]; }
};

// The statistics of `window` (oldest first; every draw of it counts).
DrawStats draw_stats(Lottery lottery, std::span<const Draw> window, const StatsPart &part);

// The category of each kind that the numbers fall in: an index into the
// Distribution's labels for `k` numbers of the lottery.
std::array<int, 5> distribution_categories(Lottery lottery, const int *numbers, int k);
