#include "ssc/ssc_bets.h"

#include "util/rng.h"

#include <algorithm>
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
    // One walk over the values in ascending order writes all three texts;
    // the full list gets its line break after every fourth bet's separator
    // as it goes, so the largest result is built once and never copied.
    SscBets bets;
    bets.firstCount = draw.firstCount;
    bets.secondCount = draw.secondCount;
    const char16_t sep = comma ? u',' : u' ';
    const int n = draw.n;
    // The buffers are sized from the flags themselves, whatever the counts say.
    qsizetype inFirst = 0, inSecond = 0;
    for (std::uint8_t which : draw.half) {
        inFirst += which == 1;
        inSecond += which > 1;
    }
    const qsizetype total = inFirst + inSecond;
    const qsizetype breaks = wrapFourPerLine ? total / 4 : 0;
    QString all(total * (n + 1) + breaks * 2, Qt::Uninitialized);
    QString first(inFirst * (n + 1), Qt::Uninitialized);
    QString second(inSecond * (n + 1), Qt::Uninitialized);
    char16_t *pa = reinterpret_cast<char16_t *>(all.data());
    char16_t *pf = reinterpret_cast<char16_t *>(first.data());
    char16_t *ps = reinterpret_cast<char16_t *>(second.data());
    const char16_t *const firstStart = pf;
    const char16_t *const secondStart = ps;
    qsizetype written = 0;
    char16_t digits[8];
    const int size = int(draw.half.size());
    for (int v = 0; v < size; ++v) {
        const std::uint8_t which = draw.half[std::size_t(v)];
        if (which == 0)
            continue;
        int x = v;
        for (int d = n - 1; d >= 0; --d) {
            digits[d] = char16_t(u'0' + x % 10);
            x /= 10;
        }
        if (written > 0) {
            *pa++ = sep;
            if (wrapFourPerLine && written % 4 == 0) {
                *pa++ = u'\r';
                *pa++ = u'\n';
            }
        }
        ++written;
        pa = std::copy(digits, digits + n, pa);
        char16_t *&half = which == 1 ? pf : ps;
        if (half != (which == 1 ? firstStart : secondStart))
            *half++ = sep;
        half = std::copy(digits, digits + n, half);
    }
    all.truncate(pa - reinterpret_cast<const char16_t *>(all.constData()));
    first.truncate(pf - firstStart);
    second.truncate(ps - secondStart);
    bets.grid = {total, n, n + 1, wrapFourPerLine ? 4 : 0, 2};
    bets.all = std::move(all);
    bets.firstHalf = std::move(first);
    bets.secondHalf = std::move(second);
    return bets;
}
