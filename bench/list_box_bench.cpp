// The lists of all three pages, driven offscreen through the real window
// with a real event-loop yield, each beside its contender in the same run:
//   (1) "开始出号" at the largest count, click to the box repainted, beside
//       the same text written into the ordinary text box (VbMemoBox,
//       setPlainText) and repainted: PK10 前六直选 and SSC five-star;
//   (2) "粘贴大底", click to all three boxes repainted, beside the same three
//       texts written into three ordinary text boxes and repainted: SSC
//       200,000 entries, 11x5 and PK10 100,000 lines;
//   (3) Ctrl+A then Ctrl+C in the full PK10 result box (Qt's clipboard);
//   (4) one win-check keystroke against 151,199 bets, beside one indexOf
//       of the same draw over the same text;
//   (5) the generation cores beside a minimal loop that makes the same
//       draw and copies each line from a table made beforehand;
//   (6) what building the window costs, and each lottery page of it: the
//       pages not yet opened are built at start too;
//   (7) from child processes: peak memory with all five PK10 columns at
//       their largest, and what a 200,000-entry SSC big base adds.
//
//   build-<dir>/bench/list_box_bench [runs]
//   QT_QPA_PLATFORM=xcb xvfb-run -a build-<dir>/bench/list_box_bench [runs]
#include "bench_util.h"
#include "bench_window.h"
#include "fakes.h"
#include "page_fixture.h"
#include "test_screen.h"

#include "c11x5/c11x5_bets.h"
#include "common/rng.h"
#include "panels/c11x5_page.h"
#include "panels/mycode.h"
#include "panels/pk10_page.h"
#include "panels/ssc_page.h"
#include "pk10/pk10_bets.h"
#include "platform/startup_heap.h"
#include "platform_qt/qt_services.h"
#include "ssc/ssc_bets.h"
#include "widgets/controls.h"
#include "widgets/list_box.h"
#include "window/fmain.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace {

volatile qsizetype sink = 0;

void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// The window, settled once start-up has run.
struct Window : BenchWindow {
    Window() { settle(); }
    void page(int lottery) const
    {
        window->findChild<VbButton *>(QStringLiteral("Cding_%1").arg(lottery))->click();
        settle();
    }
    // Controls by role, from the page's own table.
    ColumnControls column(int lottery, int c) const
    {
        return column_controls(*window->findChild<LotteryPage *>(QStringLiteral("Pic_di_%1").arg(lottery)), c);
    }
    BigBaseControls bigBase(int lottery) const
    {
        return big_base_controls(*window->findChild<LotteryPage *>(QStringLiteral("Pic_di_%1").arg(lottery)));
    }
};

// Ordinary text boxes of the sizes of the given boxes, in a window of their
// own, shown.
struct Contenders {
    QWidget window;
    std::vector<VbMemoBox *> boxes;
    explicit Contenders(const std::vector<TextBox *> &like)
    {
        int x = 0;
        for (TextBox *t : like) {
            auto *memo = new VbMemoBox(&window);
            memo->setGeometry(QRect(QPoint(x, 0), t->widget()->size()));
            memo->setPalette(t->widget()->palette());
            x += t->widget()->width();
            boxes.push_back(memo);
        }
        window.resize(x, 600);
        window.show();
        settle();
    }
    // Writes the texts and lets the window repaint.
    double write(const std::vector<QString> &texts)
    {
        for (VbMemoBox *b : boxes)
            b->setText(QString());
        settle();
        return msOf([&] {
            for (std::size_t i = 0; i < boxes.size(); ++i)
                boxes[i]->setText(texts[i]);
            settle();
        });
    }
};

void ratio(const char *what, double ours, double theirs, double goal)
{
    std::printf("  %-46s %9.2f ms  vs %9.2f ms   ratio %.3f (goal <= %.2f)\n", what, ours, theirs, ours / theirs, goal);
}

// (1) A click on "开始出号" at count in a column, to repainted, beside the
// ordinary box given the same text.
// Generations of the column's largest count.
void generation(const ColumnControls &column, const char *what, int runs)
{
    TextBox *result = column.result;
    const int count = column.play->maxCount;
    Contenders plain({result});
    std::vector<double> ours, theirs;
    // The first clicks of a session touch fresh memory for the lists (a
    // page fault every 4 kB, slow on a loaded machine); from the third on
    // the allocator reuses what the earlier lists left. Both are shown.
    for (int i = 0; i < runs + 3; ++i) {
        column.count->setText(QString::number(count));
        ours.push_back(msOf([&] {
            column.start->click();
            settle();
        }));
        theirs.push_back(plain.write({result->text()}));
    }
    std::printf("  %-46s %9.2f ms, then %.2f ms, %.2f ms\n",
                qPrintable(QStringLiteral("%1, first click").arg(QString::fromUtf8(what))), ours[0], ours[1], ours[2]);
    ours.erase(ours.begin(), ours.begin() + 3);
    theirs.erase(theirs.begin(), theirs.begin() + 3);
    ratio(qPrintable(QStringLiteral("%1, later clicks").arg(QString::fromUtf8(what))), bench::median(ours),
          bench::median(theirs), 0.05);
}

// (2) A click on "粘贴大底" to the three boxes repainted, beside three
// ordinary boxes given the same texts.
void bigBase(Window &w, const BigBaseControls &big, const QString &pasted, const char *what, int runs)
{
    const std::vector<TextBox *> boxes = {big.box, big.first, big.second};
    Contenders plain(boxes);
    w.clipboard.content = pasted;
    std::vector<double> ours, theirs;
    // As with generations, the first splits touch fresh memory.
    big.paste->click();
    big.paste->click();
    for (int i = 0; i < runs; ++i) {
        ours.push_back(msOf([&] {
            big.paste->click();
            settle();
        }));
        theirs.push_back(plain.write({boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}));
    }
    ratio(what, bench::median(ours), bench::median(theirs), 0.1);
}

QString lineBigBase(int lines, int numbers)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i)
            text += QLatin1String("\r\n");
        for (int j = 0; j < numbers; ++j) {
            if (j)
                text += QLatin1Char(' ');
            text += QStringLiteral("%1").arg(1 + (i / (j + 1) + j) % 10, 2, 10, QLatin1Char('0'));
        }
    }
    return text;
}

// (5) The floor of a generation: the same draw into kept buffers, and each
// drawn line copied from a table of all lines into three kept buffers.
struct TableCopy {
    std::vector<char16_t> table;
    int lineLength;
    std::vector<std::uint32_t> pool;
    std::vector<std::uint8_t> half;
    std::vector<char16_t> all, first, second;

    TableCopy(const std::vector<QString> &lines)
        : lineLength(int(lines.front().size())), pool(lines.size()), half(lines.size()),
          all(lines.size() * lines.front().size()), first(all.size()), second(all.size())
    {
        for (const QString &l : lines)
            table.insert(table.end(), l.utf16(), l.utf16() + l.size());
    }
    void run(int count, Rng &rng)
    {
        std::iota(pool.begin(), pool.end(), 0u);
        std::fill(half.begin(), half.end(), 0);
        std::uint32_t left = std::uint32_t(pool.size());
        for (int l = 1; l <= count; ++l) {
            const std::uint32_t j = rng.below(left);
            half[pool[j]] = (l % 2 == 1) ? 1 : 2;
            pool[j] = pool[--left];
        }
        char16_t *to[3] = {nullptr, first.data(), second.data()};
        char16_t *a = all.data();
        const std::size_t bytes = std::size_t(lineLength) * sizeof(char16_t);
        for (std::size_t o = 0; o < half.size(); ++o) {
            if (const std::uint8_t h = half[o]) {
                std::memcpy(a, table.data() + o * std::size_t(lineLength), bytes);
                a += lineLength;
                std::memcpy(to[h], table.data() + o * std::size_t(lineLength), bytes);
                to[h] += lineLength;
            }
        }
        sink = sink + (a - all.data());
    }
};

void generationCores(int runs)
{
    std::vector<QString> pk10Lines;
    for (int o = 0; o < 151200; ++o)
        pk10Lines.push_back(pk10_bet_text(6, o) + QLatin1String("\r\n"));
    std::vector<QString> sscLines;
    for (int v = 0; v < 100000; ++v)
        sscLines.push_back(QStringLiteral("%1 ").arg(v, 5, 10, QLatin1Char('0')));
    TableCopy pk10Floor(pk10Lines), sscFloor(sscLines);
    std::vector<double> pk10Core, pk10Min, sscCore, sscMin;
    // Interleaved, so that both see the same load; the first two rounds
    // warm both up.
    for (int i = -2; i < runs; ++i) {
        Rng a(std::uint64_t(i) + 1), b(std::uint64_t(i) + 1), c(std::uint64_t(i) + 1), d(std::uint64_t(i) + 1);
        pk10Core.push_back(msOf([&] { sink = sink + pk10_draw_bets(6, 151199, false, a).all.size(); }));
        pk10Min.push_back(msOf([&] { pk10Floor.run(151199, b); }));
        sscCore.push_back(msOf([&] {
            const SscDraw draw = ssc_draw(5, 99998, c);
            sink = sink + ssc_bet_texts(draw, false, true).all.size();
        }));
        sscMin.push_back(msOf([&] { sscFloor.run(99998, d); }));
        if (i < 0) {
            pk10Core.clear();
            pk10Min.clear();
            sscCore.clear();
            sscMin.clear();
        }
    }
    ratio("PK10 前六直选 151,199, core vs table copy", bench::median(pk10Core), bench::median(pk10Min), 1.5);
    ratio("SSC five-star 99,998, core vs table copy", bench::median(sscCore), bench::median(sscMin), 1.5);
}

// (6) Medians of building the whole window (shown and painted) and each
// page alone into a panel of its own.
void buildCosts(int runs)
{
    BenchServices bench;
    Services &services = bench.services;
    std::vector<double> window, painted, ssc, c11x5, pk10;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<fmain> w;
        window.push_back(msOf([&] { w = std::make_unique<fmain>(services); }));
        painted.push_back(msOf([&] {
            w->show();
            w->repaint();
        }));
        w.reset();
        QWidget holder;
        mycode code(services, &holder);
        ssc.push_back(msOf([&] { new SscPage(&holder, services, code); }));
        c11x5.push_back(msOf([&] { new C11x5Page(&holder, services, code); }));
        pk10.push_back(msOf([&] { new Pk10Page(&holder, services, code); }));
    }
    std::printf("  %-46s %9.2f ms, shown and painted %.2f ms\n", "fmain built", bench::median(window),
                bench::median(painted));
    std::printf("  %-46s %9.2f ms\n", "SSC page alone", bench::median(ssc));
    std::printf("  %-46s %9.2f ms\n", "11x5 page alone (not open at start)", bench::median(c11x5));
    std::printf("  %-46s %9.2f ms\n", "PK10 page alone (not open at start)", bench::median(pk10));
}

int pk10PeakMemory()
{
    Window w;
    w.page(2);
    for (int c = 0; c < int(pk10_layout().columns.size()); ++c) {
        const ColumnControls column = w.column(2, c);
        column.count->setText(QString::number(column.play->maxCount));
        column.start->click();
    }
    settle();
    std::printf("  peak resident memory, all five PK10 columns at their largest: %.1f MB (goal <= 60)\n",
                double(bench::peakResidentKb()) / 1024.0);
    return 0;
}

int sscBigBaseMemory()
{
    Window w;
    w.clipboard.content = bench::pastedBigBase(200000, 5);
    settle();
    const long long before = bench::peakResidentKb();
    const BigBaseControls big = w.bigBase(0);
    big.paste->click();
    settle();
    const long long after = bench::peakResidentKb();
    std::printf("  SSC big base of 200,000 entries adds to the peak: %.1f MB (goal <= 20; %s entries shown)\n",
                double(after - before) / 1024.0, qPrintable(big.count->caption()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program has it from its start.
    startup_heap_reserve();
    // Offscreen unless a platform is named, so that the same run can be
    // made on a real X server (QT_QPA_PLATFORM=xcb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();
    if (args.contains(QLatin1String("--pk10-memory")))
        return pk10PeakMemory();
    if (args.contains(QLatin1String("--ssc-big-base-memory")))
        return sscBigBaseMemory();
    const int runs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    Window w;
    std::printf("Lists shown, medians of %d runs, ours vs the contender in the same run\n", runs);
    std::printf("(1) click on 开始出号 to repainted, vs setPlainText of the same text and repaint\n");
    w.page(2);
    const ColumnControls pk10Six = w.column(2, 4);
    generation(pk10Six, "PK10 前六直选 151,199", runs);
    w.page(0);
    generation(w.column(0, 3), "SSC five-star 99,998", runs);

    std::printf("(2) click on 粘贴大底 to the three boxes repainted, vs three text boxes given the same texts\n");
    bigBase(w, w.bigBase(0), bench::pastedBigBase(200000, 5), "SSC 200,000 entries", runs);
    w.page(1);
    bigBase(w, w.bigBase(1), lineBigBase(100000, 5), "11x5 100,000 lines", runs);
    w.page(2);
    bigBase(w, w.bigBase(2), lineBigBase(100000, 6), "PK10 100,000 lines", runs);

    std::printf("(3) Ctrl+A then Ctrl+C in the full PK10 前六直选 box, Qt's clipboard\n");
    pk10Six.count->setText(QString::number(pk10Six.play->maxCount));
    pk10Six.start->click();
    settle();
    auto *result = static_cast<VbListBox *>(pk10Six.result->widget());
    result->setFocus();
    std::vector<double> copies;
    for (int i = 0; i < runs; ++i) {
        QGuiApplication::clipboard()->clear();
        copies.push_back(msOf([&] {
            QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
            settle();
        }));
    }
    const bool whole = QGuiApplication::clipboard()->text().size() == 151199 * 18;
    std::printf("  %-46s %9.2f ms  (whole list on the clipboard: %s; goal < 20 ms)\n", "select all and copy",
                bench::median(copies), whole ? "yes" : "NO");

    std::printf("(4) win-check keystroke against 151,199 bets, vs one indexOf of the draw over the text\n");
    const QString all = pk10Six.result->text();
    // A draw that is not among the bets: the search reads the whole text.
    QString missingTyped, missingDraw;
    for (int o = 0; o < 151200 && missingTyped.isEmpty(); ++o) {
        const QString bet = pk10_bet_text(6, o);
        if (!all.contains(bet)) {
            missingDraw = bet;
            for (qsizetype i = 1; i < bet.size(); i += 3)
                missingTyped += bet.at(i);
        }
    }
    auto *win = qobject_cast<QLineEdit *>(pk10Six.win->widget());
    win->setFocus();
    std::vector<double> keys, scans;
    for (int i = 0; i < runs * 5; ++i) {
        win->setText(missingTyped.left(5));
        settle();
        keys.push_back(msOf([&] { QTest::keyClick(win, missingTyped.back().toLatin1()); }));
        scans.push_back(msOf([&] { sink = sink + all.indexOf(missingDraw); }));
    }
    ratio(qPrintable(QStringLiteral("keystroke (%1)").arg(pk10Six.winLabel->caption())), bench::median(keys),
          bench::median(scans), 0.1);

    std::printf("(5) generation cores vs a minimal table-copy loop of the same draw\n");
    generationCores(runs);

    std::printf("(6) building the window at start, medians of %d\n", runs);
    buildCosts(runs);

    std::printf("(7) memory, each in a fresh process\n");
    std::fflush(stdout);
    for (const char *option : {"--pk10-memory", "--ssc-big-base-memory"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(option)});
        child.waitForFinished(-1);
    }
    return sink == 0 ? 1 : 0;
}
