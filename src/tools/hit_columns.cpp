/*
 * Splits an ordered hit history into bar columns and gives each a colour strength.
 */
#include "tools/hit_columns.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>

std::vector<HitColumn> hit_columns(const std::vector<bool> &hits, int columns)
{
    const qint64 n = qint64(hits.size());
    const qint64 count = std::min<qint64>(n, std::max(columns, 0));
    std::vector<HitColumn> out(static_cast<std::size_t>(count));
    for (qint64 c = 0; c < count; ++c) {
        // Column c covers draws c·n/count up to (c+1)·n/count; 10 draws in 4 columns get 2, 3, 2,
        // 3. qint64 keeps c·n from overflowing.
        const qint64 from = c * n / count;
        const qint64 to = (c + 1) * n / count;
        HitColumn &column = out[std::size_t(c)];
        column.draws = int(to - from);
        for (qint64 d = from; d < to; ++d)
            column.hits += hits[std::size_t(d)] ? 1 : 0;
    }
    return out;
}

double hit_strength(const HitColumn &column)
{
    if (column.hits == 0)
        return 0.0;
    // Example: 1 hit in 4 draws gives 0.25 + 0.75 × 0.25 = 0.4375.
    return 0.25 + 0.75 * column.share();
}
