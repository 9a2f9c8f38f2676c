/*
 * Builds every bet of an 11x5 play type as text, draws some of them into two halves, and turns a
 * draw into lists. enumerate fills the table recursively; c11x5_draw pairs it with half marks from
 * draw_halves; c11x5_bet_texts reads those marks, one per bet number, into flag vectors that
 * bets_list_join uses to pick bets.
 */
#include "c11x5/c11x5_bets.h"

#include "lottery/bet_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kTop = 11;

struct TableShape {
    int numbers;
    bool ordered;
};

// Appends, in enumeration order, every bet whose positions from `depth` on
// are still open. `picked` holds the numbers of the positions before it.
void enumerate(const TableShape &play, std::array<int, 8> &picked, int depth, QList<QString> &out)
{
    // A full tuple becomes numbers*3-1 characters, two digits each with single spaces between:
    // picked 2,1,3 gives "02 01 03", eight characters.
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
    // Ordered plays restart at 01 at every depth and skip repeats below; sets start past the
    // previous pick, so two numbers give 55 sets from "01 02" but 110 ordered pairs.
    const int from = (play.ordered || depth == 0) ? 1 : picked[std::size_t(depth - 1)] + 1;
    for (int n = from; n <= kTop; ++n) {
        if (play.ordered && std::find(picked.begin(), picked.begin() + depth, n) != picked.begin() + depth)
            continue;
        picked[std::size_t(depth)] = n;
        enumerate(play, picked, depth + 1, out);
    }
}

} // namespace

QList<QString> c11x5_bet_table(int numbers, bool ordered)
{
    // Direct selection reads the five drawn positions; sets run to 任选八.
    if (numbers < 1 || numbers > (ordered ? 5 : 8))
        return {};
    QList<QString> bets;
    // Eight slots suffice because the check above caps numbers at 8.
    std::array<int, 8> picked{};
    enumerate({numbers, ordered}, picked, 0, bets);
    return bets;
}

C11x5Draw c11x5_draw(int numbers, bool ordered, int count, Rng &rng)
{
    C11x5Draw out;
    out.bets = c11x5_bet_table(numbers, ordered);
    // Assigns only the HalfMarks base, sized by the table, so bets keeps the table.
    static_cast<HalfMarks &>(out) = draw_halves(int(out.bets.size()), count, rng);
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
