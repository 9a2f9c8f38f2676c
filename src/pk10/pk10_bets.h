#pragma once
// PK10 direct-selection bets. A draw orders the ten numbers 01-10 over ten
// positions; a 前k直选 bet names the numbers of the first k positions in
// order, so it holds k different numbers, e.g. "03 10 01" for 前三直选.
#include "lottery/bet_grid.h"
#include "lottery/draw.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class Rng;

// Every 前k直选 bet: 10 x 9 x ... x (11 - k) for the k of 2..6 the lists
// are written for, else 0.
int pk10_bet_total(int k);

// Bet number `ordinal` (0 .. total - 1) of 前k直选, in ascending text order:
// ordinal 0 of 前二直选 is "01 02", ordinal 89 is "10 09". Empty when k or
// ordinal is out of range.
QString pk10_bet_text(int k, int ordinal);

struct Pk10Bets {
    QString all;        // every drawn bet, ascending, one a line
    QString firstHalf;  // bets drawn 1st, 3rd, 5th, ... ascending, one a line
    QString secondHalf; // bets drawn 2nd, 4th, ... ascending, one a line
    int firstCount = 0;
    int secondCount = 0;
    BetGrid grid; // where the bets stand in `all`
};

// Draws count different 前k直选 bets with draw_halves over the ordinals (odd
// draws to the first half, even draws to the second) and lists each set in ascending order: a bet a line, every line ended by
// CR LF, with "," before the break in comma mode. No bet drawn gives empty
// texts. count is limited to 0..total; k must be 2..6 (else all empty).
Pk10Bets pk10_draw_bets(int k, int count, bool comma, Rng &rng);

// The lists of a run whose bets are already marked: half is indexed by
// ordinal (size total), 0 not drawn, 1 first half, 2 second half. Same
// form as pk10_draw_bets; k must be 2..6, half the play's size and every
// mark 0, 1 or 2 (else all empty).
Pk10Bets pk10_bet_texts(int k, const std::vector<std::uint8_t> &half, bool comma);
