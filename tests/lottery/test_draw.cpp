// The one draw behind every generation: distinct picks, halves dealt by
// draw order, and the exact sequence of generator calls that keeps a seeded
// run the same for every lottery.
#include "common/rng.h"
#include "lottery/draw.h"

#include <QTest>

#include <vector>

class TestDraw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A seeded draw asks the generator for below(left) once a draw, left
    // counting down from the pool size, takes the pick and moves the pool's
    // last entry into its place: replayed here by hand from a twin generator.
    void followsThePoolRule_data()
    {
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("count");
        QTest::addRow("SSC two-star") << 100 << 98;
        QTest::addRow("11x5 group three, odd count") << 165 << 7;
        QTest::addRow("PK10 front six") << 151200 << 5000;
        QTest::addRow("whole pool") << 90 << 90;
    }
    void followsThePoolRule()
    {
        QFETCH(int, pool);
        QFETCH(int, count);
        Rng rng(20240601), twin(20240601);
        const HalfMarks marks = draw_halves(pool, count, rng);

        std::vector<std::uint32_t> left(static_cast<std::size_t>(pool));
        for (int i = 0; i < pool; ++i)
            left[std::size_t(i)] = std::uint32_t(i);
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(pool), 0);
        for (int k = 1; k <= count; ++k) {
            const std::uint32_t j = twin.below(std::uint32_t(left.size()));
            expected[left[j]] = k % 2 == 1 ? 1 : 2;
            left[j] = left.back();
            left.pop_back();
        }
        QVERIFY(marks.half == expected);
        QCOMPARE(marks.firstCount, (count + 1) / 2);
        QCOMPARE(marks.secondCount, count / 2);
        // Both generators are at the same place afterwards: one call a draw.
        QCOMPARE(rng.below(1000000), twin.below(1000000));
    }

    void countIsHeldToThePool_data()
    {
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("drawn");
        QTest::addRow("nothing wanted") << 10 << 0 << 0;
        QTest::addRow("negative") << 10 << -3 << 0;
        QTest::addRow("more than the pool") << 10 << 25 << 10;
        QTest::addRow("empty pool") << 0 << 5 << 0;
    }
    void countIsHeldToThePool()
    {
        QFETCH(int, pool);
        QFETCH(int, count);
        QFETCH(int, drawn);
        Rng rng(7);
        const HalfMarks marks = draw_halves(pool, count, rng);
        QCOMPARE(int(marks.half.size()), pool);
        int first = 0, second = 0;
        for (std::uint8_t h : marks.half) {
            QVERIFY(h <= 2);
            first += h == 1;
            second += h == 2;
        }
        QCOMPARE(first, (drawn + 1) / 2);
        QCOMPARE(second, drawn / 2);
        QCOMPARE(marks.firstCount, first);
        QCOMPARE(marks.secondCount, second);
    }

    // Counted eight marks a step, against counting one by one: every
    // length around the step, and a stray mark (3, 4, 255), anywhere,
    // found.
    void countsHalvesLikeOneByOne()
    {
        Rng rng(99);
        for (int size : {0, 1, 7, 8, 9, 15, 16, 17, 1000, 1003}) {
            for (int stray : {-1, 3, 4, 255}) {
                std::vector<std::uint8_t> half(static_cast<std::size_t>(size));
                for (std::uint8_t &h : half)
                    h = std::uint8_t(rng.below(3));
                if (stray >= 0 && size > 0)
                    half[std::size_t(rng.below(std::uint32_t(size)))] = std::uint8_t(stray);
                int first = 0, second = 0;
                bool valid = true;
                for (std::uint8_t h : half) {
                    first += h == 1;
                    second += h == 2;
                    valid = valid && h <= 2;
                }
                const HalfCounts counts = count_halves(half);
                const QByteArray where = QByteArray::number(size) + " stray " + QByteArray::number(stray);
                QVERIFY2(counts.valid == valid, where.constData());
                if (valid)
                    QVERIFY2(counts.first == first && counts.second == second, where.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDraw)
#include "test_draw.moc"
