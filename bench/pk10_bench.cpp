// PK10 前六直选 at its largest count (151199 bets): the generation core
// (enumerate, draw, build the whole list and both halves) and one win-check
// keystroke against the resulting text. Prints medians in milliseconds.
#include "bench_util.h"
#include "common/rng.h"
#include "pk10/pk10_bets.h"
#include "pk10/pk10_win.h"
#include "plays/play_type.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

} // namespace

int main()
{
    const PlayType *play = page_play(Lottery::Pk10, 6);
    const int count = play->maxCount;
    qsizetype sink = 0;

    quint64 seed = 0;
    const double lineMs = bench::medianMs(31, [&] {
        Rng rng(++seed);
        const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, false, rng);
        sink += bets.all.size() + bets.firstHalf.size() + bets.secondHalf.size();
    });
    seed = 0;
    const double commaMs = bench::medianMs(31, [&] {
        Rng rng(++seed);
        const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, true, rng);
        sink += bets.all.size() + bets.firstHalf.size() + bets.secondHalf.size();
    });
    std::printf("pk10 前六直选 %d bets, generation core (line mode):  median %.2f ms\n", count, lineMs);
    std::printf("pk10 前六直选 %d bets, generation core (comma mode): median %.2f ms\n", count, commaMs);

    Rng rng(7);
    const Pk10Bets bets = pk10_draw_bets(play->shape.k, count, false, rng);
    // Worst keystrokes: the bet missing from the list (the whole text is
    // searched) and the last bet in the list; plus an early hit.
    // The list is every bet but one, in ordinal order: the first line that
    // differs from its ordinal's bet marks the missing one.
    const qsizetype line = 3 * play->shape.k + 1;
    int gap = 0;
    while (gap < count && QStringView(bets.all).mid(gap * line, line - 2) == pk10_bet_text(6, gap))
        ++gap;
    const QString missing = pk10_bet_text(6, gap);
    auto typedFor = [](const QString &bet) {
        QString typed;
        for (int i = 0; i < bet.size(); i += 3)
            typed += bet[i + 1];
        return typed;
    };
    const QString miss = typedFor(missing);
    const QString late = typedFor(bets.all.right(19).left(17));
    const QString early = typedFor(bets.all.left(17));
    for (const auto &[label, typed] : {std::pair{"miss (whole text)", miss}, std::pair{"hit on the last line", late},
                                       std::pair{"hit on the first line", early}}) {
        QString caption;
        const double ms = bench::medianMs(101, [&] { caption = pk10_win_caption(typed, 6, bets.all); });
        std::printf("pk10 win check vs %lld chars, %s (%s -> %s): median %.3f ms\n",
                    static_cast<long long>(bets.all.size()), label, qPrintable(typed), qPrintable(caption), ms);
    }
    return sink == 0 ? 1 : 0;
}
