#pragma once
// From history to conditions: the boxes of the filtered draw filled from
// past draws. The filter is still a condition on the bets, so the draw
// stays uniform over the bets that pass it; nothing here makes a number
// more or less likely than the conditions say.
#include "platform/outcome.h"
#include "plays/play_type.h"
#include "tools/draw_check.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// What goes into the filtered draw's boxes; a box without a value is left
// as it is.
struct ConditionFill {
    std::optional<QString> dans;  // 胆码
    std::optional<QString> kills; // 杀号
    std::optional<QString> sumFrom, sumTo;
};

// The numbers of a mask as a number box takes them: SSC "0 3 7", the
// others "01 05 10".
QString number_set_text(const BetShape &shape, std::uint32_t mask);

// The numbers the reading looks at in a draw, as a mask: the positions it
// reads (from .. from + k - 1), or the whole draw for 任选.
std::uint32_t reading_numbers(const CheckPlay &play, const Draw &draw);

// The last draw's numbers for the play: as 胆码 every one must fit in a bet,
// so more different numbers than a bet holds is an Unreadable failure
// saying so; as 杀号 any count goes. An empty window is a failure too.
Result<std::uint32_t> last_draw_dans(const CheckPlay &play, std::span<const Draw> window);
Result<std::uint32_t> last_draw_kills(const CheckPlay &play, std::span<const Draw> window);

// The numbers whose 遗漏 over the reading's numbers (draws since one of
// them was it) is above `misses`; the window's length for a number that
// never came in it.
std::uint32_t numbers_missing_over(const CheckPlay &play, std::span<const Draw> window, int misses);

// The narrowest 和值 range holding at least `percent` % of the window's
// draws, summing the numbers the reading looks at; of equally narrow ones
// the lowest. Only for readings whose bets have a draw's sum: not 任选 of
// fewer numbers than the draw. An empty window or such a reading is a
// failure.
Result<std::pair<int, int>> sum_range_covering(const CheckPlay &play, std::span<const Draw> window, double percent);
