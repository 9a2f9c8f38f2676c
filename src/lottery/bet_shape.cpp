#include "lottery/bet_shape.h"

#include <algorithm>

namespace {

// Up to this many numbers are read from one entry; more can be no bet.
constexpr int kMaxRead = 32;
struct ReadNumbers {
    // Only the first `count` are read: left unset, as an entry is read for
    // every line of a big base.
    std::array<int, kMaxRead> v;
    int count = 0;
    bool push(int x)
    {
        if (count == kMaxRead)
            return false;
        v[std::size_t(count++)] = x;
        return true;
    }
};

// Digit runs of an entry, each read as numbers: one or two digits make one
// number, a longer run of even length is read two digits a number. False
// for any character but digits, spaces and commas, an odd longer run, or
// more numbers than any bet holds.
bool readNumbers(QStringView entry, ReadNumbers &out)
{
    qsizetype i = 0;
    const qsizetype n = entry.size();
    while (i < n) {
        const char16_t c = entry[i].unicode();
        if (c == u' ' || c == u',') {
            ++i;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        qsizetype j = i;
        while (j < n && entry[j] >= u'0' && entry[j] <= u'9')
            ++j;
        const qsizetype len = j - i;
        if (len <= 2) {
            int v = 0;
            for (qsizetype t = i; t < j; ++t)
                v = v * 10 + (entry[t].unicode() - u'0');
            if (!out.push(v))
                return false;
        } else if (len % 2 == 0) {
            for (qsizetype t = i; t < j; t += 2) {
                if (!out.push((entry[t].unicode() - u'0') * 10 + (entry[t + 1].unicode() - u'0')))
                    return false;
            }
        } else {
            return false;
        }
        i = j;
    }
    return true;
}

// SSC: every digit is a number; spaces and commas may stand between.
bool readDigits(QStringView entry, ReadNumbers &out)
{
    for (QChar c : entry) {
        if (c == u' ' || c == u',')
            continue;
        if (c < u'0' || c > u'9' || !out.push(c.unicode() - u'0'))
            return false;
    }
    return true;
}

// 组三's 90 bets, ascending: the three digits sorted, exactly two the same.
struct PairTable {
    std::array<int, 90> code{};  // bet ordinal -> 100a + 10b + c
    std::array<int, 1000> bet{}; // 100a + 10b + c -> ordinal, -1 for no bet
    PairTable()
    {
        bet.fill(-1);
        int n = 0;
        for (int a = 0; a < 10; ++a) {
            for (int b = a; b < 10; ++b) {
                for (int c = b; c < 10; ++c) {
                    if ((a == b) != (b == c)) {
                        code[std::size_t(n)] = a * 100 + b * 10 + c;
                        bet[std::size_t(a * 100 + b * 10 + c)] = n++;
                    }
                }
            }
        }
    }
};

const PairTable &pairTable()
{
    static const PairTable table;
    return table;
}

} // namespace

QStringView position_name(Lottery lottery, int position)
{
    static constexpr QStringView ssc[] = {u"万位", u"千位", u"百位", u"十位", u"个位"};
    static constexpr QStringView c11x5[] = {u"第一位", u"第二位", u"第三位", u"第四位", u"第五位"};
    static constexpr QStringView pk10[] = {u"冠军",   u"亚军",   u"第三名", u"第四名", u"第五名",
                                           u"第六名", u"第七名", u"第八名", u"第九名", u"第十名"};
    if (position < 0)
        return {};
    switch (lottery) {
    case Lottery::Ssc: return position < 5 ? ssc[position] : QStringView();
    case Lottery::C11x5: return position < 5 ? c11x5[position] : QStringView();
    case Lottery::Pk10: return position < 10 ? pk10[position] : QStringView();
    }
    return {};
}

int bet_arrangements(int n, int r)
{
    int p = 1;
    for (int i = 0; i < r; ++i)
        p *= n - i;
    return p;
}

int bet_combinations(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    long long c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return int(c);
}

int BetShape::total() const
{
    switch (kind) {
    case ShapeKind::Digits: {
        int t = 1;
        for (int i = 0; i < k; ++i)
            t *= 10;
        return t;
    }
    case ShapeKind::Arrangement: return bet_arrangements(range(), k);
    case ShapeKind::Combination: return bet_combinations(range(), k);
    case ShapeKind::Pair: return 90;
    case ShapeKind::Positional: return positions() * range();
    case ShapeKind::Sum: return range();
    }
    return 0;
}

int bet_ordinal(const BetShape &shape, const BetNumbers &numbers)
{
    const int n = shape.range();
    const auto inRange = [&](int v) { return v >= shape.low && v <= shape.high; };
    switch (shape.kind) {
    case ShapeKind::Pair: {
        if (!inRange(numbers[0]) || !inRange(numbers[1]) || !inRange(numbers[2]))
            return -1;
        return pairTable().bet[std::size_t(numbers[0] * 100 + numbers[1] * 10 + numbers[2])];
    }
    case ShapeKind::Positional:
        if (!inRange(numbers[0]) || numbers[1] < 0 || numbers[1] >= shape.positions())
            return -1;
        return numbers[1] * n + numbers[0] - shape.low;
    case ShapeKind::Sum: return inRange(numbers[0]) ? numbers[0] - shape.low : -1;
    default: break;
    }
    int ordinal = 0;
    std::uint32_t used = 0;
    int previous = -1;
    for (int i = 0; i < shape.k; ++i) {
        const int a = numbers[std::size_t(i)] - shape.low;
        if (a < 0 || a >= n)
            return -1;
        switch (shape.kind) {
        case ShapeKind::Digits: ordinal = ordinal * 10 + a; break;
        case ShapeKind::Arrangement: {
            if (used & (1u << a))
                return -1;
            // Unused numbers below this one each lead a block of bets, of
            // the arrangements of the numbers still free: read as digits of
            // falling base n - i. The numbers before this one are counted by
            // comparison, which costs less than a bit count the processor
            // may not have an instruction for; a big base reads 100,000 bets.
            int below = a;
            for (int j = 0; j < i; ++j)
                below -= numbers[std::size_t(j)] - shape.low < a ? 1 : 0;
            ordinal = ordinal * (n - i) + below;
            used |= 1u << a;
            break;
        }
        case ShapeKind::Combination:
            if (a <= previous)
                return -1;
            for (int u = previous + 1; u < a; ++u)
                ordinal += bet_combinations(n - 1 - u, shape.k - 1 - i);
            previous = a;
            break;
        default: return -1; // read whole above
        }
    }
    return ordinal;
}

BetNumbers bet_numbers(const BetShape &shape, int ordinal)
{
    BetNumbers out{};
    const int n = shape.range();
    switch (shape.kind) {
    case ShapeKind::Pair: {
        const int code = pairTable().code[std::size_t(ordinal)];
        out[0] = code / 100;
        out[1] = code / 10 % 10;
        out[2] = code % 10;
        break;
    }
    case ShapeKind::Positional:
        out[0] = ordinal % n + shape.low;
        out[1] = ordinal / n;
        break;
    case ShapeKind::Sum: out[0] = ordinal + shape.low; break;
    case ShapeKind::Digits:
        for (int i = shape.k - 1; i >= 0; --i) {
            out[std::size_t(i)] = ordinal % 10;
            ordinal /= 10;
        }
        break;
    case ShapeKind::Arrangement: {
        std::uint32_t used = 0;
        for (int i = 0; i < shape.k; ++i) {
            const int block = bet_arrangements(n - 1 - i, shape.k - 1 - i);
            int skip = ordinal / block;
            ordinal %= block;
            int a = 0;
            for (;; ++a) {
                if (used & (1u << a))
                    continue;
                if (skip-- == 0)
                    break;
            }
            used |= 1u << a;
            out[std::size_t(i)] = a + shape.low;
        }
        break;
    }
    case ShapeKind::Combination: {
        int a = 0;
        for (int i = 0; i < shape.k; ++i) {
            for (;; ++a) {
                const int block = bet_combinations(n - 1 - a, shape.k - 1 - i);
                if (ordinal < block)
                    break;
                ordinal -= block;
            }
            out[std::size_t(i)] = a + shape.low;
            ++a;
        }
        break;
    }
    }
    return out;
}

QString bet_text(const BetShape &shape, const BetNumbers &numbers)
{
    QString out;
    if (shape.kind == ShapeKind::Positional) {
        out = position_name(shape.lottery, numbers[1]).toString() + u' ';
        const int v = numbers[0];
        if (shape.lottery != Lottery::Ssc)
            out += QChar(u'0' + v / 10);
        out += QChar(u'0' + v % 10);
        return out;
    }
    // SSC bets of every shape are digits side by side, as the sites take them.
    if (shape.lottery == Lottery::Ssc) {
        for (int i = 0; i < shape.k; ++i)
            out += QChar(u'0' + numbers[std::size_t(i)]);
        return out;
    }
    for (int i = 0; i < shape.k; ++i) {
        if (i)
            out += u' ';
        const int v = numbers[std::size_t(i)];
        out += QChar(u'0' + v / 10);
        out += QChar(u'0' + v % 10);
    }
    return out;
}

void sort_numbers(BetNumbers &numbers, int k)
{
    // At most kMaxPositions numbers: an insertion sort.
    for (int i = 1; i < k; ++i) {
        for (int j = i; j > 0 && numbers[std::size_t(j - 1)] > numbers[std::size_t(j)]; --j)
            std::swap(numbers[std::size_t(j - 1)], numbers[std::size_t(j)]);
    }
}

std::optional<BetNumbers> parse_bet(const BetShape &shape, QStringView entry)
{
    int position = 0;
    if (shape.kind == ShapeKind::Positional) {
        // The position's name leads; a colon may follow it.
        entry = entry.trimmed();
        position = -1;
        for (int p = 0; p < shape.positions(); ++p) {
            const QStringView name = position_name(shape.lottery, p);
            if (entry.startsWith(name)) {
                position = p;
                entry = entry.sliced(name.size()).trimmed();
                break;
            }
        }
        if (position < 0)
            return std::nullopt;
        if (entry.startsWith(u':') || entry.startsWith(u'：'))
            entry = entry.sliced(1);
    }
    ReadNumbers values;
    const bool read = shape.lottery == Lottery::Ssc ? readDigits(entry, values) : readNumbers(entry, values);
    if (!read || values.count != shape.k)
        return std::nullopt;
    BetNumbers out{};
    std::uint32_t seen = 0;
    for (int i = 0; i < shape.k; ++i) {
        const int v = values.v[std::size_t(i)];
        if (v < shape.low || v > shape.high)
            return std::nullopt;
        if (shape.kind == ShapeKind::Arrangement || shape.kind == ShapeKind::Combination) {
            if (seen & (1u << v))
                return std::nullopt;
            seen |= 1u << v;
        }
        out[std::size_t(i)] = v;
    }
    if (shape.kind == ShapeKind::Combination || shape.kind == ShapeKind::Pair)
        sort_numbers(out, shape.k);
    if (shape.kind == ShapeKind::Positional)
        out[1] = position;
    // 组三 takes exactly one pair: a bet of three like or three different digits is no 组三.
    if (shape.kind == ShapeKind::Pair && bet_ordinal(shape, out) < 0)
        return std::nullopt;
    return out;
}

std::optional<std::uint32_t> parse_number_set(const BetShape &shape, QStringView field)
{
    ReadNumbers values;
    const bool read = shape.lottery == Lottery::Ssc ? readDigits(field, values) : readNumbers(field, values);
    if (!read)
        return std::nullopt;
    std::uint32_t mask = 0;
    for (int i = 0; i < values.count; ++i) {
        const int v = values.v[std::size_t(i)];
        if (v < shape.low || v > shape.high)
            return std::nullopt;
        mask |= 1u << v;
    }
    return mask;
}
