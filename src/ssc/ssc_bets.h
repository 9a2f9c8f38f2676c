#pragma once
// SSC direct-selection bets: an n-star bet is n decimal digits, zero-padded.
#include <QString>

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

struct SscBets {
    QString all;        // ascending, one separator between bets (wrapped for five-star)
    QString firstHalf;  // bets drawn 1st, 3rd, 5th, ... in ascending order, one line
    QString secondHalf; // bets drawn 2nd, 4th, ... in ascending order, one line
    int firstCount = 0;
    int secondCount = 0;
};

// Draws count distinct n-digit bets uniformly without replacement (each pick
// uniform over the pool that remains, the pick replaced by the pool's last
// entry), deals odd draws to the first half and even draws to the second,
// and builds the three texts with "," (comma) or " " between bets.
// count must lie within 0..10^n.
SscBets ssc_draw_bets(int n, int count, bool comma, bool wrapFourPerLine, Rng &rng);
