#pragma once
// 容错 and the shapes the position walk of bet_filter does not cover (组三,
// 定位胆, 冠亚和): the conditions taken one by one, a bet passing when no
// more of them fail than the player allows.
#include "tools/bet_filter.h"

#include <cstdint>
#include <vector>

// How many of the set conditions the bet fails. A 定位胆 bet stands at one
// position: the per-position conditions of the other positions hold for it.
int failed_conditions(const BetShape &shape, const BetConditions &conditions, const BetNumbers &numbers);

// The conditions a bet may fail and still pass: set_conditions - atLeast
// under 容错, else 0.
int allowed_failures(const BetShape &shape, const BetConditions &conditions);

// The bets with at most allowed_failures failed conditions: their count,
// and their ordinals ascending. One walk of the bets in list order, leaving
// out a branch as soon as its positions alone fail too many conditions.
int counted_filter_count(const BetShape &shape, const BetConditions &conditions);
std::vector<std::uint32_t> counted_filter_ordinals(const BetShape &shape, const BetConditions &conditions);
