// 容错 at its largest: the live count of PK10 前六直选 (151,200 bets) under
// "at least k of the set conditions", each run changing one condition as
// typing into a box does, against a naive reference in the same run that
// unranks every bet and counts its failed conditions. The count must stay
// under 16 ms (one frame) and match the reference exactly.
#include "bench_util.h"
#include "plays/play_type.h"
#include "tools/bet_filter.h"
#include "tools/condition_count.h"

#include <cstdio>

namespace {

volatile long long sink = 0;

} // namespace

int main()
{
    const PlayType *play = page_play(Lottery::Pk10, 6);
    const BetShape &s = play->shape;
    BetConditions c;
    c.sum = std::pair{30, 36};
    c.odd = 3;
    c.anyKills = 1u << 10;
    c.anyDans = 1u << 1;
    c.positionDans[0] = 0b11110;
    c.positionKills[5] = 0b1100000;
    c.noConsecutive = true;
    const int set = set_conditions(s, c);
    int failures = 0;
    double worst = 0;
    for (int atLeast : {set - 1, set - 2, set / 2, 1}) {
        c.atLeast = atLeast;
        int count = 0;
        int step = 0;
        const double fastMs = bench::medianMs(21, [&] {
            c.sum->second = c.sum->first + 6 + (step++ % 5);
            count = filtered_count(s, c);
        });
        int naive = 0;
        const double naiveMs = bench::medianMs(5, [&] {
            naive = 0;
            for (int o = 0; o < s.total(); ++o)
                naive += failed_conditions(s, c, bet_numbers(s, o)) <= set - atLeast;
            sink = sink + naive;
        });
        // The reference ran on the last sum range the fast count saw.
        const int check = filtered_count(s, c);
        if (check != naive) {
            std::printf("MISMATCH at least %d of %d: %d, naive %d\n", atLeast, set, check, naive);
            ++failures;
        }
        worst = std::max(worst, fastMs);
        std::printf("容错 PK10 前六直选 at least %d of %d conditions -> %6d bets: median %.3f ms; naive %.3f ms; "
                    "ratio %.3f\n",
                    atLeast, set, count, fastMs, naiveMs, fastMs / naiveMs);
    }
    std::printf("  slowest count with 容错: %.3f ms (limit 16 ms) %s\n", worst, worst < 16.0 ? "ok" : "OVER");
    return failures == 0 && worst < 16.0 ? 0 : 1;
}
