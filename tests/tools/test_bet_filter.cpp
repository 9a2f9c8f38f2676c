#include "c11x5/c11x5_bets.h"
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"
#include "ssc/ssc_bets.h"
#include "tools/bet_filter.h"
#include "tools/tool_bets.h"

#include "bet_lists.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <cstdlib>

Q_DECLARE_METATYPE(BetConditions)

namespace {

// Every bet of the play as the page writes it, in the page's order.
QStringList pageBets(const PlayType &play)
{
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
        break;
    }
    return out;
}

bool inMask(std::uint32_t mask, int v)
{
    return (mask >> v) & 1u;
}

// The conditions read straight from their definitions, one bet at a time.
bool naivePasses(const BetConditions &c, const QList<int> &n, bool ssc, bool threeDigits)
{
    const int big = ssc ? 5 : 6;
    int sum = 0, odd = 0, bigs = 0;
    for (int v : n) {
        sum += v;
        odd += v % 2;
        bigs += v >= big;
    }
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
        if (c.route[std::size_t(i)] >= 0 && n[i] % 3 != c.route[std::size_t(i)])
            return false;
        if (c.positionDans[std::size_t(i)] && !inMask(c.positionDans[std::size_t(i)], n[i]))
            return false;
        if (inMask(c.positionKills[std::size_t(i)], n[i]) || inMask(c.anyKills, n[i]))
            return false;
    }
    for (int v = 0; v < 12; ++v) {
        if (inMask(c.anyDans, v) && !n.contains(v))
            return false;
    }
    if (c.noConsecutive) {
        for (int a : n) {
            for (int b : n) {
                if (a - b == 1)
                    return false;
            }
        }
    }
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
    const int picks = 1 + int(rng.below(std::uint32_t(most)));
    for (int i = 0; i < picks; ++i)
        m |= 1u << (s.low + int(rng.below(std::uint32_t(s.range()))));
    return m;
}

BetConditions randomConditions(Rng &rng, const BetShape &s)
{
    BetConditions c;
    const auto chance = [&rng](int percent) { return int(rng.below(100)) < percent; };
    const int k = s.k;
    if (chance(35)) {
        const int a = int(rng.below(std::uint32_t(k * s.high + 1)));
        c.sum = std::pair{a, a + int(rng.below(12))};
    }
    if (chance(30)) {
        const int a = int(rng.below(std::uint32_t(s.range())));
        c.span = std::pair{a, a + int(rng.below(4))};
    }
    if (chance(30))
        c.odd = int(rng.below(std::uint32_t(k + 1)));
    if (chance(30))
        c.big = int(rng.below(std::uint32_t(k + 1)));
    for (int i = 0; i < k; ++i) {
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
    if (chance(40))
        c.forms = std::uint8_t(rng.below(8));
    c.noConsecutive = chance(25);
    return c;
}

} // namespace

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
    void unfilteredDrawListsAsThePageDoes_data();
    void unfilteredDrawListsAsThePageDoes();
};

void TestBetFilter::matchesNaiveFiltering_data()
{
    QTest::addColumn<int>("row"); // index into play_types()
    QTest::addColumn<int>("rounds");
    const std::span<const PlayType> plays = play_types();
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const PlayType &p = plays[i];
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
    QCOMPARE(bets.size(), play->poolSize());
    const bool ssc = play->lottery() == Lottery::Ssc;
    Rng rng(std::uint64_t(1000 + int(play->lottery()) * 10 + play->pageType));
    int nonTrivial = 0;
    for (int r = 0; r < rounds; ++r) {
        const BetConditions c = randomConditions(rng, play->shape);
        std::vector<std::uint32_t> expected;
        for (int o = 0; o < bets.size(); ++o) {
            if (naivePasses(c, numbersOf(bets[o], ssc), ssc, ssc && play->shape.k == 3))
                expected.push_back(std::uint32_t(o));
        }
        const std::vector<std::uint32_t> got = filtered_ordinals(play->shape, c);
        if (got != expected) {
            QFAIL(qPrintable(
                QStringLiteral("round %1: %2 bets pass, expected %3").arg(r).arg(got.size()).arg(expected.size())));
        }
        QCOMPARE(filtered_count(play->shape, c), int(expected.size()));
        nonTrivial += !expected.empty() && int(expected.size()) < bets.size();
    }
    // The random conditions must really cut the sets, or nothing was shown.
    QVERIFY(nonTrivial >= rounds / 4);
}

void TestBetFilter::knownCounts_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("type");
    QTest::addColumn<BetConditions>("conditions");
    QTest::addColumn<int>("count");
    BetConditions c;
    c.forms = FormLeopard;
    QTest::newRow("ssc 豹子") << 0 << 3 << c << 10;
    c.forms = FormPair;
    QTest::newRow("ssc 组三") << 0 << 3 << c << 270;
    c.forms = FormSix;
    QTest::newRow("ssc 组六") << 0 << 3 << c << 720;
    c = {};
    c.big = 2;
    QTest::newRow("ssc two big of two: 5-9") << 0 << 2 << c << 25;
    c = {};
    c.route[0] = 0;
    c.route[1] = 0;
    QTest::newRow("ssc 00 路") << 0 << 2 << c << 16;
    c = {};
    c.sum = std::pair{3, 3};
    QTest::newRow("pk10 前二 sum 3") << 2 << 2 << c << 2;
    c = {};
    c.big = 2;
    QTest::newRow("pk10 前二 both 06-10") << 2 << 2 << c << 20;
    c = {};
    c.odd = 5;
    QTest::newRow("11x5 任五 all odd") << 1 << 6 << c << 6;
    c = {};
    c.noConsecutive = true;
    QTest::newRow("11x5 任五 no consecutive") << 1 << 6 << c << 21;
    c = {};
    c.big = 5;
    QTest::newRow("11x5 任五 all 06-11") << 1 << 6 << c << 6;
    c = {};
    c.anyDans = 1u << 10;
    c.positionKills[0] = 1u << 10;
    QTest::newRow("pk10 前六 10 anywhere but first") << 2 << 6 << c << 151200 * 5 / 10;
    c = {};
    c.sum = std::pair{0, 0};
    c.anyKills = 1u << 0;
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
    QTest::newRow("empty") << "" << 3 << true << "-1-1-1";
    QTest::newRow("pattern") << "0*2" << 3 << true << "0-12";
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
        first += d.half[o] == 1;
        second += d.half[o] == 2;
    }
    QCOMPARE(first, (available + 1) / 2);
    QCOMPARE(second, available / 2);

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

void TestBetFilter::unfilteredDrawListsAsThePageDoes_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("type");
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
    const int count = play->shape.total() / 3 + 1;
    Rng toolRng(42), pageRng(42);
    const PlayBets tool = tool_bet_texts(*play, filtered_draw(play->shape, {}, count, toolRng).half, comma);
    QString all, first, second;
    switch (Lottery(lottery)) {
    case Lottery::Ssc: {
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
    QCOMPARE(tool.firstCount, count - count / 2);
}

QTEST_GUILESS_MAIN(TestBetFilter)
#include "test_bet_filter.moc"
