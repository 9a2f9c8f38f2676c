#pragma once
// The draw behind every generation of the three lotteries: count different
// bets out of a pool of bet numbers, dealt alternately into two halves.
#include <cstdint>
#include <vector>

class Rng;

// Which half each bet number went to: 0 not drawn, 1 first half, 2 second
// half; indexed by bet number, sized to the pool.
struct HalfMarks {
    std::vector<std::uint8_t> half;
    int firstCount = 0;
    int secondCount = 0;
};

// Draws count different bet numbers out of 0..poolSize - 1 uniformly without
// replacement: each pick is rng.below(left) over the numbers that remain,
// and the pick's place is taken by the pool's last entry. The 1st, 3rd,
// 5th, ... draw goes to the first half, the 2nd, 4th, ... to the second.
// count is held to 0..poolSize. A fixed seed gives the same draw on every
// lottery's pool, since each draw asks the generator exactly once.
HalfMarks draw_halves(int poolSize, int count, Rng &rng);

struct HalfCounts {
    int first = 0;
    int second = 0;
    bool valid = true;
};
// How many marks are 1 and how many 2; `valid` is false when some mark is
// above 2, and then the counts mean nothing. Eight marks a step: the lists
// run to 151,200 marks and are counted on every generation.
HalfCounts count_halves(const std::vector<std::uint8_t> &half);
