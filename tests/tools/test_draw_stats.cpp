/*
 * Checks draw_stats, the chi-square helpers and the history conditions against independent
 * recounts. uniformHistory builds seeded random histories from each lottery's rules. naiveLabel
 * labels a few numbers straight from each distribution's definition, and naiveExpected enumerates
 * every ordered pick to get exact label probabilities. draw_stats is compared with these for every
 * lottery and stats part, then checked for its rejection rate on uniform histories, its expected
 * misses and whether it catches a biased position. chi_square_p is checked against printed table
 * points, and the dan, kill, miss and sum-range helpers against a fixed four-draw history.
 */
#include "common/rng.h"
#include "tools/chi_square.h"
#include "tools/draw_stats.h"
#include "tools/history_conditions.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Lowest value a position shows: 0 for SSC digits, 1 for 11x5 and PK10 balls.
int lowOf(Lottery l)
{
    return l == Lottery::Ssc ? 0 : 1;
}
// Highest value: 9 for SSC, 11 for 11x5, 10 for PK10; together with lowOf it bounds every loop
// over a position's values.
int highOf(Lottery l)
{
    return l == Lottery::Ssc ? 9 : l == Lottery::C11x5 ? 11 : 10;
}

// A uniform draw, written out from the lottery's rules: SSC five digits each
// 0-9; 11x5 five different of 01-11; PK10 all of 01-10 in a random order.
Draw uniformDraw(Lottery l, Rng &rng)
{
    Draw d;
    if (l == Lottery::Ssc) {
        for (int i = 0; i < 5; ++i)
            d.numbers[std::size_t(i)] = int(rng.below(10));
        return d;
    }
    // Balls come from a partial Fisher-Yates shuffle of 1..high. Step i swaps a pick from the
    // untouched tail pool[i..] into slot i, so the first size slots are distinct; PK10 shuffles
    // all ten.
    std::vector<int> pool(std::size_t(highOf(l)));
    std::iota(pool.begin(), pool.end(), 1);
    const int size = l == Lottery::Pk10 ? 10 : 5;
    for (int i = 0; i < size; ++i) {
        const std::size_t j = std::size_t(i) + rng.below(std::uint32_t(pool.size()) - std::uint32_t(i));
        std::swap(pool[std::size_t(i)], pool[j]);
        d.numbers[std::size_t(i)] = pool[std::size_t(i)];
    }
    return d;
}

std::vector<Draw> uniformHistory(Lottery l, int n, std::uint64_t seed)
{
    // A fixed seed gives the same history on every run, so a failing row repeats.
    Rng rng(seed);
    std::vector<Draw> out;
    for (int i = 0; i < n; ++i)
        out.push_back(uniformDraw(l, rng));
    return out;
}

// The statistics of a few numbers, each read from its definition.
QString naiveLabel(DistributionKind kind, Lottery l, const std::vector<int> &v)
{
    const int k = int(v.size());
    switch (kind) {
    case DistributionKind::Sum: return QString::number(std::accumulate(v.begin(), v.end(), 0));
    case DistributionKind::Span:
        return QString::number(*std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end()));
    case DistributionKind::OddEven: {
        const auto odd = std::count_if(v.begin(), v.end(), [](int x) { return x % 2 == 1; });
        return QStringLiteral("%1:%2").arg(odd).arg(k - odd);
    }
    case DistributionKind::BigSmall: {
        // Big starts at 5 for digits 0-9 and at 6 for balls numbered from 1.
        const int from = l == Lottery::Ssc ? 5 : 6;
        const auto big = std::count_if(v.begin(), v.end(), [&](int x) { return x >= from; });
        return QStringLiteral("%1:%2").arg(big).arg(k - big);
    }
    case DistributionKind::Form: {
        // Balls count adjacent pairs among the sorted numbers: 03 04 05 07 09 has 4 after 3 and 5
        // after 4, which makes two pairs.
        if (l != Lottery::Ssc) {
            std::vector<int> s = v;
            std::sort(s.begin(), s.end());
            int pairs = 0;
            for (int i = 1; i < k; ++i)
                pairs += s[std::size_t(i)] == s[std::size_t(i - 1)] + 1;
            return pairs == 0 ? QStringLiteral("无连号") : QStringLiteral("连号%1对").arg(pairs);
        }
        // SSC shapes come from how often each digit occurs, sorted high first: 1 1 2 2 3 gives 2 2
        // 1.
        QMap<int, int> times;
        for (int x : v)
            ++times[x];
        QList<int> m = times.values();
        std::sort(m.begin(), m.end(), std::greater<int>());
        // Three or more equal digits are settled here, so for k = 3 two distinct values can only
        // mean a pair and a single.
        if (m.size() == 1 && k >= 3)
            return QStringLiteral("豹子");
        if (k == 2)
            return m.size() == 1 ? QStringLiteral("对子") : QStringLiteral("非对子");
        if (k == 3)
            return m.size() == 3 ? QStringLiteral("组六") : QStringLiteral("组三");
        // Five digits: 组120 all different, 组60 one pair, 组30 two pairs,
        // 组20 three alike, 组10 three and two, 组5 four alike.
        const QMap<QList<int>, QString> names{
            {{1, 1, 1, 1, 1}, QStringLiteral("组120")}, {{2, 1, 1, 1}, QStringLiteral("组60")},
            {{2, 2, 1}, QStringLiteral("组30")},        {{3, 1, 1}, QStringLiteral("组20")},
            {{3, 2}, QStringLiteral("组10")},           {{4, 1}, QStringLiteral("组5")}};
        // Five equal digits were settled above, so these six patterns cover every other five-digit
        // draw.
        return names.value(m);
    }
    }
    return {};
}

// Every ordered pick of k positions under uniform draws, counted by label.
QMap<QString, double> naiveExpected(DistributionKind kind, Lottery l, int k)
{
    QMap<QString, double> counts;
    double total = 0;
    // v runs like an odometer over low..high in each of k places, starting with every place at
    // low.
    std::vector<int> v(std::size_t(k), lowOf(l));
    while (true) {
        bool distinct = true;
        // Ball lotteries draw without repeats, so picks with a repeated number are left out; SSC
        // keeps all of them.
        for (int i = 0; i < k && l != Lottery::Ssc; ++i)
            for (int j = 0; j < i; ++j)
                distinct = distinct && v[std::size_t(i)] != v[std::size_t(j)];
        if (distinct) {
            counts[naiveLabel(kind, l, v)] += 1;
            total += 1;
        }
        // Step the odometer: trailing places at high go back to low and the first other place goes
        // up; with none left, every pick has been seen. For SSC with k = 2, 09 becomes 10, and
        // after 99 the loop ends.
        int i = k - 1;
        while (i >= 0 && v[std::size_t(i)] == highOf(l))
            v[std::size_t(i--)] = lowOf(l);
        if (i < 0)
            break;
        ++v[std::size_t(i)];
    }
    // Every kept pick is equally likely, so dividing by their number gives probabilities.
    for (double &c : counts)
        c /= total;
    return counts;
}

// One row per lottery and stats part, named by the lottery's number and the part's title.
void addLotteryRows()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("part");
    for (Lottery l : kAllLotteries) {
        const auto parts = stats_parts(l);
        for (int p = 0; p < int(parts.size()); ++p) {
            const QByteArray name = (QStringLiteral("%1 ").arg(int(l)) + parts[std::size_t(p)].title).toUtf8();
            QTest::newRow(name.constData()) << int(l) << p;
        }
    }
}

} // namespace

class TestDrawStats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pValuesMatchTheTables_data();
    void pValuesMatchTheTables();
    void statsMatchANaiveRecount_data();
    void statsMatchANaiveRecount();
    void expectationsMatchAllOutcomes_data();
    void expectationsMatchAllOutcomes();
    void uniformHistoriesPassAtTheStatedRate_data();
    void uniformHistoriesPassAtTheStatedRate();
    void missExpectationsMatchUniformHistories_data();
    void missExpectationsMatchUniformHistories();
    void aLoadedPositionIsCaught();
    void conditionsFromHistory();
};

void TestDrawStats::pValuesMatchTheTables_data()
{
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("p");
    // Upper-tail points of the chi-square distribution as printed in tables.
    QTest::newRow("1 df at 5%") << 1 << 3.841459 << 0.05;
    QTest::newRow("1 df at 0.1%") << 1 << 10.827566 << 0.001;
    QTest::newRow("2 df at 5%") << 2 << 5.991465 << 0.05;
    QTest::newRow("5 df at 99%") << 5 << 0.554300 << 0.99;
    QTest::newRow("9 df at 50%") << 9 << 8.342833 << 0.5;
    QTest::newRow("10 df at 5%") << 10 << 18.307038 << 0.05;
    QTest::newRow("45 df at 5%") << 45 << 61.656233 << 0.05;
    QTest::newRow("100 df at 1%") << 100 << 135.806723 << 0.01;
    // At x = 0 the whole distribution lies above, so p is 1.
    QTest::newRow("zero") << 3 << 0.0 << 1.0;
}

void TestDrawStats::pValuesMatchTheTables()
{
    QFETCH(int, df);
    QFETCH(double, x);
    QFETCH(double, p);
    // The tolerance of 1e-5 fits the six-place table values. The upper tail at x with df degrees
    // is the regularized Q at df/2 and x/2, so P and Q must also sum to 1.
    QVERIFY2(std::fabs(chi_square_p(x, df) - p) < 1e-5, qPrintable(QString::number(chi_square_p(x, df), 'g', 10)));
    QVERIFY(std::fabs(regularized_gamma_p(df / 2.0, x / 2.0) + regularized_gamma_q(df / 2.0, x / 2.0) - 1.0) < 1e-12);
}

void TestDrawStats::statsMatchANaiveRecount_data()
{
    addLotteryRows();
}

void TestDrawStats::statsMatchANaiveRecount()
{
    QFETCH(int, lottery);
    QFETCH(int, part);
    const Lottery l = Lottery(lottery);
    const StatsPart sp = stats_parts(l)[std::size_t(part)];
    // PK10 draws fill ten positions, the others five.
    const int size = l == Lottery::Pk10 ? 10 : 5;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        // Short windows too, where numbers never come.
        const int n = seed == 1 ? 7 : 400;
        // Seeds differ per part, so each row sees its own histories.
        const std::vector<Draw> h = uniformHistory(l, n, seed * 7919 + std::uint64_t(part));
        const DrawStats s = draw_stats(l, h, sp);
        QCOMPARE(s.draws, n);
        QCOMPARE(int(s.positions.size()), size);
        for (int p = 0; p < size; ++p) {
            std::vector<int> counts;
            for (int v = lowOf(l); v <= highOf(l); ++v) {
                // run counts draws since the number last came; longest keeps the largest run, and
                // current is the run left at the end. Hits at draws 2 and 5 of 7 give current 2
                // and longest 2.
                int count = 0, current = 0, longest = 0, run = 0;
                for (const Draw &d : h) {
                    if (d.numbers[std::size_t(p)] == v) {
                        ++count;
                        run = 0;
                    } else {
                        longest = std::max(longest, ++run);
                    }
                }
                current = run;
                const NumberStats &got = s.positions[std::size_t(p)].numbers[std::size_t(v - lowOf(l))];
                QCOMPARE(got.count, count);
                QCOMPARE(got.currentMiss, current);
                QCOMPARE(got.longestMiss, longest);
                counts.push_back(count);
            }
            // Every number expects n / range at least five times here: no pooling.
            if (n >= 400) {
                // Pearson's statistic, with equal expectation n over the number of values and
                // values minus one degrees of freedom.
                const double e = double(n) / double(counts.size());
                double x = 0;
                for (int c : counts)
                    x += (c - e) * (c - e) / e;
                const ChiSquareTest &t = s.positions[std::size_t(p)].test;
                QVERIFY(t.tested);
                QCOMPARE(t.df, int(counts.size()) - 1);
                QVERIFY(std::fabs(t.statistic - x) < 1e-9);
            }
        }
        // Each distribution's observed counts must match the naive labels of the k numbers
        // starting at position from. Labels never seen are dropped, so both maps hold only seen
        // labels.
        for (DistributionKind kind : kDistributionKinds) {
            QMap<QString, int> naive;
            for (const Draw &d : h)
                ++naive[naiveLabel(kind, l,
                                   std::vector<int>(d.numbers.begin() + sp.from, d.numbers.begin() + sp.from + sp.k))];
            const Distribution &got = s.distribution(kind);
            QMap<QString, int> counted;
            for (int i = 0; i < got.labels.size(); ++i) {
                if (got.observed[std::size_t(i)] > 0)
                    counted[got.labels[i]] = got.observed[std::size_t(i)];
            }
            QCOMPARE(counted, naive);
        }
    }
}

void TestDrawStats::expectationsMatchAllOutcomes_data()
{
    addLotteryRows();
}

void TestDrawStats::expectationsMatchAllOutcomes()
{
    QFETCH(int, lottery);
    QFETCH(int, part);
    const Lottery l = Lottery(lottery);
    const StatsPart sp = stats_parts(l)[std::size_t(part)];
    // An empty history still carries each distribution's labels and probabilities, which must
    // match the enumeration label for label.
    const DrawStats s = draw_stats(l, {}, sp);
    for (DistributionKind kind : kDistributionKinds) {
        const QMap<QString, double> naive = naiveExpected(kind, l, sp.k);
        const Distribution &got = s.distribution(kind);
        QCOMPARE(got.labels.size(), naive.size());
        for (int i = 0; i < got.labels.size(); ++i) {
            QVERIFY2(naive.contains(got.labels[i]), qPrintable(got.labels[i]));
            QVERIFY2(std::fabs(got.probabilities[std::size_t(i)] - naive.value(got.labels[i])) < 1e-12,
                     qPrintable(got.labels[i]));
        }
    }
}

void TestDrawStats::uniformHistoriesPassAtTheStatedRate_data()
{
    QTest::addColumn<int>("lottery");
    for (Lottery l : kAllLotteries)
        QTest::newRow(qPrintable(QString::number(int(l)))) << int(l);
}

void TestDrawStats::uniformHistoriesPassAtTheStatedRate()
{
    QFETCH(int, lottery);
    const Lottery l = Lottery(lottery);
    // Only the first stats part is tried here.
    const StatsPart sp = stats_parts(l).front();
    // 200 uniform histories: a correct test at 5 % rejects about 10 of
    // them for each statistic; outside 2..22 is a chance below 1 in 500
    // (binomial 200, 0.05), while a p-value off by a factor shows at once.
    constexpr int kHistories = 200;
    int rejectedPosition = 0;
    int rejectedSum = 0;
    int rejectedForm = 0;
    for (int i = 0; i < kHistories; ++i) {
        const std::vector<Draw> h = uniformHistory(l, 500, 1000 + std::uint64_t(i));
        const DrawStats s = draw_stats(l, h, sp);
        // 500 draws must be enough for the position and sum tests to run.
        QVERIFY(s.positions[0].test.tested && s.distribution(DistributionKind::Sum).test.tested);
        rejectedPosition += s.positions[0].test.significant();
        rejectedSum += s.distribution(DistributionKind::Sum).test.significant();
        rejectedForm += s.distribution(DistributionKind::Form).test.significant();
        // A position test that does not reject must say so at the start of its verdict.
        if (!s.positions[0].test.significant())
            QVERIFY(verdict_text(s.positions[0].test).startsWith(QStringLiteral("与随机抽取无显著差异")));
    }
    const QByteArray counts =
        QStringLiteral("%1 %2 %3").arg(rejectedPosition).arg(rejectedSum).arg(rejectedForm).toLatin1();
    for (int r : {rejectedPosition, rejectedSum, rejectedForm})
        QVERIFY2(r >= 2 && r <= 22, counts.constData());
}

void TestDrawStats::missExpectationsMatchUniformHistories_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("draws");
    for (Lottery l : kAllLotteries) {
        QTest::newRow(qPrintable(QStringLiteral("%1 short").arg(int(l)))) << int(l) << 8;
        QTest::newRow(qPrintable(QStringLiteral("%1 long").arg(int(l)))) << int(l) << 300;
        QTest::newRow(qPrintable(QStringLiteral("%1 longer than exact").arg(int(l)))) << int(l) << 6000;
    }
}

// What the tables put beside 遗漏 is what uniform histories give on
// average, a short window (which cuts every 遗漏 short) as a long one.
void TestDrawStats::missExpectationsMatchUniformHistories()
{
    QFETCH(int, lottery);
    QFETCH(int, draws);
    const Lottery l = Lottery(lottery);
    const StatsPart sp = stats_parts(l).front();
    // Rows of 6000 draws average over 40 histories instead of 400.
    const int histories = draws > 1000 ? 40 : 400;
    double current = 0, longest = 0, samples = 0;
    // s keeps the last history's stats, which supply the expected values; every history shares the
    // same lottery, part and length.
    DrawStats s;
    for (int i = 0; i < histories; ++i) {
        s = draw_stats(l, uniformHistory(l, draws, 5000 + std::uint64_t(i)), sp);
        for (const PositionStats &p : s.positions) {
            for (const NumberStats &n : p.numbers) {
                current += n.currentMiss;
                longest += n.longestMiss;
                samples += 1;
            }
        }
    }
    // The tolerance is relative to at least 1, so expectations below 1 get an absolute margin.
    const auto close = [](double seen, double expected, double within) {
        return std::fabs(seen - expected) <= within * std::max(1.0, expected);
    };
    const QByteArray seen = QStringLiteral("current %1/%2 longest %3/%4")
                                .arg(current / samples)
                                .arg(s.expectedMiss)
                                .arg(longest / samples)
                                .arg(s.expectedLongestMiss)
                                .toUtf8();
    QVERIFY2(close(current / samples, s.expectedMiss, 0.04), seen.constData());
    QVERIFY2(close(longest / samples, s.expectedLongestMiss, 0.04), seen.constData());
}

void TestDrawStats::aLoadedPositionIsCaught()
{
    // One number comes twice as often at the first position: 500 draws
    // show it beyond doubt, and the verdict gives the p-value.
    Rng rng(42);
    std::vector<Draw> h = uniformHistory(Lottery::Ssc, 500, 7);
    for (Draw &d : h) {
        // One draw in ten forces 7 into the first position. With the uniform tenth on top, 7 comes
        // there with probability 0.1 + 0.9 × 0.1 = 0.19.
        if (rng.below(10) == 0)
            d.numbers[0] = 7;
    }
    const DrawStats s = draw_stats(Lottery::Ssc, h, stats_parts(Lottery::Ssc).front());
    QVERIFY(s.positions[0].test.significant());
    QVERIFY(verdict_text(s.positions[0].test).startsWith(QStringLiteral("与随机抽取有显著差异（p")));
    // Position 1 is left uniform and must not reject with this fixed seed.
    QVERIFY(!s.positions[1].test.significant());
}

void TestDrawStats::conditionsFromHistory()
{
    // Finds a play by its title; a title not listed stops the run through qFatal.
    const auto play = [](Lottery l, const QString &title) -> const CheckPlay & {
        for (const CheckPlay *p : check_plays(l)) {
            if (p->title == title)
                return *p;
        }
        qFatal("no play");
    };
    std::vector<Draw> h(4);
    const int digits[4][5] = {{1, 2, 3, 4, 5}, {9, 9, 0, 0, 1}, {3, 3, 3, 8, 8}, {0, 1, 2, 3, 4}};
    for (int i = 0; i < 4; ++i)
        std::copy(digits[i], digits[i] + 5, h[std::size_t(i)].numbers.begin());
    const CheckPlay &back3 = play(Lottery::Ssc, QStringLiteral("后三直选"));
    // The last draw's 后三 is 2 3 4.
    QCOMPARE(number_set_text(back3.shape, *last_draw_dans(back3, h)), QStringLiteral("2 3 4"));
    QCOMPARE(number_set_text(back3.shape, *last_draw_kills(back3, h)), QStringLiteral("2 3 4"));
    // An empty history has no last draw, so it gives no dans.
    QVERIFY(!last_draw_dans(back3, {}));
    // 后三 of the four draws: 345, 001, 388, 234. Since each digit came:
    // 2,3,4: 0; 8: 1; 0,1: 2; 5: 3; 6,7,9: never (4).
    QCOMPARE(number_set_text(back3.shape, numbers_missing_over(back3, h, 1)), QStringLiteral("0 1 5 6 7 9"));
    QCOMPARE(number_set_text(back3.shape, numbers_missing_over(back3, h, 3)), QStringLiteral("6 7 9"));
    // Sums 12, 1, 19, 9: half of them lie in 9..12, three in 9..19 (narrower
    // than 1..12), all in 1..19.
    QCOMPARE(*sum_range_covering(back3, h, 50), (std::pair{9, 12}));
    QCOMPARE(*sum_range_covering(back3, h, 100), (std::pair{1, 19}));
    QCOMPARE(*sum_range_covering(back3, h, 75), (std::pair{9, 19}));

    // 任选 reads the whole draw: five numbers are too many dans for 任选三,
    // and its bets have no draw's sum.
    std::vector<Draw> c(1);
    const int five[5] = {1, 5, 7, 10, 11};
    std::copy(five, five + 5, c[0].numbers.begin());
    const CheckPlay &any3 = play(Lottery::C11x5, QStringLiteral("任选三"));
    QVERIFY(!last_draw_dans(any3, c));
    // The kills still list all five drawn numbers.
    QCOMPARE(number_set_text(any3.shape, *last_draw_kills(any3, c)), QStringLiteral("01 05 07 10 11"));
    QVERIFY(!sum_range_covering(any3, c, 80));
}

QTEST_GUILESS_MAIN(TestDrawStats)
#include "test_draw_stats.moc"
