#pragma once
// SSC direct-selection bets: an n-star bet is n decimal digits, zero-padded.
#include "lottery/bet_grid.h"
#include "lottery/draw.h"

#include <QString>

#include <cstdint>
#include <vector>

class Rng;

// One generation's draw: which half each value went to (0 not drawn,
// 1 first half, 2 second half), indexed by the bet's value.
struct SscDraw : HalfMarks {
    int n = 0;
};

struct SscBets {
    QString all;        // ascending, one separator between bets (wrapped for five-star)
    QString firstHalf;  // bets drawn 1st, 3rd, 5th, ... in ascending order, one line
    QString secondHalf; // bets drawn 2nd, 4th, ... in ascending order, one line
    int firstCount = 0;
    int secondCount = 0;
    BetGrid grid; // where the bets stand in `all`
};

// Draws count distinct n-digit bets with draw_halves over the 10^n values:
// odd draws to the first half, even draws to the second. count is held to
// 0..10^n.
SscDraw ssc_draw(int n, int count, Rng &rng);

// The three texts of a draw, ascending, with "," (comma) or " " between bets;
// the full list optionally wrapped four bets a line.
SscBets ssc_bet_texts(const SscDraw &draw, bool comma, bool wrapFourPerLine);
