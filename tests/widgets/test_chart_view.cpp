#include "toolbox/hit_plot.h"
#include "widgets/chart_view.h"

#include <QTest>

namespace {

const QColor kBar(0x20, 0x60, 0xC0);
const QColor kLine(0xD0, 0x20, 0x20);
const QSize kSize(400, 300);

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

QColor at(const QImage &image, QPointF p)
{
    return image.pixelColor(p.toPoint());
}

// Whether the line of `colour` covers the pixel holding `p` or one next to
// it: a line's antialiased edge may fall on the pixel the point rounds to.
bool onLine(const QImage &image, QPointF p, QColor colour)
{
    const int x = int(std::floor(p.x()));
    const int y = int(std::floor(p.y()));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (near(image.pixelColor(x + dx, y + dy), colour))
                return true;
        }
    }
    return false;
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barsStandWhereTheModelSays();
    void linesPassThroughTheirRows();
    void aTrendIsOneUnbrokenLine_data();
    void aTrendIsOneUnbrokenLine();
    void theScaleEndsOnAStep_data();
    void theScaleEndsOnAStep();
    void aHitAmongThousandsOfDrawsStaysInSight();
    void exportsAPicture();
};

void TestChartView::barsStandWhereTheModelSays()
{
    ChartView chart(nullptr);
    ChartModel model;
    model.title = QStringLiteral("和值分布");
    model.categories = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    model.series.push_back({QStringLiteral("实际次数"), ChartSeries::Style::Bars, kBar, {0, 5, 10}});
    chart.setModel(model);
    QCOMPARE(chart.yTop(), 10.0);
    const QImage image = chart.image(kSize);
    QVERIFY(chart.plotArea(kSize).isValid() && QRect(QPoint(0, 0), kSize).contains(chart.plotArea(kSize)));
    // Inside each bar its colour, above it none.
    QVERIFY(near(at(image, chart.point(kSize, 1, 2.5)), kBar));
    QVERIFY(!near(at(image, chart.point(kSize, 1, 7.5)), kBar));
    QVERIFY(near(at(image, chart.point(kSize, 2, 9.5)), kBar));
    QVERIFY(!near(at(image, chart.point(kSize, 0, 2)), kBar));
    // Bars of neighbouring categories stand apart.
    const QPointF between = (chart.point(kSize, 1, 2) + chart.point(kSize, 2, 2)) / 2;
    QVERIFY(!near(at(image, between), kBar));
}

void TestChartView::linesPassThroughTheirRows()
{
    ChartView chart(nullptr);
    ChartModel model;
    model.categories = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")};
    for (int v = 0; v <= 9; ++v)
        model.yLabels << QString::number(v);
    model.series.push_back({QStringLiteral("开奖号码"), ChartSeries::Style::Line, kLine, {0, 9, 4}});
    chart.setModel(model);
    const QImage image = chart.image(kSize);
    QCOMPARE(chart.yTop(), 9.0);
    QVERIFY(near(at(image, chart.point(kSize, 0, 0)), kLine));
    QVERIFY(near(at(image, chart.point(kSize, 1, 9)), kLine));
    QVERIFY(near(at(image, chart.point(kSize, 2, 4)), kLine));
    QVERIFY(!near(at(image, chart.point(kSize, 2, 8)), kLine));
    // The rows stand where their numbers are: 9 at the top of the plot.
    QCOMPARE(int(chart.point(kSize, 1, 9).y()), chart.plotArea(kSize).top());
}

void TestChartView::aTrendIsOneUnbrokenLine_data()
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<QSize>("size");
    // 100 draws with a dot at each; 600 so close together that no dot is
    // drawn and the line alone shows them.
    QTest::newRow("100 draws, dotted") << 100 << QSize(1080, 500);
    QTest::newRow("600 draws, no dots") << 600 << QSize(1080, 500);
}

void TestChartView::aTrendIsOneUnbrokenLine()
{
    QFETCH(int, draws);
    QFETCH(QSize, size);
    ChartView chart(nullptr);
    ChartModel model;
    for (int v = 0; v <= 9; ++v)
        model.yLabels << QString::number(v);
    ChartSeries line{QStringLiteral("开奖号码"), ChartSeries::Style::Line, kLine, {}};
    // A zigzag between the rows 1 and 9 (row 0 is on the axis), with level
    // stretches.
    for (int i = 0; i < draws; ++i) {
        model.categories << QString::number(i);
        line.values.push_back(i % 4 == 3 ? line.values.back() : double(1 + (i * 7) % 9));
    }
    model.series.push_back(line);
    chart.setModel(model);
    const QImage image = chart.image(size);
    // Every draw's point and the middle of every step between two draws is
    // on the line: no piece missing, no gap at a corner. (The first draw of
    // 600 lies within a pixel of the y axis, drawn over it.)
    for (int i = 0; i < draws; ++i) {
        const QPointF p = chart.point(size, i, line.values[std::size_t(i)]);
        QVERIFY2(i == 0 || onLine(image, p, kLine), qPrintable(QStringLiteral("draw %1").arg(i)));
        if (i + 1 < draws) {
            const QPointF middle = (p + chart.point(size, i + 1, line.values[std::size_t(i + 1)])) / 2;
            QVERIFY2(onLine(image, middle, kLine), qPrintable(QStringLiteral("after draw %1").arg(i)));
        }
    }
}

void TestChartView::theScaleEndsOnAStep_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("top");
    QTest::newRow("37 to 40") << 37.0 << 40.0;
    QTest::newRow("100 stays") << 100.0 << 100.0;
    QTest::newRow("7 to 8") << 7.0 << 8.0;
    QTest::newRow("0.3") << 0.3 << 0.3;
    QTest::newRow("1234 to 1500") << 1234.0 << 1500.0;
    QTest::newRow("nothing") << 0.0 << 1.0;
}

void TestChartView::theScaleEndsOnAStep()
{
    QFETCH(double, largest);
    QFETCH(double, top);
    ChartView chart(nullptr);
    ChartModel model;
    model.categories = {QStringLiteral("a"), QStringLiteral("b")};
    model.series.push_back({{}, ChartSeries::Style::Bars, kBar, {largest / 2, largest}});
    chart.setModel(model);
    QVERIFY2(std::abs(chart.yTop() - top) < 1e-9, qPrintable(QString::number(chart.yTop())));
}

void TestChartView::aHitAmongThousandsOfDrawsStaysInSight()
{
    // 10,000 draws on a strip of a few hundred pixels: one hit must not be
    // averaged away. Its column stands above the misses, tinted green.
    HitPlot plot(nullptr);
    std::vector<bool> hits(10000, false);
    hits[5003] = true;
    plot.setHits(hits);
    const QSize size(300, 60);
    const QImage image = plot.image(size);
    const QColor miss(0xB0, 0xB0, 0xB0);
    const int high = int(plot.point(size, 5003, 0.3).y());
    int standing = 0;
    int hitX = -1;
    for (int x = 4; x < size.width() - 4; ++x) {
        if (image.pixelColor(x, high) != QColor(Qt::white)) {
            ++standing;
            hitX = x;
        }
    }
    QCOMPARE(standing, 1);
    QVERIFY(std::abs(hitX - int(plot.point(size, 5003, 0).x())) <= 1);
    const QColor tint = image.pixelColor(hitX, high);
    QVERIFY2(tint.green() > tint.red() + 20 && tint.green() > tint.blue() + 20, qPrintable(tint.name()));
    // Misses are short and grey: nothing stands that high without the hit.
    plot.setHits(std::vector<bool>(10000, false));
    const QImage none = plot.image(size);
    for (int x = 4; x < size.width() - 4; ++x)
        QVERIFY(none.pixelColor(x, high) == QColor(Qt::white));
    QVERIFY(near(none.pixelColor(size.width() / 2, size.height() - 4), miss));
}

void TestChartView::exportsAPicture()
{
    ChartView chart(nullptr);
    ChartModel model;
    model.categories = {QStringLiteral("1"), QStringLiteral("2")};
    model.series.push_back({QStringLiteral("次数"), ChartSeries::Style::Bars, kBar, {3, 4}});
    chart.setModel(model);
    const QImage back = QImage::fromData(chart.png(QSize(320, 200)), "PNG");
    QCOMPARE(back.size(), QSize(320, 200));
    QVERIFY(near(back.pixelColor(chart.point(QSize(320, 200), 1, 2).toPoint()), kBar));
}

QTEST_MAIN(TestChartView)
#include "test_chart_view.moc"
