#pragma once
// The bets the tools work on, numbered the way the pages list them.
//
// Every play type is one of six shapes over a range
// of numbers: digits that may repeat (SSC), ordered picks of
// different numbers (direct selection of 11x5 and PK10), ascending sets
// (11x5 group and any-N, SSC 组六 and 二星组选), SSC 组三's three digits
// with one pair, 定位胆's position and number, and PK10 冠亚和's sum. A
// bet's ordinal is its place in the list order, which is the lexicographic
// order of its numbers (定位胆: position first, then number).
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class Lottery { Ssc = 0, C11x5 = 1, Pk10 = 2 };
// Every lottery, in the order of the enum (and of the pages).
inline constexpr Lottery kAllLotteries[] = {Lottery::Ssc, Lottery::C11x5, Lottery::Pk10};

enum class ShapeKind {
    Digits,      // k digits 0-9, repeats allowed: SSC
    Arrangement, // k different numbers in position order: 11x5/PK10 direct
    Combination, // k different numbers in ascending order: 11x5 group, any-N, SSC 组六
    Pair,        // SSC 组三: three digits ascending, exactly two of them the same (k 3)
    // 定位胆: one number at one position of the draw (k 1); numbers[0] is
    // the number, numbers[1] the position (0-based).
    Positional,
    Sum, // PK10 冠亚和: the sum of the first two numbers, low..high (k 1)
};

// The most numbers a bet holds (11x5 任选八) and the most positions a
// condition can name (the ten of a PK10 draw).
inline constexpr int kMaxPositions = 10;
using BetNumbers = std::array<int, kMaxPositions>;

struct BetShape {
    Lottery lottery;
    ShapeKind kind;
    int k;    // numbers in a bet
    int low;  // smallest number: 0 for SSC, else 1
    int high; // largest number: 9, 11 or 10

    int range() const { return high - low + 1; }
    // Every bet of the shape: 10^k, P(n, k), C(n, k), 90 (组三),
    // positions x range (定位胆) or range (冠亚和).
    int total() const;
    // The smallest number counted as big: SSC 5 (5-9), 11x5 and PK10 6,
    // 冠亚和 12 (12-19 big, 3-11 small, as the sites pay it).
    int bigFrom() const { return kind == ShapeKind::Sum ? 12 : lottery == Lottery::Ssc ? 5 : 6; }
    // The positions per-position conditions (定位胆, 定位杀号, 012 路) name:
    // the draw's positions for 定位胆, else the bet's k numbers.
    int positions() const { return kind == ShapeKind::Positional ? (lottery == Lottery::Pk10 ? 10 : 5) : k; }
};

// The shapes of the three lotteries: SSC k digits, 11x5 direct (ordered)
// or sets over 01-11, PK10 direct over 01-10.
constexpr BetShape ssc_shape(int k)
{
    return {Lottery::Ssc, ShapeKind::Digits, k, 0, 9};
}
constexpr BetShape c11x5_shape(ShapeKind kind, int k)
{
    return {Lottery::C11x5, kind, k, 1, 11};
}
constexpr BetShape pk10_shape(int k)
{
    return {Lottery::Pk10, ShapeKind::Arrangement, k, 1, 10};
}
// SSC group selection: k different digits as an ascending set (组六 k 3,
// 二星组选 k 2), and 组三.
constexpr BetShape ssc_set_shape(int k)
{
    return {Lottery::Ssc, ShapeKind::Combination, k, 0, 9};
}
constexpr BetShape ssc_pair_shape()
{
    return {Lottery::Ssc, ShapeKind::Pair, 3, 0, 9};
}
// 定位胆 of a lottery: any position of its draw, any number of its range.
constexpr BetShape positional_shape(Lottery lottery)
{
    return lottery == Lottery::Ssc     ? BetShape{lottery, ShapeKind::Positional, 1, 0, 9}
           : lottery == Lottery::C11x5 ? BetShape{lottery, ShapeKind::Positional, 1, 1, 11}
                                       : BetShape{lottery, ShapeKind::Positional, 1, 1, 10};
}
// PK10 冠亚和: 3 (01 + 02) to 19 (09 + 10).
constexpr BetShape pk10_sum_shape()
{
    return {Lottery::Pk10, ShapeKind::Sum, 1, 3, 19};
}

// The name of a draw position as 定位胆 bets are written: SSC 万位 to 个位,
// 11x5 第一位 to 第五位, PK10 冠军, 亚军, 第三名 to 第十名.
QStringView position_name(Lottery lottery, int position);

// Ordered picks of r out of n, n x (n - 1) x ... x (n - r + 1), and
// unordered ones, C(n, r) (0 when r is out of 0..n).
int bet_arrangements(int n, int r);
int bet_combinations(int n, int r);

// Ordinal of the bet with these numbers (in position order; a combination
// ascending), or -1 when they are not a bet of the shape.
int bet_ordinal(const BetShape &shape, const BetNumbers &numbers);
// The numbers of bet `ordinal` (0 .. total - 1).
BetNumbers bet_numbers(const BetShape &shape, int ordinal);
// As the pages write it: SSC digits side by side ("07"), otherwise two-digit
// numbers joined by single spaces ("02 10"); 定位胆 the position's name, a
// space and the number ("万位 7", "冠军 03").
QString bet_text(const BetShape &shape, const BetNumbers &numbers);

// Puts the first k numbers in ascending order.
void sort_numbers(BetNumbers &numbers, int k);

// The numbers of one pasted entry or typed field for a shape, in the order
// written. SSC: the entry must be exactly k digits. 11x5 and PK10: numbers
// are separated by spaces or commas; a run of more than two digits of even
// length is read two digits a number ("010203"). std::nullopt when the
// numbers do not form a bet of the shape: wrong count, a number out of
// range, a repeat where the shape forbids one. A combination or 组三 may be
// written in any order; it comes back ascending. 定位胆 is the position's
// name, then the number ("万位 7", "第一位:03").
std::optional<BetNumbers> parse_bet(const BetShape &shape, QStringView entry);

// The numbers typed into a condition field (胆码, 杀号): SSC digits, written
// side by side or separated; 11x5/PK10 numbers as parse_bet reads them.
// A bit mask with bit v set for number v; std::nullopt for a number out of
// the lottery's range or anything but digits, spaces and commas.
std::optional<std::uint32_t> parse_number_set(const BetShape &shape, QStringView field);
