#include "pk10/pk10_bets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr int kNumbers = 10;

// Ordered picks of r numbers out of n: n x (n - 1) x ... x (n - r + 1).
int arrangements(int n, int r)
{
    int p = 1;
    for (int i = 0; i < r; ++i)
        p *= n - i;
    return p;
}

// The two characters of number v (1..10): "01" .. "10".
inline std::array<char16_t, 2> numberChars(unsigned v)
{
    return {v == 10 ? u'1' : u'0', char16_t(u'0' + v % 10)};
}

inline void putNumber(char16_t *at, std::uint8_t v)
{
    const std::array<char16_t, 2> c = numberChars(v);
    at[0] = c[0];
    at[1] = c[1];
}

// Writes the drawn bets of one run, in ordinal order, into the whole list
// and the half each went to. Line length is fixed per play type and mode, so
// each line is one small constant-size copy.
template <int K, bool Comma> void writeLists(const std::vector<std::uint8_t> &half, int count, Pk10Bets &bets)
{
    // One line: K numbers joined by spaces, "," in comma mode, CR LF.
    constexpr int betLength = 3 * K - 1;
    constexpr int lineLength = betLength + (Comma ? 1 : 0) + 2;
    static constexpr std::array<char16_t, lineLength> line0 = [] {
        std::array<char16_t, lineLength> l{};
        std::fill(l.begin(), l.end(), u' ');
        if constexpr (Comma)
            l[betLength] = u',';
        l[lineLength - 2] = u'\r';
        l[lineLength - 1] = u'\n';
        return l;
    }();
    std::array<char16_t, lineLength> line = line0;

    bets.grid = {count, betLength, lineLength, 0, 0};
    bets.all = QString(qsizetype(count) * lineLength, Qt::Uninitialized);
    bets.firstHalf = QString(qsizetype(bets.firstCount) * lineLength, Qt::Uninitialized);
    bets.secondHalf = QString(qsizetype(bets.secondCount) * lineLength, Qt::Uninitialized);
    char16_t *toAll = reinterpret_cast<char16_t *>(bets.all.data());
    char16_t *toHalf[3] = {nullptr, reinterpret_cast<char16_t *>(bets.firstHalf.data()),
                           reinterpret_cast<char16_t *>(bets.secondHalf.data())};

    // Walk the bets in ordinal order. The first K - 1 numbers (the prefix)
    // advance like an odometer: `bet` holds them and `used` their bits (bit
    // v for number v); the next prefix raises the last of its positions
    // that can take a larger unused number and fills the positions after it
    // with the smallest unused ones, rewriting only the numbers that change.
    // Under each prefix the last number takes every number left, in
    // ascending order: the tight loop where almost all lines are written.
    constexpr unsigned kAll = 0x7FE; // bits 1..10
    constexpr int kLast = K - 1;
    // The characters before the last number, and those after it.
    constexpr int kPrefix = 3 * kLast;
    static constexpr auto kTail = [] {
        std::array<char16_t, lineLength - kPrefix - 2> tail{};
        std::copy(line0.begin() + kPrefix + 2, line0.end(), tail.begin());
        return tail;
    }();
    std::array<unsigned, K> bet{};
    unsigned used = 0;
    for (int i = 0; i < kLast; ++i) {
        bet[std::size_t(i)] = unsigned(i + 1);
        used |= 1u << (i + 1);
        putNumber(line.data() + 3 * i, std::uint8_t(i + 1));
    }
    const std::uint8_t *marks = half.data();
    const std::uint8_t *const marksEnd = marks + half.size();
    int left = count;
    for (;;) {
        for (unsigned rest = kAll & ~used; rest && marks != marksEnd; rest &= rest - 1, ++marks) {
            if (const std::uint8_t h = *marks) {
                // The last number goes straight into the lists, not through
                // `line`: copying a line just written to would stall the
                // processor on every bet.
                const std::array<char16_t, 2> last = numberChars(unsigned(std::countr_zero(rest)));
                for (char16_t *to : {toAll, toHalf[h]}) {
                    std::memcpy(to, line.data(), kPrefix * sizeof(char16_t));
                    to[kPrefix] = last[0];
                    to[kPrefix + 1] = last[1];
                    std::memcpy(to + kPrefix + 2, kTail.data(), sizeof kTail);
                }
                toAll += lineLength;
                toHalf[h] += lineLength;
                if (--left == 0)
                    return;
            }
        }
        int i = kLast - 1;
        for (; i >= 0; --i) {
            const unsigned v = bet[std::size_t(i)];
            used &= ~(1u << v);
            const unsigned larger = kAll & ~used & ~((2u << v) - 1);
            if (larger) {
                const unsigned next = unsigned(std::countr_zero(larger));
                bet[std::size_t(i)] = next;
                used |= 1u << next;
                putNumber(line.data() + 3 * i, std::uint8_t(next));
                break;
            }
        }
        if (i < 0 || marks == marksEnd)
            return;
        for (int j = i + 1; j < kLast; ++j) {
            const unsigned next = unsigned(std::countr_zero(kAll & ~used));
            bet[std::size_t(j)] = next;
            used |= 1u << next;
            putNumber(line.data() + 3 * j, std::uint8_t(next));
        }
    }
}

// The writer for the play type and separator mode.
void writeMarked(int k, const std::vector<std::uint8_t> &half, int count, bool comma, Pk10Bets &bets)
{
    switch (k * 2 + (comma ? 1 : 0)) {
    case 4: writeLists<2, false>(half, count, bets); break;
    case 5: writeLists<2, true>(half, count, bets); break;
    case 6: writeLists<3, false>(half, count, bets); break;
    case 7: writeLists<3, true>(half, count, bets); break;
    case 8: writeLists<4, false>(half, count, bets); break;
    case 9: writeLists<4, true>(half, count, bets); break;
    case 10: writeLists<5, false>(half, count, bets); break;
    case 11: writeLists<5, true>(half, count, bets); break;
    case 12: writeLists<6, false>(half, count, bets); break;
    default: writeLists<6, true>(half, count, bets); break;
    }
}

} // namespace

int pk10_bet_total(int k)
{
    return k >= 2 && k <= 6 ? arrangements(kNumbers, k) : 0;
}

QString pk10_bet_text(int k, int ordinal)
{
    const int total = pk10_bet_total(k);
    if (total == 0 || ordinal < 0 || ordinal >= total)
        return {};
    // Ascending text order is lexicographic order of the number tuples, so
    // the ordinal reads as a mixed-radix number: each choice at position i
    // is followed by arrangements(9 - i, k - 1 - i) bets sharing that prefix.
    std::vector<std::uint8_t> left(kNumbers);
    std::iota(left.begin(), left.end(), std::uint8_t(1));
    QString out(3 * k - 1, QLatin1Char(' '));
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    int rest = ordinal;
    for (int i = 0; i < k; ++i) {
        const int block = arrangements(kNumbers - 1 - i, k - 1 - i);
        const auto pick = left.begin() + rest / block;
        rest %= block;
        putNumber(p + 3 * i, *pick);
        left.erase(pick);
    }
    return out;
}

Pk10Bets pk10_draw_bets(int k, int count, bool comma, Rng &rng)
{
    Pk10Bets bets;
    const int total = pk10_bet_total(k);
    if (total == 0)
        return bets;
    HalfMarks marks = draw_halves(total, count, rng);
    bets.firstCount = marks.firstCount;
    bets.secondCount = marks.secondCount;
    count = marks.firstCount + marks.secondCount;
    if (count == 0)
        return bets;

    writeMarked(k, marks.half, count, comma, bets);
    return bets;
}

Pk10Bets pk10_bet_texts(int k, const std::vector<std::uint8_t> &half, bool comma)
{
    Pk10Bets bets;
    const int total = pk10_bet_total(k);
    if (total == 0 || int(half.size()) != total)
        return bets;
    const HalfCounts counts = count_halves(half);
    if (!counts.valid)
        return {};
    bets.firstCount = counts.first;
    bets.secondCount = counts.second;
    const int count = bets.firstCount + bets.secondCount;
    if (count > 0)
        writeMarked(k, half, count, comma, bets);
    return bets;
}
