#pragma once
// SSC direct-selection bets: an n-star bet is n decimal digits, zero-padded.
#include "lottery/bet_grid.h"

#include <QString>

#include <cstdint>
#include <vector>

class Rng;

struct SscPlay {
    int type;          // 2..5, the n of n-star
    int maxCount;      // 98, 998, 9998, 99998
    int countBox;      // T_ssc_canshu index
    int resultBox;     // T_ssc_canshu index
    int spaceButton;   // C_ssc_gn index of the separator pair's first button
    int commaButton;
    int firstLabel;    // Lssc_zhushu indexes of the half sizes
    int secondLabel;
    int firstButton;   // C_ssc_gn indexes whose tags keep the halves
    int secondButton;
    bool wrapped;      // five-star lists four bets a line
};

// The play type's row, or nullptr for a type outside 2..5.
const SscPlay *ssc_play(int type);

// One generation's draw: which half each value went to (0 not drawn,
// 1 first half, 2 second half), indexed by the bet's value.
struct SscDraw {
    int n = 0;
    std::vector<std::uint8_t> half;
    int firstCount = 0;
    int secondCount = 0;
};

struct SscBets {
    QString all;        // ascending, one separator between bets (wrapped for five-star)
    QString firstHalf;  // bets drawn 1st, 3rd, 5th, ... in ascending order, one line
    QString secondHalf; // bets drawn 2nd, 4th, ... in ascending order, one line
    int firstCount = 0;
    int secondCount = 0;
    BetGrid grid;       // where the bets stand in `all`
};

// Draws count distinct n-digit bets uniformly without replacement (each pick
// uniform over the pool that remains, the pick replaced by the pool's last
// entry) and deals odd draws to the first half, even draws to the second.
// count must lie within 0..10^n.
SscDraw ssc_draw(int n, int count, Rng &rng);

// The three texts of a draw, ascending, with "," (comma) or " " between bets;
// the full list optionally wrapped four bets a line.
SscBets ssc_bet_texts(const SscDraw &draw, bool comma, bool wrapFourPerLine);
