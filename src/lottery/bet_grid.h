#pragma once
// Where a generation put its bets in the text it wrote: count bets of equal
// length in ascending order, at fixed places. A win check on such a text
// looks the typed bet up by halving instead of scanning the whole list.
#include <QStringView>

struct BetGrid {
    qsizetype count = 0;
    int betLength = 0;
    // Characters from the start of one bet to the next on the same line.
    int stride = 0;
    // Bets per line when lines are wrapped (0: one line, or a bet a line
    // counted in stride), and the characters of the line break after each.
    int perLine = 0;
    int lineBreak = 0;

    qsizetype offsetOf(qsizetype i) const { return i * stride + (perLine > 0 ? (i / perLine) * lineBreak : 0); }
};

// True when bet equals one of the grid's bets in text. text must be the list
// the grid was made for; a bet of another length is never among them.
bool bet_grid_contains(QStringView text, const BetGrid &grid, QStringView bet);
