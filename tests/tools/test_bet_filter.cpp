/*
 * Tests the toolbox's bet filter and draw against brute-force references built in the anonymous
 * namespace. pageBets and naivePlays write out every bet of a play. naivePasses and naiveFailures
 * judge each bet against the conditions one at a time. randomConditions builds condition sets from
 * a seeded Rng, so every row repeats exactly. The slots compare filtered_ordinals, filtered_count
 * and set_conditions with these references, and pin a few hand-counted totals and the route
 * parser. They also check filtered_draw for clamping, the split into halves, uniformity by
 * chi-square, and that with no conditions it reproduces the page generators' text for the same
 * seed.
 */
#include "c11x5/c11x5_bets.h"
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"
#include "ssc/ssc_bets.h"
#include "tools/bet_filter.h"
#include "tools/tool_bets.h"

#include "bet_lists.h"
#include "play_reference.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstdlib>

// Registering BetConditions as a metatype lets whole condition sets travel as QTest data columns
// in knownCounts_data and filteredDrawPassesChiSquare_data.
Q_DECLARE_METATYPE(BetConditions)

namespace {

// Every bet of the play as the page writes it, in the page's order.
QStringList pageBets(const PlayType &play)
{
    // The result's index is the bet's ordinal, which the tests compare with filtered_ordinals;
    // matchesNaiveFiltering checks that its size equals poolSize.
    QStringList out;
    const int total = play.shape.total();
    switch (play.shape.lottery) {
    case Lottery::Ssc:
        for (int v = 0; v < total; ++v)
            out << QStringLiteral("%1").arg(v, play.shape.k, 10, QLatin1Char('0'));
        break;
    case Lottery::C11x5: out = c11x5_bet_table(play.shape.k, play.shape.kind == ShapeKind::Arrangement); break;
    case Lottery::Pk10:
        for (int o = 0; o < total; ++o)
            out << pk10_bet_text(play.shape.k, o);
        // A lottery value outside the three cases leaves the list empty.
        break;
    }
    return out;
}

bool inMask(std::uint32_t mask, int v)
{
    // v has to stay below 32, because shifting a 32-bit value by 32 or more is undefined; callers
    // loop to 11 or 31.
    return (mask >> v) & 1u;
}

// The conditions read straight from their definitions, one bet at a time.
bool naivePasses(const BetConditions &c, const QList<int> &n, bool ssc, bool threeDigits)
{
    // A number counts as big from 5 for SSC digits and from 6 otherwise, which is what knownCounts
    // assumes for 06-11 and 06-10.
    const int big = ssc ? 5 : 6;
    int sum = 0, odd = 0, bigs = 0;
    for (int v : n) {
        sum += v;
        odd += v % 2;
        bigs += v >= big;
    }
    // n must not be empty, since max_element and min_element on an empty list would be
    // dereferenced at end.
    const int span = *std::max_element(n.begin(), n.end()) - *std::min_element(n.begin(), n.end());
    if (c.sum && (sum < c.sum->first || sum > c.sum->second))
        return false;
    if (c.span && (span < c.span->first || span > c.span->second))
        return false;
    if (c.odd && odd != *c.odd)
        return false;
    if (c.big && bigs != *c.big)
        return false;
    for (int i = 0; i < n.size(); ++i) {
        // A route of -1 means unset; a set route r requires the number at that position to leave
        // remainder r mod 3, e.g. route 0 accepts 0, 3, 6 and 9.
        if (c.route[std::size_t(i)] >= 0 && n[i] % 3 != c.route[std::size_t(i)])
            return false;
        if (c.positionDans[std::size_t(i)] && !inMask(c.positionDans[std::size_t(i)], n[i]))
            return false;
        // Position kills and the any-position kill mask both reject a bet outright when any of its
        // numbers is in them.
        if (inMask(c.positionKills[std::size_t(i)], n[i]) || inMask(c.anyKills, n[i]))
            return false;
    }
    // Every bit of anyDans from 0 to 11 must appear among the bet's numbers, wherever they stand.
    for (int v = 0; v < 12; ++v) {
        if (inMask(c.anyDans, v) && !n.contains(v))
            return false;
    }
    if (c.noConsecutive) {
        // Both orders of every pair are visited, so a - b == 1 catches neighbours in either order
        // and at any positions: 3 and 4 fail whether the bet is 34 or 43.
        for (int a : n) {
            for (int b : n) {
                if (a - b == 1)
                    return false;
            }
        }
    }
    // Forms only apply to three-digit SSC bets, and forms == 0 means no form condition. The number
    // of distinct digits chooses the form: 777 has one, 113 has two (pair), 123 has three (six).
    if (threeDigits && c.forms) {
        const int distinct = int(QSet<int>(n.begin(), n.end()).size());
        const std::uint8_t form = distinct == 1 ? FormLeopard : distinct == 2 ? FormPair : FormSix;
        if (!(c.forms & form))
            return false;
    }
    return true;
}

std::uint32_t randomMask(Rng &rng, const BetShape &s, int most)
{
    std::uint32_t m = 0;
    // Between 1 and most numbers are picked. Picks can repeat, so the mask may hold fewer bits
    // than picks, but every bit lies in the shape's own range from s.low.
    const int picks = 1 + int(rng.below(std::uint32_t(most)));
    for (int i = 0; i < picks; ++i)
        m |= 1u << (s.low + int(rng.below(std::uint32_t(s.range()))));
    return m;
}

BetConditions randomConditions(Rng &rng, const BetShape &s)
{
    BetConditions c;
    // Each condition is switched on independently with its own percent chance, so any mix can come
    // up, including none at all.
    const auto chance = [&rng](int percent) { return int(rng.below(100)) < percent; };
    const int k = s.k;
    if (chance(35)) {
        // The sum's lower end can lie anywhere up to k times the highest number, and the upper end
        // up to 11 above it. Many such ranges reach no bet at all, which is why the tests require
        // some rounds to be non-trivial.
        const int a = int(rng.below(std::uint32_t(k * s.high + 1)));
        c.sum = std::pair{a, a + int(rng.below(12))};
    }
    if (chance(30)) {
        const int a = int(rng.below(std::uint32_t(s.range())));
        // Span ranges are at most 4 wide and may start past the largest span the shape can reach.
        c.span = std::pair{a, a + int(rng.below(4))};
    }
    if (chance(30))
        c.odd = int(rng.below(std::uint32_t(k + 1)));
    if (chance(30))
        c.big = int(rng.below(std::uint32_t(k + 1)));
    for (int i = 0; i < s.positions(); ++i) {
        if (chance(15))
            c.route[std::size_t(i)] = int(rng.below(3));
        if (chance(15))
            c.positionDans[std::size_t(i)] = randomMask(rng, s, 5);
        if (chance(15))
            c.positionKills[std::size_t(i)] = randomMask(rng, s, 3);
    }
    if (chance(25))
        c.anyDans = randomMask(rng, s, 2);
    if (chance(25))
        c.anyKills = randomMask(rng, s, 3);
    // forms takes a random value in 0..7, so it can combine any of the form bits or be zero, which
    // is unset.
    if (chance(40))
        c.forms = std::uint8_t(rng.below(8));
    c.noConsecutive = chance(25);
    return c;
}

// Every play with its bets written out: the page's own list for the
// pages' plays, the definition for the toolbox's alone.
struct NaivePlay {
    // Points into the span returned by play_types(), so a NaivePlay is only valid while that table
    // is.
    const PlayType *play = nullptr;
    QList<RefBet> bets;
    // The first number counted as big, which the reference play may change.
    int bigFrom = 0;
    // How many positions the route, dan and kill conditions are walked over; it defaults to k.
    int positions = 0;
};

QList<NaivePlay> naivePlays()
{
    QList<NaivePlay> out;
    const QList<RefPlay> refs = play_reference::all();
    for (const PlayType &p : play_types()) {
        // Each NaivePlay starts from the shape's defaults, with big from 5 or 6 by lottery and k
        // positions.
        NaivePlay n{&p, {}, p.lottery() == Lottery::Ssc ? 5 : 6, p.shape.k};
        if (p.onPage() || p.name == u"任选二") {
            // Page plays and 任选二 take their bets from pageBets, parsed back to numbers, in page
            // order.
            for (const QString &b : pageBets(p))
                n.bets << RefBet{b, numbersOf(b, p.lottery() == Lottery::Ssc)};
        }
        for (const RefPlay &r : refs) {
            // A reference play of the same lottery and name replaces the bets, bigFrom and
            // positions taken from the page. A play found by neither route keeps an empty list,
            // which countedConditionsMatchNaive's size check then rejects.
            if (r.lottery == int(p.lottery()) && r.name == p.name) {
                n.bets = r.bets;
                n.bigFrom = r.bigFrom;
                n.positions = r.positions;
            }
        }
        out << n;
    }
    return out;
}

// How many of the set conditions, each counted once, and how many of them
// the bet fails, straight from their definitions. A 定位胆 bet has a number
// at its own position only; the other positions' conditions do not touch it.
std::pair<int, int> naiveFailures(const BetConditions &c, const NaivePlay &p, const RefBet &bet)
{
    const QList<int> &n = bet.numbers;
    // at(i) gives the bet's number at position i. A 定位胆 bet has one number, standing only at its
    // own position; any other bet has its numbers at positions 0..size-1, and nothing beyond.
    const auto at = [&](int position) -> std::optional<int> {
        if (bet.position >= 0)
            return position == bet.position ? std::optional(n[0]) : std::nullopt;
        return position < n.size() ? std::optional(n[position]) : std::nullopt;
    };
    int set = 0, failed = 0;
    // A set condition adds one to set and, if it does not hold, one to failed. The set count
    // depends only on the conditions and the play, never on the bet.
    const auto condition = [&](bool isSet, bool holds) {
        set += isSet;
        failed += isSet && !holds;
    };
    int sum = 0, odd = 0, bigs = 0;
    for (int v : n) {
        sum += v;
        odd += v % 2;
        bigs += v >= p.bigFrom;
    }
    const int span = *std::max_element(n.begin(), n.end()) - *std::min_element(n.begin(), n.end());
    condition(c.sum.has_value(), c.sum && sum >= c.sum->first && sum <= c.sum->second);
    condition(c.span.has_value(), c.span && span >= c.span->first && span <= c.span->second);
    condition(c.odd.has_value(), c.odd && odd == *c.odd);
    condition(c.big.has_value(), c.big && bigs == *c.big);
    // All route positions together count as one condition: it is set if any position has a route,
    // and it fails if any routed position that the bet has breaks its remainder.
    bool routeSet = false, routeHolds = true;
    for (int i = 0; i < p.positions; ++i) {
        const int r = c.route[std::size_t(i)];
        routeSet = routeSet || r >= 0;
        if (r >= 0 && at(i) && *at(i) % 3 != r)
            routeHolds = false;
        const std::uint32_t dans = c.positionDans[std::size_t(i)];
        // A position the bet has no number at satisfies its dan and kill masks, yet each non-zero
        // mask still counts as a set condition. With positionDans[0] and positionKills[2] set, a
        // 定位胆 bet at position 1 holds 2 of 2.
        condition(dans != 0, !at(i) || inMask(dans, *at(i)));
        const std::uint32_t kills = c.positionKills[std::size_t(i)];
        condition(kills != 0, !at(i) || !inMask(kills, *at(i)));
    }
    condition(routeSet, routeHolds);
    bool allDans = true, noKills = true;
    // All 32 bits are read here, unlike the 12 in naivePasses, so any mask bit counts.
    for (int v = 0; v < 32; ++v) {
        if (inMask(c.anyDans, v) && !n.contains(v))
            allDans = false;
        if (inMask(c.anyKills, v) && n.contains(v))
            noKills = false;
    }
    condition(c.anyDans != 0, allDans);
    condition(c.anyKills != 0, noKills);
    bool consecutive = false;
    for (int a : n) {
        for (int b : n)
            consecutive = consecutive || a - b == 1;
    }
    condition(c.noConsecutive, !consecutive);
    // Forms are judged for any three-number Digits shape, decided by the shape rather than by the
    // lottery.
    const bool threeDigits = p.play->shape.kind == ShapeKind::Digits && p.play->shape.k == 3;
    if (threeDigits) {
        const int distinct = int(QSet<int>(n.begin(), n.end()).size());
        const std::uint8_t form = distinct == 1 ? FormLeopard : distinct == 2 ? FormPair : FormSix;
        condition(c.forms != 0, (c.forms & form) != 0);
    }
    return {set, failed};
}

// Pearson's chi-square of counts against equal expectations.
double chiSquare(const QList<int> &counts)
{
    // The expected count is the mean count: 3000 draws over 10 cells expect 300 each.
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / double(counts.size());
    double x = 0;
    for (int c : counts)
        x += (c - expected) * (c - expected) / expected;
    return x;
}

// The chi-square a fair draw stays under 999 times in 1000 (Wilson and
// Hilferty's approximation, z = 3.09).
double chiSquareLimit(int degrees)
{
    const double d = degrees;
    // The limit is d times t cubed. For 9 degrees, t is about 1.4608 and the limit about 28.1.
    const double t = 1.0 - 2.0 / (9.0 * d) + 3.09 * std::sqrt(2.0 / (9.0 * d));
    return d * t * t * t;
}

} // namespace

// Each slot with a _data twin runs once per row that its data function adds.
class TestBetFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesNaiveFiltering_data();
    void matchesNaiveFiltering();
    void knownCounts_data();
    void knownCounts();
    void parseRoute_data();
    void parseRoute();
    void drawIsDistinctClampedAndFiltered();
    void drawIsUniformOverThePassingBets();
    void countedConditionsMatchNaive_data();
    void countedConditionsMatchNaive();
    void filteredDrawPassesChiSquare_data();
    void filteredDrawPassesChiSquare();
    void unfilteredDrawListsAsThePageDoes_data();
    void unfilteredDrawListsAsThePageDoes();
};

void TestBetFilter::matchesNaiveFiltering_data()
{
    // Only page plays and 任选二 get rows, because only they have a page list for pageBets to compare
    // against.
    QTest::addColumn<int>("row"); // index into play_types()
    QTest::addColumn<int>("rounds");
    const std::span<const PlayType> plays = play_types();
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const PlayType &p = plays[i];
        // The toolbox's own plays have their definition: countedConditionsMatchNaive.
        if (!p.onPage() && p.name != u"任选二")
            continue;
        // Pools over 20000 bets get 6 rounds instead of 40, since every round checks each bet of
        // the pool naively.
        const int rounds = p.poolSize() > 20000 ? 6 : 40;
        QTest::addRow("%d-%s", int(p.lottery()), qPrintable(p.name.toString())) << int(i) << rounds;
    }
}

void TestBetFilter::matchesNaiveFiltering()
{
    // Random sets of conditions: the fast walk finds exactly the bets that
    // a check of every bet against the definitions finds, in page order.
    QFETCH(int, row);
    QFETCH(int, rounds);
    const PlayType *play = &play_types()[std::size_t(row)];
    const QStringList bets = pageBets(*play);
    // The ordinals compared below are positions in this list, so it must hold exactly the play's
    // pool.
    QCOMPARE(bets.size(), play->poolSize());
    const bool ssc = play->lottery() == Lottery::Ssc;
    // The seed is drawn from lottery and page type, so each row draws its own conditions and
    // reruns identically.
    Rng rng(std::uint64_t(1000 + int(play->lottery()) * 10 + play->pageType));
    int nonTrivial = 0;
    for (int r = 0; r < rounds; ++r) {
        const BetConditions c = randomConditions(rng, play->shape);
        std::vector<std::uint32_t> expected;
        for (int o = 0; o < bets.size(); ++o) {
            // Forms count only for SSC three-digit plays, matching the threeDigits rule in
            // naivePasses.
            if (naivePasses(c, numbersOf(bets[o], ssc), ssc, ssc && play->shape.k == 3))
                expected.push_back(std::uint32_t(o));
        }
        // Comparing whole vectors checks the order of the ordinals too, not just which bets pass.
        const std::vector<std::uint32_t> got = filtered_ordinals(play->shape, c);
        if (got != expected) {
            QFAIL(qPrintable(
                QStringLiteral("round %1: %2 bets pass, expected %3").arg(r).arg(got.size()).arg(expected.size())));
        }
        QCOMPARE(filtered_count(play->shape, c), int(expected.size()));
        // A round counts only when some bets pass and some do not. With 6 rounds, rounds / 4 is 1;
        // with 40 it is 10.
        nonTrivial += !expected.empty() && int(expected.size()) < bets.size();
    }
    // The random conditions must really cut the sets, or nothing was shown.
    QVERIFY(nonTrivial >= rounds / 4);
}

void TestBetFilter::knownCounts_data()
{
    QTest::addColumn<int>("lottery");
    // type is the page type handed to page_play, e.g. 3 for the SSC three-digit play and 6 for
    // 11x5 任五.
    QTest::addColumn<int>("type");
    QTest::addColumn<BetConditions>("conditions");
    QTest::addColumn<int>("count");
    BetConditions c;
    c.forms = FormLeopard;
    // Of the 1000 SSC three-digit bets, 10 have all digits equal, 270 (10 × 9 × 3) have exactly
    // two equal, and 720 (10 × 9 × 8) have all distinct.
    QTest::newRow("ssc 豹子") << 0 << 3 << c << 10;
    c.forms = FormPair;
    QTest::newRow("ssc 组三") << 0 << 3 << c << 270;
    c.forms = FormSix;
    QTest::newRow("ssc 组六") << 0 << 3 << c << 720;
    // c is reused across rows and streamed by value, so it is reset before each row that sets a
    // different condition.
    c = {};
    c.big = 2;
    // Both digits from 5 to 9: 5 × 5 = 25.
    QTest::newRow("ssc two big of two: 5-9") << 0 << 2 << c << 25;
    c = {};
    c.route[0] = 0;
    c.route[1] = 0;
    // Route 0 at both positions leaves digits 0, 3, 6 and 9 for each: 4 × 4 = 16.
    QTest::newRow("ssc 00 路") << 0 << 2 << c << 16;
    c = {};
    c.sum = std::pair{3, 3};
    // Two distinct numbers summing to 3 can only be 01 and 02, in either order: 2 bets.
    QTest::newRow("pk10 前二 sum 3") << 2 << 2 << c << 2;
    c = {};
    c.big = 2;
    // Ordered pairs of distinct numbers from 06-10: 5 × 4 = 20.
    QTest::newRow("pk10 前二 both 06-10") << 2 << 2 << c << 20;
    c = {};
    c.odd = 5;
    // 01, 03, 05, 07, 09 and 11 are the 6 odd numbers, and choosing 5 of 6 gives 6.
    QTest::newRow("11x5 任五 all odd") << 1 << 6 << c << 6;
    c = {};
    c.noConsecutive = true;
    // Five of eleven with no two adjacent: C(11 - 5 + 1, 5) = C(7, 5) = 21.
    QTest::newRow("11x5 任五 no consecutive") << 1 << 6 << c << 21;
    c = {};
    c.big = 5;
    QTest::newRow("11x5 任五 all 06-11") << 1 << 6 << c << 6;
    c = {};
    c.anyDans = 1u << 10;
    c.positionKills[0] = 1u << 10;
    // The 151200 ordered 前六 bets hold 10 in 6 of 10 cases, with one of those at first place,
    // leaving 5/10.
    QTest::newRow("pk10 前六 10 anywhere but first") << 2 << 6 << c << 151200 * 5 / 10;
    c = {};
    c.sum = std::pair{0, 0};
    c.anyKills = 1u << 0;
    // A five-digit sum of 0 needs every digit to be 0, which the kill of 0 forbids, so nothing
    // passes.
    QTest::newRow("contradiction") << 0 << 5 << c << 0;
}

void TestBetFilter::knownCounts()
{
    QFETCH(int, lottery);
    QFETCH(int, type);
    QFETCH(BetConditions, conditions);
    QFETCH(int, count);
    const PlayType *play = page_play(Lottery(lottery), type);
    QVERIFY(play);
    QCOMPARE(filtered_count(play->shape, conditions), count);
}

void TestBetFilter::parseRoute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("routes");
    // routes joins each position's route, with -1 for unset. "0*2" reads as 0, unset, 2 and so
    // shows "0-12"; empty text is valid and leaves every position unset.
    QTest::newRow("empty") << "" << 3 << true << "-1-1-1";
    QTest::newRow("pattern") << "0*2" << 3 << true << "0-12";
    // Text shorter than k and any character other than 0, 1, 2 or * is refused.
    QTest::newRow("too short") << "01" << 3 << false << "";
    QTest::newRow("bad char") << "013" << 3 << false << "";
}

void TestBetFilter::parseRoute()
{
    QFETCH(QString, text);
    QFETCH(int, k);
    QFETCH(bool, valid);
    QFETCH(QString, routes);
    const auto route = parse_route(text, k);
    QCOMPARE(route.has_value(), valid);
    if (!valid)
        return;
    QString shown;
    // Only the first k entries are shown, since the route array may be longer than k.
    for (int i = 0; i < k; ++i)
        shown += QString::number((*route)[std::size_t(i)]);
    QCOMPARE(shown, routes);
}

void TestBetFilter::drawIsDistinctClampedAndFiltered()
{
    const PlayType *play = page_play(Lottery::Pk10, 4);
    QVERIFY(play);
    BetConditions c;
    c.sum = std::pair{10, 12};
    // The range check keeps the clamp case meaningful while bounding the work.
    const int available = filtered_count(play->shape, c);
    QVERIFY(available > 10 && available < 1000);
    Rng rng(5);
    // More than pass: every passing bet once, the clamp reported.
    FilteredDraw d = filtered_draw(play->shape, c, available + 50, rng);
    QCOMPARE(d.available, available);
    QCOMPARE(d.wanted, available + 50);
    QCOMPARE(d.drawn, available);
    int first = 0, second = 0;
    for (std::size_t o = 0; o < d.half.size(); ++o) {
        if (!d.half[o])
            continue;
        QVERIFY(bet_passes(play->shape, c, bet_numbers(play->shape, int(o))));
        // half marks 1 for the first half, 2 for the second and 0 for undrawn. The first half
        // takes the odd one, so 7 drawn split 4 and 3.
        first += d.half[o] == 1;
        second += d.half[o] == 2;
    }
    QCOMPARE(first, (available + 1) / 2);
    QCOMPARE(second, available / 2);

    // Without the comma option each bet is written on its own line ending in CRLF, so the line
    // ends count the bets.
    const PlayBets bets = tool_bet_texts(*play, d.half, false);
    QCOMPARE(bets.firstCount + bets.secondCount, available);
    QCOMPARE(bets.all.count(QStringLiteral("\r\n")), available);

    // Contradictory conditions: nothing passes, nothing is drawn.
    c.sum = std::pair{0, 5};
    d = filtered_draw(play->shape, c, 10, rng);
    QCOMPARE(d.available, 0);
    QCOMPARE(d.drawn, 0);
    QVERIFY(std::all_of(d.half.begin(), d.half.end(), [](std::uint8_t h) { return h == 0; }));
}

void TestBetFilter::drawIsUniformOverThePassingBets()
{
    // Drawing 3 of the 10 SSC two-star bets with first digit 7: each must
    // come up in close to 3/10 of the draws, and no other bet ever.
    const PlayType *play = page_play(Lottery::Ssc, 2);
    QVERIFY(play);
    BetConditions c;
    c.positionDans[0] = 1u << 7;
    Rng rng(11);
    // Each ordinal o is the bet whose first digit is o / 10, so ordinals 70 to 79 are the ones
    // that pass.
    QList<int> hits(100, 0);
    const int runs = 20000;
    for (int r = 0; r < runs; ++r) {
        const FilteredDraw d = filtered_draw(play->shape, c, 3, rng);
        for (int o = 0; o < 100; ++o)
            hits[o] += d.half[std::size_t(o)] != 0;
    }
    for (int o = 0; o < 100; ++o) {
        if (o / 10 != 7) {
            QCOMPARE(hits[o], 0);
        } else {
            // 6000 expected; the standard deviation is about 65.
            QVERIFY2(std::abs(hits[o] - 6000) < 400, qPrintable(QString::number(hits[o])));
        }
    }
}

void TestBetFilter::countedConditionsMatchNaive_data()
{
    // Rows index into the list naivePlays() builds, which follows play_types() order and is
    // rebuilt identically in the test.
    QTest::addColumn<int>("index"); // into naivePlays()
    QTest::addColumn<bool>("tolerant");
    const QList<NaivePlay> plays = naivePlays();
    for (int i = 0; i < plays.size(); ++i) {
        const PlayType &p = *plays[i].play;
        if (p.poolSize() > 20000)
            continue; // the naive pass would take too long; 容错 walks them all alike
        const QString name = QStringLiteral("%1-%2").arg(int(p.lottery())).arg(p.name.toString());
        // Plays with page lists already have plain rows in matchesNaiveFiltering, so only the
        // toolbox's own plays get a row without 容错 here; every play gets a 容错 row.
        if (!p.onPage() && p.name != u"任选二")
            QTest::newRow(qPrintable(name)) << i << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" 容错"))) << i << true;
    }
}

void TestBetFilter::countedConditionsMatchNaive()
{
    // Random conditions, with 容错 a random "at least k": exactly the bets a
    // check of every bet against the definitions finds, in list order, and
    // the live count the same.
    QFETCH(int, index);
    QFETCH(bool, tolerant);
    // naivePlays() is rebuilt for each row; only this row's entry is used.
    const NaivePlay p = naivePlays()[index];
    const BetShape &shape = p.play->shape;
    QCOMPARE(int(p.bets.size()), shape.total());
    Rng rng(std::uint64_t(7000 + index));
    int cut = 0, looser = 0;
    // Lists of more than 2000 bets get 15 rounds instead of 60.
    const int rounds = shape.total() > 2000 ? 15 : 60;
    for (int r = 0; r < rounds; ++r) {
        BetConditions c = randomConditions(rng, shape);
        int set = 0;
        if (tolerant) {
            // The set count is the same for every bet, so bet 0 serves. atLeast is drawn from
            // 0..set+1, which also covers 0 and values of set or more, where no tolerance applies.
            set = naiveFailures(c, p, p.bets[0]).first;
            c.atLeast = int(rng.below(std::uint32_t(set + 2)));
        }
        std::vector<std::uint32_t> expected;
        for (int o = 0; o < p.bets.size(); ++o) {
            const auto [conditions, failed] = naiveFailures(c, p, p.bets[o]);
            const int holding = conditions - failed;
            // Tolerance applies only when 0 < atLeast < conditions. With 3 set conditions and
            // atLeast 2, a bet failing one passes; with atLeast 0, 3 or 4, all three must hold.
            const bool passes = c.atLeast > 0 && c.atLeast < conditions ? holding >= c.atLeast : failed == 0;
            if (passes)
                expected.push_back(std::uint32_t(o));
        }
        const std::vector<std::uint32_t> got = filtered_ordinals(shape, c);
        if (got != expected) {
            QFAIL(qPrintable(QStringLiteral("round %1 (at least %2 of %3): %4 bets pass, expected %5")
                                 .arg(r)
                                 .arg(c.atLeast)
                                 .arg(set)
                                 .arg(got.size())
                                 .arg(expected.size())));
        }
        QCOMPARE(filtered_count(shape, c), int(expected.size()));
        // set_conditions must count the set conditions exactly as naiveFailures does.
        QCOMPARE(set_conditions(shape, c), naiveFailures(c, p, p.bets[0]).first);
        cut += !expected.empty() && int(expected.size()) < shape.total();
        // When tolerance really applies, the same conditions without it must let strictly fewer
        // bets through in at least two rounds.
        if (tolerant && c.atLeast > 0 && c.atLeast < set) {
            BetConditions all = c;
            all.atLeast = 0;
            looser += filtered_count(shape, all) < int(expected.size());
        }
    }
    // The conditions must really cut the sets, and 容错 really let more
    // through, or nothing was shown (任选七 and 八 have few bets to cut,
    // so most random conditions leave none).
    QVERIFY2(cut >= 3, qPrintable(QString::number(cut)));
    if (tolerant)
        QVERIFY2(looser >= 2, qPrintable(QString::number(looser)));
}

void TestBetFilter::filteredDrawPassesChiSquare_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<QString>("name");
    QTest::addColumn<BetConditions>("conditions");
    BetConditions c;
    c.sum = std::pair{10, 12};
    QTest::newRow("ssc 组六 sum 10-12") << 0 << QStringLiteral("组六") << c;
    c = {};
    c.big = 1;
    QTest::newRow("pk10 冠亚和 big") << 2 << QStringLiteral("冠亚和") << c;
    c = {};
    // 0b1110 allows numbers 1, 2 and 3 at position 2; with the kill of 2, these make 2 set
    // conditions, of which 1 must hold.
    c.positionDans[2] = 0b1110;
    c.anyKills = 1u << 2;
    c.atLeast = 1;
    QTest::newRow("pk10 定位胆 at least 1 of 2") << 2 << QStringLiteral("定位胆") << c;
    c = {};
    c.anyDans = (1u << 3) | (1u << 4);
    c.odd = 4;
    c.noConsecutive = true;
    c.atLeast = 2;
    // anyDans, odd and noConsecutive make 3 set conditions, of which at least 2 must hold.
    QTest::newRow("11x5 任选七 at least 2 of 3") << 1 << QStringLiteral("任选七") << c;
    c = {};
    c.sum = std::pair{13, 13};
    c.anyDans = 1u << 1;
    QTest::newRow("pk10 前三直选 sum 13 with 01") << 2 << QStringLiteral("前三直选") << c;
}

void TestBetFilter::filteredDrawPassesChiSquare()
{
    // One bet a draw, many draws with a fixed seed: the counts of the
    // passing bets must look like equal chances (chi-square under its
    // 0.1 % limit), and a draw that never picks the last passing bet must
    // not, or the test could not tell.
    QFETCH(int, lottery);
    QFETCH(QString, name);
    QFETCH(BetConditions, conditions);
    const PlayType *play = nullptr;
    // The play is found by name among its lottery's play types, and the last match wins.
    for (const PlayType *p : play_types(Lottery(lottery))) {
        if (p->name == name)
            play = p;
    }
    QVERIFY(play);
    const std::vector<std::uint32_t> pool = filtered_ordinals(play->shape, conditions);
    const int cells = int(pool.size());
    // The pool must be small enough for cells × 300 draws and large enough for chi-square to mean
    // something.
    QVERIFY2(cells >= 5 && cells <= 300, qPrintable(QString::number(cells)));
    // 300 draws per passing bet give each cell an expected count of 300.
    const int runs = cells * 300;
    QList<int> fair(cells, 0), biased(cells, 0);
    Rng rng(31);
    for (int r = 0; r < runs; ++r) {
        const FilteredDraw d = filtered_draw(play->shape, conditions, 1, rng);
        int drawn = 0;
        for (int i = 0; i < cells; ++i) {
            // half is indexed by ordinal, so each passing bet's ordinal from the pool tells
            // whether it was drawn.
            if (d.half[pool[std::size_t(i)]]) {
                ++fair[i];
                ++drawn;
            }
        }
        QCOMPARE(drawn, 1); // and never a bet that does not pass
        // below(cells - 1) never reaches the last cell, so this count stays at 0, and its
        // chi-square has to exceed the limit.
        ++biased[int(rng.below(std::uint32_t(cells - 1)))];
    }
    // Equal chances over cells counts leave cells - 1 degrees of freedom.
    const double limit = chiSquareLimit(cells - 1);
    QVERIFY2(chiSquare(fair) < limit, qPrintable(QStringLiteral("%1 >= %2").arg(chiSquare(fair)).arg(limit)));
    QVERIFY2(chiSquare(biased) > limit, qPrintable(QStringLiteral("%1 <= %2").arg(chiSquare(biased)).arg(limit)));
}

void TestBetFilter::unfilteredDrawListsAsThePageDoes_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("type");
    // comma is passed to both the tool and the page writer, so both spellings of the list are
    // compared.
    QTest::addColumn<bool>("comma");
    QTest::newRow("ssc five-star") << 0 << 5 << false;
    QTest::newRow("ssc three-star comma") << 0 << 3 << true;
    QTest::newRow("11x5 前三直选") << 1 << 3 << false;
    QTest::newRow("11x5 任选四 comma") << 1 << 5 << true;
    QTest::newRow("pk10 前五") << 2 << 5 << false;
    QTest::newRow("pk10 前二 comma") << 2 << 2 << true;
}

void TestBetFilter::unfilteredDrawListsAsThePageDoes()
{
    // Without conditions the pool is every bet in page order and each pick
    // follows the page's rule, so with the same seed the tool draws and
    // lists exactly what the page's own generator does.
    QFETCH(int, lottery);
    QFETCH(int, type);
    QFETCH(bool, comma);
    const PlayType *play = page_play(Lottery(lottery), type);
    QVERIFY(play);
    // More than a third of the pool is drawn, e.g. 334 of 1000 for the SSC three-digit play.
    const int count = play->shape.total() / 3 + 1;
    // Two generators with the same seed give the same picks only if both sides consume the random
    // numbers in the same order.
    Rng toolRng(42), pageRng(42);
    const PlayBets tool = tool_bet_texts(*play, filtered_draw(play->shape, {}, count, toolRng).half, comma);
    QString all, first, second;
    switch (Lottery(lottery)) {
    case Lottery::Ssc: {
        // The third argument is true only for the five-star type.
        const SscBets b = ssc_bet_texts(ssc_draw(type, count, pageRng), comma, type == 5);
        all = b.all, first = b.firstHalf, second = b.secondHalf;
        break;
    }
    case Lottery::C11x5: {
        const C11x5Bets b = c11x5_bet_texts(
            c11x5_draw(play->shape.k, play->shape.kind == ShapeKind::Arrangement, count, pageRng), comma);
        all = b.all, first = b.firstHalf, second = b.secondHalf;
        break;
    }
    case Lottery::Pk10: {
        const Pk10Bets b = pk10_draw_bets(type, count, comma, pageRng);
        all = b.all, first = b.firstHalf, second = b.secondHalf;
        break;
    }
    }
    QVERIFY(!all.isEmpty());
    QCOMPARE(tool.all, all);
    QCOMPARE(tool.firstHalf, first);
    QCOMPARE(tool.secondHalf, second);
    // The first half takes the extra bet: 334 splits 167 and 167, and 335 splits 168 and 167.
    QCOMPARE(tool.firstCount, count - count / 2);
}

QTEST_GUILESS_MAIN(TestBetFilter)
#include "test_bet_filter.moc"
