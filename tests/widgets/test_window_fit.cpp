// The size a window of fixed content opens at: the whole content where the
// screen's free area holds it, else what the area holds, with room for the
// scroll bars the smaller size needs.
#include "widgets/window_fit.h"

#include <QtTest>

class TestWindowFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data();
    void fit();
    void assumedFrame();
};

void TestWindowFit::fit_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    // The window as drawn is 1186x651; scroll bars are 15 px thick.
    QTest::newRow("large screen") << QRect(0, 0, 2560, 1400) << 30 << QSize(1186, 651) << false;
    QTest::newRow("exactly enough") << QRect(0, 0, 1186, 681) << 30 << QSize(1186, 651) << false;
    QTest::newRow("1920x1080 at 150 %") << QRect(0, 0, 1280, 693) << 20 << QSize(1186, 651) << false;
    // One pixel too low: a vertical bar, the width grows by it.
    QTest::newRow("1280x720 at 100 %") << QRect(0, 0, 1280, 680) << 30 << QSize(1201, 650) << true;
    QTest::newRow("1366x768 at 125 %") << QRect(0, 0, 1093, 582) << 24 << QSize(1093, 558) << true;
    QTest::newRow("too narrow only") << QRect(0, 0, 1000, 1000) << 30 << QSize(1000, 666) << true;
    // The vertical bar takes the last free pixels of the width: both bars.
    QTest::newRow("bar makes it too wide") << QRect(0, 0, 1190, 660) << 30 << QSize(1190, 630) << true;
    QTest::newRow("no room at all") << QRect(0, 0, 10, 20) << 30 << QSize(10, 1) << true;
}

void TestWindowFit::fit()
{
    QFETCH(QRect, available);
    QFETCH(int, titleBar);
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    const WindowFit fit = fit_window(QSize(1186, 651), available, QMargins(0, titleBar, 0, 0), 15);
    QCOMPARE(fit.size, size);
    QCOMPARE(fit.scrolls, scrolls);
}

void TestWindowFit::assumedFrame()
{
    // 30 device pixels, rounded up to whole logical ones.
    QCOMPARE(assumed_window_frame(1.0), QMargins(0, 30, 0, 0));
    QCOMPARE(assumed_window_frame(1.25), QMargins(0, 24, 0, 0));
    QCOMPARE(assumed_window_frame(1.5), QMargins(0, 20, 0, 0));
    QCOMPARE(assumed_window_frame(1.75), QMargins(0, 18, 0, 0));
    QCOMPARE(assumed_window_frame(0), QMargins(0, 30, 0, 0));
}

QTEST_GUILESS_MAIN(TestWindowFit)
#include "test_window_fit.moc"
