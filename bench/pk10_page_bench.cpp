// The PK10 page driven offscreen at its largest count, 前六直选 with 151199
// bets. Prints medians in milliseconds of
//   (a) the generation core alone (draw and the three texts),
//   (b) a click on "开始出号" until the text is in the result box and painted,
//       beside QPlainTextEdit::setPlainText of the same text (plus the same
//       paint) measured in the same run,
//   (c) one win-check keystroke against that result box,
//   (d) "全部复制" to a test clipboard and to the real Qt clipboard,
// and, from a second process that fills all five columns to their largest
// counts, the peak resident memory (VmHWM).
//
//   build-<dir>/bench/pk10_page_bench [runs]
#include "bench_util.h"
#include "bench_window.h"
#include "fakes.h"
#include "page_fixture.h"
#include "test_screen.h"

#include "common/rng.h"
#include "panels/pk10_page.h"
#include "pk10/pk10_bets.h"
#include "platform_qt/qt_services.h"
#include "widgets/controls.h"
#include "window/fmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr char kRssOption[] = "--peak-rss";

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The window on the PK10 page.
struct Bench : BenchWindow {
    Bench()
    {
        button(QStringLiteral("Cding_2"))->click();
        QApplication::processEvents();
    }
    VbButton *button(const QString &name) const { return window->findChild<VbButton *>(name); }
    const LotteryPage &page() const { return *window->findChild<LotteryPage *>(QStringLiteral("Pic_di_2")); }
    int columnCount() const { return int(page().layout().columns.size()); }
    // Column c's controls, found through the page's table.
    ColumnControls column(int c) const { return column_controls(page(), c); }
    // Types the count and clicks the column's "开始出号".
    void generate(int c, int count) const
    {
        const ColumnControls k = column(c);
        k.count->setText(QString::number(count));
        k.start->click();
    }
};

void paint(QWidget *w)
{
    if (auto *edit = qobject_cast<QAbstractScrollArea *>(w))
        edit->viewport()->repaint();
    else
        w->repaint();
}

void keystroke(QWidget *w, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

int peakRssMode()
{
    Bench b;
    for (int column = 0; column < b.columnCount(); ++column)
        b.generate(column, b.column(column).play->maxCount);
    for (int column = 0; column < b.columnCount(); ++column)
        paint(b.column(column).result->widget());
    QApplication::processEvents();
    std::printf("peak resident memory after the largest run of all five PK10 columns: VmHWM %lld kB\n",
                bench::peakResidentKb());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (app.arguments().contains(QLatin1String(kRssOption)))
        return peakRssMode();
    const int runs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const int count = 151199;

    // (a) the generation core alone.
    std::vector<double> core;
    qsizetype sink = 0;
    for (int i = 0; i < runs; ++i) {
        Rng rng(quint64(i) + 1);
        QElapsedTimer t;
        t.start();
        const Pk10Bets bets = pk10_draw_bets(6, count, false, rng);
        core.push_back(msSince(t));
        sink += bets.all.size();
    }

    // (b) click to text shown, beside setPlainText of the same text into a
    // box of the same size that, like the result box, holds the previous
    // run's text.
    Bench b;
    // 前六直选, the last column.
    const int front6 = b.columnCount() - 1;
    const ColumnControls six = b.column(front6);
    if (six.play->maxCount != count)
        std::printf("the last column is not 前六直选\n");
    TextBox *result = six.result;
    QWidget *resultEdit = result->widget();
    VbMemoBox reference(b.window.get());
    reference.setGeometry(resultEdit->geometry());
    reference.show();
    reference.lower();
    b.generate(front6, count);
    reference.setText(result->text());
    std::vector<double> click, clickShown, plain, plainShown;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        b.generate(front6, count);
        click.push_back(msSince(t));
        paint(resultEdit);
        clickShown.push_back(msSince(t));

        const QString text = result->text();
        t.restart();
        reference.setText(text);
        plain.push_back(msSince(t));
        paint(&reference);
        plainShown.push_back(msSince(t));
    }
    const QString all = result->text();

    // (c) win-check keystrokes against that box: the draw missing from the
    // list (the whole text is searched) and the first bet.
    const qsizetype line = 19;
    int gap = 0;
    while (gap < count && QStringView(all).mid(gap * line, line - 2) == pk10_bet_text(6, gap))
        ++gap;
    auto typedFor = [](const QString &bet) {
        QString typed;
        for (qsizetype i = 1; i < bet.size(); i += 3)
            typed += bet[i];
        return typed;
    };
    auto *win = qobject_cast<QLineEdit *>(six.win->widget());
    VbLabel *label = six.winLabel;
    struct Keyed {
        const char *what;
        QString typed;
        std::vector<double> ms;
        QString caption;
    } keyed[] = {{"draw not among the bets", typedFor(pk10_bet_text(6, gap)), {}, {}},
                 {"draw on the first line", typedFor(all.left(17)), {}, {}}};
    win->setFocus();
    for (Keyed &k : keyed) {
        for (int i = 0; i < runs * 3; ++i) {
            win->setText(k.typed.left(5));
            const QString last = k.typed.right(1);
            QElapsedTimer t;
            t.start();
            keystroke(win, Qt::Key(Qt::Key_0 + last.toInt()), last);
            k.ms.push_back(msSince(t));
            k.caption = label->text();
        }
    }

    // (d) "全部复制" of that box.
    std::vector<double> copyFake, copyQt;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        six.copyAll->click();
        copyFake.push_back(msSince(t));
    }
    const bool fakeWhole = b.clipboard.content == all;
    b.services.clipboard = &b.qtClipboard;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        six.copyAll->click();
        copyQt.push_back(msSince(t));
    }
    const Result<QString> back = b.qtClipboard.text();
    const bool qtWhole = back && *back == all;

    std::printf("pk10 page, 前六直选 %d bets, medians of %d runs\n", count, runs);
    std::printf("(a) generation core (draw, whole list, halves):   %8.2f ms\n", bench::median(core));
    std::printf("(b) click on 开始出号 until the text is set:        %8.2f ms\n", bench::median(click));
    std::printf("    QPlainTextEdit::setPlainText of the same text: %8.2f ms   ratio %.2f\n", bench::median(plain),
                bench::median(click) / bench::median(plain));
    std::printf("    the same two, each followed by a paint:        %8.2f ms / %8.2f ms   ratio %.2f\n",
                bench::median(clickShown), bench::median(plainShown),
                bench::median(clickShown) / bench::median(plainShown));
    for (const Keyed &k : keyed)
        std::printf("(c) win-check keystroke, %s (%s -> %s): %8.3f ms\n", k.what, qPrintable(k.typed),
                    qPrintable(k.caption), bench::median(k.ms));
    std::printf("(d) 全部复制, test clipboard (whole text %s):      %8.2f ms\n", fakeWhole ? "yes" : "NO",
                bench::median(copyFake));
    std::printf("    全部复制, Qt clipboard offscreen (whole %s):   %8.2f ms\n", qtWhole ? "yes" : "NO",
                bench::median(copyQt));
    std::fflush(stdout);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kRssOption)});
    child.waitForFinished(-1);
    return sink == 0 ? 1 : 0;
}
