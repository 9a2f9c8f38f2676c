#pragma once
// The hit bar of 大底验证: a long history shares each column of the bar
// among many draws.
#include <vector>

struct HitColumn {
    int draws = 0; // draws the column stands for
    int hits = 0;  // of those, draws with a hit
    double share() const { return draws == 0 ? 0.0 : double(hits) / draws; }
};

// The draws (a hit or not, in order) dealt into at most `columns` columns
// of as near equal counts as may be, in order; one a column when there are
// no more draws than columns.
std::vector<HitColumn> hit_columns(const std::vector<bool> &hits, int columns);

// How much of the hit colour a column shows, 0 to 1: its share of hits,
// except that a column with any hit shows at least a quarter of it, so that
// no hit disappears on a long history. A column is fully coloured only when
// every one of its draws hit.
double hit_strength(const HitColumn &column);
