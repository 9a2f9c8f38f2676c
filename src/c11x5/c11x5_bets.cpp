#include "c11x5/c11x5_bets.h"

#include "lottery/bet_text.h"
#include "common/rng.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<C11x5Play, 5> kPlays{{
    {2, 2, true, 110, 109, 8, 7, 3, 4, 21, 22, 16, 17, 18, u"11x5前二直选", u"前二直选随机出号"},
    {3, 3, true, 990, 989, 11, 10, 5, 6, 30, 31, 25, 26, 27, u"11x5前三直选", u"前三直选随机出号"},
    {4, 3, false, 165, 164, 14, 13, 7, 8, 39, 40, 34, 35, 36, u"11x5任三星组选",
     u"前三/任选三组选随机出号"},
    {5, 4, false, 330, 329, 17, 16, 9, 10, 48, 49, 43, 44, 45, u"11x5任四星组选", u"任选四随机出号"},
    {6, 5, false, 462, 461, 20, 19, 11, 12, 57, 58, 52, 53, 54, u"11x5任五星组选", u"任选五随机出号"},
}};

constexpr int kTop = 11;

// Appends, in enumeration order, every bet whose positions from `depth` on
// are still open. `picked` holds the numbers of the positions before it.
void enumerate(const C11x5Play &play, std::array<int, 5> &picked, int depth, QList<QString> &out)
{
    if (depth == play.numbers) {
        QString bet(qsizetype(play.numbers) * 3 - 1, Qt::Uninitialized);
        QChar *p = bet.data();
        for (int i = 0; i < play.numbers; ++i) {
            if (i > 0)
                *p++ = QLatin1Char(' ');
            *p++ = QLatin1Char(char('0' + picked[std::size_t(i)] / 10));
            *p++ = QLatin1Char(char('0' + picked[std::size_t(i)] % 10));
        }
        out.append(bet);
        return;
    }
    const int from = (play.ordered || depth == 0) ? 1 : picked[std::size_t(depth - 1)] + 1;
    for (int n = from; n <= kTop; ++n) {
        if (play.ordered && std::find(picked.begin(), picked.begin() + depth, n) != picked.begin() + depth)
            continue;
        picked[std::size_t(depth)] = n;
        enumerate(play, picked, depth + 1, out);
    }
}

} // namespace

const C11x5Play *c11x5_play(int type)
{
    for (const C11x5Play &p : kPlays) {
        if (p.type == type)
            return &p;
    }
    return nullptr;
}

QList<QString> c11x5_bet_table(int type)
{
    const C11x5Play *play = c11x5_play(type);
    if (!play)
        return {};
    QList<QString> bets;
    bets.reserve(play->betCount);
    std::array<int, 5> picked{};
    enumerate(*play, picked, 0, bets);
    return bets;
}

C11x5Draw c11x5_draw(int type, int count, Rng &rng)
{
    C11x5Draw out;
    out.bets = c11x5_bet_table(type);
    const int n = int(out.bets.size());
    count = std::clamp(count, 0, n);

    std::vector<std::uint32_t> pool(static_cast<std::size_t>(n));
    for (int b = 0; b < n; ++b)
        pool[std::size_t(b)] = std::uint32_t(b);
    out.half.assign(static_cast<std::size_t>(n), 0);

    std::uint32_t left = std::uint32_t(n);
    for (int m = 1; m <= count; ++m) {
        const std::uint32_t at = rng.below(left);
        const std::uint32_t b = pool[at];
        pool[at] = pool[left - 1];
        --left;
        if (m % 2 == 1) {
            out.half[b] = 1;
            ++out.firstCount;
        } else {
            out.half[b] = 2;
            ++out.secondCount;
        }
    }
    return out;
}

C11x5Bets c11x5_bet_texts(const C11x5Draw &draw, bool comma)
{
    C11x5Bets out;
    const int n = int(draw.bets.size());
    if (n == 0)
        return out;
    // The flag tables only need to reach the largest bet number of this play.
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::int32_t> all(size, 0), first(size, 0), second(size, 0);
    for (std::size_t b = 0; b < size; ++b) {
        const std::uint8_t h = draw.half[b];
        all[b] = h != 0 ? 1 : 0;
        first[b] = h == 1 ? 1 : 0;
        second[b] = h == 2 ? 1 : 0;
    }
    const int mode = comma ? 1 : 0;
    const QString separator = QStringLiteral(",");
    out.all = bets_list_join(draw.bets, all, 0, n - 1, mode, separator);
    out.firstHalf = bets_list_join(draw.bets, first, 0, n - 1, mode, separator);
    out.secondHalf = bets_list_join(draw.bets, second, 0, n - 1, mode, separator);
    out.firstCount = draw.firstCount;
    out.secondCount = draw.secondCount;
    return out;
}

C11x5Bets c11x5_draw_bets(int type, int count, bool comma, Rng &rng)
{
    return c11x5_bet_texts(c11x5_draw(type, count, rng), comma);
}
