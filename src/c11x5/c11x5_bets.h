#pragma once
// 11x5 bets: a draw is five different numbers out of 01..11. The five play
// types either keep the numbers in position order (direct selection) or list
// a set of different numbers in ascending order (group and any-N).
#include "lottery/draw.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class Rng;

// Every bet of `numbers` different numbers out of 01..11, indexed by bet
// number: ordered (direct selection) in position order, else (group and
// any-N) as ascending sets. The first number runs outermost from 01 to 11,
// each later one innermost; direct selection skips tuples that repeat a
// number, sets take only strictly increasing tuples. Numbers are two digits
// joined by single spaces ("02 01 03"). Empty for numbers outside 1..5
// (ordered) or 1..8 (sets, up to 任选八).
QList<QString> c11x5_bet_table(int numbers, bool ordered);

struct C11x5Bets {
    QString all;        // the drawn bets in bet-number order, one a line, CR LF after each
    QString firstHalf;  // bets drawn 1st, 3rd, 5th, ... in bet-number order, same form
    QString secondHalf; // bets drawn 2nd, 4th, ... in bet-number order, same form
    int firstCount = 0;
    int secondCount = 0;
};

// One generation's draw, before its texts are built: the page shows the
// half sizes and lets the window repaint before it reads the separator and
// lists the bets.
// half is indexed by bet number: 0 not drawn, 1 first half, 2 second half.
struct C11x5Draw : HalfMarks {
    QList<QString> bets; // the play type's bet table
};

// Draws count different bets of c11x5_bet_table(numbers, ordered) with
// draw_halves over its bet numbers: odd draws to the first half, even draws
// to the second. count is held to 0..N; an empty table gives nothing.
C11x5Draw c11x5_draw(int numbers, bool ordered, int count, Rng &rng);

// The three lists of a draw, in bet-number order, one bet a line with CR LF
// after each, each bet followed by "," in comma mode.
C11x5Bets c11x5_bet_texts(const C11x5Draw &draw, bool comma);
