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
//    the same run;
//  - the same for the later plays and tabs: the filtered draw of the whole
//    set of SSC 组六, 11x5 任选八 and PK10 定位胆, without and with 容错; a
//    set operation on five 任选八 lists of 200,000 entries; 大底验证 of the
//    whole 任选八 set against 2,000 draws; pastes of 100,000 and 1,000,000
//    draws into 开奖历史 (SSC and PK10) and the toolbox opening on a kept
//    history of 1,000,000; 统计 over 100,000 draws and over all of them, and
//    a keystroke in its window field; every kind of 走势图 over 100,000 draws
//    and its PNG export; the history's fills of the conditions; a scheme
//    saved and loaded.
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
#include "toolbox/chart_tab.h"
#include "toolbox/filter_tab.h"
#include "toolbox/history_tab.h"
#include "toolbox/stats_tab.h"
#include "toolbox/toolbox_window.h"
#include "tools/bet_filter.h"
#include "tools/draw_check.h"
#include "tools/list_ops.h"
#include "tools/tool_bets.h"
#include "widgets/list_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStringList>
#include <QStyleFactory>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
        const int at = box->findText(text);
        if (at < 0) {
            std::fprintf(stderr, "%s has no %s\n", qPrintable(combo), qPrintable(text));
            std::exit(2);
        }
        box->setCurrentIndex(at);
    }
    // Closes the toolbox and opens it afresh on the kept histories in
    // `folder`, as the next start of the program does.
    void reopen(const QString &folder)
    {
        delete tools;
        QApplication::processEvents();
        services.historyFolder = folder;
        button(QStringLiteral("Cgjx"))->click();
        tools = window->findChild<ToolboxWindow *>(QStringLiteral("toolbox"));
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

void laterToolbox(ToolboxUi &ui, int runs);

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

    laterToolbox(ui, runs);
}

// ---- the later plays and tabs ----

const PlayType &namedPlay(Lottery lottery, QStringView name)
{
    for (const PlayType *p : play_types(lottery)) {
        if (p->name == name)
            return *p;
    }
    std::fprintf(stderr, "no play %s\n", qPrintable(name.toString()));
    std::exit(2);
}

const char *lotteryName(Lottery lottery)
{
    return lottery == Lottery::Ssc ? "时时彩" : lottery == Lottery::C11x5 ? "11选5" : "PK10";
}

// Every bet of the play, one a line.
QString everyBet(const PlayType &play)
{
    QStringList texts;
    for (int o = 0; o < play.shape.total(); ++o)
        texts << bet_text(play.shape, bet_numbers(play.shape, o));
    return texts.join(QStringLiteral("\r\n"));
}

// One draw's numbers as the draw sites print them.
QString drawNumbers(Lottery lottery, Rng &rng)
{
    QStringList numbers;
    if (lottery == Lottery::Ssc) {
        for (int i = 0; i < 5; ++i)
            numbers << QString::number(rng.below(10));
        return numbers.join(QLatin1Char(','));
    }
    const int n = lottery == Lottery::Pk10 ? 10 : 11;
    const int take = lottery == Lottery::Pk10 ? 10 : 5;
    QList<int> order;
    for (int v = 1; v <= n; ++v)
        order << v;
    for (int i = 0; i < take; ++i)
        std::swap(order[i], order[i + int(rng.below(std::uint32_t(n - i)))]);
    for (int i = 0; i < take; ++i)
        numbers << QStringLiteral("%1").arg(order[i], 2, 10, QLatin1Char('0'));
    return numbers.join(QLatin1Char(','));
}

QString drawHistory(Lottery lottery, Rng &rng, int draws)
{
    QString history;
    history.reserve(qsizetype(draws) * (lottery == Lottery::Pk10 ? 44 : 26));
    for (int d = 0; d < draws; ++d)
        history += QStringLiteral("2024%1 ").arg(d, 7, 10, QLatin1Char('0')) + drawNumbers(lottery, rng) +
                   QStringLiteral("\r\n");
    return history;
}

// The first item of the box whose text holds `text`.
void chooseLike(const ToolboxUi &ui, const QString &combo, const QString &text)
{
    auto *box = ui.tool<QComboBox>(combo);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).contains(text)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    std::fprintf(stderr, "%s has no %s\n", qPrintable(combo), qPrintable(text));
    std::exit(2);
}

QString labelText(const ToolboxUi &ui, const QString &name)
{
    return ui.tool<QLabel>(name)->text();
}

void laterToolbox(ToolboxUi &ui, int runs)
{
    QTabWidget *tabs = ui.tools->tabs();
    Rng rng(11);
    std::printf("the later plays and tabs, medians of %d runs (3 for a million draws), each against the page in the "
                "same run\n",
                runs);

    // 条件出号: the whole set of the largest later plays, then with 容错
    // (at least 2 of a sum range, kills and dans).
    tabs->setCurrentIndex(0);
    struct Filtered {
        Lottery lottery;
        QString play;
    };
    const QString conditionFields[] = {QStringLiteral("filterSumFrom"), QStringLiteral("filterSumTo"),
                                       QStringLiteral("filterKills"), QStringLiteral("filterDans")};
    for (const Filtered &f :
         {Filtered{Lottery::Ssc, QStringLiteral("组六")}, Filtered{Lottery::C11x5, QStringLiteral("任选八")},
          Filtered{Lottery::Pk10, QStringLiteral("定位胆")}}) {
        const PlayType &play = namedPlay(f.lottery, f.play);
        ui.choose(QStringLiteral("filterLottery"), QString::fromUtf8(lotteryName(f.lottery)));
        chooseLike(ui, QStringLiteral("filterPlay"), f.play);
        ui.tool<QLineEdit>(QStringLiteral("filterWanted"))->setText(QString::number(play.shape.total()));
        for (bool tolerant : {false, true}) {
            const BetShape &s = play.shape;
            const int mid = s.k * (s.low + s.high) / 2;
            const QString values[] = {QString::number(mid - 2), QString::number(mid + 2), QString::number(s.high),
                                      QString::number(s.low)};
            for (int i = 0; i < 4; ++i)
                ui.tool<QLineEdit>(conditionFields[i])->setText(tolerant ? values[i] : QString());
            ui.tool<QSpinBox>(QStringLiteral("filterAtLeast"))->setValue(tolerant ? 2 : 0);
            const std::string what = QStringLiteral("filtered draw, %1 %2, every bet%3 [%4]")
                                         .arg(QString::fromUtf8(lotteryName(f.lottery)), f.play,
                                              tolerant ? QStringLiteral(", 容错 2 of sum, kill, dan") : QString(),
                                              labelText(ui, QStringLiteral("filterCount")).simplified())
                                         .toStdString();
            uiCase(ui,
                   {what.c_str(),
                    s.total(),
                    {},
                    [&] { ui.tool<VbButton>(QStringLiteral("filterStart"))->click(); },
                    [&] { return ui.tool<QWidget>(QStringLiteral("filterResult")); }},
                   runs);
        }
    }
    for (const QString &name : conditionFields)
        ui.tool<QLineEdit>(name)->clear();
    ui.tool<QSpinBox>(QStringLiteral("filterAtLeast"))->setValue(0);

    // 大底运算: five 11x5 任选八 lists as long as a list may be: 95,000
    // entries of 25 characters fill its 2,400,000.
    {
        tabs->setCurrentIndex(1);
        const PlayType &play = namedPlay(Lottery::C11x5, u"任选八");
        ui.choose(QStringLiteral("setopsLottery"), QStringLiteral("11选5"));
        chooseLike(ui, QStringLiteral("setopsPlay"), QStringLiteral("任选八"));
        const QString letters = QStringLiteral("ABCDE");
        for (int i = 0; i < 5; ++i) {
            ui.clipboard.content = pk10List(rng, 95000, play);
            ui.tool<VbButton>(QStringLiteral("setopsPaste") + letters.mid(i, 1))->click();
        }
        ui.tool<QComboBox>(QStringLiteral("setopsOperation"))->setCurrentIndex(int(SetOperation::AtLeast));
        ui.tool<QSpinBox>(QStringLiteral("setopsAtLeast"))->setValue(2);
        uiCase(ui,
               {"set operation, five 11x5 任选八 lists of 95,000 (their character limit), in >= 2",
                95000,
                {},
                [&] { ui.tool<VbButton>(QStringLiteral("setopsRun"))->click(); },
                [&] { return ui.tool<QWidget>(QStringLiteral("setopsResult")); }},
               runs);
    }

    // 大底验证: the whole set of a later play against 2,000 draws.
    tabs->setCurrentIndex(2);
    for (const Filtered &f :
         {Filtered{Lottery::C11x5, QStringLiteral("任选八")}, Filtered{Lottery::Ssc, QStringLiteral("组六")},
          Filtered{Lottery::Pk10, QStringLiteral("定位胆")}}) {
        const PlayType &play = namedPlay(f.lottery, f.play);
        ui.choose(QStringLiteral("checkLottery"), QString::fromUtf8(lotteryName(f.lottery)));
        chooseLike(ui, QStringLiteral("checkPlay"), f.play);
        ui.clipboard.content = everyBet(play);
        ui.tool<VbButton>(QStringLiteral("checkListPaste"))->click();
        ui.clipboard.content = drawHistory(f.lottery, rng, 2000);
        ui.tool<VbButton>(QStringLiteral("checkHistoryPaste"))->click();
        const std::string what = QStringLiteral("batch check, 2,000 draws against every %1 %2 bet")
                                     .arg(QString::fromUtf8(lotteryName(f.lottery)), f.play)
                                     .toStdString();
        uiCase(ui,
               {what.c_str(),
                play.shape.total(),
                {},
                [&] { ui.tool<VbButton>(QStringLiteral("checkRun"))->click(); },
                [&] { return ui.tool<QWidget>(QStringLiteral("checkTable")); }},
               runs);
    }

    // 开奖历史: a paste into an empty history, each run into a toolbox opened
    // afresh on an empty folder.
    int folders = 0;
    QString kept; // the last folder, holding a million PK10 draws
    for (Lottery lottery : {Lottery::Ssc, Lottery::Pk10}) {
        for (int draws : {100000, 1000000}) {
            const QString text = drawHistory(lottery, rng, draws);
            const std::string what = QStringLiteral("paste of %1 %2 draws into 开奖历史")
                                         .arg(QString::fromUtf8(lotteryName(lottery)), QString::number(draws))
                                         .toStdString();
            uiCase(ui,
                   {what.c_str(), draws,
                    [&] {
                        if (!kept.isEmpty())
                            QDir(kept).removeRecursively();
                        kept = ui.dir.filePath(QStringLiteral("history%1").arg(++folders));
                        ui.reopen(kept);
                        ui.tools->tabs()->setCurrentWidget(ui.tools->historyTab());
                        ui.choose(QStringLiteral("historyLottery"), QString::fromUtf8(lotteryName(lottery)));
                        ui.clipboard.content = text;
                    },
                    [&] { ui.tool<VbButton>(QStringLiteral("historyPaste"))->click(); },
                    [&] { return ui.tool<QWidget>(QStringLiteral("historyTable")); }},
                   draws > 100000 ? 3 : runs);
            std::printf("  %s\n", qPrintable(labelText(ui, QStringLiteral("historySummary"))));
        }
    }
    // The toolbox opened on the kept million, on the tab it was left on.
    const QString keptTab = ui.tools->tabs()->tabText(ui.tools->tabs()->currentIndex());
    uiCase(ui,
           {"toolbox opened on a kept history of 1,000,000 PK10 draws", 1000000,
            [&] {
                delete ui.tools;
                ui.tools = nullptr;
                QApplication::processEvents();
                ui.services.historyFolder = kept;
            },
            [&] { ui.button(QStringLiteral("Cgjx"))->click(); },
            [&] {
                ui.tools = ui.window->findChild<ToolboxWindow *>(QStringLiteral("toolbox"));
                return static_cast<QWidget *>(ui.tools);
            }},
           3);
    std::printf("  (opened on %s: %s)\n", qPrintable(keptTab),
                qPrintable(labelText(ui, QStringLiteral("historySummary"))));
    tabs = ui.tools->tabs();

    // 统计 over the kept million PK10 draws.
    QWidget *statsTab = static_cast<QWidget *>(ui.tools->statsTab());
    QWidget *historyTab = static_cast<QWidget *>(ui.tools->historyTab());
    ui.choose(QStringLiteral("statsLottery"), QStringLiteral("PK10"));
    auto *statsWindow = ui.tool<QLineEdit>(QStringLiteral("statsWindow"));
    for (const QString &window : {QStringLiteral("100000"), QString()}) {
        const std::string what = QStringLiteral("统计 recount on opening the tab, window of %1 PK10 draws")
                                     .arg(window.isEmpty() ? QStringLiteral("all 1,000,000") : window)
                                     .toStdString();
        uiCase(ui,
               {what.c_str(), window.isEmpty() ? 1000000 : window.toInt(),
                [&] {
                    tabs->setCurrentWidget(historyTab);
                    statsWindow->setText(window);
                },
                [&] { tabs->setCurrentWidget(statsTab); }, [&] { return static_cast<QWidget *>(ui.tools); }},
               runs);
    }
    uiCase(ui,
           {"统计 keystroke in the window field, 10000 to 100000 PK10 draws", 100000,
            [&] {
                tabs->setCurrentWidget(statsTab);
                statsWindow->setText(QStringLiteral("10000"));
                statsWindow->setFocus();
                statsWindow->end(false);
            },
            [&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
                QApplication::sendEvent(statsWindow, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
                QApplication::sendEvent(statsWindow, &release);
            },
            [&] { return statsTab; }},
           runs);
    std::printf("  %s\n", qPrintable(labelText(ui, QStringLiteral("statsSummary"))));
    uiCase(ui,
           {"统计 keystroke emptying the window field, 1 to all 1,000,000 PK10 draws", 1000000,
            [&] {
                tabs->setCurrentWidget(statsTab);
                statsWindow->setText(QStringLiteral("1"));
                statsWindow->end(false);
            },
            [&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(statsWindow, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(statsWindow, &release);
            },
            [&] { return statsTab; }},
           runs);
    std::printf("  %s\n", qPrintable(labelText(ui, QStringLiteral("statsSummary"))));

    // From history to the conditions of 条件出号's PK10 前六直选.
    ui.choose(QStringLiteral("filterLottery"), QStringLiteral("PK10"));
    ui.choose(QStringLiteral("filterPlay"), QStringLiteral("前六直选"));
    statsWindow->setText(QStringLiteral("100000"));
    const std::pair<const char *, const char *> fills[] = {{"statsFillDans", "上期号码作胆码"},
                                                           {"statsFillKills", "上期号码作杀号"},
                                                           {"statsFillMissing", "遗漏超过10期作杀号"},
                                                           {"statsFillSum", "覆盖80%的和值范围"}};
    for (const auto &[name, caption] : fills) {
        const qsizetype told = ui.messages.shown.size();
        const std::string what =
            QStringLiteral("fill conditions from 100,000 PK10 draws: %1").arg(QString::fromUtf8(caption)).toStdString();
        uiCase(ui,
               {what.c_str(), 100000, [&] { tabs->setCurrentWidget(statsTab); },
                [&] { ui.tool<VbButton>(QString::fromLatin1(name))->click(); },
                [&] { return static_cast<QWidget *>(ui.tools); }},
               runs);
        if (ui.messages.shown.size() != told)
            std::printf("  (told: %s)\n", qPrintable(ui.messages.shown.last().text));
    }

    // 走势图: every kind of chart over 100,000 PK10 draws, then its PNG.
    tabs->setCurrentWidget(static_cast<QWidget *>(ui.tools->chartTab()));
    ui.choose(QStringLiteral("chartLottery"), QStringLiteral("PK10"));
    ui.tool<QLineEdit>(QStringLiteral("chartWindow"))->setText(QStringLiteral("100000"));
    auto *kind = ui.tool<QComboBox>(QStringLiteral("chartKind"));
    const int positions = 10;
    std::vector<int> shownKinds{0, positions, 2 * positions};
    for (int k = 3 * positions; k < kind->count(); ++k)
        shownKinds.push_back(k);
    for (int k : shownKinds) {
        const std::string what =
            QStringLiteral("走势图 %1 over 100,000 PK10 draws").arg(kind->itemText(k)).toStdString();
        uiCase(ui,
               {what.c_str(), 100000, [&] { kind->setCurrentIndex(k == 0 ? 1 : 0); }, [&] { kind->setCurrentIndex(k); },
                [&] { return ui.tool<QWidget>(QStringLiteral("chartView")); }},
               runs);
    }
    uiCase(ui,
           {"走势图 PNG export",
            100000,
            {},
            [&] { ui.tool<VbButton>(QStringLiteral("chartExport"))->click(); },
            [&] { return ui.tool<QWidget>(QStringLiteral("chartView")); }},
           runs);
    std::printf("  (told: %s)\n", qPrintable(ui.messages.shown.last().text.section(u'\n', 0, 0)));

    // 方案: saved under a new name each run, and loaded.
    tabs->setCurrentIndex(0);
    ui.tool<QLineEdit>(QStringLiteral("filterSumFrom"))->setText(QStringLiteral("20"));
    ui.tool<QLineEdit>(QStringLiteral("filterSumTo"))->setText(QStringLiteral("40"));
    int saved = 0;
    uiCase(ui,
           {"save a scheme", 1,
            [&] {
                ui.tool<QLineEdit>(QStringLiteral("filterSchemeName"))->setText(QStringLiteral("方案%1").arg(++saved));
            },
            [&] { ui.tool<VbButton>(QStringLiteral("filterSchemeSave"))->click(); },
            [&] { return static_cast<QWidget *>(ui.tools->filterTab()); }},
           runs);
    auto *schemes = ui.tool<QComboBox>(QStringLiteral("filterSchemes"));
    uiCase(ui,
           {"load a scheme", 1,
            [&] {
                ui.tool<QLineEdit>(QStringLiteral("filterSumFrom"))->clear();
                ui.tool<QLineEdit>(QStringLiteral("filterSumTo"))->clear();
            },
            [&] {
                const int at = schemes->findText(QStringLiteral("方案1"));
                schemes->setCurrentIndex(at);
                Q_EMIT schemes->activated(at);
            },
            [&] { return static_cast<QWidget *>(ui.tools->filterTab()); }},
           runs);
    std::printf("  (%s; sum %s to %s)\n", qPrintable(labelText(ui, QStringLiteral("filterSchemeNote"))),
                qPrintable(ui.tool<QLineEdit>(QStringLiteral("filterSumFrom"))->text()),
                qPrintable(ui.tool<QLineEdit>(QStringLiteral("filterSumTo"))->text()));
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
