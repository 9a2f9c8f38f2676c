// Medians of the 11x5 generation (bet table, draws and the three list
// texts) at the largest count of every play type, and of the line big-base
// split at its capacity and above it.
#include "bench_util.h"
#include "c11x5/c11x5_bets.h"
#include "common/rng.h"
#include "lottery/bet_shape.h"
#include "lottery/line_big_base.h"
#include "plays/play_type.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

volatile qsizetype sink = 0;

QString pasteOf(int lines, const QString &line)
{
    QString text;
    text.reserve(qsizetype(lines) * (line.size() + 2));
    for (int i = 0; i < lines; ++i) {
        if (i)
            text += QLatin1String("\r\n");
        text += line;
    }
    return text;
}

} // namespace

using bench::medianMs;

int main()
{
    std::printf("11x5 generation at the largest count (median of 201 runs)\n");
    for (const PlayType *play : play_types(Lottery::C11x5)) {
        const bool ordered = play->shape.kind == ShapeKind::Arrangement;
        for (bool comma : {false, true}) {
            const double ms = medianMs(201, [&] {
                Rng rng;
                const C11x5Bets bets = c11x5_bet_texts(c11x5_draw(play->shape.k, ordered, play->maxCount, rng), comma);
                sink = sink + bets.all.size() + bets.firstHalf.size() + bets.secondHalf.size();
            });
            std::printf("  type %d count %4d %-5s %8.3f ms  %s\n", play->pageType, play->maxCount,
                        comma ? "comma" : "line", ms, qPrintable(play->name.toString()));
        }
    }

    std::printf("line big-base split (median of 21 runs)\n");
    struct Case {
        const char *name;
        int lines;
        QString line;
    };
    const Case cases[] = {
        {"100,000 lines 01 02 03 04 05", 100000, QStringLiteral("01 02 03 04 05")},
        {"100,000 lines with Chinese separators", 100000, QStringLiteral("01、02、03、04、05")},
        {"1,000,000 lines (refused)", 1000000, QStringLiteral("01 02 03 04 05")},
        {"1,000,000 lines of 20 chars, 22M chars (refused)", 1000000, QStringLiteral("01 02 03 04 05 06 07")},
    };
    // The page's play types decide what a line must be.
    std::vector<BetShape> bets;
    for (const PlayType *play : play_types(Lottery::C11x5))
        bets.push_back(play->shape);
    for (const Case &c : cases) {
        const QString paste = pasteOf(c.lines, c.line);
        for (bool comma : {false, true}) {
            // The lines as they come, and cleaned as the page cleans them
            // (the same line over and over: one entry is left).
            for (const bool clean : {false, true}) {
                const double ms = medianMs(21, [&] {
                    const Result<LineBigBase> r = line_big_base_split(
                        paste, comma, clean ? std::span<const BetShape>(bets) : std::span<const BetShape>());
                    // A refused paste has no list.
                    sink = sink + (r ? r->all.size() + r->accepted : 0);
                });
                std::printf("  %-46s %-5s %-7s %8.3f ms\n", c.name, comma ? "comma" : "line",
                            clean ? "cleaned" : "as is", ms);
            }
        }
    }
    return 0;
}
