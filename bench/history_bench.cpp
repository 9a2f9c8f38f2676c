// The draw history at its working size, each against a naive reference
// measured in the same run:
//  - the statistics of 100,000 draws of each lottery (遗漏, 冷热 and the five
//    distributions with their tests) vs recounting each statistic on its
//    own: a walk of the draws per position and number, and per category of
//    each distribution;
//  - loading a kept 100,000-draw history file of each lottery (read,
//    decoded, parsed and merged by issue) vs reading it whole, splitting
//    it into lines, matching each with a regular expression and keeping the
//    draws in a map by issue.
// Prints medians in milliseconds, the ratios and whether the targets hold
// (statistics under 50 ms and at most 0.1 of the recount; loading under
// 100 ms).
//
//   build/bench/history_bench
#include "bench_util.h"
#include "common/rng.h"
#include "tools/draw_history.h"
#include "tools/draw_stats.h"
#include "tools/history_book.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <map>
#include <numeric>

namespace {

long long sink = 0;
constexpr int kDraws = 100000;

QString lotteryName(Lottery lottery)
{
    return QStringList{QStringLiteral("ssc"), QStringLiteral("11x5"), QStringLiteral("pk10")}[int(lottery)];
}

std::vector<Draw> uniformHistory(Lottery lottery, int n, std::uint64_t seed)
{
    Rng rng(seed);
    std::vector<Draw> out(static_cast<std::size_t>(n));
    const int size = draw_size(lottery);
    const int high = highest_number(lottery);
    for (int i = 0; i < n; ++i) {
        Draw &d = out[std::size_t(i)];
        d.issue = QStringLiteral("%1-%2").arg(20240101 + i / 120).arg(i % 120 + 1, 3, 10, QLatin1Char('0'));
        if (lottery == Lottery::Ssc) {
            for (int p = 0; p < 5; ++p)
                d.numbers[std::size_t(p)] = int(rng.below(10));
            continue;
        }
        std::vector<int> pool(static_cast<std::size_t>(high));
        std::iota(pool.begin(), pool.end(), 1);
        for (int p = 0; p < size; ++p) {
            std::swap(pool[std::size_t(p)], pool[std::size_t(p) + rng.below(std::uint32_t(high - p))]);
            d.numbers[std::size_t(p)] = pool[std::size_t(p)];
        }
    }
    return out;
}

// The statistics one at a time, each with a walk of its own.
long long naiveRecount(Lottery lottery, const std::vector<Draw> &draws, const StatsPart &part)
{
    long long total = 0;
    const int n = int(draws.size());
    for (int p = 0; p < draw_size(lottery); ++p) {
        for (int v = lowest_number(lottery); v <= highest_number(lottery); ++v) {
            int count = 0, run = 0, longest = 0;
            for (const Draw &d : draws) {
                if (d.numbers[std::size_t(p)] == v) {
                    ++count;
                    run = 0;
                } else {
                    longest = std::max(longest, ++run);
                }
            }
            total += count + run + longest;
        }
    }
    // Each distribution a value at a time: 和值, 跨度, 奇数个数, 大数个数 and
    // (for the form) how many different numbers, each read afresh per draw.
    const int k = part.k;
    const int high = highest_number(lottery);
    const int bigFrom = lottery == Lottery::Ssc ? 5 : 6;
    const auto statistic = [&](int which, const Draw &d) {
        const int *x = d.numbers.data() + part.from;
        int sum = 0, lo = x[0], hi = x[0], odd = 0, big = 0, seen = 0;
        for (int i = 0; i < k; ++i) {
            sum += x[i];
            lo = std::min(lo, x[i]);
            hi = std::max(hi, x[i]);
            odd += x[i] % 2;
            big += x[i] >= bigFrom;
            seen |= 1 << x[i];
        }
        switch (which) {
        case 0: return sum;
        case 1: return hi - lo;
        case 2: return odd;
        case 3: return big;
        default: return std::popcount(unsigned(seen));
        }
    };
    const int largest[5] = {k * high, high, k, k, k};
    for (int which = 0; which < 5; ++which) {
        for (int value = 0; value <= largest[which]; ++value) {
            int count = 0;
            for (int i = 0; i < n; ++i)
                count += statistic(which, draws[std::size_t(i)]) == value;
            total += count;
        }
    }
    return total;
}

void statistics()
{
    std::printf("statistics of %d draws (ms):\n", kDraws);
    for (Lottery lottery : kAllLotteries) {
        const std::vector<Draw> draws = uniformHistory(lottery, kDraws, 7 + std::uint64_t(lottery));
        // The part of the most numbers: its distributions have the most
        // categories (SSC 五星, 11x5 五个号码, PK10 前五).
        const std::vector<StatsPart> parts = stats_parts(lottery);
        const StatsPart part = *std::max_element(parts.begin(), parts.end(),
                                                 [](const StatsPart &a, const StatsPart &b) { return a.k < b.k; });
        const double fastMs = bench::medianMs(9, [&] {
            const DrawStats s = draw_stats(lottery, draws, part);
            sink += s.positions[0].numbers[0].count;
        });
        const double naiveMs = bench::medianMs(3, [&] { sink += naiveRecount(lottery, draws, part); });
        std::printf("  %-6s %-8s fast %8.2f  naive recount %9.2f  ratio %.4f  [%s under 50 ms, %s <= 0.1]\n",
                    qPrintable(lotteryName(lottery)), qPrintable(part.title), fastMs, naiveMs, fastMs / naiveMs,
                    fastMs < 50 ? "ok" : "MISSED", fastMs / naiveMs <= 0.1 ? "ok" : "MISSED");
    }
}

// The numbers as the lottery writes them: SSC digits side by side, the
// others two digits each, a space between.
QString drawText(Lottery lottery, const Draw &d)
{
    QStringList numbers;
    for (int p = 0; p < draw_size(lottery); ++p) {
        const int v = d.numbers[std::size_t(p)];
        numbers << (lottery == Lottery::Ssc ? QString::number(v)
                                            : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    }
    return numbers.join(lottery == Lottery::Ssc ? QString() : QStringLiteral(" "));
}

// What a naive reader does with a history file: reads it whole, splits it
// into lines, matches each with a regular expression, checks the numbers
// and keeps the draws in a map by issue.
std::size_t naiveRead(Lottery lottery, const QString &path)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d[\\d-]*)\\s+([\\d ]+?)\\s*$"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::map<QString, std::vector<int>> draws;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const int size = draw_size(lottery);
    for (const QString &l : lines) {
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch())
            continue;
        const QString numbers = m.captured(2);
        std::vector<int> values;
        if (lottery == Lottery::Ssc) {
            for (QChar c : numbers)
                values.push_back(c.digitValue());
        } else {
            for (const QString &n : numbers.split(u' ', Qt::SkipEmptyParts))
                values.push_back(n.toInt());
        }
        if (int(values.size()) == size)
            draws.emplace(m.captured(1), std::move(values));
    }
    return draws.size();
}

// Loading a kept history of 100,000 draws of each lottery, as the toolbox
// does the first time a tab wants it: the file read, decoded, parsed and
// merged by issue.
void loading()
{
    std::printf("loading a %d-draw history file (ms):\n", kDraws);
    QTemporaryDir folder;
    for (Lottery lottery : kAllLotteries) {
        std::vector<Draw> draws = uniformHistory(lottery, kDraws, 3 + std::uint64_t(lottery));
        for (Draw &d : draws)
            d.text = drawText(lottery, d);
        const QString path = QDir(folder.path()).filePath(history_file_name(lottery));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(history_file_bytes(draws)) < 0)
                return;
        }
        std::size_t loaded = 0;
        const double fastMs = bench::medianMs(7, [&] {
            HistoryBook book(folder.path());
            loaded = book.draws(lottery).size();
            sink += qsizetype(loaded);
        });
        std::size_t naive = 0;
        const double naiveMs = bench::medianMs(5, [&] {
            naive = naiveRead(lottery, path);
            sink += qsizetype(naive);
        });
        std::printf("  %-6s %lld kB  fast %8.2f  naive reader %8.2f  ratio %.3f  draws %zu/%zu  [%s under 100 ms]\n",
                    qPrintable(lotteryName(lottery)), static_cast<long long>(QFileInfo(path).size() / 1024), fastMs,
                    naiveMs, fastMs / naiveMs, loaded, naive,
                    fastMs < 100 && loaded == std::size_t(kDraws) ? "ok" : "MISSED");
    }
}

} // namespace

int main()
{
    statistics();
    loading();
    return sink == 0 ? 1 : 0;
}
