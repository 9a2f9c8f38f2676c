#pragma once
#include "lottery/bet_grid.h"

// PK10 win check: the user types a real draw into a column's win-check box,
// one digit a position (1-9 for 01-09, 0 for 10), and the column's label
// tells at once whether that draw's first k numbers are among its bets.
#include <QString>
#include <QStringView>

// The bet text that a typed draw stands for ("20" gives "02 10", "108" gives
// "01 10 08"), or an empty text when the input is not exactly k characters
// each an ASCII digit 0-9. Repeated numbers are not refused: "11" gives
// "01 01", which no bet holds.
QString pk10_draw_text(QStringView typed, int k);

// The win label's caption for a typed draw against the result box's text:
// "中奖查询" while the input is not a complete draw (wrong length, or any
// character other than the digits 0-9), "中奖了:)" when the draw text occurs
// anywhere in the results (plain substring search), "不中:(" otherwise.
// With the grid of the generation that wrote the results, the draw is looked
// up instead of searched for; the caption is the same.
QString pk10_win_caption(QStringView typed, int k, QStringView results, const BetGrid *grid = nullptr);
