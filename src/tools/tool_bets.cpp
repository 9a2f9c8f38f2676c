#include "tools/tool_bets.h"

#include "c11x5/c11x5_bets.h"
#include "lottery/draw.h"
#include "pk10/pk10_bets.h"
#include "ssc/ssc_bets.h"

ToolBets tool_bet_texts(const ToolPlay &play, std::vector<std::uint8_t> half, bool comma)
{
    ToolBets out;
    const HalfCounts counts = count_halves(half);
    out.firstCount = counts.first;
    out.secondCount = counts.second;
    // Each lottery's own writer, so the tools' lists read like the pages'.
    switch (play.shape.lottery) {
    case Lottery::Ssc: {
        SscDraw draw;
        draw.n = play.shape.k;
        draw.half = std::move(half);
        draw.firstCount = out.firstCount;
        draw.secondCount = out.secondCount;
        const SscBets bets = ssc_bet_texts(draw, comma, play.shape.k == 5);
        out.all = bets.all;
        out.firstHalf = bets.firstHalf;
        out.secondHalf = bets.secondHalf;
        break;
    }
    case Lottery::C11x5: {
        C11x5Draw draw;
        draw.bets = c11x5_bet_table(play.pageType);
        draw.half = std::move(half);
        draw.firstCount = out.firstCount;
        draw.secondCount = out.secondCount;
        const C11x5Bets bets = c11x5_bet_texts(draw, comma);
        out.all = bets.all;
        out.firstHalf = bets.firstHalf;
        out.secondHalf = bets.secondHalf;
        break;
    }
    case Lottery::Pk10: {
        const Pk10Bets bets = pk10_bet_texts(play.shape.k, half, comma);
        out.all = bets.all;
        out.firstHalf = bets.firstHalf;
        out.secondHalf = bets.secondHalf;
        break;
    }
    }
    return out;
}

std::vector<std::uint8_t> alternate_halves(int total, const std::vector<std::uint32_t> &ordinals)
{
    std::vector<std::uint8_t> half(std::size_t(total), 0);
    std::uint8_t next = 1;
    for (std::uint32_t o : ordinals) {
        half[o] = next;
        next = next == 1 ? 2 : 1;
    }
    return half;
}
