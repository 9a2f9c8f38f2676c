#include "ssc/ssc_bets.h"

#include "panels/bet_text.h"
#include "util/rng.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<SscPlay, 4> kPlays{{
    {2, 98, 8, 7, 15, 16, 3, 4, 20, 21, false},
    {3, 998, 11, 10, 23, 24, 5, 6, 28, 29, false},
    {4, 9998, 14, 13, 31, 32, 7, 8, 36, 37, false},
    {5, 99998, 17, 16, 39, 40, 9, 10, 44, 45, true},
}};

// Which half a drawn value went to: 0 not drawn, 1 first, 2 second.
QString joinDrawn(const std::vector<std::uint8_t> &half, std::uint8_t which, int n, int count,
                  QChar separator)
{
    QString out(qsizetype(count) * (n + 1), Qt::Uninitialized);
    QChar *p = out.data();
    char digits[8];
    const int size = int(half.size());
    bool first = true;
    for (int v = 0; v < size; ++v) {
        if (half[std::size_t(v)] == 0 || (which != 0 && half[std::size_t(v)] != which))
            continue;
        if (!first)
            *p++ = separator;
        first = false;
        int x = v;
        for (int d = n - 1; d >= 0; --d) {
            digits[d] = char('0' + x % 10);
            x /= 10;
        }
        for (int d = 0; d < n; ++d)
            *p++ = QLatin1Char(digits[d]);
    }
    out.truncate(p - out.constData());
    return out;
}

} // namespace

const SscPlay *ssc_play(int type)
{
    for (const SscPlay &p : kPlays) {
        if (p.type == type)
            return &p;
    }
    return nullptr;
}

SscDraw ssc_draw(int n, int count, Rng &rng)
{
    int poolSize = 1;
    for (int i = 0; i < n; ++i)
        poolSize *= 10;

    std::vector<std::uint32_t> pool(static_cast<std::size_t>(poolSize));
    for (int v = 0; v < poolSize; ++v)
        pool[std::size_t(v)] = std::uint32_t(v);

    SscDraw draw;
    draw.n = n;
    draw.half.assign(static_cast<std::size_t>(poolSize), 0);
    std::uint32_t left = std::uint32_t(poolSize);
    for (int k = 1; k <= count; ++k) {
        const std::uint32_t j = rng.below(left);
        const std::uint32_t v = pool[j];
        pool[j] = pool[left - 1];
        --left;
        if (k % 2 == 1) {
            draw.half[v] = 1;
            ++draw.firstCount;
        } else {
            draw.half[v] = 2;
            ++draw.secondCount;
        }
    }
    return draw;
}

SscBets ssc_bet_texts(const SscDraw &draw, bool comma, bool wrapFourPerLine)
{
    SscBets bets;
    bets.firstCount = draw.firstCount;
    bets.secondCount = draw.secondCount;
    const QChar sep = comma ? QLatin1Char(',') : QLatin1Char(' ');
    bets.all = joinDrawn(draw.half, 0, draw.n, draw.firstCount + draw.secondCount, sep);
    if (wrapFourPerLine)
        bets.all = lines_of_bets(bets.all, 4);
    bets.firstHalf = joinDrawn(draw.half, 1, draw.n, draw.firstCount, sep);
    bets.secondHalf = joinDrawn(draw.half, 2, draw.n, draw.secondCount, sep);
    return bets;
}
