#include "lottery/draw.h"

#include "common/rng.h"

#include <algorithm>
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
        pool[j] = pool[left - 1];
        --left;
        marks.half[v] = (k % 2 == 1) ? 1 : 2;
    }
    marks.firstCount = count - count / 2;
    marks.secondCount = count / 2;
    return marks;
}
