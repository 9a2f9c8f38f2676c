// Medians of the SSC page driven offscreen through the real window: a
// five-star generation at its largest count (the core alone, the click and
// the bare text-box write it ends in), the big-base split, one keystroke of
// the win check and an export; then how long the bad big bases take, and
// the peak resident memory.
#include "bench_util.h"
#include "page_fixture.h"
#include "test_screen.h"

#include "common/rng.h"
#include "panels/ssc_page.h"
#include "ssc/ssc_bets.h"
#include "widgets/controls.h"
#include "window/fmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using bench::medianMs;
using bench::pastedBigBase;

namespace {

volatile qsizetype sink = 0;

// Lets the window repaint what changed.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The window over the test doubles, shown, with exports going to a fresh
// folder of its own.
struct Window : WindowFixture {
    Window() : WindowFixture(false)
    {
        desktop.folder = dir.filePath(QStringLiteral("desk"));
        QDir().mkpath(desktop.folder);
        window->show();
        if (!QTest::qWaitFor([&] { return !timer(QStringLiteral("Timer_load"))->isActive(); }, 5000))
            std::printf("start-up did not finish\n");
        settle();
    }
    SscPage *page() const { return window->findChild<SscPage *>(QStringLiteral("Pic_di_0")); }
    // The five-star column and the big base, found through the page's table.
    ColumnControls fiveStar() const { return column_of_type(*page(), 5); }
    BigBaseControls bigBase() const { return big_base_controls(*page()); }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);
    Window w;

    std::printf("Five-star generation at 99998 bets (medians of 15 to 21)\n");
    const double coreMs = medianMs(15, [] {
        Rng rng;
        const SscDraw draw = ssc_draw(5, 99998, rng);
        const SscBets bets = ssc_bet_texts(draw, false, true);
        sink = sink + bets.all.size() + bets.firstHalf.size();
    });
    std::printf("  (a) ssc_draw + ssc_bet_texts, wrapped        %8.2f ms\n", coreMs);
    const double drawMs = medianMs(15, [] {
        Rng rng;
        sink = sink + ssc_draw(5, 99998, rng).firstCount;
    });
    Rng fixed(7);
    const SscDraw drawn = ssc_draw(5, 99998, fixed);
    const double textsMs = medianMs(15, [&] { sink = sink + ssc_bet_texts(drawn, false, true).all.size(); });
    std::printf("      of which ssc_draw %.2f ms, ssc_bet_texts %.2f ms\n", drawMs, textsMs);

    // (b) and (c) take turns, so that both see the same load on the machine.
    const ColumnControls five = w.fiveStar();
    five.count->setText(QStringLiteral("99998"));
    VbButton *start = five.start;
    start->click();
    settle();
    const QString result = five.result->text();
    // The ordinary text box the list box stands in for, at the same size.
    VbMemoBox plain(w.window.get());
    plain.setGeometry(five.result->widget()->geometry());
    plain.show();
    VbMemoBox *memo = &plain;
    std::vector<double> clicks, sets, clears;
    const auto timed = [](const std::function<void()> &work) {
        const auto begin = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    };
    for (int i = 0; i < 21; ++i) {
        clicks.push_back(timed([&] { start->click(); }));
        settle();
        clears.push_back(timed([&] { memo->setPlainText(QString()); }));
        settle();
        sets.push_back(timed([&] { memo->setPlainText(result); }));
        settle();
    }
    const double clickMs = bench::median(clicks);
    const double setMs = bench::median(sets);
    std::printf("  (b) click on \"开始出号\" to text in the box   %8.2f ms\n", clickMs);
    std::printf("  (c) QPlainTextEdit::setPlainText alone       %8.2f ms   (b)/(c) = %.2f\n", setMs, clickMs / setMs);
    std::printf("      emptying the full box, part of (b)       %8.2f ms\n", bench::median(clears));
    const double clickPaintMs = medianMs(15, [&] {
        start->click();
        settle();
    });
    std::printf("      click, then the window repainted         %8.2f ms\n", clickPaintMs);
    // Leave the box as the program wrote it.
    start->click();
    settle();

    std::printf("\nWin check, one keystroke against the 99998-bet box (median of 201)\n");
    const QString bets = five.result->text();
    QString missing;
    for (int v = 0; v < 100000 && missing.isEmpty(); ++v) {
        const QString bet = QStringLiteral("%1").arg(v, 5, 10, QLatin1Char('0'));
        if (!bets.contains(bet))
            missing = bet;
    }
    auto *win = qobject_cast<QLineEdit *>(five.win->widget());
    win->setFocus();
    const struct {
        const char *what;
        QString typed;
    } keys[] = {{"bet not drawn (whole box searched)", missing}, {"last bet", bets.right(5)}};
    for (const auto &key : keys) {
        const QChar last = key.typed.back();
        const double ms = medianMs(
            201, [&] { QTest::keyClick(win, last.toLatin1()); }, [&] { win->setText(key.typed.left(4)); }, settle);
        std::printf("  %-38s %8.3f ms  (%s)\n", key.what, ms, qPrintable(five.winLabel->caption()));
    }

    std::printf("\nExport of the 99998-bet result (median of 21)\n");
    const double exportMs = medianMs(
        21, [&] { five.exportList->click(); }, {},
        [&] {
            QDir desk(w.desktop.folder);
            for (const QString &f : desk.entryList(QDir::Files))
                desk.remove(f);
        });
    std::printf("  click on \"导出\" to the message              %8.2f ms  (%s)\n", exportMs,
                qPrintable(w.messages.shown.last().text.left(4)));

    std::printf("\nBig-base split, clipboard to all three boxes filled\n");
    const BigBaseControls big = w.bigBase();
    const auto split = [&](const QString &pasted, int runs, const char *what) {
        w.clipboard.content = pasted;
        const double ms = medianMs(
            runs, [&] { big.paste->click(); }, settle);
        const double paintMs = medianMs(runs, [&] {
            big.paste->click();
            settle();
        });
        const QString shown = w.messages.shown.isEmpty() ? QString() : w.messages.shown.last().text;
        std::printf("  %-40s %8.2f ms, repainted %8.2f ms  (%s entries%s)\n", what, ms, paintMs,
                    qPrintable(big.count->caption()), shown.contains(QStringLiteral("上限")) ? ", refused" : "");
        w.messages.shown.clear();
    };
    split(pastedBigBase(200000, 5), 11, "200,000 five-digit entries");
    split(pastedBigBase(200000, 1), 11, "200,000 one-digit entries");
    split(pastedBigBase(29000, 40), 5, "29,000 forty-digit entries (1.19 M chars)");
    split(pastedBigBase(200000, 40), 5, "200,000 forty-digit entries");
    split(pastedBigBase(1000000, 5), 5, "1,000,000 entries");
    split(pastedBigBase(1000000, 18), 5, "20 MB text (1,000,000 x 18 digits)");

    std::printf("\nPeak resident memory (VmHWM): %lld kB\n", bench::peakResidentKb());
    return 0;
}
