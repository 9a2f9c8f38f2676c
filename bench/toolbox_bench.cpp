// The toolbox's rules at their largest inputs, each against a naive
// reference measured in the same run:
//  - set operations on five SSC five-star lists of 200,000 entries (the
//    page's limit), clean + operate + write the result; peak memory;
//  - the filtered count of every play type as a condition changes, vs
//    unranking and testing every bet;
//  - a filtered draw of the whole passing set vs the page's unfiltered
//    generation of the same count;
//  - a batch check of 2,000 draws against a 100,000-bet list, vs scanning
//    the list's texts for every draw.
// Prints medians in milliseconds and the ratios.
#include "bench_util.h"
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "plays/play_type.h"
#include "ssc/ssc_bets.h"
#include "tools/bet_filter.h"
#include "tools/draw_check.h"
#include "tools/list_ops.h"
#include "tools/tool_bets.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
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

} // namespace

int main()
{
    // The allocator keeps what is freed, so that whichever path runs after
    // the other does not get its memory already touched: the comparisons
    // measure the work, not the faulting-in of fresh pages.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    // First, so that the peak memory is this case's own.
    setOperations();
    filteredCounts();
    filteredDraws();
    batchChecks();
    return sink == 0 ? 1 : 0;
}
