#pragma once
// The lists the tools hand out, written exactly as the page of the play
// type writes a generation: SSC bets on one line (five-star four a line),
// 11x5 and PK10 one bet a line with CR LF after each; "," in comma mode.
#include "tools/bet_shape.h"

#include <QString>

#include <cstdint>
#include <vector>

struct ToolBets {
    QString all;        // every marked bet, in the page's order
    QString firstHalf;  // the bets marked 1, same order and form
    QString secondHalf; // the bets marked 2
    int firstCount = 0;
    int secondCount = 0;
};

// half is indexed by ordinal (its size the play's total): 0 not listed,
// 1 first half, 2 second half. Taken by value: the writers keep it while
// they work, so a caller that is done with it moves it in.
ToolBets tool_bet_texts(const ToolPlay &play, std::vector<std::uint8_t> half, bool comma);

// Marks the listed ordinals (ascending) alternately 1, 2, 1, ... in list
// order: the halves a big base is dealt into.
std::vector<std::uint8_t> alternate_halves(int total, const std::vector<std::uint32_t> &ordinals);
