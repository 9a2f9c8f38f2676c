// The signature box showing a long one-line signature, offscreen: median
// milliseconds from setText until the shown box is laid out and painted, as
// at start-up, and for a paste of the same line into the empty box in edit
// mode. Lines of 64 K, 256 K and 1 M characters, without a break (Latin
// letters) and of CJK text.
//
//   build-<dir>/bench/signature_bench [runs]
#include "bench_util.h"

#include "widgets/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QWidget top;
    auto *box = new VbMemoBox(&top);
    box->setGeometry(twipRect(30, 330, 4185, 825));
    top.resize(400, 200);
    top.show();
    if (!QTest::qWaitForWindowExposed(&top))
        return 1;
    auto settle = [&] {
        box->repaint();
        QCoreApplication::processEvents();
    };

    std::printf("%-10s %-6s %12s %12s\n", "length", "kind", "shown ms", "pasted ms");
    for (int length : {64 * 1024, 256 * 1024, 1024 * 1024}) {
        for (bool cjk : {false, true}) {
            const QString line = cjk ? QString(length, QChar(u'彩')) : QString(length, QLatin1Char('x'));
            const double shown = bench::medianMs(
                runs,
                [&] {
                    box->setText(line);
                    settle();
                },
                [&] {
                    box->setText(QString());
                    settle();
                });
            const double pasted = bench::medianMs(
                runs,
                [&] {
                    box->paste();
                    settle();
                },
                [&] {
                    box->setText(QString());
                    QGuiApplication::clipboard()->setText(line);
                    settle();
                });
            std::printf("%-10d %-6s %12.1f %12.1f\n", length, cjk ? "CJK" : "Latin", shown, pasted);
        }
    }
    return 0;
}
