// The toolbox's rules at their largest inputs, each against a naive
// reference measured in the same run:
//  - set operations on five SSC five-star lists of 200,000 entries (the
//    page's limit), clean + operate + write the result; peak memory;
//  - the filtered count of every play type as a condition changes, vs
//    unranking and testing every bet;
//  - a filtered draw of the whole passing set vs the page's unfiltered
//    generation of the same count;
//  - a batch check of 2,000 draws against a 100,000-bet list, vs scanning
//    the list's texts for every draw;
//  - the toolbox window itself, as the user meets it: click (or paste) until
//    the box that shows the outcome is repainted, for the filtered draw of
//    the whole PK10 前六 set, a paste of 200,000 entries into a set-operation
//    list, a set operation on five such lists, pastes of 100,000 bets and
//    2,000 draws into 大底验证 and the check itself; each against the PK10
//    page's own "开始出号" of the same count (the page's largest, 151,199,
//    where the toolbox's count is larger), click to repainted, in turns in
//    the same run.
// Prints medians in milliseconds and the ratios.
//
//   build/bench/toolbox_bench [--ui-only]
#include "bench_util.h"
#include "bench_window.h"
#include "common/rng.h"
#include "page_fixture.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"
#include "ssc/ssc_bets.h"
#include "test_screen.h"
#include "toolbox/toolbox_window.h"
#include "tools/bet_filter.h"
#include "tools/draw_check.h"
#include "tools/list_ops.h"
#include "tools/tool_bets.h"
#include "widgets/list_box.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStringList>
#include <QStyleFactory>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

qsizetype sink = 0;

QString sscList(Rng &rng, int entries)
{
    QString text;
    text.reserve(qsizetype(entries) * 6);
    for (int i = 0; i < entries; ++i) {
        if (i)
            text += i % 3 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
        text += QStringLiteral("%1").arg(rng.below(100000), 5, 10, QLatin1Char('0'));
    }
    return text;
}

void setOperations()
{
    const PlayType *play = page_play(Lottery::Ssc, 5);
    Rng rng(1);
    std::vector<QString> texts;
    for (int i = 0; i < 5; ++i)
        texts.push_back(sscList(rng, 200000));
    const long long before = bench::peakResidentKb();

    const double fastMs = bench::medianMs(7, [&] {
        std::vector<CleanedList> lists;
        std::vector<const std::vector<std::uint32_t> *> views;
        for (const QString &t : texts)
            lists.push_back(clean_list(play->shape, t));
        for (const CleanedList &l : lists)
            views.push_back(&l.ordinals);
        const SetResult r = set_operation(play->shape.total(), views, SetOperation::AtLeast, 2);
        const PlayBets bets = tool_bet_texts(*play, alternate_halves(play->shape.total(), r.ordinals), false);
        sink += bets.all.size();
    });
    const long long peak = bench::peakResidentKb();

    // Naive: split every list into texts, count the lists each text is in
    // with a hash, keep those in two or more, sort them.
    const double naiveMs = bench::medianMs(3, [&] {
        QHash<QString, int> seen;
        for (const QString &t : texts) {
            QSet<QString> mine;
            for (const QString &e : t.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
                mine.insert(e);
            for (const QString &e : mine)
                ++seen[e];
        }
        QStringList out;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (it.value() >= 2)
                out << it.key();
        }
        out.sort();
        sink += out.join(QLatin1Char(' ')).size();
    });
    std::printf("set operation, 5 SSC five-star lists x 200000 entries (clean, in >= 2 lists, write): "
                "median %.1f ms; naive %.1f ms; ratio %.3f\n",
                fastMs, naiveMs, fastMs / naiveMs);
    std::printf("  peak resident memory: %.1f MB (%.1f MB before, with the five texts)\n", peak / 1024.0,
                before / 1024.0);
}

BetConditions typicalConditions(const BetShape &s)
{
    BetConditions c;
    c.sum = std::pair{s.k * (s.low + s.high) / 2 - 3, s.k * (s.low + s.high) / 2 + 3};
    c.anyKills = 1u << s.high;
    c.odd = s.k / 2;
    return c;
}

void filteredCounts()
{
    double worst = 0;
    for (int l = 0; l < 3; ++l) {
        for (const PlayType *play : play_types(Lottery(l))) {
            const BetShape &s = play->shape;
            BetConditions c = typicalConditions(s);
            int count = 0;
            int step = 0;
            // Each run changes one condition, as typing into a box does.
            const double fastMs = bench::medianMs(21, [&] {
                c.sum->second = c.sum->first + 3 + (step++ % 5);
                count = filtered_count(s, c);
            });
            const double naiveMs = bench::medianMs(5, [&] {
                int n = 0;
                for (int o = 0; o < s.total(); ++o)
                    n += bet_passes(s, c, bet_numbers(s, o));
                sink += n;
            });
            worst = std::max(worst, fastMs);
            std::printf("filtered count %-6s %-16s %6d bets -> %6d: median %.3f ms; naive %.3f ms; ratio %.3f\n",
                        l == 0   ? "SSC"
                        : l == 1 ? "11x5"
                                 : "PK10",
                        qPrintable(play->name.toString()), s.total(), count, fastMs, naiveMs, fastMs / naiveMs);
        }
    }
    std::printf("  slowest filtered count: %.3f ms\n", worst);
}

void filteredDraws()
{
    struct Case {
        Lottery lottery;
        int type;
        bool conditioned;
    };
    for (const Case &k : {Case{Lottery::Pk10, 6, false}, Case{Lottery::Pk10, 6, true}, Case{Lottery::Ssc, 5, false},
                          Case{Lottery::Ssc, 5, true}}) {
        const PlayType *play = page_play(k.lottery, k.type);
        const BetConditions c = k.conditioned ? typicalConditions(play->shape) : BetConditions{};
        const int count = filtered_count(play->shape, c);
        // The two are timed in turns, each going first every other turn, so
        // that a busy machine and the allocator's warm memory favour neither.
        std::vector<double> tool, page;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const auto runTool = [&] {
                tool.push_back(bench::medianMs(1, [&] {
                    Rng rng(seed);
                    FilteredDraw d = filtered_draw(play->shape, c, count, rng);
                    const PlayBets bets = tool_bet_texts(*play, std::move(d.half), false);
                    sink += bets.all.size() + bets.firstHalf.size();
                }));
            };
            const auto runPage = [&] {
                page.push_back(bench::medianMs(1, [&] {
                    Rng rng(seed);
                    if (k.lottery == Lottery::Pk10) {
                        const Pk10Bets bets = pk10_draw_bets(k.type, count, false, rng);
                        sink += bets.all.size() + bets.firstHalf.size();
                    } else {
                        const SscBets bets = ssc_bet_texts(ssc_draw(k.type, count, rng), false, true);
                        sink += bets.all.size() + bets.firstHalf.size();
                    }
                }));
            };
            if (seed % 2) {
                runTool();
                runPage();
            } else {
                runPage();
                runTool();
            }
        }
        // On a busy machine the fastest run is the work itself; the median
        // also carries what the machine and the memory did meanwhile.
        const double toolMs = bench::median(tool);
        const double pageMs = bench::median(page);
        const double toolMin = *std::min_element(tool.begin(), tool.end());
        const double pageMin = *std::min_element(page.begin(), page.end());
        std::printf("filtered draw %s %s of all %d passing bets%s: median %.2f ms (fastest %.2f); page generation "
                    "of %d: median %.2f ms (fastest %.2f); ratio %.3f (fastest %.3f)\n",
                    k.lottery == Lottery::Pk10 ? "PK10" : "SSC", qPrintable(play->name.toString()), count,
                    k.conditioned ? " (sum, kill, odd:even)" : " (no condition)", toolMs, toolMin, count, pageMs,
                    pageMin, toolMs / pageMs, toolMin / pageMin);
    }
}

void batchChecks()
{
    for (Lottery lottery : {Lottery::Ssc, Lottery::Pk10}) {
        const std::vector<const CheckPlay *> plays = check_plays(lottery);
        const CheckPlay &play = *plays.back(); // 五星 / 前六
        const BetShape &s = play.shape;
        Rng rng(4);
        // A list of 100,000 different bets, one a line.
        std::vector<std::uint32_t> all(std::size_t(s.total()));
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = std::uint32_t(i);
        for (std::size_t i = 0; i < 100000; ++i)
            std::swap(all[i], all[i + rng.below(std::uint32_t(all.size() - i))]);
        QStringList listTexts;
        for (int i = 0; i < 100000; ++i)
            listTexts << bet_text(s, bet_numbers(s, int(all[std::size_t(i)])));
        const QString list = listTexts.join(QStringLiteral("\r\n"));
        QString history;
        for (int d = 0; d < 2000; ++d) {
            QStringList numbers;
            if (lottery == Lottery::Ssc) {
                for (int i = 0; i < 5; ++i)
                    numbers << QString::number(rng.below(10));
            } else {
                QList<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
                for (int i = 9; i > 0; --i)
                    std::swap(order[i], order[int(rng.below(std::uint32_t(i + 1)))]);
                for (int v : order)
                    numbers << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            }
            history += QStringLiteral("2024%1 ").arg(d, 4, 10, QLatin1Char('0')) + numbers.join(QLatin1Char(',')) +
                       QStringLiteral("\r\n");
        }

        int hits = 0;
        const double fastMs = bench::medianMs(11, [&] {
            const CleanedList cleaned = clean_list(s, list);
            std::vector<std::uint8_t> inList(std::size_t(s.total()), 0);
            for (std::uint32_t o : cleaned.ordinals)
                inList[o] = 1;
            const DrawHistory h = parse_draw_history(lottery, history);
            const CheckSummary summary = batch_check(play, h.draws, inList);
            hits = summary.hitDraws;
        });
        // Naive: every draw's bet text looked for in the list's texts.
        int naiveHits = 0;
        const double naiveMs = bench::medianMs(1, [&] {
            const QStringList bets = list.split(QStringLiteral("\r\n"));
            naiveHits = 0;
            for (const QString &line : history.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                const QStringList numbers = line.section(QLatin1Char(' '), 1).split(QLatin1Char(','));
                QString bet;
                for (int i = 0; i < s.k; ++i)
                    bet += (i && lottery != Lottery::Ssc ? QStringLiteral(" ") : QString()) + numbers[i];
                naiveHits += bets.contains(bet) ? 1 : 0;
            }
        });
        std::printf("batch check %s %s, 2000 draws vs 100000-bet list (clean, parse, check): median %.2f ms "
                    "(%d hits); naive %.1f ms (%d hits); ratio %.4f\n",
                    lottery == Lottery::Ssc ? "SSC" : "PK10", qPrintable(play.title.toString()), fastMs, hits, naiveMs,
                    naiveHits, fastMs / naiveMs);
    }
}

// ---- the toolbox window, click or paste to repainted ----

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The processor time of this thread: on a machine shared with other work,
// what the action itself cost, without the time it waited for a processor.
double cpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// Paints what the user looks at now, as the next frame would.
void repaint(QWidget *w)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        area->viewport()->repaint();
    else
        w->repaint();
}

struct ToolboxUi : BenchWindow {
    ToolboxWindow *tools = nullptr;

    ToolboxUi()
    {
        button(QStringLiteral("Cding_2"))->click();
        button(QStringLiteral("Cgjx"))->click();
        tools = window->findChild<ToolboxWindow *>(QStringLiteral("toolbox"));
        QApplication::processEvents();
    }
    VbButton *button(const QString &name) const { return window->findChild<VbButton *>(name); }
    template <class T> T *tool(const QString &name) const { return tools->findChild<T *>(name); }
    void choose(const QString &combo, const QString &text) const
    {
        auto *box = tool<QComboBox>(combo);
        box->setCurrentIndex(box->findText(text));
    }
    // The PK10 page's 前六直选 column.
    ColumnControls front6() const
    {
        const auto &page = *window->findChild<LotteryPage *>(QStringLiteral("Pic_di_2"));
        return column_controls(page, int(page.layout().columns.size()) - 1);
    }
    // The page's click on "开始出号" for `count` bets until its box is repainted.
    // Wall and processor milliseconds.
    std::pair<double, double> pageGeneration(int count) const
    {
        const ColumnControls c = front6();
        c.count->setText(QString::number(count));
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        c.start->click();
        repaint(c.result->widget());
        return {msSince(t), cpuMs() - cpu};
    }
};

struct UiCase {
    const char *what;
    int count;                        // bets or entries handled
    std::function<void()> prepare;    // untimed, before every run
    std::function<void()> act;        // the click
    std::function<QWidget *()> shown; // what is repainted after it
};

void uiCase(const ToolboxUi &ui, const UiCase &k, int runs)
{
    const int pageCount = std::min(k.count, 151199);
    std::vector<double> tool, page, toolCpu, pageCpu;
    for (int i = 0; i < runs; ++i) {
        // In turns, each going first every other run.
        const auto runTool = [&] {
            if (k.prepare)
                k.prepare();
            QElapsedTimer t;
            t.start();
            const double cpu = cpuMs();
            k.act();
            repaint(k.shown());
            tool.push_back(msSince(t));
            toolCpu.push_back(cpuMs() - cpu);
        };
        const auto runPage = [&] {
            const auto [wall, cpu] = ui.pageGeneration(pageCount);
            page.push_back(wall);
            pageCpu.push_back(cpu);
        };
        if (i % 2) {
            runTool();
            runPage();
        } else {
            runPage();
            runTool();
        }
    }
    const double toolMs = bench::median(tool), pageMs = bench::median(page);
    const double toolCpuMs = bench::median(toolCpu), pageCpuMs = bench::median(pageCpu);
    std::printf("toolbox %s (%d): click to repainted median %.1f ms (slowest %.1f, processor %.1f); page 前六直选 "
                "generation of %d: %.1f ms (processor %.1f); ratio %.2f (processor %.2f)\n",
                k.what, k.count, toolMs, *std::max_element(tool.begin(), tool.end()), toolCpuMs, pageCount, pageMs,
                pageCpuMs, toolMs / pageMs, toolCpuMs / pageCpuMs);
    std::fflush(stdout);
}

QString pk10List(Rng &rng, int entries, const PlayType &play)
{
    QStringList texts;
    for (int i = 0; i < entries; ++i)
        texts << bet_text(play.shape, bet_numbers(play.shape, int(rng.below(std::uint32_t(play.shape.total())))));
    return texts.join(QStringLiteral("\r\n"));
}

QString pk10History(Rng &rng, int draws)
{
    QString history;
    for (int d = 0; d < draws; ++d) {
        QList<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 9; i > 0; --i)
            std::swap(order[i], order[int(rng.below(std::uint32_t(i + 1)))]);
        QStringList numbers;
        for (int v : order)
            numbers << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        history += QStringLiteral("2024%1 ").arg(d, 4, 10, QLatin1Char('0')) + numbers.join(QLatin1Char(',')) +
                   QStringLiteral("\r\n");
    }
    return history;
}

void toolboxWindow(int runs)
{
    ToolboxUi ui;
    QTabWidget *tabs = ui.tools->tabs();
    std::printf("toolbox window, medians of %d runs, each against the page in the same run\n", runs);

    // 条件出号: every bet of PK10 前六 that passes no condition at all.
    tabs->setCurrentIndex(0);
    ui.choose(QStringLiteral("filterLottery"), QStringLiteral("PK10"));
    ui.choose(QStringLiteral("filterPlay"), QStringLiteral("前六直选"));
    ui.tool<QLineEdit>(QStringLiteral("filterWanted"))->setText(QStringLiteral("151200"));
    uiCase(ui,
           {"filtered draw, PK10 前六直选, every bet",
            151200,
            {},
            [&] { ui.tool<VbButton>(QStringLiteral("filterStart"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("filterResult")); }},
           runs);

    // 大底运算: five SSC five-star lists of 200,000 entries.
    tabs->setCurrentIndex(1);
    ui.choose(QStringLiteral("setopsLottery"), QStringLiteral("时时彩"));
    ui.choose(QStringLiteral("setopsPlay"), QStringLiteral("五星直选"));
    Rng rng(7);
    std::vector<QString> lists;
    for (int i = 0; i < 5; ++i)
        lists.push_back(sscList(rng, 200000));
    const QString letters = QStringLiteral("ABCDE");
    for (int i = 0; i < 5; ++i) {
        const QString letter = letters.mid(i, 1);
        uiCase(ui,
               {i == 0 ? "paste into set-operation list A" : "paste into a further set-operation list", 200000,
                [&ui, &lists, i] { ui.clipboard.content = lists[std::size_t(i)]; },
                [&ui, letter] { ui.tool<VbButton>(QStringLiteral("setopsPaste") + letter)->click(); },
                [&ui, letter] { return ui.tool<QWidget>(QStringLiteral("setopsList") + letter); }},
               runs);
    }
    ui.tool<QComboBox>(QStringLiteral("setopsOperation"))->setCurrentIndex(int(SetOperation::AtLeast));
    ui.tool<QSpinBox>(QStringLiteral("setopsAtLeast"))->setValue(2);
    uiCase(ui,
           {"set operation, five lists of 200,000, in >= 2",
            200000,
            {},
            [&] { ui.tool<VbButton>(QStringLiteral("setopsRun"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("setopsResult")); }},
           runs);

    // 大底验证: PK10 前六, 100,000 bets and 2,000 draws.
    tabs->setCurrentIndex(2);
    ui.choose(QStringLiteral("checkLottery"), QStringLiteral("PK10"));
    ui.choose(QStringLiteral("checkPlay"), QStringLiteral("前六直选"));
    const QString bets = pk10List(rng, 100000, *page_play(Lottery::Pk10, 6));
    const QString history = pk10History(rng, 2000);
    uiCase(ui,
           {"paste of 100,000 bets into 大底验证", 100000, [&] { ui.clipboard.content = bets; },
            [&] { ui.tool<VbButton>(QStringLiteral("checkListPaste"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("checkList")); }},
           runs);
    uiCase(ui,
           {"paste of 2,000 draws into 大底验证", 2000, [&] { ui.clipboard.content = history; },
            [&] { ui.tool<VbButton>(QStringLiteral("checkHistoryPaste"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("checkHistory")); }},
           runs);
    uiCase(ui,
           {"batch check, 2,000 draws against 100,000 bets",
            100000,
            {},
            [&] { ui.tool<VbButton>(QStringLiteral("checkRun"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("checkTable")); }},
           runs);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", offscreen_platform());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The allocator keeps what is freed, so that whichever path runs after
    // the other does not get its memory already touched: the comparisons
    // measure the work, not the faulting-in of fresh pages.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    const bool uiOnly = app.arguments().contains(QStringLiteral("--ui-only"));
    if (!uiOnly) {
        // First, so that the peak memory is this case's own.
        setOperations();
        filteredCounts();
        filteredDraws();
        batchChecks();
    }
    toolboxWindow(7);
    return sink == 0 && !uiOnly ? 1 : 0;
}
