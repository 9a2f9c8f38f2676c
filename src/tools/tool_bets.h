#pragma once
// The lists the tools hand out, written exactly as the page of the play
// type writes a generation: SSC bets on one line (five-star four a line),
// 11x5 and PK10 one bet a line with CR LF after each; "," in comma mode.
#include "plays/play_type.h"

#include <QString>

#include <cstdint>
#include <vector>

// half is indexed by ordinal (its size the play's pool): 0 not listed,
// 1 first half, 2 second half. Taken by value: the writers keep it while
// they work, so a caller that is done with it moves it in.
PlayBets tool_bet_texts(const PlayType &play, std::vector<std::uint8_t> half, bool comma);

// Marks the listed ordinals (ascending) alternately 1, 2, 1, ... in list
// order: the halves a big base is dealt into.
std::vector<std::uint8_t> alternate_halves(int total, const std::vector<std::uint32_t> &ordinals);

// What a tool's export is named by: the tool, the lottery and the reading of
// the play chosen ("条件出号" "11选5" "任选二"), so that every export names
// both, whichever play it is (a play the pages lack has no page name).
QString tool_export_name(QStringView tool, const CheckPlay &play);
