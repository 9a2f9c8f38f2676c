#include "tools/bet_filter.h"

#include "common/rng.h"
#include "tools/condition_count.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

// The number of set bits. std::popcount is a library call where the
// processor is not known to count bits itself, and here it sits in the
// innermost loop of the walk over every bet of a play.
constexpr int bitCount(std::uint32_t x)
{
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return int((x * 0x01010101u) >> 24);
}
static_assert(bitCount(0) == 0 && bitCount(0x7FFu) == 11 && bitCount(0xFFFFFFFFu) == 32 && bitCount(0x80000001u) == 2);

// What a finished bet must still meet once every position has passed its
// own mask: the conditions on the bet as a whole.
struct WholeBet {
    int sumLo = 0, sumHi = 0;
    bool sum = false;
    int spanLo = 0, spanHi = 0;
    bool span = false;
    int odd = -1, big = -1;
    std::uint32_t dans = 0;
    std::uint8_t forms = 0;
    bool noConsecutive = false;

    // No condition on the bet as a whole: every bet that gets through the
    // position masks passes.
    bool none() const { return !sum && !span && odd < 0 && big < 0 && dans == 0 && forms == 0 && !noConsecutive; }

    bool passes(int sum_, std::uint32_t mask, int odd_, int big_) const
    {
        if (sum && (sum_ < sumLo || sum_ > sumHi))
            return false;
        if (span) {
            const int s = (31 - std::countl_zero(mask)) - std::countr_zero(mask);
            if (s < spanLo || s > spanHi)
                return false;
        }
        if (odd >= 0 && odd_ != odd)
            return false;
        if (big >= 0 && big_ != big)
            return false;
        if ((mask & dans) != dans)
            return false;
        if (noConsecutive && (mask & (mask >> 1)) != 0)
            return false;
        if (forms) {
            const int distinct = bitCount(mask);
            const std::uint8_t form = distinct == 1 ? FormLeopard : distinct == 2 ? FormPair : FormSix;
            if (!(forms & form))
                return false;
        }
        return true;
    }
};

bool formsApply(const BetShape &shape)
{
    return shape.kind == ShapeKind::Digits && shape.k == 3;
}

// The numbers each position may hold, from the per-position conditions and
// the excluded numbers.
std::array<std::uint32_t, kMaxPositions> positionMasks(const BetShape &shape, const BetConditions &c)
{
    std::uint32_t all = 0;
    for (int v = shape.low; v <= shape.high; ++v)
        all |= 1u << v;
    std::array<std::uint32_t, kMaxPositions> masks{};
    for (int i = 0; i < shape.positions(); ++i) {
        std::uint32_t m = all & ~c.anyKills & ~c.positionKills[std::size_t(i)];
        if (c.positionDans[std::size_t(i)])
            m &= c.positionDans[std::size_t(i)];
        if (const int r = c.route[std::size_t(i)]; r >= 0) {
            std::uint32_t routeMask = 0;
            for (int v = shape.low; v <= shape.high; ++v) {
                if (v % 3 == r)
                    routeMask |= 1u << v;
            }
            m &= routeMask;
        }
        masks[std::size_t(i)] = m;
    }
    return masks;
}

WholeBet wholeBet(const BetShape &shape, const BetConditions &c)
{
    WholeBet w;
    if (c.sum) {
        w.sum = true;
        w.sumLo = c.sum->first;
        w.sumHi = c.sum->second;
    }
    if (c.span) {
        w.span = true;
        w.spanLo = c.span->first;
        w.spanHi = c.span->second;
    }
    w.odd = c.odd.value_or(-1);
    w.big = c.big.value_or(-1);
    w.dans = c.anyDans;
    w.forms = formsApply(shape) ? c.forms : 0;
    w.noConsecutive = c.noConsecutive;
    return w;
}

// Depth-first walk in the page's order; visits every passing bet with its
// ordinal, ascending.
template <class Visit> class Walker {
public:
    Walker(const BetShape &shape, const BetConditions &c, Visit &visit)
        : shape_(shape), masks_(positionMasks(shape, c)), whole_(wholeBet(shape, c)), bigFrom_(shape.bigFrom()),
          visit_(visit)
    {
        const int n = shape.range();
        for (int i = shape.k - 1; i >= 0; --i) {
            const std::uint32_t m = masks_[std::size_t(i)];
            const int lo = m ? std::countr_zero(m) : 0;
            const int hi = m ? 31 - std::countl_zero(m) : 0;
            restMin_[std::size_t(i)] = restMin_[std::size_t(i) + 1] + lo;
            restMax_[std::size_t(i)] = restMax_[std::size_t(i) + 1] + hi;
        }
        for (int i = 0; i < shape.k; ++i) {
            switch (shape.kind) {
            case ShapeKind::Digits: {
                int block = 1;
                for (int j = i + 1; j < shape.k; ++j)
                    block *= 10;
                block_[std::size_t(i)] = block;
                break;
            }
            case ShapeKind::Arrangement: block_[std::size_t(i)] = bet_arrangements(n - 1 - i, shape.k - 1 - i); break;
            case ShapeKind::Combination: {
                // skip_[i][a]: bets before the first one whose position i holds
                // index a, counted from index 0 at that position.
                int acc = 0;
                for (int a = 0; a <= n; ++a) {
                    skip_[std::size_t(i)][std::size_t(a)] = acc;
                    acc += bet_combinations(n - 1 - a, shape.k - 1 - i);
                }
                break;
            }
            default: break; // walked by condition_count, never here
            }
        }
    }

    void run() { step(0, 0, 0, 0, 0, 0, -1); }

private:
    void step(int depth, int ordinal, int sum, std::uint32_t mask, int odd, int big, int previous)
    {
        if (depth == shape_.k) {
            if (everyBetPasses_ || whole_.passes(sum, mask, odd, big))
                visit_(std::uint32_t(ordinal));
            return;
        }
        const std::size_t d = std::size_t(depth);
        const bool last = depth + 1 == shape_.k;
        std::uint32_t candidates = masks_[d];
        if (last && !everyBetPasses_)
            candidates &= lastCandidates(sum, odd, big);
        if (shape_.kind == ShapeKind::Arrangement)
            candidates &= ~mask;
        else if (shape_.kind == ShapeKind::Combination && previous >= 0)
            candidates &= ~((2u << previous) - 1u);
        while (candidates) {
            const int v = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const int a = v - shape_.low;
            int at = ordinal;
            switch (shape_.kind) {
            case ShapeKind::Digits: at += a * block_[d]; break;
            case ShapeKind::Arrangement: at += (a - bitCount(mask & ((1u << v) - 1u))) * block_[d]; break;
            case ShapeKind::Combination: {
                const int from = previous < 0 ? 0 : previous - shape_.low + 1;
                at += skip_[d][std::size_t(a)] - skip_[d][std::size_t(from)];
                break;
            }
            default: break;
            }
            const int nextSum = sum + v;
            const std::uint32_t nextMask = mask | (1u << v);
            const int nextOdd = odd + (v & 1);
            const int nextBig = big + (v >= bigFrom_ ? 1 : 0);
            // The last position tests its bets here rather than one call deeper.
            if (last) {
                if (everyBetPasses_ || whole_.passes(nextSum, nextMask, nextOdd, nextBig))
                    visit_(std::uint32_t(at));
            } else if (reachable(depth + 1, nextSum, nextOdd, nextBig)) {
                step(depth + 1, at, nextSum, nextMask, nextOdd, nextBig, v);
            }
        }
    }

    // The numbers the last position may take and still meet the sum, odd
    // and big counts; the rest of the conditions are tested bet by bet.
    // Most bets of a conditioned walk fail just here, so they are never
    // visited one by one.
    std::uint32_t lastCandidates(int sum, int odd, int big) const
    {
        std::uint32_t keep = ~0u;
        if (whole_.sum) {
            const int lo = std::max(whole_.sumLo - sum, 0);
            const int hi = std::min(whole_.sumHi - sum, 31);
            if (hi < lo)
                return 0;
            keep &= (hi == 31 ? ~0u : (2u << hi) - 1u) & ~((1u << lo) - 1u);
        }
        if (whole_.odd >= 0) {
            if (odd == whole_.odd)
                keep &= 0x55555555u; // even numbers only
            else if (odd + 1 == whole_.odd)
                keep &= 0xAAAAAAAAu; // odd numbers only
            else
                return 0;
        }
        if (whole_.big >= 0) {
            const std::uint32_t bigOnes = ~((1u << bigFrom_) - 1u);
            if (big == whole_.big)
                keep &= ~bigOnes;
            else if (big + 1 == whole_.big)
                keep &= bigOnes;
            else
                return 0;
        }
        return keep;
    }

    // Whether the positions from `depth` on can still bring the sum and
    // the odd and big counts into their ranges; the bounds ignore that
    // numbers must differ, so they never cut off a passing bet.
    bool reachable(int depth, int sum, int odd, int big) const
    {
        const int left = shape_.k - depth;
        const std::size_t d = std::size_t(depth);
        if (whole_.sum && (sum + restMin_[d] > whole_.sumHi || sum + restMax_[d] < whole_.sumLo))
            return false;
        if (whole_.odd >= 0 && (odd > whole_.odd || odd + left < whole_.odd))
            return false;
        if (whole_.big >= 0 && (big > whole_.big || big + left < whole_.big))
            return false;
        return true;
    }

    const BetShape &shape_;
    std::array<std::uint32_t, kMaxPositions> masks_;
    // Smallest and largest sum the positions from i on can add.
    std::array<int, kMaxPositions + 1> restMin_{};
    std::array<int, kMaxPositions + 1> restMax_{};
    WholeBet whole_;
    bool everyBetPasses_ = whole_.none();
    int bigFrom_;
    Visit &visit_;
    std::array<int, kMaxPositions> block_{};
    std::array<std::array<int, 16>, kMaxPositions> skip_{};
};

template <class Visit> void walk(const BetShape &shape, const BetConditions &c, Visit visit)
{
    Walker<Visit> walker(shape, c, visit);
    walker.run();
}

} // namespace

std::optional<std::array<int, kMaxPositions>> parse_route(QStringView text, int k)
{
    std::array<int, kMaxPositions> route = kAnyRoute;
    if (text.isEmpty())
        return route;
    if (text.size() != k)
        return std::nullopt;
    for (int i = 0; i < k; ++i) {
        const QChar c = text[i];
        if (c == u'*')
            continue;
        if (c < u'0' || c > u'2')
            return std::nullopt;
        route[std::size_t(i)] = c.unicode() - u'0';
    }
    return route;
}

bool bet_passes(const BetShape &shape, const BetConditions &conditions, const BetNumbers &numbers)
{
    if (shape.kind == ShapeKind::Positional || allowed_failures(shape, conditions) > 0)
        return failed_conditions(shape, conditions, numbers) <= allowed_failures(shape, conditions);
    const auto masks = positionMasks(shape, conditions);
    int sum = 0, odd = 0, big = 0;
    std::uint32_t mask = 0;
    for (int i = 0; i < shape.k; ++i) {
        const int v = numbers[std::size_t(i)];
        if (!(masks[std::size_t(i)] & (1u << v)))
            return false;
        sum += v;
        odd += v & 1;
        big += v >= shape.bigFrom() ? 1 : 0;
        mask |= 1u << v;
    }
    return wholeBet(shape, conditions).passes(sum, mask, odd, big);
}

namespace {

// True when the conditions pass every bet: then the passing set is the
// whole play and needs no walk.
bool passesEverything(const BetShape &shape, const BetConditions &c)
{
    const auto masks = positionMasks(shape, c);
    const std::uint32_t all = ((2u << shape.high) - 1u) & ~((1u << shape.low) - 1u);
    for (int i = 0; i < shape.positions(); ++i) {
        if (masks[std::size_t(i)] != all)
            return false;
    }
    return wholeBet(shape, c).none();
}

// The position walk covers digits, arrangements and sets under every
// condition at once; 容错 and the other shapes count conditions one by one.
bool countedWalk(const BetShape &shape, const BetConditions &c)
{
    const bool positionWalk =
        shape.kind == ShapeKind::Digits || shape.kind == ShapeKind::Arrangement || shape.kind == ShapeKind::Combination;
    return !positionWalk || allowed_failures(shape, c) > 0;
}

} // namespace

int filtered_count(const BetShape &shape, const BetConditions &conditions)
{
    if (passesEverything(shape, conditions))
        return shape.total();
    if (countedWalk(shape, conditions))
        return counted_filter_count(shape, conditions);
    int count = 0;
    walk(shape, conditions, [&count](std::uint32_t) { ++count; });
    return count;
}

std::vector<std::uint32_t> filtered_ordinals(const BetShape &shape, const BetConditions &conditions)
{
    std::vector<std::uint32_t> out;
    if (passesEverything(shape, conditions)) {
        out.resize(std::size_t(shape.total()));
        std::iota(out.begin(), out.end(), std::uint32_t(0));
        return out;
    }
    if (countedWalk(shape, conditions))
        return counted_filter_ordinals(shape, conditions);
    out.reserve(std::size_t(shape.total()));
    walk(shape, conditions, [&out](std::uint32_t o) { out.push_back(o); });
    return out;
}

FilteredDraw filtered_draw(const BetShape &shape, const BetConditions &conditions, int count, Rng &rng)
{
    FilteredDraw out;
    // The passing ordinals are the pool the draws take from.
    std::vector<std::uint32_t> pool = filtered_ordinals(shape, conditions);
    out.available = int(pool.size());
    out.wanted = std::max(count, 0);
    out.drawn = std::min(out.wanted, out.available);
    out.half.assign(std::size_t(shape.total()), 0);
    std::uint32_t left = std::uint32_t(pool.size());
    for (int step = 1; step <= out.drawn; ++step) {
        const std::uint32_t j = rng.below(left);
        const std::uint32_t o = pool[j];
        pool[j] = pool[left - 1];
        --left;
        out.half[o] = step % 2 == 1 ? 1 : 2;
    }
    return out;
}
