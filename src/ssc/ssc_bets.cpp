#include "ssc/ssc_bets.h"

#include "lottery/bet_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

SscDraw ssc_draw(int n, int count, Rng &rng)
{
    int poolSize = 1;
    for (int i = 0; i < n; ++i)
        poolSize *= 10;
    SscDraw draw;
    static_cast<HalfMarks &>(draw) = draw_halves(poolSize, count, rng);
    draw.n = n;
    return draw;
}

namespace {

// Writes the three lists in one walk over the values in ascending order.
// The digits of the value are kept and counted up as the walk goes, and
// every bet is written with its separator after it (and, wrapped, a line
// break after every fourth); the last separator is cut off at the end.
template <int N, bool Wrap> void writeBetTexts(const std::vector<std::uint8_t> &half, char16_t sep, char16_t *pa,
                                               char16_t *toHalf[3], char16_t **endAll)
{
    std::array<char16_t, N> digits;
    digits.fill(u'0');
    int inLine = 0;
    const std::size_t size = half.size();
    for (std::size_t v = 0; v < size; ++v) {
        if (const std::uint8_t which = half[v]) {
            char16_t *&ph = toHalf[which == 1 ? 1 : 2];
            for (int d = 0; d < N; ++d) {
                pa[d] = digits[std::size_t(d)];
                ph[d] = digits[std::size_t(d)];
            }
            pa[N] = sep;
            ph[N] = sep;
            pa += N + 1;
            ph += N + 1;
            if constexpr (Wrap) {
                if (++inLine == 4) {
                    inLine = 0;
                    pa[0] = u'\r';
                    pa[1] = u'\n';
                    pa += 2;
                }
            }
        }
        for (int d = N - 1; d >= 0 && ++digits[std::size_t(d)] > u'9'; --d)
            digits[std::size_t(d)] = u'0';
    }
    *endAll = pa;
}

} // namespace

SscBets ssc_bet_texts(const SscDraw &draw, bool comma, bool wrapFourPerLine)
{
    SscBets bets;
    bets.firstCount = draw.firstCount;
    bets.secondCount = draw.secondCount;
    // Bets are written with single spaces and take the list's separator
    // style the way every SSC list does, through bets_text_format.
    const char16_t sep = u' ';
    const int n = draw.n;
    // The buffers are sized from the flags themselves, whatever the counts
    // say, with room for the separator after the last bet.
    qsizetype inFirst = 0, inSecond = 0;
    for (std::uint8_t which : draw.half) {
        inFirst += which == 1;
        inSecond += which > 1;
    }
    const qsizetype total = inFirst + inSecond;
    if (n < 2 || n > 5 || total == 0)
        return bets;
    const qsizetype breaks = wrapFourPerLine ? total / 4 : 0;
    QString all(total * (n + 1) + breaks * 2, Qt::Uninitialized);
    QString first(inFirst * (n + 1), Qt::Uninitialized);
    QString second(inSecond * (n + 1), Qt::Uninitialized);
    char16_t *pa = reinterpret_cast<char16_t *>(all.data());
    char16_t *toHalf[3] = {nullptr, reinterpret_cast<char16_t *>(first.data()),
                           reinterpret_cast<char16_t *>(second.data())};
    char16_t *end = pa;
    switch (n * 2 + (wrapFourPerLine ? 1 : 0)) {
    case 4: writeBetTexts<2, false>(draw.half, sep, pa, toHalf, &end); break;
    case 5: writeBetTexts<2, true>(draw.half, sep, pa, toHalf, &end); break;
    case 6: writeBetTexts<3, false>(draw.half, sep, pa, toHalf, &end); break;
    case 7: writeBetTexts<3, true>(draw.half, sep, pa, toHalf, &end); break;
    case 8: writeBetTexts<4, false>(draw.half, sep, pa, toHalf, &end); break;
    case 9: writeBetTexts<4, true>(draw.half, sep, pa, toHalf, &end); break;
    case 10: writeBetTexts<5, false>(draw.half, sep, pa, toHalf, &end); break;
    default: writeBetTexts<5, true>(draw.half, sep, pa, toHalf, &end); break;
    }
    // No separator, and no line break, after the last bet.
    const qsizetype written = end - pa;
    all.truncate(written - (wrapFourPerLine && total % 4 == 0 ? 3 : 1));
    first.truncate(inFirst > 0 ? first.size() - 1 : 0);
    second.truncate(inSecond > 0 ? second.size() - 1 : 0);
    bets.grid = {total, n, n + 1, wrapFourPerLine ? 4 : 0, 2};
    const int mode = comma ? 1 : 0;
    const QString separator = QStringLiteral(",");
    bets.all = bets_text_format(std::move(all), mode, separator);
    bets.firstHalf = bets_text_format(std::move(first), mode, separator);
    bets.secondHalf = bets_text_format(std::move(second), mode, separator);
    return bets;
}
