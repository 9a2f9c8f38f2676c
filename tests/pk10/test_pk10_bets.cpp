/*
 * Checks the PK10 bet generator against reference helpers defined here. pk10_bet_text maps an
 * ordinal to one 前k直选 bet in the order produced by tupleWalk. pk10_bet_total and the page's
 * PlayType must agree on the pool size. pk10_draw_bets takes a count of distinct bets from a
 * seeded Rng and returns them as sorted CR LF lines, split into two halves. tupleWalk and
 * wellFormed build and validate bets independently, so these checks do not reuse the generator's
 * own formatting. One test replays the Rng call by call to pin down how the pool shrinks between
 * picks.
 */
#include "bet_lists.h"
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"

#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

// Every 前k直选 bet, walking all 10^k tuples with the first position in the
// outermost loop and dropping tuples that repeat a number.
QStringList tupleWalk(int k)
{
    QStringList out;
    // tuples becomes 10^k, for example 100 for k = 2.
    int tuples = 1;
    for (int i = 0; i < k; ++i)
        tuples *= 10;
    for (int t = 0; t < tuples; ++t) {
        // Holds one number per position; the callers here pass k from 2 to 4.
        int digits[6];
        int x = t;
        // Fills positions from the last one, so the first position is the most significant digit
        // and changes slowest. x % 10 + 1 maps digits 0..9 to the numbers 1..10. For k = 2, t = 9
        // gives 01 10 and t = 10 gives 02 01.
        for (int i = k - 1; i >= 0; --i) {
            digits[i] = x % 10 + 1;
            x /= 10;
        }
        bool repeats = false;
        QStringList numbers;
        for (int i = 0; i < k; ++i) {
            // Each number is compared with every earlier position, so any repeat anywhere drops
            // the tuple. For example, t = 0 gives 01 01, which is dropped.
            for (int j = 0; j < i; ++j)
                repeats = repeats || digits[j] == digits[i];
            // Two digits with a leading zero, matching the generator's text.
            numbers << QStringLiteral("%1").arg(digits[i], 2, 10, QLatin1Char('0'));
        }
        if (!repeats)
            out << numbers.join(QLatin1Char(' '));
    }
    return out;
}

// A well-formed line: k different numbers 01-10 joined by single spaces,
// followed by "," in comma mode.
bool wellFormed(const QString &line, int k, bool comma)
{
    QString bet = line;
    if (comma) {
        if (!bet.endsWith(QLatin1Char(',')))
            return false;
        bet.chop(1);
    }
    // k two-character numbers and k - 1 single spaces make 3k - 1 characters, for example 8 for 01
    // 02 03. A second comma anywhere also fails.
    if (bet.size() != 3 * k - 1 || bet.contains(QLatin1Char(',')))
        return false;
    QSet<int> seen;
    const QStringList numbers = bet.split(QLatin1Char(' '));
    for (const QString &n : numbers) {
        bool ok = false;
        const int v = n.toInt(&ok);
        // The size check rejects empty pieces left by doubled spaces, and the seen set rejects a
        // repeated number.
        if (n.size() != 2 || !ok || v < 1 || v > 10 || seen.contains(v))
            return false;
        seen.insert(v);
    }
    return numbers.size() == k;
}

} // namespace

// Each _data slot fills the rows that QFETCH reads in the slot of the same name.
class TestPk10Bets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playTable_data();
    void playTable();
    void ordinalsFollowTheTupleWalk_data();
    void ordinalsFollowTheTupleWalk();
    void largestDrawListsAllButOne_data();
    void largestDrawListsAllButOne();
    void halvesSplitTheDraw_data();
    void halvesSplitTheDraw();
    void drawsFollowThePoolRule();
    void seededRunsRepeat();
    void outOfRangeInput();
};

void TestPk10Bets::playTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Totals are 10·9·…·(10-k+1), for example 90 = 10·9. The first bet counts upward from 01 and
    // the last counts downward from 10.
    QTest::newRow("前二") << 2 << 90 << "01 02"
                          << "10 09";
    QTest::newRow("前三") << 3 << 720 << "01 02 03"
                          << "10 09 08";
    QTest::newRow("前四") << 4 << 5040 << "01 02 03 04"
                          << "10 09 08 07";
    QTest::newRow("前五") << 5 << 30240 << "01 02 03 04 05"
                          << "10 09 08 07 06";
    QTest::newRow("前六") << 6 << 151200 << "01 02 03 04 05 06"
                          << "10 09 08 07 06 05";
}

void TestPk10Bets::playTable()
{
    QFETCH(int, type);
    QFETCH(int, total);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const PlayType *play = page_play(Lottery::Pk10, type);
    QVERIFY(play);
    QCOMPARE(play->shape.k, type);
    // The play's pool, pk10_bet_total and the expected product must all agree.
    QCOMPARE(play->poolSize(), total);
    QCOMPARE(pk10_bet_total(type), total);
    // maxCount is one short of the pool, so the largest draw always leaves out one bet.
    QCOMPARE(play->maxCount, total - 1);
    QCOMPARE(pk10_bet_text(type, 0), first);
    QCOMPARE(pk10_bet_text(type, total - 1), last);
    // Ordinals outside 0 .. total-1 give empty text at both ends.
    QVERIFY(pk10_bet_text(type, total).isEmpty());
    QVERIFY(pk10_bet_text(type, -1).isEmpty());
}

void TestPk10Bets::ordinalsFollowTheTupleWalk_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("前二") << 2;
    QTest::newRow("前三") << 3;
    QTest::newRow("前四") << 4;
}

void TestPk10Bets::ordinalsFollowTheTupleWalk()
{
    QFETCH(int, k);
    const QStringList walk = tupleWalk(k);
    // The walk's surviving tuples must be exactly the generator's bets, in the same ordinal order.
    QCOMPARE(walk.size(), pk10_bet_total(k));
    for (int o = 0; o < walk.size(); ++o)
        QCOMPARE(pk10_bet_text(k, o), walk[o]);
    if (k == 2) {
        // The walk drops 01 01 at t = 0, so t = 9 lands on ordinal 8 and t = 10 on ordinal 9.
        QCOMPARE(pk10_bet_text(2, 8), QStringLiteral("01 10"));
        QCOMPARE(pk10_bet_text(2, 9), QStringLiteral("02 01"));
    }

    // The largest draw leaves out exactly one bet and keeps the walk's order.
    Rng rng(17 + k);
    // The seed differs per k so each row draws its own set.
    const Pk10Bets bets = pk10_draw_bets(k, walk.size() - 1, false, rng);
    const QStringList lines = linesOf(bets.all);
    QCOMPARE(lines.size(), walk.size() - 1);
    // skipped counts the walk entries passed over. The first mismatch is the one left-out bet; a
    // second mismatch fails the test.
    int skipped = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] != walk[i + skipped]) {
            ++skipped;
            QVERIFY2(skipped == 1, qPrintable(lines[i]));
            QCOMPARE(lines[i], walk[i + skipped]);
        }
    }
}

void TestPk10Bets::largestDrawListsAllButOne_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("comma");
    QTest::newRow("前五 lines") << 5 << false;
    QTest::newRow("前六 lines") << 6 << false;
    QTest::newRow("前六 commas") << 6 << true;
}

void TestPk10Bets::largestDrawListsAllButOne()
{
    // N - 1 well-formed, strictly ascending lines can only be all bets but one.
    QFETCH(int, k);
    QFETCH(bool, comma);
    const PlayType *play = page_play(Lottery::Pk10, k);
    QVERIFY(play);
    Rng rng(99);
    const Pk10Bets bets = pk10_draw_bets(k, play->maxCount, comma, rng);
    const QStringList lines = linesOf(bets.all);
    QCOMPARE(lines.size(), play->maxCount);
    // Each line is 3k - 1 characters plus CR LF, plus a comma in comma mode. For 前六 with commas
    // that is 20 bytes for each of the 151199 lines.
    QCOMPARE(bets.all.size(), qsizetype(play->maxCount) * (3 * k + 1 + (comma ? 1 : 0)));
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(wellFormed(lines[i], k, comma), qPrintable(lines[i]));
        if (i > 0)
            QVERIFY2(lines[i - 1] < lines[i], qPrintable(lines[i]));
    }
    // The first half takes the odd bet. For 前五, maxCount 30239 splits into 15120 and 15119.
    QCOMPARE(bets.firstCount, play->maxCount - play->maxCount / 2);
    QCOMPARE(bets.secondCount, play->maxCount / 2);
}

void TestPk10Bets::halvesSplitTheDraw_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("comma");
    QTest::newRow("前二 2 lines") << 2 << 2 << false;
    QTest::newRow("前二 3 commas") << 2 << 3 << true;
    // 89 is 前二's maxCount; the odd counts exercise the uneven split.
    QTest::newRow("前二 89 lines") << 2 << 89 << false;
    QTest::newRow("前三 500 commas") << 3 << 500 << true;
    QTest::newRow("前四 1001 lines") << 4 << 1001 << false;
    QTest::newRow("前五 7777 commas") << 5 << 7777 << true;
    QTest::newRow("前六 10000 lines") << 6 << 10000 << false;
}

void TestPk10Bets::halvesSplitTheDraw()
{
    QFETCH(int, k);
    QFETCH(int, count);
    QFETCH(bool, comma);
    // The seed depends on count and k, so every row draws differently but the same way on every
    // run.
    Rng rng(quint64(count) * 31 + quint64(k));
    const Pk10Bets bets = pk10_draw_bets(k, count, comma, rng);
    const QStringList all = linesOf(bets.all);
    const QStringList first = linesOf(bets.firstHalf);
    const QStringList second = linesOf(bets.secondHalf);

    QCOMPARE(all.size(), count);
    QCOMPARE(first.size(), count - count / 2);
    QCOMPARE(second.size(), count / 2);
    QCOMPARE(bets.firstCount, int(first.size()));
    QCOMPARE(bets.secondCount, int(second.size()));

    // All three texts must be well-formed and strictly ascending, which also means no line repeats
    // within a text.
    for (const QStringList *list : {&all, &first, &second}) {
        for (int i = 0; i < list->size(); ++i) {
            QVERIFY2(wellFormed(list->at(i), k, comma), qPrintable(list->at(i)));
            if (i > 0)
                QVERIFY(list->at(i - 1) < list->at(i));
        }
    }
    const QSet<QString> firstSet(first.begin(), first.end());
    const QSet<QString> secondSet(second.begin(), second.end());
    // Disjoint halves whose union is the whole draw put each drawn bet in exactly one half.
    QVERIFY(!firstSet.intersects(secondSet));
    QCOMPARE(firstSet + secondSet, QSet<QString>(all.begin(), all.end()));
}

void TestPk10Bets::drawsFollowThePoolRule()
{
    // The first draw picks from 0 .. N-1; the second from what is left, where
    // the last ordinal has moved into the gap. Odd draws go to the first
    // half, even draws to the second.
    const int total = 90;
    int gapsHit = 0;
    for (quint64 seed = 1; seed <= 2000; ++seed) {
        // shadow replays the two below() calls the generator is expected to make for a draw of two
        // from the 90-bet 前二 pool.
        Rng shadow(seed);
        const int firstPick = int(shadow.below(total));
        const int secondIndex = int(shadow.below(total - 1));
        // When the second index falls on the first pick's slot, the last ordinal 89 stands there.
        // For example, firstPick 5 and secondIndex 5 give secondPick 89.
        const int secondPick = secondIndex == firstPick ? total - 1 : secondIndex;
        gapsHit += secondIndex == firstPick;

        Rng rng(seed);
        const Pk10Bets bets = pk10_draw_bets(2, 2, false, rng);
        QCOMPARE(bets.firstHalf, pk10_bet_text(2, firstPick) + QStringLiteral("\r\n"));
        QCOMPARE(bets.secondHalf, pk10_bet_text(2, secondPick) + QStringLiteral("\r\n"));
    }
    // Makes sure at least one seed really exercised the moved-last-ordinal case.
    QVERIFY(gapsHit > 0);
}

void TestPk10Bets::seededRunsRepeat()
{
    Rng a(2024), b(2024), c(2025);
    const Pk10Bets x = pk10_draw_bets(6, 5000, true, a);
    const Pk10Bets y = pk10_draw_bets(6, 5000, true, b);
    const Pk10Bets z = pk10_draw_bets(6, 5000, true, c);
    // The same seed repeats every byte of all three texts; a different seed changes the draw.
    QCOMPARE(x.all, y.all);
    QCOMPARE(x.firstHalf, y.firstHalf);
    QCOMPARE(x.secondHalf, y.secondHalf);
    QVERIFY(x.all != z.all);
}

void TestPk10Bets::outOfRangeInput()
{
    Rng rng(5);
    // A zero count gives empty texts and zero counts.
    const Pk10Bets none = pk10_draw_bets(2, 0, false, rng);
    QVERIFY(none.all.isEmpty() && none.firstHalf.isEmpty() && none.secondHalf.isEmpty());
    QCOMPARE(none.firstCount + none.secondCount, 0);

    const Pk10Bets negative = pk10_draw_bets(3, -4, true, rng);
    QVERIFY(negative.all.isEmpty());

    // A count beyond every bet lists each bet once.
    const Pk10Bets everything = pk10_draw_bets(2, 500, false, rng);
    // 500 exceeds 前二's 90 bets, so every bet comes back once, in walk order.
    QCOMPARE(linesOf(everything.all), tupleWalk(2));

    // k = 7 has no play, so nothing is drawn; k = 1 has no bet text.
    QVERIFY(pk10_draw_bets(7, 10, false, rng).all.isEmpty());
    QVERIFY(pk10_bet_text(1, 0).isEmpty());
}

QTEST_GUILESS_MAIN(TestPk10Bets)
#include "test_pk10_bets.moc"
