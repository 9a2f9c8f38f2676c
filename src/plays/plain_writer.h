#pragma once
// The lists of the play types the toolbox alone offers, in the forms the
// betting sites take them: SSC bets (组三, 组六, 二星组选) on one line with
// single spaces, like the pages' SSC lists; every other bet one a line,
// CR LF after each. In comma mode the SSC spaces become "," and every
// line's bet is followed by ",".
#include "plays/play_type.h"

PlayBets plain_bet_lines(const PlayType &play, HalfMarks marks, bool comma);
