/*
 * Counts and lists, in ascending ordinal order, the bets of a play that fail no more conditions
 * than 容错 allows. set_conditions counts the conditions set, allowed_failures turns atLeast into
 * the number of failures a bet may have, and failed_conditions tallies one bet's failures. For
 * digits, arrangements and sets, CountedWalk goes depth first through the positions, adding
 * per-position failures on the way down and the whole-bet failures at each finished bet; a branch
 * whose certain failures already exceed the allowance is skipped by adding its size to the running
 * ordinal. Other shapes are tested bet by bet through bet_numbers.
 */
#include "tools/condition_count.h"

#include <algorithm>
#include <bit>

namespace {

bool formsApply(const BetShape &shape)
{
    return shape.kind == ShapeKind::Digits && shape.k == 3;
}

bool routeSet(const BetShape &shape, const BetConditions &c)
{
    for (int i = 0; i < shape.positions(); ++i) {
        if (c.route[std::size_t(i)] >= 0)
            return true;
    }
    return false;
}

// Failures of the conditions on a position's number: its 定位胆, its 定位杀号
// and, as a flag, its 012 路 (the pattern is one condition however many
// positions miss it).
struct PositionFailures {
    int count = 0;
    bool route = false;
};

PositionFailures positionFailures(const BetConditions &c, int position, int v)
{
    const std::size_t p = std::size_t(position);
    PositionFailures f;
    if (c.positionDans[p] && !(c.positionDans[p] & (1u << v)))
        ++f.count;
    if (c.positionKills[p] & (1u << v))
        ++f.count;
    // The remainder must match the position's route; with route 1, v = 4 passes (4 % 3 = 1) and v
    // = 5 fails.
    f.route = c.route[p] >= 0 && v % 3 != c.route[p];
    return f;
}

// Failures of the conditions on the bet as a whole, kills and the route
// aside (they are counted on the way down).
int wholeFailures(const BetShape &shape, const BetConditions &c, int sum, std::uint32_t mask, int odd, int big)
{
    int f = 0;
    if (c.sum && (sum < c.sum->first || sum > c.sum->second))
        ++f;
    if (c.span) {
        // Highest set bit minus lowest: mask {2, 5, 7} gives 7 - 2 = 5. Repeated digits share a
        // bit but leave both ends unchanged.
        const int s = (31 - std::countl_zero(mask)) - std::countr_zero(mask);
        if (s < c.span->first || s > c.span->second)
            ++f;
    }
    if (c.odd && odd != *c.odd)
        ++f;
    if (c.big && big != *c.big)
        ++f;
    // With no 胆码 set, anyDans is 0 and this never counts a failure.
    if ((mask & c.anyDans) != c.anyDans)
        ++f;
    if (c.noConsecutive && (mask & (mask >> 1)) != 0)
        ++f;
    if (formsApply(shape) && c.forms) {
        // Distinct numbers of a three-digit bet: 333 sets one bit (豹子), 335 two (组三), anything
        // else three (组六).
        const int distinct = std::popcount(mask);
        const std::uint8_t form = distinct == 1 ? FormLeopard : distinct == 2 ? FormPair : FormSix;
        if (!(c.forms & form))
            ++f;
    }
    return f;
}

// Bets in the branch below a number chosen at `depth` (0-based) with value
// v, before the next position is chosen.
int branchSize(const BetShape &shape, int depth, int v)
{
    // Positions still to fill after the one chosen at depth.
    const int left = shape.k - depth - 1;
    switch (shape.kind) {
    case ShapeKind::Digits: {
        int t = 1;
        for (int i = 0; i < left; ++i)
            t *= 10;
        return t;
    }
    // The numbers not yet used, range - depth - 1 of them, placed in order in the remaining
    // positions.
    case ShapeKind::Arrangement: return bet_arrangements(shape.range() - depth - 1, left);
    // Later numbers of a set must exceed v, so only the shape.high - v numbers above it remain to
    // choose from.
    case ShapeKind::Combination: return bet_combinations(shape.high - v, left);
    default: return 1;
    }
}

// Depth-first over the numbers in list order; the ordinal is the count of
// bets passed by, so it needs no arithmetic of its own.
template <class Visit> class CountedWalk {
public:
    CountedWalk(const BetShape &shape, const BetConditions &c, int allowed, Visit &visit)
        : shape_(shape), c_(c), allowed_(allowed), visit_(visit)
    {
    }

    void run()
    {
        if (shape_.kind == ShapeKind::Digits || shape_.kind == ShapeKind::Arrangement ||
            shape_.kind == ShapeKind::Combination) {
            // previous starts one below low so a set's first position begins at low.
            step(0, 0, 0, 0, 0, 0, false, false, shape_.low - 1);
            return;
        }
        // 组三, 定位胆, 冠亚和: at most a hundred bets, each tested whole.
        for (int o = 0; o < shape_.total(); ++o) {
            if (failed_conditions(shape_, c_, bet_numbers(shape_, o)) <= allowed_)
                visit_(std::uint32_t(o));
        }
    }

private:
    void step(int depth, int sum, std::uint32_t mask, int odd, int big, int failed, bool routeFailed, bool killFailed,
              int previous)
    {
        // Failures already certain from the positions chosen so far; whole-bet failures are only
        // known at a finished bet.
        const int fixed = failed + (routeFailed ? 1 : 0) + (killFailed ? 1 : 0);
        if (depth == shape_.k) {
            if (fixed + wholeFailures(shape_, c_, sum, mask, odd, big) <= allowed_)
                visit_(std::uint32_t(ordinal_));
            // The ordinal advances at every finished bet, passing or not, so it stays equal to the
            // bet's index in list order.
            ++ordinal_;
            return;
        }
        const int from = shape_.kind == ShapeKind::Combination ? previous + 1 : shape_.low;
        for (int v = from; v <= shape_.high; ++v) {
            // A number already used cannot repeat in an arrangement and is not counted in the
            // ordinal.
            if (shape_.kind == ShapeKind::Arrangement && (mask & (1u << v)))
                continue;
            const int size = branchSize(shape_, depth, v);
            if (size == 0)
                break; // too few numbers above v for the rest of a set
            const PositionFailures f = positionFailures(c_, depth, v);
            const bool nextRoute = routeFailed || f.route;
            const bool nextKill = killFailed || (c_.anyKills & (1u << v)) != 0;
            // The route and 杀号 flags each add at most one failure, however many positions miss
            // them.
            const int nextFixed = failed + f.count + (nextRoute ? 1 : 0) + (nextKill ? 1 : 0);
            // Failures only grow further down, so every bet of this branch fails; the ordinal
            // jumps over all of them, for example 100 bets at the first of three digit positions.
            if (nextFixed > allowed_) {
                ordinal_ += size;
                continue;
            }
            step(depth + 1, sum + v, mask | (1u << v), odd + (v & 1), big + (v >= shape_.bigFrom() ? 1 : 0),
                 failed + f.count, nextRoute, nextKill, v);
        }
    }

    const BetShape &shape_;
    const BetConditions &c_;
    int allowed_;
    Visit &visit_;
    int ordinal_ = 0;
};

template <class Visit> void countedWalk(const BetShape &shape, const BetConditions &c, Visit visit)
{
    CountedWalk<Visit> walk(shape, c, allowed_failures(shape, c), visit);
    walk.run();
}

} // namespace

int set_conditions(const BetShape &shape, const BetConditions &c)
{
    // Each condition counts once; the forms count only on three-digit digit bets, where they
    // apply.
    int n = (c.sum ? 1 : 0) + (c.span ? 1 : 0) + (c.odd ? 1 : 0) + (c.big ? 1 : 0) + (routeSet(shape, c) ? 1 : 0) +
            (c.anyDans ? 1 : 0) + (c.anyKills ? 1 : 0) + (formsApply(shape) && c.forms ? 1 : 0) +
            (c.noConsecutive ? 1 : 0);
    for (int i = 0; i < shape.positions(); ++i)
        n += (c.positionDans[std::size_t(i)] ? 1 : 0) + (c.positionKills[std::size_t(i)] ? 1 : 0);
    return n;
}

int allowed_failures(const BetShape &shape, const BetConditions &c)
{
    const int set = set_conditions(shape, c);
    // Allowed failures are set minus atLeast when atLeast is between 1 and set - 1; otherwise 0,
    // so all must hold. For example 6 set with atLeast 4 allows 2.
    return c.atLeast > 0 && c.atLeast < set ? set - c.atLeast : 0;
}

int failed_conditions(const BetShape &shape, const BetConditions &c, const BetNumbers &numbers)
{
    int sum = 0, odd = 0, big = 0, failed = 0;
    bool route = false, kill = false;
    std::uint32_t mask = 0;
    for (int i = 0; i < shape.k; ++i) {
        const int v = numbers[std::size_t(i)];
        // For the Positional shape the per-position conditions are looked up at numbers[1] rather
        // than at i.
        const int position = shape.kind == ShapeKind::Positional ? numbers[1] : i;
        const PositionFailures f = positionFailures(c, position, v);
        failed += f.count;
        route = route || f.route;
        kill = kill || (c.anyKills & (1u << v)) != 0;
        sum += v;
        odd += v & 1;
        big += v >= shape.bigFrom() ? 1 : 0;
        mask |= 1u << v;
    }
    // The same tally as the walk: per-position failures, the route and 杀号 once each, then the
    // whole-bet failures.
    return failed + (route ? 1 : 0) + (kill ? 1 : 0) + wholeFailures(shape, c, sum, mask, odd, big);
}

int counted_filter_count(const BetShape &shape, const BetConditions &conditions)
{
    int count = 0;
    countedWalk(shape, conditions, [&count](std::uint32_t) { ++count; });
    return count;
}

std::vector<std::uint32_t> counted_filter_ordinals(const BetShape &shape, const BetConditions &conditions)
{
    std::vector<std::uint32_t> out;
    countedWalk(shape, conditions, [&out](std::uint32_t o) { out.push_back(o); });
    return out;
}
