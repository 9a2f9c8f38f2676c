// The list box's scroll bar on a screen scaled to 200%, as many Windows
// desktops are: the bar is drawn and shown in bands of device rows, and must
// still look as Qt's own bar does at that scale. Drawn into a picture at this
// scale, the style's gradients come out up to a few levels of 255 lighter or
// darker than on the window; a band out of place moves edges and arrows,
// hundreds of levels.
#include "widgets/list_box.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The largest difference in any channel of any pixel; 255 when the sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
        }
    }
    return largest;
}

} // namespace

class TestListBoxScaled : public QObject {
    Q_OBJECT
public:
    // Before the application exists, so that the scale applies to it.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private Q_SLOTS:
    void scrollBarLooksAsTheStyleDrawsIt()
    {
        QWidget window;
        auto *list = new VbListBox(&window);
        list->setGeometry(0, 0, 171, 415);
        QScrollBar *bar = list->verticalScrollBar();
        auto *plain = new QScrollBar(Qt::Vertical, &window);
        window.resize(400, 415);
        window.show();
        QCoreApplication::processEvents();
        plain->setGeometry(QRect(QPoint(200, 0), bar->size()));

        const auto picture = [](QWidget *w) {
            return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QString text;
        for (int i = 0; i < 1000; ++i)
            text += QStringLiteral("%1 02 03 04 05 06\r\n").arg(1 + i % 10, 2, 10, QLatin1Char('0'));
        for (const QString &t : {text, QString()}) {
            list->setText(t);
            for (int value : {0, bar->maximum() / 2}) {
                bar->setValue(value);
                plain->setRange(bar->minimum(), bar->maximum());
                plain->setPageStep(bar->pageStep());
                plain->setValue(bar->value());
                const QImage ours = picture(bar);
                QCOMPARE(ours.devicePixelRatio(), 2.0);
                QVERIFY(largestDifference(ours, picture(plain)) <= 6);
            }
        }
    }
};

QTEST_MAIN(TestListBoxScaled)
#include "test_list_box_scaled.moc"
