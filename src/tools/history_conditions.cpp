/*
 * Turns a window of past draws into values for the filtered draw's boxes. Number sets are 32-bit
 * masks with bit v standing for number v, which number_set_text prints as box text.
 * reading_numbers is the step the others share: it picks the positions a play reads, or the whole
 * draw for AnyOf. From these come the last draw's 胆码 and 杀号, the numbers missing too long, and the
 * narrowest 和值 range.
 */
#include "tools/history_conditions.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

int readingSize(const CheckPlay &play)
{
    // AnyOf reads every number of the draw; other rules read k positions starting at play.from.
    return play.rule == HitRule::AnyOf ? draw_size(play.shape.lottery) : play.shape.k;
}

int readingFrom(const CheckPlay &play)
{
    return play.rule == HitRule::AnyOf ? 0 : play.from;
}

Failure noHistory()
{
    return failure(Failure::Kind::Unreadable, QStringLiteral("还没有开奖历史，请先在【开奖历史】里粘贴或载入"));
}

} // namespace

QString number_set_text(const BetShape &shape, std::uint32_t mask)
{
    QStringList out;
    // Only numbers from shape.low to shape.high are printed, in ascending order, whatever else the
    // mask holds.
    for (int v = shape.low; v <= shape.high; ++v) {
        if (mask & (1u << v))
            out << (shape.kind == ShapeKind::Digits ? QString::number(v)
                                                    : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    }
    return out.join(u' ');
}

std::uint32_t reading_numbers(const CheckPlay &play, const Draw &draw)
{
    std::uint32_t mask = 0;
    const int from = readingFrom(play);
    for (int i = 0; i < readingSize(play); ++i)
        mask |= 1u << draw.numbers[std::size_t(from + i)];
    return mask;
}

Result<std::uint32_t> last_draw_dans(const CheckPlay &play, std::span<const Draw> window)
{
    if (window.empty())
        return noHistory();
    // Only the newest draw in the window is used.
    const std::uint32_t mask = reading_numbers(play, window.back());
    const int different = std::popcount(mask);
    // Example: a reading of k = 2 whose last draw shows 3, 5 and 8 has 3 different numbers, more
    // than 2, so it fails.
    if (different > play.shape.k)
        return failure(
            Failure::Kind::Unreadable,
            QStringLiteral("上期有%1个不同的号码，多于每注的%2个，不能都作胆码").arg(different).arg(play.shape.k));
    return mask;
}

Result<std::uint32_t> last_draw_kills(const CheckPlay &play, std::span<const Draw> window)
{
    if (window.empty())
        return noHistory();
    return reading_numbers(play, window.back());
}

std::uint32_t numbers_missing_over(const CheckPlay &play, std::span<const Draw> window, int misses)
{
    std::uint32_t mask = 0;
    for (int v = play.shape.low; v <= play.shape.high; ++v) {
        // Draws since v was among the reading's numbers.
        int since = 0;
        // Walks back from the newest draw; since ends at the window's length when v never appears.
        for (auto it = window.rbegin(); it != window.rend(); ++it) {
            if (reading_numbers(play, *it) & (1u << v))
                break;
            ++since;
        }
        // Strictly above: with misses = 3, a number last seen 3 draws ago is not set, one seen 4
        // draws ago is.
        if (since > misses)
            mask |= 1u << v;
    }
    return mask;
}

Result<std::pair<int, int>> sum_range_covering(const CheckPlay &play, std::span<const Draw> window, double percent)
{
    // An AnyOf play passes only when its bet holds as many numbers as a whole draw.
    if (play.rule == HitRule::AnyOf && play.shape.k != draw_size(play.shape.lottery))
        return failure(Failure::Kind::Unreadable,
                       QStringLiteral("%1的一注不是整期开奖号码，不能按开奖和值限定").arg(play.title.toString()));
    if (window.empty())
        return noHistory();
    const int from = readingFrom(play);
    const int size = readingSize(play);
    std::vector<int> sums;
    sums.reserve(window.size());
    for (const Draw &d : window) {
        int s = 0;
        for (int i = 0; i < size; ++i)
            s += d.numbers[std::size_t(from + i)];
        sums.push_back(s);
    }
    std::sort(sums.begin(), sums.end());
    const double share = std::clamp(percent, 0.0, 100.0) / 100.0;
    // need is ceil(share × n), at least 1; the 1e-9 stops a float product such as 0.8 × 10 that
    // comes out a hair above 8 from rounding up to 9.
    const std::size_t need = std::max<std::size_t>(1, std::size_t(std::ceil(share * double(sums.size()) - 1e-9)));
    // The full range is the answer when need equals the window size.
    std::pair<int, int> best{sums.front(), sums.back()};
    // Slides over need consecutive sorted sums; the strict < keeps the earliest, lowest of equally
    // narrow ranges. Example: sums 3 5 6 9 with need 2 give widths 2, 1, 3, so 5..6.
    for (std::size_t i = 0; i + need <= sums.size(); ++i) {
        const int lo = sums[i];
        const int hi = sums[i + need - 1];
        if (hi - lo < best.second - best.first)
            best = {lo, hi};
    }
    return best;
}
