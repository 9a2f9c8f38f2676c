#include "tools/hit_columns.h"

#include "toolbox/hit_plot.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <random>

namespace {

// Draws, one in `every` a hit, spread evenly.
std::vector<bool> hitsEvery(int draws, int every)
{
    std::vector<bool> hits(std::size_t(draws), false);
    for (int d = 0; d < draws; d += every)
        hits[std::size_t(d)] = true;
    return hits;
}

// Pixels of the plot painted in the full hit colour.
int fullGreenPixels(const std::vector<bool> &hits)
{
    HitPlot plot(nullptr);
    plot.resize(400, 60);
    plot.setHits(hits);
    const QImage image = plot.grab().toImage();
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            green += image.pixel(x, y) == qRgb(0x00, 0xA0, 0x00) ? 1 : 0;
    }
    return green;
}

} // namespace

class TestHitColumns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every draw in exactly one column, in order, the counts within one.
    void columnsShareTheDrawsEvenly_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("columns");
        QTest::addRow("fewer draws than columns") << 7 << 400;
        QTest::addRow("a million draws") << 1000000 << 398;
        QTest::addRow("one more than the columns") << 399 << 398;
        QTest::addRow("none") << 0 << 398;
    }
    void columnsShareTheDrawsEvenly()
    {
        QFETCH(int, draws);
        QFETCH(int, columns);
        std::mt19937 random(7);
        std::vector<bool> hits(static_cast<std::size_t>(draws));
        int hitCount = 0;
        for (std::size_t d = 0; d < hits.size(); ++d) {
            hits[d] = random() % 97 == 0;
            hitCount += hits[d] ? 1 : 0;
        }
        const std::vector<HitColumn> out = hit_columns(hits, columns);
        QCOMPARE(int(out.size()), std::min(draws, columns));
        int seenDraws = 0, seenHits = 0, least = draws, most = 0;
        for (const HitColumn &c : out) {
            int hitsHere = 0;
            for (int d = seenDraws; d < seenDraws + c.draws; ++d)
                hitsHere += hits[std::size_t(d)] ? 1 : 0;
            QCOMPARE(c.hits, hitsHere);
            seenDraws += c.draws;
            seenHits += c.hits;
            least = std::min(least, c.draws);
            most = std::max(most, c.draws);
        }
        QCOMPARE(seenDraws, draws);
        QCOMPARE(seenHits, hitCount);
        if (!out.empty())
            QVERIFY(most - least <= 1);
    }

    // The colour follows the share of hits: none shows none, any hit shows,
    // and only a column of hits alone is fully coloured.
    void strengthFollowsTheShare()
    {
        QCOMPARE(hit_strength({1000, 0}), 0.0);
        QVERIFY(hit_strength({1000, 1}) > 0.0);
        QVERIFY(hit_strength({1000, 10}) < 0.5);
        QVERIFY(hit_strength({1000, 10}) < hit_strength({1000, 500}));
        QVERIFY(hit_strength({1000, 999}) < 1.0);
        QCOMPARE(hit_strength({1000, 1000}), 1.0);
        QCOMPARE(hit_strength({1, 1}), 1.0);
    }

    // A million draws hit one time in a hundred: every column holds a hit,
    // and yet the bar is not drawn solid green; every draw a hit is.
    void aLongHistoryIsNotSolidGreen()
    {
        QCOMPARE(fullGreenPixels(hitsEvery(1000000, 101)), 0);
        QVERIFY(fullGreenPixels(hitsEvery(1000000, 1)) > 400 * 30);
        // Few draws: one bar a draw, a hit tall and green as before.
        QVERIFY(fullGreenPixels({true, false, true}) > 0);
    }
};

QTEST_MAIN(TestHitColumns)
#include "test_hit_columns.moc"
