#include "common/rng.h"

#include <QTest>

#include <cstdint>
#include <vector>

class TestRng : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every index of a small pool turns up equally often (a chi-square
    // test at a level a sound generator fails once in about 10^5 seeds;
    // the seed is fixed, so the test is steady), and never one outside it.
    void picksAreUniform_data()
    {
        QTest::addColumn<std::uint32_t>("n");
        QTest::addColumn<double>("limit"); // chi-square, n - 1 degrees, p = 1e-5
        QTest::addRow("one") << 1u << 0.0;
        QTest::addRow("two") << 2u << 19.5;
        QTest::addRow("three") << 3u << 23.0;
        QTest::addRow("eleven") << 11u << 41.3;
        QTest::addRow("hundred") << 100u << 160.0;
    }
    void picksAreUniform()
    {
        QFETCH(std::uint32_t, n);
        QFETCH(double, limit);
        Rng rng(20240601);
        const int perIndex = 20000;
        std::vector<int> seen(n, 0);
        for (std::uint32_t i = 0; i < n * perIndex; ++i) {
            const std::uint32_t v = rng.below(n);
            QVERIFY(v < n);
            ++seen[v];
        }
        double chi = 0;
        for (int s : seen)
            chi += double(s - perIndex) * double(s - perIndex) / perIndex;
        QVERIFY2(chi <= limit, qPrintable(QString::number(chi)));
    }

    void widestPoolAndUnitStayInRange()
    {
        Rng rng(7);
        double sum = 0;
        for (int i = 0; i < 100000; ++i) {
            QVERIFY(rng.below(0xFFFFFFFFu) < 0xFFFFFFFFu);
            const double u = rng.unit();
            QVERIFY(u >= 0.0 && u < 1.0);
            sum += u;
        }
        QVERIFY(qAbs(sum / 100000 - 0.5) < 0.01);
    }

    // A fixed seed replays; neighbouring seeds and fresh generators do not.
    void seeds()
    {
        Rng a(42), b(42), c(43), fresh1, fresh2;
        std::vector<std::uint32_t> va, vb, vc, v1, v2;
        for (int i = 0; i < 16; ++i) {
            va.push_back(a.below(1000000));
            vb.push_back(b.below(1000000));
            vc.push_back(c.below(1000000));
            v1.push_back(fresh1.below(1000000));
            v2.push_back(fresh2.below(1000000));
        }
        QVERIFY(va == vb);
        QVERIFY(va != vc);
        QVERIFY(v1 != v2);
    }
};

QTEST_APPLESS_MAIN(TestRng)
#include "test_rng.moc"
