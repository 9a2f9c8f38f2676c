// Medians on the real 11x5 page, offscreen, over the test doubles of the
// clipboard and message boxes (the window's yields are the real ones):
// from the click on "开始出号" at the largest count of each play type to the
// list shown, and from the click on "粘贴大底" with a 100,000-line big base
// to the three boxes shown; plus a 1,000,000-line big base, which is
// refused, from the click to the message.
#include "bench_util.h"
#include "bench_window.h"
#include "page_fixture.h"
#include "test_screen.h"

#include "c11x5/c11x5_bets.h"
#include "lottery/line_big_base.h"
#include "panels/page_layout.h"
#include "plays/play_type.h"
#include "widgets/controls.h"
#include "window/fmain.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
QString bigBase(int lines)
{
    QString text;
    text.reserve(qsizetype(lines) * 16);
    for (int i = 0; i < lines; ++i) {
        if (i)
            text += QLatin1String("\r\n");
        // Varying entries, the way a real big base looks.
        text += QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(1 + i % 7, 2, 10, QLatin1Char('0'))
                    .arg(2 + i % 8, 2, 10, QLatin1Char('0'))
                    .arg(3 + i % 9, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 11, 2, 10, QLatin1Char('0'))
                    .arg(i % 10, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);

    BenchWindow bench;
    fmain &window = *bench.window;
    FakeClipboard &clipboard = bench.clipboard;
    RecordingMessages &messages = bench.messages;
    window.findChild<VbButton *>(QStringLiteral("Cding_1"))->click();
    QApplication::processEvents();
    const LotteryPage &page = *window.findChild<LotteryPage *>(QStringLiteral("Pic_di_1"));

    // The click runs the whole action (its yields included); the paint
    // that follows shows the text.
    auto clickAndShow = [&](VbButton *button) {
        button->click();
        QApplication::processEvents();
    };

    std::printf("11x5 page, click to text shown, largest count (median of 31 runs)\n");
    for (int c = 0; c < int(page.layout().columns.size()); ++c) {
        const ColumnControls column = column_controls(page, c);
        const PlayType &play = *column.play;
        for (bool comma : {false, true}) {
            clickAndShow(comma ? column.comma : column.space);
            const double ms = bench::medianMs(
                31, [&] { clickAndShow(column.start); },
                [&] { column.count->setText(QString::number(play.maxCount)); });
            std::printf("  type %d count %3d %-5s %8.2f ms  %s\n", play.pageType, play.maxCount,
                        comma ? "comma" : "line", ms, qPrintable(play.columnTitle.toString()));
        }
    }

    const BigBaseControls big = big_base_controls(page);
    for (bool comma : {false, true}) {
        clickAndShow(comma ? big.comma : big.space);
        clipboard.content = bigBase(kLineBigBaseCapacity);
        const double ms = bench::medianMs(9, [&] { clickAndShow(big.paste); });
        std::printf("big base of %d lines, %-5s click to three boxes shown (median of 9): %8.2f ms\n",
                    kLineBigBaseCapacity, comma ? "comma" : "line", ms);
    }

    clipboard.content = bigBase(1000000);
    messages.shown.clear();
    const double refused = bench::medianMs(5, [&] { clickAndShow(big.paste); });
    std::printf("big base of 1000000 lines, click to refusal message (median of 5): %8.2f ms (%s)\n", refused,
                messages.shown.isEmpty() ? "no message" : "refused");
    std::printf("peak resident memory: %lld kB\n", bench::peakResidentKb());
    return 0;
}
