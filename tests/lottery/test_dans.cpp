/*
 * Checks pick_dans, which takes k distinct values from a space-separated pool with a seeded Rng
 * and returns them in ascending numeric order, spelled as in the pool and joined either with no
 * separator or with single spaces. Every test uses a fixed seed, so each run sees the same draws.
 * The tests cover the output format, how k and unusable pool values are handled, and whether every
 * subset of a given size comes up about equally often.
 */
#include "common/rng.h"
#include "lottery/dans.h"

#include <QSet>
#include <QTest>

#include <map>

namespace {

const QString kSscPool = QStringLiteral("0 1 2 3 4 5 6 7 8 9");
const QString k11x5Pool = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11");

} // namespace

class TestDans : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sscFiveDigits()
    {
        // Over 200 seeds, five picks from the SSC pool must give five digit characters in strictly
        // increasing order, which also rules out any repeat.
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            Rng rng(seed);
            const QString dans = pick_dans(kSscPool, 5, true, rng);
            QCOMPARE(dans.size(), 5);
            for (int i = 0; i < dans.size(); ++i) {
                QVERIFY(dans.at(i).isDigit());
                if (i > 0)
                    QVERIFY2(dans.at(i - 1) < dans.at(i), qPrintable(dans)); // distinct, ascending
            }
        }
    }

    void separatedBySingleSpaces()
    {
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            Rng rng(seed);
            // With noSpaces false the picks are joined by single spaces, so splitting on a space
            // gives back exactly the five picks.
            const QStringList parts = pick_dans(k11x5Pool, 5, false, rng).split(u' ');
            QCOMPARE(parts.size(), 5);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                // Each part must match a pool entry verbatim, so the two-digit spelling such as
                // "07" is kept.
                QVERIFY(k11x5Pool.split(u' ').contains(parts.at(i)));
                if (i > 0)
                    QVERIFY(parts.at(i - 1).toInt() < parts.at(i).toInt());
            }
        }
    }

    void wholePoolAndLimits_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("noSpaces");
        QTest::addColumn<QString>("expected");
        QTest::addRow("whole SSC pool") << kSscPool << 10 << true << QStringLiteral("0123456789");
        QTest::addRow("whole 11x5 pool, spaced") << k11x5Pool << 11 << false << k11x5Pool;
        // The sort is by numeric value while each entry keeps its own text: 0, 3, 07, 10, with
        // "07" and "3" left as written.
        QTest::addRow("pool order does not matter")
            << QStringLiteral("10 07 3 0") << 4 << false << QStringLiteral("0 3 07 10");
        // A k larger than the pool gives the whole pool, sorted, not an error.
        QTest::addRow("more than the pool holds") << QStringLiteral("5 2") << 9 << false << QStringLiteral("2 5");
        QTest::addRow("none") << kSscPool << 0 << true << QString();
        // Even with k = 4, only "1" comes back; "x", "12" and "-1" never appear in the result.
        QTest::addRow("values without a slot are left out")
            << QStringLiteral("1 x 12 -1") << 4 << false << QStringLiteral("1");
    }
    void wholePoolAndLimits()
    {
        QFETCH(QString, pool);
        QFETCH(int, k);
        QFETCH(bool, noSpaces);
        QFETCH(QString, expected);
        // In every row k is at least the number of usable entries, so the result does not depend
        // on what the seed 7 generator draws.
        Rng rng(7);
        QCOMPARE(pick_dans(pool, k, noSpaces, rng), expected);
    }

    void everySubsetEquallyLikely()
    {
        // Two of "0 1 2 3" gives six pairs; each must come up about 1/6 of
        // the time. The bounds are six standard deviations wide.
        constexpr int rounds = 60000;
        std::map<QString, int> seen;
        Rng rng(99);
        for (int i = 0; i < rounds; ++i)
            ++seen[pick_dans(QStringLiteral("0 1 2 3"), 2, true, rng)];
        // All six pairs of "0 1 2 3" must turn up at least once.
        QCOMPARE(int(seen.size()), 6);
        for (const auto &[pair, times] : seen)
            QVERIFY2(times > 9450 && times < 10550, qPrintable(pair + u": " + QString::number(times)));
    }
};

QTEST_GUILESS_MAIN(TestDans)
#include "test_dans.moc"
