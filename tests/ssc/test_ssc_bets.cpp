/*
 * Checks the SSC bet generator. ssc_draw picks count distinct numbers from a pool of 10^n and
 * marks each one in draw.half as 1 or 2, leaving undrawn numbers at 0. ssc_bet_texts then turns
 * that marking into zero-padded text: the full sorted list plus the two halves. The tests cover
 * sizes, order, separators (space or comma), wrapping of the five-star list four bets a line, and
 * the page_play table that picks the settings for each play. Seeded Rng objects make every draw
 * repeatable, apart from the two default-constructed generators in the last test.
 */
#include "bet_lists.h"
#include "common/rng.h"
#include "lottery/bet_text.h"
#include "plays/play_type.h"
#include "ssc/ssc_bets.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestSscBets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playTable()
    {
        // SSC pages 1 and 6 have no play; page 5 is five-star, allowing at most 99998 bets out of
        // a pool of 100000.
        QVERIFY(!page_play(Lottery::Ssc, 1));
        QVERIFY(!page_play(Lottery::Ssc, 6));
        const PlayType *five = page_play(Lottery::Ssc, 5);
        QVERIFY(five);
        QCOMPARE(five->maxCount, 99998);
        QCOMPARE(five->shape.k, 5);
        QCOMPARE(five->poolSize(), 100000);
        const PlayType *four = page_play(Lottery::Ssc, 4);
        QVERIFY(four);

        // Five-star lists its bets four a line, four-star all on one line.
        Rng rng(5);
        // Both draws share one seeded rng, so the four-star draw continues the same stream; each
        // play's bets must match ssc_bet_texts called with wrapping on for five-star and off for
        // four-star.
        const SscDraw fiveDraw = ssc_draw(5, 9, rng);
        const PlayBets fiveBets = five->bets(fiveDraw, false);
        QCOMPARE(fiveBets.all, ssc_bet_texts(fiveDraw, false, true).all);
        QVERIFY(fiveBets.all.contains(QLatin1Char('\n')));
        const SscDraw fourDraw = ssc_draw(4, 9, rng);
        const PlayBets fourBets = four->bets(fourDraw, false);
        QCOMPARE(fourBets.all, ssc_bet_texts(fourDraw, false, false).all);
        QVERIFY(!fourBets.all.contains(QLatin1Char('\n')));
    }

    void drawsDistinctSortedBetsOfTheRightLength_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        // Rows run from 2 bets, through 98 of the 100 two-star numbers, up to the five-star
        // maximum of 99998.
        QTest::addRow("two-star 2") << 2 << 2;
        QTest::addRow("two-star all but two") << 2 << 98;
        QTest::addRow("three-star") << 3 << 501;
        QTest::addRow("four-star") << 4 << 9998;
        QTest::addRow("five-star max") << 5 << 99998;
    }
    void drawsDistinctSortedBetsOfTheRightLength()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        Rng rng(42);
        const SscDraw draw = ssc_draw(n, count, rng);
        // On an odd count the first half gets the extra bet: 501 splits as 251 and 250.
        QCOMPARE(draw.firstCount, (count + 1) / 2);
        QCOMPARE(draw.secondCount, count / 2);
        const SscBets bets = ssc_bet_texts(draw, false, false);
        const QStringList all = betsOf(bets.all);
        QCOMPARE(all.size(), count);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), count);
        QStringList sorted = all;
        sorted.sort();
        // Sorting as strings is enough here, because every bet is zero-padded to width n, so
        // string order equals numeric order.
        QCOMPARE(all, sorted);
        for (const QString &b : all)
            QCOMPARE(b.size(), n);
        // One space between bets, nothing at either end.
        QVERIFY(!bets.all.startsWith(QLatin1Char(' ')) && !bets.all.endsWith(QLatin1Char(' ')));
        QVERIFY(!bets.all.contains(QStringLiteral("  ")));

        // The halves split the list between them, each ascending.
        const QStringList first = betsOf(bets.firstHalf), second = betsOf(bets.secondHalf);
        QCOMPARE(first.size(), draw.firstCount);
        QCOMPARE(second.size(), draw.secondCount);
        QStringList joined = first + second;
        joined.sort();
        // Joining the halves and sorting again gives back the full list, so each bet lies in
        // exactly one half.
        QCOMPARE(joined, all);
        QStringList firstSorted = first;
        firstSorted.sort();
        QCOMPARE(first, firstSorted);
    }

    void halvesFollowTheDrawOrder()
    {
        // Replay the same seed by hand: odd draws go to the first half.
        Rng replay(7);
        // The pool is drawn by swap-remove: the picked index below(pool size) gets the last
        // element, and the last slot is popped. ssc_draw must use the generator in exactly this
        // way, or the two Rng(7) streams stop matching.
        std::vector<int> pool(100);
        for (int v = 0; v < 100; ++v)
            pool[std::size_t(v)] = v;
        QSet<int> odd, even;
        for (int k = 1; k <= 7; ++k) {
            const auto j = replay.below(std::uint32_t(pool.size()));
            const int v = pool[j];
            pool[j] = pool.back();
            pool.pop_back();
            (k % 2 ? odd : even).insert(v);
        }
        Rng rng(7);
        const SscDraw draw = ssc_draw(2, 7, rng);
        for (int v = 0; v < 100; ++v) {
            const int expected = odd.contains(v) ? 1 : (even.contains(v) ? 2 : 0);
            // half[v] is 1 for a number picked on an odd turn, 2 for an even turn and 0 if never
            // picked; 7 picks give 4 and 3.
            QCOMPARE(int(draw.half[std::size_t(v)]), expected);
        }
        QCOMPARE(draw.firstCount, 4);
        QCOMPARE(draw.secondCount, 3);
    }

    void commaModeAndZeroPadding()
    {
        // Built by hand, without rng, to pin exact text: at n = 4, 7, 123 and 9999 become 0007,
        // 0123 and 9999, in numeric order in the full list and in the half that half[] names.
        SscDraw draw;
        draw.n = 4;
        draw.half.assign(10000, 0);
        draw.half[7] = 1;
        draw.half[123] = 2;
        draw.half[9999] = 1;
        draw.firstCount = 2;
        draw.secondCount = 1;
        const SscBets comma = ssc_bet_texts(draw, true, false);
        QCOMPARE(comma.all, QStringLiteral("0007,0123,9999"));
        QCOMPARE(comma.firstHalf, QStringLiteral("0007,9999"));
        QCOMPARE(comma.secondHalf, QStringLiteral("0123"));
        // Space mode differs from comma mode only in the separator.
        QCOMPARE(ssc_bet_texts(draw, false, false).all, QStringLiteral("0007 0123 9999"));
    }

    // Nine five-star bets wrap as 4 + 4 + 1. A full line holds four 5-digit bets, each followed by
    // a space: 4 × 6 = 24 characters, ending in the space before CR LF. The last line is the
    // single remaining bet, with no trailing space.
    void fiveStarWrapsFourBetsALine()
    {
        Rng rng(3);
        const SscDraw draw = ssc_draw(5, 9, rng);
        const SscBets bets = ssc_bet_texts(draw, false, true);
        const QStringList lines = bets.all.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].size(), 24);
        QVERIFY(lines[0].endsWith(QLatin1Char(' ')));
        QVERIFY(lines[1].endsWith(QLatin1Char(' ')));
        QCOMPARE(lines[2].size(), 5);
        // Halves stay on one line.
        QVERIFY(!bets.firstHalf.contains(QLatin1Char('\n')));
        QVERIFY(!bets.secondHalf.contains(QLatin1Char('\n')));
    }

    // The full list is wrapped while it is written; it must equal the
    // unwrapped list cut into pieces of four bets with their separators.
    void wrappedListMatchesTheCutList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("comma");
        QTest::addRow("two") << 2 << false;
        QTest::addRow("four, one full line") << 4 << false;
        QTest::addRow("eight, two full lines") << 8 << true;
        QTest::addRow("nine") << 9 << true;
        QTest::addRow("largest") << 99998 << false;
        QTest::addRow("largest, commas") << 99998 << true;
    }
    void wrappedListMatchesTheCutList()
    {
        QFETCH(int, count);
        QFETCH(bool, comma);
        // The seed mixes in count and comma, so each row draws a different set.
        Rng rng(quint64(count) * 31 + comma);
        const SscDraw draw = ssc_draw(5, count, rng);
        const SscBets flat = ssc_bet_texts(draw, comma, false);
        const SscBets wrapped = ssc_bet_texts(draw, comma, true);
        QCOMPARE(wrapped.all, lines_of_bets(flat.all, 4));
        QCOMPARE(wrapped.firstHalf, flat.firstHalf);
        QCOMPARE(wrapped.secondHalf, flat.secondHalf);
        // Each flat bet is 5 digits plus one separator, less the one missing at the end: count × 6
        // − 1, e.g. 9 bets give 53 characters.
        QCOMPARE(flat.all.size(), qsizetype(count) * 6 - 1);
    }

    void freshGeneratorsDiffer()
    {
        Rng a, b;
        const SscBets x = ssc_bet_texts(ssc_draw(5, 50, a), false, false);
        const SscBets y = ssc_bet_texts(ssc_draw(5, 50, b), false, false);
        // The check relies on two default-constructed generators starting from different states;
        // if they started alike, x would equal y.
        QVERIFY(x.all != y.all);
    }
};

QTEST_GUILESS_MAIN(TestSscBets)
#include "test_ssc_bets.moc"
