#pragma once
// 条件出号: the conditions a player puts on the bets of a play type (缩水),
// the exact set of bets that pass them, and a uniform draw from that set.
#include "lottery/bet_shape.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Rng;

// The three forms of an SSC three-digit bet, as bits of BetConditions::forms.
enum SscForm : std::uint8_t {
    FormLeopard = 1, // 豹子: all three digits the same
    FormPair = 2,    // 组三: exactly two the same
    FormSix = 4,     // 组六: three different digits
};

// A 012 路 pattern that leaves every position free.
inline constexpr std::array<int, kMaxPositions> kAnyRoute = [] {
    std::array<int, kMaxPositions> route{};
    route.fill(-1);
    return route;
}();

// Every condition is optional; an empty set of conditions passes every bet.
// Number masks have bit v set for number v.
struct BetConditions {
    std::optional<std::pair<int, int>> sum;  // the numbers' sum, inclusive range
    std::optional<std::pair<int, int>> span; // largest minus smallest, inclusive
    std::optional<int> odd;                  // how many numbers are odd (odd:even = odd : k - odd)
    std::optional<int> big;                  // how many are big (big:small), see BetShape::bigFrom
    // 012 路 per position: the remainder of the number divided by 3, or -1
    // for any.
    std::array<int, kMaxPositions> route = kAnyRoute;
    // 定位胆: the position's number must be one of these (0: no condition).
    std::array<std::uint32_t, kMaxPositions> positionDans{};
    // 定位杀号: the position's number must be none of these.
    std::array<std::uint32_t, kMaxPositions> positionKills{};
    std::uint32_t anyDans = 0;  // 胆码: every one of these occurs in the bet
    std::uint32_t anyKills = 0; // 杀号: none of these occurs in the bet
    // SSC three-digit bets only: the forms allowed (0: no condition).
    std::uint8_t forms = 0;
    // 不含连号: no two numbers of the bet differ by exactly one.
    bool noConsecutive = false;
    // 容错: a bet passes when at least this many of the set conditions hold
    // (see set_conditions); 0, or as many as are set, asks for all of them.
    int atLeast = 0;
};

// How many conditions are set, each counted once for 容错: the sum, the
// span, the odd count, the big count, the 012 路 pattern, 胆码, 杀号, each
// position's 定位胆 and 定位杀号, the forms and 不含连号.
int set_conditions(const BetShape &shape, const BetConditions &conditions);

// Reads a 012 路 pattern: one character a position, "0", "1" or "2", or "*"
// for any; an empty text sets no condition. std::nullopt when the length
// is not k or a character is none of those.
std::optional<std::array<int, kMaxPositions>> parse_route(QStringView text, int k);

// True when the bet passes: every condition holds or, with 容错, at least
// conditions.atLeast of them.
bool bet_passes(const BetShape &shape, const BetConditions &conditions, const BetNumbers &numbers);

// The exact number of bets that pass, and their ordinals in ascending order
// (the page's list order). One walk of the bets, skipping at each position
// the numbers that the per-position conditions rule out.
int filtered_count(const BetShape &shape, const BetConditions &conditions);
std::vector<std::uint32_t> filtered_ordinals(const BetShape &shape, const BetConditions &conditions);

struct FilteredDraw {
    int available = 0; // bets that pass
    int wanted = 0;    // the count asked for
    int drawn = 0;     // min(wanted, available): the clamp the user is shown
    // By ordinal (size total): 0 not drawn, 1 drawn at an odd step (first
    // half), 2 at an even step (second half).
    std::vector<std::uint8_t> half;
};

// Draws min(count, available) different bets from the passing set, each pick
// uniform over the passing bets not yet drawn (the pick replaced by the
// pool's last entry, as the pages draw), odd draws to the first half.
// count below 0 counts as 0; nothing passes: nothing is drawn.
FilteredDraw filtered_draw(const BetShape &shape, const BetConditions &conditions, int count, Rng &rng);
