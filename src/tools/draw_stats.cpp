#include "tools/draw_stats.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace {

int rangeOf(Lottery lottery)
{
    return highest_number(lottery) - lowest_number(lottery) + 1;
}

// The largest sum of k numbers of the lottery: what sizes the 和值 table.
int sumSlots(Lottery lottery, int k)
{
    return k * highest_number(lottery) + 1;
}

// SSC forms by how often the digits repeat (largest first), in the order
// the categories are listed for each count of digits.
struct FormName {
    int k;
    std::array<int, 5> repeats;
    const char16_t *name;
};
constexpr FormName kSscForms[] = {
    {1, {1}, u"单号"},          {2, {1, 1}, u"非对子"},  {2, {2}, u"对子"},          {3, {1, 1, 1}, u"组六"},
    {3, {2, 1}, u"组三"},       {3, {3}, u"豹子"},       {4, {1, 1, 1, 1}, u"组24"}, {4, {2, 1, 1}, u"组12"},
    {4, {2, 2}, u"组6"},        {4, {3, 1}, u"组4"},     {4, {4}, u"豹子"},          {5, {1, 1, 1, 1, 1}, u"组120"},
    {5, {2, 1, 1, 1}, u"组60"}, {5, {2, 2, 1}, u"组30"}, {5, {3, 1, 1}, u"组20"},    {5, {3, 2}, u"组10"},
    {5, {4, 1}, u"组5"},        {5, {5}, u"豹子"},
};

int sscFormIndex(const int *numbers, int k)
{
    // How many digits came once, twice, ... up to five times, kept as the
    // digits are counted: the repeats largest first, without sorting.
    std::array<int, 10> seen{};
    std::array<int, 6> times{};
    for (int i = 0; i < k; ++i) {
        int &c = seen[std::size_t(numbers[i])];
        --times[std::size_t(c)];
        ++c;
        ++times[std::size_t(c)];
    }
    std::array<int, 5> repeats{};
    std::size_t at = 0;
    for (int c = 5; c >= 1; --c) {
        for (int j = 0; j < times[std::size_t(c)]; ++j)
            repeats[at++] = c;
    }
    int index = 0;
    for (const FormName &f : kSscForms) {
        if (f.k != k)
            continue;
        if (f.repeats == repeats)
            return index;
        ++index;
    }
    return 0;
}

QStringList formLabels(Lottery lottery, int k)
{
    QStringList out;
    if (lottery == Lottery::Ssc) {
        for (const FormName &f : kSscForms) {
            if (f.k == k)
                out << QString::fromUtf16(f.name);
        }
        return out;
    }
    out << QStringLiteral("无连号");
    for (int c = 1; c < k; ++c)
        out << QStringLiteral("连号%1对").arg(c);
    return out;
}

// Every category index over its full range, before the impossible ones are
// left out.
struct Tables {
    std::array<std::vector<double>, 5> probabilities;
    std::array<QStringList, 5> labels;
    std::array<std::vector<int>, 5> keep; // full index -> listed index, -1 when impossible
};

std::array<int, 5> rawCategories(Lottery lottery, const int *numbers, int k)
{
    int sum = 0;
    int lo = numbers[0];
    int hi = numbers[0];
    int odd = 0;
    int big = 0;
    const int bigFrom = lottery == Lottery::Ssc ? 5 : 6;
    for (int i = 0; i < k; ++i) {
        const int v = numbers[i];
        sum += v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        odd += v % 2;
        big += v >= bigFrom ? 1 : 0;
    }
    int form = 0;
    if (lottery == Lottery::Ssc) {
        form = sscFormIndex(numbers, k);
    } else {
        std::array<int, 10> sorted{};
        std::copy(numbers, numbers + k, sorted.begin());
        std::sort(sorted.begin(), sorted.begin() + k);
        for (int i = 1; i < k; ++i)
            form += sorted[std::size_t(i)] - sorted[std::size_t(i - 1)] == 1 ? 1 : 0;
    }
    // 奇偶 and 大小 listed from k:0 down to 0:k.
    return {sum, hi - lo, k - odd, k - big, form};
}

// Every outcome of k positions under uniform draws, each with its weight:
// SSC digits each uniform and independent; 11x5 and PK10 k different
// numbers, every set equally likely (the first k of a uniform ordering).
template <typename Visit> void eachOutcome(Lottery lottery, int k, Visit visit)
{
    const int low = lowest_number(lottery);
    const int high = highest_number(lottery);
    std::array<int, 10> numbers{};
    if (lottery == Lottery::Ssc) {
        int total = 1;
        for (int i = 0; i < k; ++i)
            total *= 10;
        for (int o = 0; o < total; ++o) {
            int rest = o;
            for (int i = k - 1; i >= 0; --i) {
                numbers[std::size_t(i)] = rest % 10;
                rest /= 10;
            }
            visit(numbers.data());
        }
        return;
    }
    // Ascending sets.
    for (int i = 0; i < k; ++i)
        numbers[std::size_t(i)] = low + i;
    while (true) {
        visit(numbers.data());
        int i = k - 1;
        while (i >= 0 && numbers[std::size_t(i)] == high - (k - 1 - i))
            --i;
        if (i < 0)
            return;
        ++numbers[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            numbers[std::size_t(j)] = numbers[std::size_t(j - 1)] + 1;
    }
}

Tables makeTables(Lottery lottery, int k)
{
    const std::array<int, 5> sizes{sumSlots(lottery, k), highest_number(lottery) + 1, k + 1, k + 1,
                                   int(formLabels(lottery, k).size())};
    std::array<std::vector<double>, 5> raw;
    for (std::size_t s = 0; s < 5; ++s)
        raw[s].assign(std::size_t(sizes[s]), 0.0);
    double outcomes = 0.0;
    eachOutcome(lottery, k, [&](const int *numbers) {
        const std::array<int, 5> c = rawCategories(lottery, numbers, k);
        for (std::size_t s = 0; s < 5; ++s)
            raw[s][std::size_t(c[s])] += 1.0;
        outcomes += 1.0;
    });
    Tables t;
    const QStringList forms = formLabels(lottery, k);
    for (std::size_t s = 0; s < 5; ++s) {
        t.keep[s].assign(raw[s].size(), -1);
        for (std::size_t i = 0; i < raw[s].size(); ++i) {
            if (raw[s][i] == 0.0)
                continue;
            t.keep[s][i] = int(t.probabilities[s].size());
            t.probabilities[s].push_back(raw[s][i] / outcomes);
            const int v = int(i);
            switch (DistributionKind(s)) {
            case DistributionKind::Sum:
            case DistributionKind::Span: t.labels[s] << QString::number(v); break;
            case DistributionKind::OddEven:
            case DistributionKind::BigSmall: t.labels[s] << QStringLiteral("%1:%2").arg(k - v).arg(v); break;
            case DistributionKind::Form: t.labels[s] << forms[v]; break;
            }
        }
    }
    return t;
}

// The tables of each lottery and count, made once: the SSC five-star
// table walks all 100,000 outcomes.
const Tables &tables(Lottery lottery, int k)
{
    static std::mutex lock;
    static std::map<std::pair<int, int>, Tables> made;
    const std::lock_guard<std::mutex> guard(lock);
    const auto key = std::pair{int(lottery), k};
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, makeTables(lottery, k)).first;
    return it->second;
}

// The mean of the longest run of misses among n draws, each a hit with
// chance q. Up to a few thousand draws exactly: the sum over L of the chance
// of a run of L or more, that chance from A(m), the chance that m draws hold
// no such run, built up draw by draw; A(m) = q S(m) (+ (1 - q)^m while m < L)
// where S(m) sums (1 - q)^j A(m - 1 - j) for j below L. Beyond, where the
// exact sum costs too much, the long-window approximation, within a few
// tenths of a draw there: log(n q) / -log(1 - q), plus Euler's constant over
// -log(1 - q), less a half.
double expectedLongestRun(int n, double q)
{
    if (n <= 0)
        return 0.0;
    const double r = 1.0 - q;
    const double rate = -std::log(r);
    constexpr int kExactUpTo = 5000;
    if (n > kExactUpTo) {
        constexpr double kEuler = 0.5772156649015329;
        return std::max(0.0, std::log(n * q) / rate + kEuler / rate - 0.5);
    }
    std::vector<double> a(std::size_t(n) + 1);
    double mean = 0.0;
    for (int length = 1; length <= n; ++length) {
        const double rL = std::pow(r, length);
        double s = 0.0;
        double rm = 1.0; // r^m
        a[0] = 1.0;
        for (int m = 1; m <= n; ++m) {
            rm *= r;
            s = a[std::size_t(m - 1)] + r * s - (m - 1 - length >= 0 ? rL * a[std::size_t(m - 1 - length)] : 0.0);
            a[std::size_t(m)] = q * s + (m < length ? rm : 0.0);
        }
        const double atLeast = 1.0 - a[std::size_t(n)];
        mean += atLeast;
        if (atLeast < 1e-12)
            break;
    }
    return mean;
}

} // namespace

int lowest_number(Lottery lottery)
{
    return lottery == Lottery::Ssc ? 0 : 1;
}

int highest_number(Lottery lottery)
{
    return lottery == Lottery::Ssc ? 9 : lottery == Lottery::C11x5 ? 11 : 10;
}

std::vector<StatsPart> stats_parts(Lottery lottery)
{
    switch (lottery) {
    case Lottery::Ssc:
        return {{0, 5, QStringLiteral("五星")}, {0, 3, QStringLiteral("前三")}, {1, 3, QStringLiteral("中三")},
                {2, 3, QStringLiteral("后三")}, {0, 2, QStringLiteral("前二")}, {3, 2, QStringLiteral("后二")}};
    case Lottery::C11x5:
        return {{0, 5, QStringLiteral("五个号码")}, {0, 3, QStringLiteral("前三")}, {0, 2, QStringLiteral("前二")}};
    case Lottery::Pk10:
        return {{0, 2, QStringLiteral("冠亚")}, {0, 3, QStringLiteral("前三")}, {0, 5, QStringLiteral("前五")}};
    }
    return {};
}

QString distribution_name(DistributionKind kind)
{
    switch (kind) {
    case DistributionKind::Sum: return QStringLiteral("和值");
    case DistributionKind::Span: return QStringLiteral("跨度");
    case DistributionKind::OddEven: return QStringLiteral("奇偶");
    case DistributionKind::BigSmall: return QStringLiteral("大小");
    case DistributionKind::Form: return QStringLiteral("形态");
    }
    return {};
}

std::array<int, 5> distribution_categories(Lottery lottery, const int *numbers, int k)
{
    const Tables &t = tables(lottery, k);
    std::array<int, 5> c = rawCategories(lottery, numbers, k);
    for (std::size_t s = 0; s < 5; ++s)
        c[s] = t.keep[s][std::size_t(c[s])];
    return c;
}

DrawStats draw_stats(Lottery lottery, std::span<const Draw> window, const StatsPart &part)
{
    DrawStats out;
    out.lottery = lottery;
    out.draws = int(window.size());
    out.part = part;
    const int size = draw_size(lottery);
    const int low = lowest_number(lottery);
    const int range = rangeOf(lottery);
    const int n = int(window.size());

    // One walk of the window: per position and number the count, the last
    // draw it came in and the longest gap; per draw its categories.
    std::vector<int> count(std::size_t(size * range), 0);
    std::vector<int> last(std::size_t(size * range), -1);
    std::vector<int> longest(std::size_t(size * range), 0);
    const Tables &t = tables(lottery, part.k);
    std::array<std::vector<int>, 5> raw;
    for (std::size_t s = 0; s < 5; ++s)
        raw[s].assign(t.keep[s].size(), 0);
    for (int i = 0; i < n; ++i) {
        const std::array<int, 10> &numbers = window[std::size_t(i)].numbers;
        for (int p = 0; p < size; ++p) {
            const std::size_t at = std::size_t(p * range + numbers[std::size_t(p)] - low);
            ++count[at];
            longest[at] = std::max(longest[at], i - last[at] - 1);
            last[at] = i;
        }
        const std::array<int, 5> c = rawCategories(lottery, numbers.data() + part.from, part.k);
        for (std::size_t s = 0; s < 5; ++s)
            ++raw[s][std::size_t(c[s])];
    }

    std::vector<double> uniform(std::size_t(range), 1.0 / range);
    out.positions.resize(std::size_t(size));
    for (int p = 0; p < size; ++p) {
        PositionStats &ps = out.positions[std::size_t(p)];
        ps.numbers.resize(std::size_t(range));
        std::vector<int> counts(std::size_t(range), 0);
        for (int v = 0; v < range; ++v) {
            const std::size_t at = std::size_t(p * range + v);
            NumberStats &s = ps.numbers[std::size_t(v)];
            s.count = count[at];
            s.currentMiss = n - 1 - last[at];
            s.longestMiss = std::max(longest[at], s.currentMiss);
            counts[std::size_t(v)] = s.count;
        }
        ps.test = chi_square_test(counts, uniform);
    }

    for (std::size_t s = 0; s < 5; ++s) {
        Distribution &d = out.distributions[s];
        d.labels = t.labels[s];
        d.probabilities = t.probabilities[s];
        d.observed.assign(d.probabilities.size(), 0);
        for (std::size_t i = 0; i < raw[s].size(); ++i) {
            if (t.keep[s][i] >= 0)
                d.observed[std::size_t(t.keep[s][i])] += raw[s][i];
        }
        d.test = chi_square_test(d.observed, d.probabilities);
    }

    // A number comes at a position with chance q = 1/range each draw: its
    // current 遗漏 is at least m with chance (1 - q)^m for m up to n, so it
    // averages (1 - q)(1 - (1 - q)^n) / q, near range - 1 on a long window.
    const double q = 1.0 / range;
    out.expectedCount = n * q;
    out.expectedMiss = (1.0 - q) * (1.0 - std::pow(1.0 - q, n)) / q;
    out.expectedLongestMiss = expectedLongestRun(n, q);
    return out;
}
