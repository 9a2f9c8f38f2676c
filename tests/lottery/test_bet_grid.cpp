// A win check that looks the bet up in a generated list answers exactly as
// the search through the whole text, for random lists of every play type
// and separator and random typed texts.
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"
#include "ssc/ssc_bets.h"
#include "ssc/ssc_win.h"

#include <QTest>

#include <cmath>

namespace {

// Mostly digits, at times a letter, a blank, a comma or a full-width digit;
// mostly of the length a draw needs.
QString randomTyped(Rng &rng, int length)
{
    // Characters that are not plain ASCII digits: a letter, a space, a comma, a full-width one and
    // a carriage return.
    static const QString odd = QStringLiteral("a ,\uFF11\r");
    // One time in eight the length is off by one, shorter or longer, so entries of the wrong
    // length are compared too.
    if (rng.below(8) == 0)
        length += rng.below(2) == 0 ? -1 : 1;
    QString typed;
    for (int i = 0; i < length; ++i) {
        // Each character is one of the odd ones with odds of one in twenty, otherwise a digit from
        // 0 to 9.
        typed +=
            rng.below(20) == 0 ? odd.at(rng.below(std::uint32_t(odd.size()))) : QChar(u'0' + char16_t(rng.below(10)));
    }
    return typed;
}

// One of the listed bets, typed as a user would: digits as they stand.
QString listedSscBet(const QString &all, const BetGrid &grid, Rng &rng)
{
    // A random ordinal below grid.count, cut out of the list at grid.offsetOf, so the list surely
    // holds this bet.
    return all.mid(grid.offsetOf(rng.below(std::uint32_t(grid.count))), grid.betLength);
}

// Builds typed text that is sure to match a listed bet in the PK10 list.
QString listedPk10Draw(const QString &all, const BetGrid &grid, Rng &rng)
{
    const QString bet = all.mid(grid.offsetOf(rng.below(std::uint32_t(grid.count))), grid.betLength);
    QString typed;
    // Takes the characters at 1, 4, 7 and so on, one per three-character group: "01 05 10" gives
    // "150", k characters in all.
    for (qsizetype i = 1; i < bet.size(); i += 3)
        typed += bet.at(i);
    return typed;
}

} // namespace

class TestBetGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sscLookupAnswersAsTheSearch_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("wrapped");
        // Each star count from 2 to 5 with every mix of comma and wrapping, 16 rows.
        for (int n = 2; n <= 5; ++n) {
            for (bool comma : {false, true}) {
                for (bool wrapped : {false, true}) {
                    QTest::addRow("%d-star%s%s", n, comma ? " comma" : "", wrapped ? " wrapped" : "")
                        << n << comma << wrapped;
                }
            }
        }
    }
    void sscLookupAnswersAsTheSearch()
    {
        QFETCH(int, n);
        QFETCH(bool, comma);
        QFETCH(bool, wrapped);
        // n*4 + comma*2 + wrapped differs for every row, so each row has its own seed and runs the
        // same way every time.
        Rng rng(std::uint64_t(n * 4 + comma * 2 + wrapped));
        const int pool = int(std::pow(10, n));
        int won = 0, lost = 0;
        for (int run = 0; run < 12; ++run) {
            // Run 0 uses the fewest bets (2), run 1 all but one of the pool, and the rest a random
            // count: below(pool - 2) + 2 spans 2 to pool - 1.
            const int count = run == 0 ? 2 : run == 1 ? pool - 1 : 2 + int(rng.below(std::uint32_t(pool - 2)));
            const SscBets bets = ssc_bet_texts(ssc_draw(n, count, rng), comma, wrapped);
            QCOMPARE(bets.grid.count, count);
            for (int t = 0; t < 200; ++t) {
                // One text in three is a listed bet so that wins occur; the rest are random and
                // mostly lose.
                const QString typed = t % 3 == 0 ? listedSscBet(bets.all, bets.grid, rng) : randomTyped(rng, n);
                const QString scanned = ssc_win_caption(typed, n, bets.all);
                // The grid lookup must give the same caption as the full scan for every text.
                QCOMPARE(ssc_win_caption(typed, n, bets.all, &bets.grid), scanned);
                // A caption that is neither of these two counts toward neither.
                won += scanned == QStringLiteral("中奖了:)");
                lost += scanned == QStringLiteral("不中:(");
            }
        }
        // Both outcomes must have occurred, or the comparisons above would test only one path.
        QVERIFY(won > 0);
        QVERIFY(lost > 0);
    }

    void pk10LookupAnswersAsTheSearch_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("comma");
        for (int k = 2; k <= 6; ++k) {
            QTest::addRow("front %d", k) << k << false;
            QTest::addRow("front %d comma", k) << k << true;
        }
    }
    void pk10LookupAnswersAsTheSearch()
    {
        QFETCH(int, k);
        QFETCH(bool, comma);
        Rng rng(std::uint64_t(k * 2 + comma));
        // The full number of bets for the first k places; the count per run is chosen as in the
        // SSC test.
        const int total = pk10_bet_total(k);
        int won = 0, lost = 0;
        for (int run = 0; run < 8; ++run) {
            const int count = run == 0 ? 2 : run == 1 ? total - 1 : 2 + int(rng.below(std::uint32_t(total - 2)));
            const Pk10Bets bets = pk10_draw_bets(k, count, comma, rng);
            QCOMPARE(bets.grid.count, count);
            for (int t = 0; t < 200; ++t) {
                const QString typed = t % 3 == 0 ? listedPk10Draw(bets.all, bets.grid, rng) : randomTyped(rng, k);
                const QString scanned = pk10_win_caption(typed, k, bets.all);
                QCOMPARE(pk10_win_caption(typed, k, bets.all, &bets.grid), scanned);
                won += scanned == QStringLiteral("中奖了:)");
                lost += scanned == QStringLiteral("不中:(");
            }
        }
        QVERIFY(won > 0);
        QVERIFY(lost > 0);
    }
};

QTEST_MAIN(TestBetGrid)
#include "test_bet_grid.moc"
