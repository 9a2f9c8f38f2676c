/*
 * Draws a random set of bet numbers, deals them alternately into two halves, and counts the marks
 * in each half. draw_halves produces the HalfMarks vector that count_halves tallies. count_halves
 * reads eight one-byte marks per 64-bit word and counts the last few marks one at a time.
 */
#include "lottery/draw.h"

#include "common/rng.h"

#include <algorithm>
#include <cstring>
#include <numeric>

HalfMarks draw_halves(int poolSize, int count, Rng &rng)
{
    HalfMarks marks;
    poolSize = std::max(poolSize, 0);
    count = std::clamp(count, 0, poolSize);
    const auto size = static_cast<std::size_t>(poolSize);
    std::vector<std::uint32_t> pool(size);
    std::iota(pool.begin(), pool.end(), std::uint32_t(0));
    marks.half.assign(size, 0);

    std::uint32_t left = std::uint32_t(poolSize);
    for (int k = 1; k <= count; ++k) {
        const std::uint32_t j = rng.below(left);
        const std::uint32_t v = pool[j];
        // The last remaining number moves into the drawn slot, so pool[0..left-1] always holds the
        // undrawn numbers and no number is drawn twice.
        pool[j] = pool[left - 1];
        --left;
        marks.half[v] = (k % 2 == 1) ? 1 : 2;
    }
    // Odd-numbered draws go to the first half, so a count of 5 gives 5 - 2 = 3 first and 2 second.
    marks.firstCount = count - count / 2;
    marks.secondCount = count / 2;
    return marks;
}

HalfCounts count_halves(const std::vector<std::uint8_t> &half)
{
    constexpr std::uint64_t kLow = 0x0101010101010101ULL;
    HalfCounts counts;
    std::uint64_t first = 0, second = 0, bad = 0;
    const std::uint8_t *p = half.data();
    const std::size_t n = half.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        const std::uint64_t ones = w & kLow;
        const std::uint64_t twos = (w >> 1) & kLow;
        // Above 2: a bit above the second set, or both low bits (3).
        bad |= (w & ~(kLow * 3)) | (ones & twos);
        // Each byte of ones and twos is 0 or 1: the product's top byte is
        // their sum.
        first += (ones * kLow) >> 56;
        second += (twos * kLow) >> 56;
    }
    // The final n % 8 marks, too few to fill a word, are counted singly; with 13 marks that is the
    // last 5.
    for (; i < n; ++i) {
        first += p[i] == 1;
        second += p[i] == 2;
        bad |= p[i] > 2;
    }
    counts.first = int(first);
    counts.second = int(second);
    counts.valid = bad == 0;
    return counts;
}
